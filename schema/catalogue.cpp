/*
 * Describes the tables of the delivered database as compile-time data: each table's columns are a
 * constexpr array of ColumnSpec built with maker functions such as text, date and yesNo, and
 * kTables pairs each name with its columns and optional indexes. Several tables share one column
 * array, and joined splices arrays together so that both permission tables reuse the slip columns.
 * Each TableSpec holds spans into these static arrays, so tables() can hand them out for the life
 * of the program. A static_assert pins the table count.
 */
#include "schema/catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace schema {
namespace {

// The columns of several lists, one after the other.
template <std::size_t... N>
constexpr std::array<ColumnSpec, (N + ...)> joined(const ColumnSpec (&... parts)[N]) {
    // Value-initialised before the copies, so ColumnSpec must be default-constructible for this to
    // compile.
    std::array<ColumnSpec, (N + ...)> all{};
    // The fold copies each part in argument order, and std::copy returns the end of what it wrote,
    // so each part starts where the last ended; e.g. kSlipKey (2) then kSlipDetails (15) fill
    // positions 0-1 and then 2-16.
    auto at = all.begin();
    ((at = std::copy(std::begin(parts), std::end(parts), at)), ...);
    return all;
}

// ---- Person records ----

constexpr ColumnSpec kScoutPersonal[] = {
    autoNumber("ID"),     text("Troop"),        yesNo("Marked"),
    yesNo("Inactive"),    text("IDNumber"),     text("FirstName"),
    text("MiddleName"),   text("LastName"),     text("Address"),
    text("City"),         text("State"),        text("Zip"),
    text("HomePhone"),    text("WorkPhone"),    textEmptyDefault("EmailAddress", 75),
    date("Birthday"),     date("DateJoined"),   date("RegDaisy"),
    date("RegBrownie"),   date("RegJunior"),    date("RegCadette"),
    date("RegSenior"),    text("Race"),         text("Patrol"),
    text("School"),       text("Grade"),        text("AltContact"),
    text("AltPhone"),     text("Comments"),     memo("Notes"),
    text("PhyName"),      text("PhyPhone"),     text("Allergies"),
    text("OtherInfo"),    text("PGName1"),      text("PGName2"),
    text("PGAddress1"),   text("PGAddress2"),   text("PGCity1"),
    text("PGCity2"),      text("PGState1"),     text("PGState2"),
    text("PGZip1"),       text("PGZip2"),       text("PGHomePhone1"),
    text("PGHomePhone2"), text("PGWorkPhone1"), text("PGWorkPhone2"),
    text("PGComments1"),  text("PGComments2"),  text("VType1"),
    text("VType2"),       number("VCapacity1"), number("VCapacity2"),
    text("VInsCo1"),      text("VInsCo2"),      text("VInsAmt1"),
    text("VInsAmt2"),     text("VLicense1"),    text("VLicense2"),
};

// Its first 16 columns, ID through Birthday, match kScoutPersonal's in name, kind and order; after
// that the two lists differ, and this one has no PG columns.
constexpr ColumnSpec kAdultPersonal[] = {
    autoNumber("ID"),
    text("Troop"),
    yesNo("Marked"),
    yesNo("Inactive"),
    text("IDNumber"),
    text("FirstName"),
    text("MiddleName"),
    text("LastName"),
    text("Address"),
    text("City"),
    text("State"),
    text("Zip"),
    text("HomePhone"),
    text("WorkPhone"),
    textEmptyDefault("EmailAddress", 75),
    date("Birthday"),
    text("Patrol"),
    text("BusAddress"),
    text("BusCity"),
    text("BusState"),
    text("BusZip"),
    number("YAL"),
    number("YISC"),
    number("YIST"),
    date("LastFingerprintDate"),
    text("Comments"),
    memo("Notes"),
    text("PhyName"),
    text("PhyPhone"),
    text("Allergies"),
    text("OtherInfo"),
    text("VType1"),
    text("VType2"),
    number("VCapacity1"),
    number("VCapacity2"),
    text("VInsCo1"),
    text("VInsCo2"),
    text("VInsAmt1"),
    text("VInsAmt2"),
    text("VLicense1"),
    text("VLicense2"),
};

// ---- Per-person history ----

constexpr ColumnSpec kScoutAttendance[] = {longInt("ID"), date("DateAtt"), text("Uniform")};
// The ID here is a plain Long, not an AutoNumber, so many rows can carry the same ID; every
// history list below starts the same way.
constexpr ColumnSpec kScoutDues[] = {longInt("ID"), date("DateDues"), text("CheckNum"), money("Amount")};
// Unlike kScoutDues, CheckNum here is given "0" as its default, at kDefaultTextSize.
constexpr ColumnSpec kScoutNonDuesMoney[] = {longInt("ID"), date("DateNDM"),
                                             text("CheckNum", kDefaultTextSize, "0"), money("Amount"),
                                             text("Comments")};
// Shared by Scout - Positions and Adult - Positions in kTables, just as kShots, kGroups and
// kEvents each serve the scout and adult tables of the same name.
constexpr ColumnSpec kPositions[] = {longInt("ID"), text("Name"), date("DateFrom"), date("DateTo")};
constexpr ColumnSpec kShots[] = {longInt("ID"), date("DateShot"), text("Name")};
constexpr ColumnSpec kGroups[] = {longInt("ID"), text("Name"), text("Position")};
// The six hour lists from kCadSvcHours to kSenLeadership have one shape and differ only in the
// name of their date column.
constexpr ColumnSpec kCadSvcHours[] = {longInt("ID"), date("DateCSH"), text("Type"), number("Hours"),
                                       text("UsedTowards")};
constexpr ColumnSpec kCadTraining[] = {longInt("ID"), date("DateCT"), text("Type"), number("Hours"),
                                       text("UsedTowards")};
constexpr ColumnSpec kCadLeadership[] = {longInt("ID"), date("DateCL"), text("Type"), number("Hours"),
                                         text("UsedTowards")};
constexpr ColumnSpec kSenSvcHours[] = {longInt("ID"), date("DateSSH"), text("Type"), number("Hours"),
                                       text("UsedTowards")};
constexpr ColumnSpec kSenTraining[] = {longInt("ID"), date("DateST"), text("Type"), number("Hours"),
                                       text("UsedTowards")};
constexpr ColumnSpec kSenLeadership[] = {longInt("ID"), date("DateSL"), text("Type"), number("Hours"),
                                         text("UsedTowards")};
constexpr ColumnSpec kEvents[] = {longInt("ID"), date("DateEvent"), text("Name")};
// Days is kept as the text the person typed ("" when none).
constexpr ColumnSpec kCamping[] = {longInt("ID"), date("DateCamping"), text("Name"), text("Days"),
                                   text("Comments")};
// Distance is text, like kCamping's Days, not a number.
constexpr ColumnSpec kHiking[] = {longInt("ID"), date("DateHiking"), text("Name"), text("Distance"),
                                  text("Comments")};
// Unlike the other adult histories it keeps Hours and UsedTowards, the same pair as the six hour
// lists above.
constexpr ColumnSpec kAdultTrainingHistory[] = {longInt("ID"), date("DateTraining"), text("Name"),
                                                number("Hours"), text("UsedTowards")};
constexpr ColumnSpec kAdultAwardsHistory[] = {longInt("ID"), date("DateAward"), text("Name")};
// With kPositions, one of the two history lists that keep a date range from DateFrom to DateTo.
constexpr ColumnSpec kAdultTroopHistory[] = {longInt("ID"), text("Name"), text("TroopType"), date("DateFrom"),
                                             date("DateTo")};

// ---- A scout's awards ----

constexpr ColumnSpec kScoutAward[] = {longInt("ID"),  date("DateEarned"), text("Name"),
                                      text("Status"), text("Comments"),   yesNo("Unawarded")};
// One slot of three columns per bridge.
// clang-format off
constexpr ColumnSpec kScoutBridges[] = {
    longInt("ID"),
    date("DateEarned1"), text("Status1"), yesNo("Unawarded1"),
    date("DateEarned2"), text("Status2"), yesNo("Unawarded2"),
    date("DateEarned3"), text("Status3"), yesNo("Unawarded3"),
    date("DateEarned4"), text("Status4"), yesNo("Unawarded4"),
    date("DateEarned5"), text("Status5"), yesNo("Unawarded5"),
};
// clang-format on
constexpr ColumnSpec kScoutRequirements[] = {longInt("ScoutID"),   longInt("BadgeID"), longInt("ReqID"),
                                             longInt("BadgeType"), date("DateEarned"), text("Category")};
// Only Scout - Requirements is given indexes in kTables; every other table takes table()'s empty
// default. Each index here covers one column and is named after it, with both flags false.
constexpr IndexSpec kScoutRequirementsIndexes[] = {
    {"ScoutID", "ScoutID", false, false},
    {"BadgeID", "BadgeID", false, false},
};

// ---- Award catalogues ----

constexpr ColumnSpec kAwardCatalogue[] = {longInt("ID"), text("Name")};
// Shared by Tryitreqs, Badgereqs and Bridgereqs; Patchreqs uses the next list, which differs only
// by a Category text between ID and ReqNum.
constexpr ColumnSpec kRequirementTexts[] = {longInt("ID"), longInt("ReqNum"), memo("Requirement")};
constexpr ColumnSpec kPatchRequirementTexts[] = {longInt("ID"), text("Category"), longInt("ReqNum"),
                                                 memo("Requirement")};

// ---- Pick lists and named lists ----

constexpr ColumnSpec kNameList[] = {text("Name")};
constexpr ColumnSpec kCityStateZipAreaCode[] = {text("City"), text("State"), text("ZipCode"),
                                                text("AreaCode")};

// ---- Record tables ----

constexpr ColumnSpec kTroopInformation[] = {autoNumber("ID"), text("Name"),     text("MeetingDay"),
                                            text("Time"),     text("Location"), yesNo("Financial"),
                                            text("Comments"), yesNo("Marked")};
// A record table with an AutoNumber ID and a Marked flag, like the troop information, fundraiser
// log, inventory, library and permission tables.
constexpr ColumnSpec kFinanceRecords[] = {
    autoNumber("ID"),    text("finAccount"),  date("finDate"),  yesNo("finCleared"),
    text("finDepWith"),  text("finNumber"),   text("finPayee"), money("finAmountD"),
    money("finAmountW"), text("finCategory"), text("finMemo"),  yesNo("Marked"),
};
// No ID and no Marked column, unlike the fundraiser logs that follow.
constexpr ColumnSpec kFundraiserItems[] = {text("Account"), text("Name"), money("Cost"), money("CostRec")};
// The three fundraiser logs share Account, a date, Item, Quantity, Comment and Marked; the two
// scout logs add a Name, and only the receiving log keeps AmountRecd.
constexpr ColumnSpec kFundraiserGiveStock[] = {autoNumber("ID"), text("Account"),    date("DateGiveStock"),
                                               text("Item"),     number("Quantity"), text("Comment"),
                                               yesNo("Marked")};
constexpr ColumnSpec kFundraiserGiveScout[] = {autoNumber("ID"), text("Account"), date("DateGiveScout"),
                                               text("Name"),     text("Item"),    number("Quantity"),
                                               text("Comment"),  yesNo("Marked")};
constexpr ColumnSpec kFundraiserReceiveScout[] = {
    autoNumber("ID"),   text("Account"),     date("DateReceiveScout"), text("Name"),   text("Item"),
    number("Quantity"), money("AmountRecd"), text("Comment"),          yesNo("Marked")};
// Like kFundraiserItems, it has no ID and no Marked column.
constexpr ColumnSpec kCalendar[] = {date("caldate"), memo("entry"), yesNo("alarm")};
// The same columns as kLibrary plus Value after Name; both keep LentTo and DateDue, which the
// lent-out and overdue formulas of the report window name by table.
constexpr ColumnSpec kInventory[] = {
    autoNumber("ID"), text("Name"),    money("Value"),       text("Condition"), text("LentTo"),
    date("DateLent"), date("DateDue"), date("DateReturned"), text("Comments"),  yesNo("Marked")};
constexpr ColumnSpec kLibrary[] = {autoNumber("ID"),     text("Name"),     text("Condition"),
                                   text("LentTo"),       date("DateLent"), date("DateDue"),
                                   date("DateReturned"), text("Comments"), yesNo("Marked")};

// The permission-slip columns after the slip's ID and mark, as the updater leaves them.
constexpr ColumnSpec kSlipDetails[] = {
    textRequired("Activity", 200),
    date("DateFrom"),
    date("DateTo"),
    textEmptyDefault("Destination", 200),
    textEmptyDefault("DepartureFrom", 150),
    textEmptyDefault("DepartureTime", 30),
    textEmptyDefault("ReturnTo", 150),
    textEmptyDefault("ReturnTime", 30),
    textEmptyDefault("Adults", 200),
    textEmptyDefault("Cost", 20),
    textEmptyDefault("MoneyFor", 150),
    textEmptyDefault("Equipment", 200),
    textEmptyDefault("EmergencyAdult", 150),
    textEmptyDefault("EmergencyPhone", 100),
    textEmptyDefault("LeaderPhone", 100),
};
// Marked gets "No" as its default here, which the printed slips' key does not.
constexpr ColumnSpec kSlipKey[] = {autoNumber("ID"), yesNo("Marked", "No")};
// 17 columns: the 2 key columns, then the 15 slip details.
constexpr auto kPermission = joined(kSlipKey, kSlipDetails);
constexpr ColumnSpec kPermissionInfoSection[] = {memo("Info")};

// ---- Report work tables ----

constexpr ColumnSpec kRptAwards[] = {longInt("ID"), text("FullName"), text("Reqs"), text("AwardName"),
                                     date("Date"),  text("Status"),   text("Type"), text("Comments")};
// The printed slips: every slip column, with the scout's ID in place of the slip's (so a plain Long that the
// print writes), then the scout's contact and medical columns.
constexpr ColumnSpec kPrintedSlipKey[] = {longInt("ID"), yesNo("Marked")};
// Appended after the slip details in kRptPermission; each is text with an empty default and its
// own size.
constexpr ColumnSpec kPrintedSlipScout[] = {
    textEmptyDefault("Name", 150),      textEmptyDefault("HomePhone", 20),
    textEmptyDefault("AltContact", 50), textEmptyDefault("AltPhone", 20),
    textEmptyDefault("PhyName", 50),    textEmptyDefault("PhyPhone", 20),
    textEmptyDefault("Allergies", 200), textEmptyDefault("OtherInfo", 200),
};
// 25 columns: ID and Marked, the same 15 slip details as kPermission, then the 8 scout columns; a
// column added to kSlipDetails lands in both tables and shifts the scout columns here.
constexpr auto kRptPermission = joined(kPrintedSlipKey, kSlipDetails, kPrintedSlipScout);
constexpr ColumnSpec kFundQuery[] = {text("Name"), number("QG"), number("QR"), money("Amount")};

// Keeps kTables' lines short; the spans point into the static constexpr arrays above, and the
// std::arrays of kPermission and kRptPermission convert to spans the same way.
constexpr TableSpec table(std::string_view name, std::span<const ColumnSpec> columns,
                          std::span<const IndexSpec> indexes = {}) {
    return {name, columns, indexes};
}

// The order here is the order tables() hands out. Several entries share one column list, so
// changing kScoutAward changes all four award tables, and changing kNameList changes all thirteen
// tables that use it.
constexpr TableSpec kTables[] = {
    // Person records and their histories
    table("Scout - Personal", kScoutPersonal),
    table("Adult - Personal", kAdultPersonal),
    table("Scout - Attendance", kScoutAttendance),
    table("Scout - Dues", kScoutDues),
    table("Scout - NonDuesMoney", kScoutNonDuesMoney),
    table("Scout - Positions", kPositions),
    table("Scout - Shots", kShots),
    table("Scout - Groups", kGroups),
    table("Scout - CadSvcHours", kCadSvcHours),
    table("Scout - CadTraining", kCadTraining),
    table("Scout - CadLeadership", kCadLeadership),
    table("Scout - SenSvcHours", kSenSvcHours),
    table("Scout - SenTraining", kSenTraining),
    table("Scout - SenLeadership", kSenLeadership),
    table("Scout - Events", kEvents),
    table("Scout - Camping", kCamping),
    table("Scout - Hiking", kHiking),
    table("Adult - Positions", kPositions),
    table("Adult - Shots", kShots),
    table("Adult - Groups", kGroups),
    table("Adult - Training", kAdultTrainingHistory),
    table("Adult - Events", kEvents),
    table("Adult - Awards", kAdultAwardsHistory),
    table("Adult - TroopHistory", kAdultTroopHistory),
    // A scout's awards
    table("Scout - TryIts", kScoutAward),
    table("Scout - Badges", kScoutAward),
    table("Scout - Patches", kScoutAward),
    table("Scout - OtherAwards", kScoutAward),
    table("Scout - Bridges", kScoutBridges),
    table("Scout - Requirements", kScoutRequirements, kScoutRequirementsIndexes),
    // Award catalogues
    table("Try-Its", kAwardCatalogue),
    table("Badges", kAwardCatalogue),
    table("Patches", kAwardCatalogue),
    table("OtherAwards", kAwardCatalogue),
    table("Tryitreqs", kRequirementTexts),
    table("Badgereqs", kRequirementTexts),
    table("Patchreqs", kPatchRequirementTexts),
    table("Bridgereqs", kRequirementTexts),
    // Pick lists
    table("Races", kNameList),
    table("Patrols", kNameList),
    table("TroopPositions", kNameList),
    table("AdultPositions", kNameList),
    table("ShotNames", kNameList),
    table("Groups", kNameList),
    table("AdultTraining", kNameList),
    table("AdultAwards", kNameList),
    table("Finance-Categories", kNameList),
    table("CityStateZipAreaCode", kCityStateZipAreaCode),
    // Named lists
    table("Troops", kNameList),
    table("Finance-Accounts", kNameList),
    table("Fundraiser-Accounts", kNameList),
    // Record tables
    table("Troop Information", kTroopInformation),
    table("Finance-Records", kFinanceRecords),
    table("Fundraiser-Items", kFundraiserItems),
    table("Fundraiser-GiveStock", kFundraiserGiveStock),
    table("Fundraiser-GiveScout", kFundraiserGiveScout),
    table("Fundraiser-ReceiveScout", kFundraiserReceiveScout),
    table("Calendar", kCalendar),
    table("Inventory", kInventory),
    table("Library", kLibrary),
    table("Permission", kPermission),
    table("PermissionInfoSection", kPermissionInfoSection),
    // Report work tables
    table("rptAwards", kRptAwards),
    table("rptPermission", kRptPermission),
    table("FundQuery", kFundQuery),
    table("QueryResults", kNameList),
};
// Counted from the list: 24 person and history tables, 6 award, 8 catalogue, 10 pick-list, 3
// named-list, 11 record and 4 work tables; adding or dropping a table fails the build until this
// number changes.
static_assert(std::size(kTables) == 66);

}  // namespace

// The span views kTables, which has static storage, so callers may keep it for as long as the
// program runs.
std::span<const TableSpec> tables() {
    return kTables;
}

}  // namespace schema
