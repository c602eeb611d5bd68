// How rows behave in the delivered layout: person IDs, names in any letter case, the empty-text rule of the
// slips, award catalogue IDs and patch requirements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "schema/catalogue.h"
#include "schema_fixture.h"

namespace schema_test {
namespace {

using RowsTest = DeliveredDatabase;

// Each call opens its own recordset and sets only LastName, so the ID and the other columns take
// what the table gives a new row.
void addScout(db::Database& database, const std::string& lastName) {
    db::Recordset scouts = database.OpenRecordset("Scout - Personal");
    scouts.AddNew();
    scouts.Fields("LastName").setValue(lastName);
    scouts.Update();
    scouts.Close();
}

int lastScoutId(db::Database& database) {
    db::Recordset scouts = database.OpenRecordset("Scout - Personal");
    // The last row in the order a recordset opened on the table lists them; the test below expects
    // that order to be ascending ID.
    scouts.MoveLast();
    const int id = scouts.Fields("ID").Value().toLong();
    scouts.Close();
    return id;
}

// Adams, Brown and Clark get 1, 2 and 3. After 3 is deleted, Davis gets 4 and not 3 again. The
// query, which has a WHERE but no ORDER BY, must list the same ascending IDs; Marked is never set
// by addScout, so all three rows match.
TEST_F(RowsTest, PersonIdsOnlyGrowAndATableWithoutOrderListsThemAscending) {
    for (const char* name : {"Adams", "Brown", "Clark"})
        addScout(database, name);
    database.Execute("DELETE * FROM [Scout - Personal] WHERE ID=3");
    addScout(database, "Davis");
    EXPECT_EQ(lastScoutId(database), 4);  // the deleted 3 is not given again
    const std::vector<std::string> ascending{"1", "2", "4"};
    EXPECT_EQ(columnTexts(database, "Scout - Personal", "ID"), ascending);
    EXPECT_EQ(columnTexts(database, "Select * FROM [Scout - Personal] WHERE Marked = False", "ID"),
              ascending);
}

// Each spelling must resolve, in both the catalogue and the open database, to the same table and
// column and report the catalogue's own spelling. The catalogue must return the very same
// TableSpec pointer for both spellings.
TEST_F(RowsTest, NamesInAnotherLetterCaseReachTheSameTableAndColumn) {
    struct Spelling {
        const char* table;
        const char* column;
        const char* catalogueTable;
        const char* catalogueColumn;
    };
    const Spelling spellings[] = {
        {"Scout - Tryits", "unawarded", "Scout - TryIts", "Unawarded"},
        {"Scout - Cadsvchours", "hours", "Scout - CadSvcHours", "Hours"},
        {"scout - nondUESmoney", "Checknum", "Scout - NonDuesMoney", "CheckNum"},
        {"CityStateZipAreacode", "AREACODE", "CityStateZipAreaCode", "AreaCode"},
        {"TryItReqs", "REQNUM", "Tryitreqs", "ReqNum"},
        {"finance-RECORDS", "finamountd", "Finance-Records", "finAmountD"},
        {"SCOUT - PERSONAL", "pghomephone1", "Scout - Personal", "PGHomePhone1"},
    };
    for (const Spelling& s : spellings) {
        const schema::TableSpec* table = schema::findTable(s.table);
        ASSERT_NE(table, nullptr) << s.table;
        EXPECT_EQ(table, schema::findTable(s.catalogueTable)) << s.table;
        ASSERT_NE(schema::findColumn(*table, s.column), nullptr) << s.column;
        EXPECT_EQ(schema::findColumn(*table, s.column)->name, s.catalogueColumn);

        const db::TableDef definition = database.TableDefs(s.table);
        EXPECT_EQ(definition.Name(), s.catalogueTable);
        EXPECT_EQ(definition.Fields(s.column).Name(), s.catalogueColumn);
        EXPECT_NO_THROW(rowCount(database, std::string("SELECT ") + s.column + " FROM [" + s.table + "]"))
            << s.table;
    }
    // A name one letter short does not match, nor does a column name with an extra letter.
    EXPECT_EQ(schema::findTable("Scout - Tryit"), nullptr);
    EXPECT_EQ(schema::findColumn(*schema::findTable("Troops"), "Names"), nullptr);
}

TEST_F(RowsTest, ASlipWithoutAnActivityIsRefused) {
    for (const char* table : {"Permission", "rptPermission"}) {
        // An Activity never set and an Activity set to the empty text must both be refused with
        // ZeroLengthString.
        for (const bool writeEmptyText : {false, true}) {
            db::Recordset slips = database.OpenRecordset(table);
            slips.AddNew();
            if (writeEmptyText)
                slips.Fields("Activity").setValue("");
            try {
                slips.Update();
                ADD_FAILURE() << table << ": a slip without an activity was stored";
            } catch (const runtime::RuntimeError& error) {
                EXPECT_EQ(error.number(), runtime::err::ZeroLengthString) << table;
                // Drops the pending new row so that Close does not try to store it; afterwards
                // neither table holds a row.
                slips.CancelUpdate();
            }
            slips.Close();
        }
        EXPECT_EQ(rowCount(database, table), 0) << table;
    }
}

// Only Activity is set. A text column left out reads the empty text rather than Null, a date stays
// Null, and Marked reads "0".
TEST_F(RowsTest, ASlipTakesTheEmptyTextInEveryTextColumnLeftOut) {
    db::Recordset slips = database.OpenRecordset("Permission");
    slips.AddNew();
    slips.Fields("Activity").setValue("Zoo Trip");
    slips.Update();
    slips.MoveFirst();
    EXPECT_EQ(slips.Fields("Destination").Value(), runtime::Variant(""));
    EXPECT_TRUE(slips.Fields("DateFrom").Value().isNull());
    EXPECT_EQ(slips.Fields("Marked").text(), "0");
    slips.Close();
}

TEST_F(RowsTest, AwardCatalogueIdsAreTheOnesTheProgramWrites) {
    for (const char* catalogue : {"Try-Its", "Badges", "Patches", "OtherAwards"}) {
        // Clears the rows already in the catalogue so that only the four written here are read
        // back.
        database.Execute(std::string("DELETE * FROM [") + catalogue + "]");
        db::Recordset awards = database.OpenRecordset(catalogue);
        // IDs are written out of order; reading back 1, 7, 3, 8 shows that each ID is stored as
        // given and that rows come back in the order they were added, not sorted by ID.
        for (const int id : {1, 7, 3, 8}) {
            awards.AddNew();
            awards.Fields("ID").setValue(id);
            awards.Fields("Name").setValue("Award " + std::to_string(id));
            awards.Update();
        }
        awards.Close();
        EXPECT_EQ(columnTexts(database, catalogue, "ID"), (std::vector<std::string>{"1", "7", "3", "8"}))
            << catalogue;
    }
}

TEST_F(RowsTest, OneRequirementNumberInTwoPatchCategoriesIsTwoRequirements) {
    // Relies on the delivered Patchreqs holding at least two rows for ID 1 and ReqNum 1, the first
    // two with different categories.
    const std::string sameNumber = "SELECT * FROM Patchreqs WHERE ID = 1 AND ReqNum = 1";
    const auto categories = columnTexts(database, sameNumber, "Category");
    ASSERT_GE(categories.size(), 2u);
    EXPECT_NE(categories[0], categories[1]);

    // Two rows that differ only in Category and date. Each lookup by category must return only its
    // own date, so a category tells the two rows apart.
    database.Execute(
        "INSERT INTO [Scout - Requirements] (ScoutID, BadgeID, ReqID, BadgeType, DateEarned, Category) "
        "VALUES (5, 1, 1, 4, #3/15/2024#, 'Skill Builders')");
    database.Execute(
        "INSERT INTO [Scout - Requirements] (ScoutID, BadgeID, ReqID, BadgeType, DateEarned, Category) "
        "VALUES (5, 1, 1, 4, #4/2/2024#, 'Technology')");
    const std::string dated =
        "Select * from [Scout - Requirements] WHERE ScoutID=5 AND BadgeID=1 AND ReqID=1 "
        "AND BadgeType=4 AND Category=";
    EXPECT_EQ(columnTexts(database, dated + "\"Skill Builders\"", "DateEarned"),
              std::vector<std::string>{"3/15/2024"});
    EXPECT_EQ(columnTexts(database, dated + "\"Technology\"", "DateEarned"),
              std::vector<std::string>{"4/2/2024"});
}

}  // namespace
}  // namespace schema_test
