// The layout of the delivered database, read back through TableDefs, against the tables as the record
// windows, reports and updater expect them. Each column is written "Name Type"; a Text column of another size
// than 255 carries its size ("EmailAddress Text75"), an AutoNumber reads "Auto".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "schema_fixture.h"

namespace schema_test {
namespace {

// One expected table as a name and its column text, in the same "Name Type" form that columnsText
// produces.
struct ExpectedTable {
    const char* name;
    const char* columns;
};

// The medical columns both person tables share. Each table puts them right after its own block. In
// "Scout - Personal" the parent/guardian columns then come between these and the vehicle columns.
constexpr const char* kPersonMedical = "PhyName Text, PhyPhone Text, Allergies Text, OtherInfo Text";
// Two numbered sets of vehicle columns. Adjacent string literals join with nothing between them,
// so each piece must end with its own ", " separator: "VInsAmt1 " + "Text, " + "VInsAmt2 ..."
// reads "VInsAmt1 Text, VInsAmt2 ...".
constexpr const char* kVehicles =
    "VType1 Text, VType2 Text, VCapacity1 Number, VCapacity2 Number, VInsCo1 Text, VInsCo2 Text, VInsAmt1 "
    "Text, "
    "VInsAmt2 Text, VLicense1 Text, VLicense2 Text";
// The columns that end all six Cadette and Senior service, training and leadership tables. Each of
// those tables puts "ID Long" and its own date column in front of them.
constexpr const char* kServiceColumns = "Type Text, Hours Number, UsedTowards Text";
// The whole layout of the four scout award tables, shared unchanged.
constexpr const char* kScoutAward =
    "ID Long, DateEarned Date, Name Text, Status Text, Comments Text, Unawarded YesNo";
// The slip columns, all Text or Date, every text carrying an explicit size. Permission and
// rptPermission both put ID and Marked in front, with Permission's ID an AutoNumber and
// rptPermission's a Long.
constexpr const char* kSlipColumns =
    "Activity Text200, DateFrom Date, DateTo Date, Destination Text200, DepartureFrom Text150, "
    "DepartureTime Text30, ReturnTo Text150, ReturnTime Text30, Adults Text200, Cost Text20, MoneyFor "
    "Text150, "
    "Equipment Text200, EmergencyAdult Text150, EmergencyPhone Text100, LeaderPhone Text100";

// Puts ", " only between parts, so there is no leading separator. {"ID Long, DateCT Date",
// kServiceColumns} gives "ID Long, DateCT Date, Type Text, Hours Number, UsedTowards Text". An
// empty part after the first would leave a stray ", ".
std::string joinColumns(std::initializer_list<std::string> parts) {
    std::string all;
    for (const std::string& part : parts)
        all += (all.empty() ? "" : ", ") + part;
    return all;
}

// Maps each table name to its expected column text. Lookup is by exact name, so the order of
// entries here does not matter. If two entries had the same name, the map would keep only one of
// them, and the size check in the test would then fail.
std::map<std::string, std::string> expectedTables() {
    // The columns both person tables begin with. ID is an AutoNumber and EmailAddress is the one
    // text column with a size other than the default.
    const std::string personStart =
        "ID Auto, Troop Text, Marked YesNo, Inactive YesNo, IDNumber Text, FirstName Text, MiddleName Text, "
        "LastName Text, Address Text, City Text, State Text, Zip Text, HomePhone Text, WorkPhone Text, "
        "EmailAddress Text75, Birthday Date";
    return {
        {"Scout - Personal",
         joinColumns(
             {personStart,
              "DateJoined Date, RegDaisy Date, RegBrownie Date, RegJunior Date, RegCadette Date, "
              "RegSenior Date, Race Text, Patrol Text, School Text, Grade Text, AltContact Text, "
              "AltPhone Text, Comments Text, Notes Memo",
              kPersonMedical,
              "PGName1 Text, PGName2 Text, PGAddress1 Text, PGAddress2 Text, PGCity1 Text, PGCity2 Text, "
              "PGState1 Text, PGState2 Text, PGZip1 Text, PGZip2 Text, PGHomePhone1 Text, "
              "PGHomePhone2 Text, PGWorkPhone1 Text, PGWorkPhone2 Text, PGComments1 Text, "
              "PGComments2 Text",
              kVehicles})},
        {"Adult - Personal",
         joinColumns({personStart,
                      "Patrol Text, BusAddress Text, BusCity Text, BusState Text, BusZip Text, YAL Number, "
                      "YISC Number, YIST Number, LastFingerprintDate Date, Comments Text, Notes Memo",
                      kPersonMedical, kVehicles})},
        {"Scout - Attendance", "ID Long, DateAtt Date, Uniform Text"},
        {"Scout - Dues", "ID Long, DateDues Date, CheckNum Text, Amount Money"},
        {"Scout - NonDuesMoney", "ID Long, DateNDM Date, CheckNum Text, Amount Money, Comments Text"},
        {"Scout - Positions", "ID Long, Name Text, DateFrom Date, DateTo Date"},
        {"Scout - Shots", "ID Long, DateShot Date, Name Text"},
        {"Scout - Groups", "ID Long, Name Text, Position Text"},
        {"Scout - CadSvcHours", joinColumns({"ID Long, DateCSH Date", kServiceColumns})},
        {"Scout - CadTraining", joinColumns({"ID Long, DateCT Date", kServiceColumns})},
        {"Scout - CadLeadership", joinColumns({"ID Long, DateCL Date", kServiceColumns})},
        {"Scout - SenSvcHours", joinColumns({"ID Long, DateSSH Date", kServiceColumns})},
        {"Scout - SenTraining", joinColumns({"ID Long, DateST Date", kServiceColumns})},
        {"Scout - SenLeadership", joinColumns({"ID Long, DateSL Date", kServiceColumns})},
        {"Scout - Events", "ID Long, DateEvent Date, Name Text"},
        {"Scout - Camping", "ID Long, DateCamping Date, Name Text, Days Text, Comments Text"},
        {"Scout - Hiking", "ID Long, DateHiking Date, Name Text, Distance Text, Comments Text"},
        {"Adult - Positions", "ID Long, Name Text, DateFrom Date, DateTo Date"},
        {"Adult - Shots", "ID Long, DateShot Date, Name Text"},
        {"Adult - Groups", "ID Long, Name Text, Position Text"},
        {"Adult - Training", "ID Long, DateTraining Date, Name Text, Hours Number, UsedTowards Text"},
        {"Adult - Events", "ID Long, DateEvent Date, Name Text"},
        {"Adult - Awards", "ID Long, DateAward Date, Name Text"},
        {"Adult - TroopHistory", "ID Long, Name Text, TroopType Text, DateFrom Date, DateTo Date"},
        {"Scout - TryIts", kScoutAward},
        {"Scout - Badges", kScoutAward},
        {"Scout - Patches", kScoutAward},
        {"Scout - OtherAwards", kScoutAward},
        {"Scout - Bridges",
         "ID Long, DateEarned1 Date, Status1 Text, Unawarded1 YesNo, DateEarned2 Date, Status2 Text, "
         "Unawarded2 YesNo, DateEarned3 Date, Status3 Text, Unawarded3 YesNo, DateEarned4 Date, Status4 "
         "Text, "
         "Unawarded4 YesNo, DateEarned5 Date, Status5 Text, Unawarded5 YesNo"},
        {"Scout - Requirements",
         "ScoutID Long, BadgeID Long, ReqID Long, BadgeType Long, DateEarned Date, Category Text"},
        {"Try-Its", "ID Long, Name Text"},
        {"Badges", "ID Long, Name Text"},
        {"Patches", "ID Long, Name Text"},
        {"OtherAwards", "ID Long, Name Text"},
        {"Tryitreqs", "ID Long, ReqNum Long, Requirement Memo"},
        {"Badgereqs", "ID Long, ReqNum Long, Requirement Memo"},
        {"Patchreqs", "ID Long, Category Text, ReqNum Long, Requirement Memo"},
        {"Bridgereqs", "ID Long, ReqNum Long, Requirement Memo"},
        {"Races", "Name Text"},
        {"Patrols", "Name Text"},
        {"TroopPositions", "Name Text"},
        {"AdultPositions", "Name Text"},
        {"ShotNames", "Name Text"},
        {"Groups", "Name Text"},
        {"AdultTraining", "Name Text"},
        {"AdultAwards", "Name Text"},
        {"Finance-Categories", "Name Text"},
        {"CityStateZipAreaCode", "City Text, State Text, ZipCode Text, AreaCode Text"},
        {"Troops", "Name Text"},
        {"Finance-Accounts", "Name Text"},
        {"Fundraiser-Accounts", "Name Text"},
        {"Troop Information",
         "ID Auto, Name Text, MeetingDay Text, Time Text, Location Text, Financial YesNo, Comments Text, "
         "Marked YesNo"},
        {"Finance-Records",
         "ID Auto, finAccount Text, finDate Date, finCleared YesNo, finDepWith Text, finNumber Text, "
         "finPayee Text, finAmountD Money, finAmountW Money, finCategory Text, finMemo Text, Marked YesNo"},
        {"Fundraiser-Items", "Account Text, Name Text, Cost Money, CostRec Money"},
        {"Fundraiser-GiveStock",
         "ID Auto, Account Text, DateGiveStock Date, Item Text, Quantity Number, Comment Text, Marked YesNo"},
        {"Fundraiser-GiveScout",
         "ID Auto, Account Text, DateGiveScout Date, Name Text, Item Text, Quantity Number, Comment Text, "
         "Marked YesNo"},
        {"Fundraiser-ReceiveScout",
         "ID Auto, Account Text, DateReceiveScout Date, Name Text, Item Text, Quantity Number, "
         "AmountRecd Money, Comment Text, Marked YesNo"},
        {"Calendar", "caldate Date, entry Memo, alarm YesNo"},
        {"Inventory",
         "ID Auto, Name Text, Value Money, Condition Text, LentTo Text, DateLent Date, DateDue Date, "
         "DateReturned Date, Comments Text, Marked YesNo"},
        {"Library",
         "ID Auto, Name Text, Condition Text, LentTo Text, DateLent Date, DateDue Date, DateReturned Date, "
         "Comments Text, Marked YesNo"},
        {"Permission", joinColumns({"ID Auto, Marked YesNo", kSlipColumns})},
        {"PermissionInfoSection", "Info Memo"},
        {"rptAwards",
         "ID Long, FullName Text, Reqs Text, AwardName Text, Date Date, Status Text, Type Text, Comments "
         "Text"},
        {"rptPermission",
         joinColumns({"ID Long, Marked YesNo", kSlipColumns,
                      "Name Text150, HomePhone Text20, AltContact Text50, AltPhone Text20, PhyName Text50, "
                      "PhyPhone Text20, Allergies Text200, OtherInfo Text200"})},
        {"FundQuery", "Name Text, QG Number, QR Number, Amount Money"},
        {"QueryResults", "Name Text"},
    };
}

// Writes one field's type the way the expected strings spell it.
std::string typeText(const db::FieldDef& field) {
    // Checked before the switch, so an AutoNumber column reads "Auto" whatever Type() reports for
    // it.
    if (field.isAutoNumber())
        return "Auto";
    switch (field.Type()) {
        case db::FieldType::YesNo:
            return "YesNo";
        case db::FieldType::Long:
            return "Long";
        case db::FieldType::Money:
            return "Money";
        case db::FieldType::Number:
            return "Number";
        case db::FieldType::DateTime:
            return "Date";
        case db::FieldType::Text:
            // A text at the default size reads plain "Text"; any other size is appended, so a size
            // of 75 gives "Text75".
            return field.Size() == db::DefaultTextSize ? "Text" : "Text" + std::to_string(field.Size());
        case db::FieldType::Memo:
            return "Memo";
    }
    // A type the switch does not name reads "type" plus its number, so a mismatch shows the raw
    // value in the failure message.
    return "type " + std::to_string(static_cast<int>(field.Type()));
}

// Lists the fields in the order Fields().all() yields them, joined as joinColumns joins. A
// reordered column therefore fails the comparison even when its type is right.
std::string columnsText(const db::TableDef& table) {
    std::string all;
    for (const db::FieldDef& field : table.Fields().all()) {
        all += (all.empty() ? "" : ", ") + field.Name() + " " + typeText(field);
    }
    return all;
}

using LayoutTest = DeliveredDatabase;

TEST_F(LayoutTest, EveryTableHasItsColumnsInTableOrderWithTheirTypesAndSizes) {
    const auto expected = expectedTables();
    // Guards the expectation itself: an entry lost to a repeated name drops this count below 66.
    ASSERT_EQ(expected.size(), 66u);
    const auto tables = database.TableDefs().all();
    // A table missing from the database shows up only through this count, because the loop below
    // walks the database's tables and not the expected ones.
    EXPECT_EQ(tables.size(), 66u);
    for (const db::TableDef& table : tables) {
        const auto it = expected.find(table.Name());
        if (it == expected.end()) {
            ADD_FAILURE() << "unexpected table " << table.Name();
            // An extra table is reported and then skipped, so the remaining tables are still
            // compared.
            continue;
        }
        // The whole column text is compared at once; the table name streamed after it tells which
        // table differs.
        EXPECT_EQ(columnsText(table), it->second) << table.Name();
    }
}

}  // namespace
}  // namespace schema_test
