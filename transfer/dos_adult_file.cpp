// The layout of the DOS edition's adult file: 39 person lines, history sections to record line 195, then the
// notes.
#include "platform/runtime/date.h"
#include "transfer/dos_person_frame.h"
#include "transfer/dos_person_readers.h"

namespace quill {
namespace {

using enum DosRule;

// Record lines 1 to 23: the adult, her home and business addresses, comments and health.
const std::vector<DosColumn> kAdultPersonBefore = {
    {"IDNumber", Text},
    {"FirstName", Text},
    {"LastName", Text},
    {"Address", TwoLines},
    {"City", Text},
    {"State", Text},
    {"Zip", Text},
    {"HomePhone", PhoneDashesUnwritten},
    {"BusAddress", TwoLines},
    {"BusCity", Text},
    {"BusState", Text},
    {"BusZip", Text},
    {"WorkPhone", PhoneDashesUnwritten},
    {"Comments", TwoLines},
    {"PhyName", Text},
    {"PhyPhone", PhoneDashesUnwritten},
    {"Allergies", TwoLines},
    {"OtherInfo", TwoLines},
};
// Record lines 34 to 39, after the two vehicles: patrol, dates and years in scouting.
const std::vector<DosColumn> kAdultPersonAfter = {
    {"Patrol", Text},           {"Birthday", OptionalDate},  {"LastFingerprintDate", OptionalDate},
    {"YAL", NumberWhenNumeric}, {"YISC", NumberWhenNumeric}, {"YIST", NumberWhenNumeric},
};

// A training entry is empty only when its date line is the DOS edition's blank date or "0"; any other line
// that is no date stores DosDefaultDate().
bool trainingGiven(const DosEntry& entry) {
    return entry.line(1) != "  /  /  " && entry.line(1) != "0";
}

std::vector<DosSection> adultSections() {
    const runtime::Date pastPosition = DosDefaultDate();
    return {
        {"Adult - Shots", 7, {{"Name", Text}, {"DateShot", RequiredDate}}, lineGiven(1)},
        // A position has only its name: every imported position is a past one.
        {"Adult - Positions",
         4,
         {{"Name", Text}},
         lineGiven(1),
         {{"DateFrom", pastPosition}, {"DateTo", pastPosition}}},
        {"Adult - Groups", 4, {{"Name", Text}, {"Position", Text}}, lineGiven(1)},
        {"Adult - Training",
         20,
         {{"DateTraining", RequiredDate}, {"Name", Text}, {"Hours", NumberWhenNumeric}},
         trainingGiven},
        {"Adult - Awards", 15, {{"Name", Text}, {"DateAward", RequiredDate}}, lineGiven(1)},
        {"Adult - TroopHistory",
         10,
         {{"Name", Text}, {"TroopType", Text}, {"DateFrom", RequiredDate}, {"DateTo", RequiredDate}},
         lineGiven(1)},
    };
}

}  // namespace

bool ImportDosAdults(const std::filesystem::path& file) {
    static const DosPersonKind kAdults = {
        "QYDOS1-ADULTS",
        "This is not a Quillery for DOS (ADULTS) Import/Export File",
        "Any date fields (i.e., date a shot was given or date of training) that do not have a date will have "
        "'1/1/90' placed in it, because dates are required.",
        "Adult - Personal",
        joinedColumns({kAdultPersonBefore, DosVehicleColumns(), kAdultPersonAfter}),
        adultSections(),
    };
    return ImportDosPeople(file, kAdults);
}

}  // namespace quill
