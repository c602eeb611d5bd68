// The layout of the DOS edition's scout file: 62 person lines, history sections to record line 2404, then
// the notes.
#include "platform/runtime/variant.h"
#include "transfer/dos_person_frame.h"
#include "transfer/dos_person_readers.h"

namespace quill {
namespace {

using enum DosRule;

// Record lines 1 to 46: the scout, her contacts and health, her parents or guardians.
const std::vector<DosColumn> kScoutPersonBefore = {
    {"IDNumber", Text},
    {"DateJoined", OptionalDate},
    {"FirstName", Text},
    {"LastName", Text},
    {"Address", TwoLines},
    {"City", Text},
    {"State", Text},
    {"Zip", Text},
    {"HomePhone", PhoneDashesEmpty},
    {"WorkPhone", PhoneDashesEmpty},
    {"Race", Text},
    {"Birthday", OptionalDate},
    {"School", Text},
    {"Grade", Text},
    {"AltContact", Text},
    {"AltPhone", PhoneDashesEmpty},
    {"Comments", ThreeLines},
    {"PhyName", Text},
    {"PhyPhone", PhoneDashesEmpty},
    {"Allergies", TwoLines},
    {"OtherInfo", TwoLines},
    {"PGName1", Text},
    {"PGAddress1", TwoLines},
    {"PGCity1", Text},
    {"PGState1", Text},
    {"PGZip1", Text},
    {"PGHomePhone1", PhoneDashesEmpty},
    {"PGWorkPhone1", PhoneDashesEmpty},
    {"PGComments1", TwoLines},
    {"PGName2", Text},
    {"PGAddress2", TwoLines},
    {"PGCity2", Text},
    {"PGState2", Text},
    {"PGZip2", Text},
    {"PGHomePhone2", PhoneDashesEmpty},
    {"PGWorkPhone2", PhoneDashesEmpty},
    {"PGComments2", TwoLines},
};
// Record lines 57 to 62, after the two vehicles: patrol and the registration dates.
const std::vector<DosColumn> kScoutPersonAfter = {
    {"Patrol", Text},
    {"RegDaisy", OptionalDate},
    {"RegBrownie", OptionalDate},
    {"RegJunior", OptionalDate},
    {"RegCadette", OptionalDate},
    {"RegSenior", OptionalDate},
};

// Cadette and Senior service, training and leadership: 20 dated entries of hours.
DosSection hoursSection(std::string_view table, std::string_view dateColumn) {
    // Each entry is four lines, so a section takes 80. An entry is kept only when its first line
    // is a valid date, and an hours line that is not numeric leaves Hours unwritten.
    return {table,
            20,
            {{dateColumn, OptionalDate}, {"Type", Text}, {"Hours", NumberWhenNumeric}, {"UsedTowards", Text}},
            dateGiven(1)};
}

// Try-Its, Interest Project Patches and Proficiency Badges.
DosSection awardSection(std::string_view table, int entries) {
    // Each entry is four lines, so 70 entries take 280 lines and 120 take 480. An entry with an
    // empty name line makes no row. One with a name but no valid date stores 1 January 1990, and
    // every row gets an empty Comments value.
    return {
        table,
        entries,
        {{"Name", Text}, {"Status", StatusCode}, {"DateEarned", RequiredDate}, {"Unawarded", AwardedFlag}},
        lineGiven(1),
        {{"Comments", ""}}};
}

// Sections are listed in file order, and each reads entries × lines. Shots 14, Positions 27,
// Groups 6, the six hour sections 480, Events 80, Camping 80, Hiking 80, NonDuesMoney 60,
// Attendance 108, Dues 162, Bridges 15, TryIts 280, Patches 280, Badges 480 and the three award
// parts 40, 120 and 30 make 2342 lines. After the 62 person lines, they end at 2404. The three
// OtherAwards parts fill one table, each with its own layout and test.
std::vector<DosSection> scoutSections() {
    return {
        {"Scout - Shots", 7, {{"Name", Text}, {"DateShot", RequiredDate}}, lineGiven(1)},
        {"Scout - Positions",
         9,
         {{"Name", Text}, {"DateFrom", RequiredDate}, {"DateTo", OptionalDate}},
         lineGiven(1)},
        {"Scout - Groups", 3, {{"Name", Text}, {"Position", Text}}, lineGiven(1)},
        hoursSection("Scout - CadSvcHours", "DateCSH"),
        hoursSection("Scout - CadTraining", "DateCT"),
        hoursSection("Scout - CadLeadership", "DateCL"),
        hoursSection("Scout - SenSvcHours", "DateSSH"),
        hoursSection("Scout - SenTraining", "DateST"),
        hoursSection("Scout - SenLeadership", "DateSL"),
        {"Scout - Events", 40, {{"DateEvent", OptionalDate}, {"Name", Text}}, dateGiven(1)},
        {"Scout - Camping",
         20,
         {{"DateCamping", OptionalDate}, {"Name", Text}, {"Days", AsRead}, {"Comments", Text}},
         dateGiven(1)},
        {"Scout - Hiking",
         20,
         {{"DateHiking", OptionalDate}, {"Name", Text}, {"Distance", Text}, {"Comments", Text}},
         dateGiven(1)},
        {"Scout - NonDuesMoney",
         20,
         {{"DateNDM", OptionalDate}, {"Amount", NumberWhenNumeric}, {"Comments", Text}},
         dateGiven(1)},
        {"Scout - Attendance", 54, {{"DateAtt", OptionalDate}, {"Uniform", Text}}, dateGiven(1)},
        {"Scout - Dues",
         54,
         {{"DateDues", OptionalDate}, {"CheckNum", Text}, {"Amount", NumberWhenNumeric}},
         dateGiven(1)},
        {"Scout - Bridges",
         1,
         {{"1", BridgeSlot}, {"2", BridgeSlot}, {"3", BridgeSlot}, {"4", BridgeSlot}, {"5", BridgeSlot}},
         everyEntry()},
        awardSection("Scout - TryIts", 70),
        awardSection("Scout - Patches", 70),
        awardSection("Scout - Badges", 120),
        {"Scout - OtherAwards",
         10,
         {{"Name", ShortenedAwardName},
          {"Status", StatusCode},
          {"DateEarned", RequiredDate},
          {"Unawarded", AwardedFlag}},
         lineGiven(1),
         {{"Comments", ""}}},
        // The second part puts the date before the status, and an entry without a date is empty.
        {"Scout - OtherAwards",
         30,
         {{"Name", Text}, {"DateEarned", OptionalDate}, {"Status", StatusCode}, {"Unawarded", AwardedFlag}},
         dateGiven(2),
         {{"Comments", ""}}},
        // The third part has no status line: its awards are complete.
        {"Scout - OtherAwards",
         10,
         {{"Name", Text}, {"DateEarned", RequiredDate}, {"Unawarded", AwardedFlag}},
         lineGiven(1),
         {{"Comments", ""}, {"Status", "Complete"}}},
    };
}

}  // namespace

bool ImportDosScouts(const std::filesystem::path& file) {
    // The kind is built once, on the first call. Its person block is the 46 lines before the
    // vehicles, 10 vehicle lines and 6 after, 62 in all.
    static const DosPersonKind kScouts = {
        "QYDOS1-SCOUTS",
        "This is not a Quillery for DOS (SCOUTS) Import/Export File",
        "Any date fields (i.e., date a shot was given or date of service) that do not have a date will have "
        "'1/1/90' placed in it, because dates are required.  Also, if the 'Amount' field in the Dues or "
        "Non-Dues Money Information sections is empty or contains non-numeric data, then it will have $0.00 "
        "placed in it.",
        "Scout - Personal",
        joinedColumns({kScoutPersonBefore, DosVehicleColumns(), kScoutPersonAfter}),
        scoutSections(),
    };
    // Gives back whatever ImportDosPeople answers.
    return ImportDosPeople(file, kScouts);
}

}  // namespace quill
