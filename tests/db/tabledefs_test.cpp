// Table definitions read back and created the way the updater does it, and the permission-table rebuild
// statements it runs (make-table keeps the AutoNumber, copy by name, drops with their metadata), run twice.
#include <gtest/gtest.h>

#include "platform/db/plain_index.h"
#include "tests/db/db_fixture.h"
#include "tests/support/plain_sqlite.h"

namespace {

using dbtest::errorOf;

// TableDefsTest adds two helpers that replay the updater's steps, so tests can run them twice and
// check what the second run raises.
class TableDefsTest : public dbtest::DbTest {
  protected:
    // The updater's steps on the person table and the requirement indexes; each may fail on its own.
    std::vector<int> runFieldAndIndexSteps() {
        // Each step runs inside errorOf, so a failing step is recorded as its number, the later
        // steps still run, and a step that succeeds records 0.
        std::vector<int> errors;
        errors.push_back(errorOf([&] {
            db::TableDef scouts = db_.TableDefs("Scout - Personal");
            db::FieldDef email = scouts.CreateField("EmailAddress");
            // The setters return the field, so they chain. The default "\"\"" is an expression for
            // empty text.
            email.setType(db::FieldType::Text).setSize(75).setDefaultValue("\"\"").setAllowZeroLength(true);
            scouts.Fields().Append(email);
        }));
        // Each index is named after its single field, so a second run meets an index of the same
        // name and raises IndexExists.
        for (const char* name : {"ScoutID", "BadgeID"}) {
            errors.push_back(errorOf([&] {
                db::TableDef requirements = db_.TableDefs("Scout - Requirements");
                db::IndexDef index = requirements.CreateIndex(name);
                index.setUnique(false).setPrimary(false).setFields(name);
                requirements.Indexes().Append(index);
            }));
        }
        return errors;
    }

    // Define PermTemp, copy the slips into it, and make Permission and rptPermission anew from it.
    void rebuildPermissionTables() {
        db::TableDef temp = db_.CreateTableDef("PermTemp");
        // ID must be a Long with AutoIncrField so that the make-table copy below keeps it an
        // AutoNumber.
        db::FieldDef id = temp.CreateField("ID", db::FieldType::Long);
        id.setAttributes(db::AutoIncrField);
        temp.Fields().Append(id);
        temp.Fields().Append(temp.CreateField("Marked", db::FieldType::YesNo).setDefaultValue("No"));
        temp.Fields().Append(temp.CreateField("Activity", db::FieldType::Text, 200)
                                 .setDefaultValue("\"\"")
                                 .setAllowZeroLength(false));
        temp.Fields().Append(temp.CreateField("DateFrom", db::FieldType::DateTime));
        temp.Fields().Append(temp.CreateField("Cost", db::FieldType::Text, 20).setDefaultValue("\"\""));
        temp.Indexes().Append(
            temp.CreateIndex("PrimaryKey").setUnique(true).setPrimary(true).setFields("ID"));
        // Only after Append does PermTemp exist in the file for the INSERT that follows to use.
        db_.TableDefs().Append(temp);
        // The copy keeps the ID values, so the surviving slip keeps its ID across each rebuild.
        db_.Execute("INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]");
        db_.Execute("DROP TABLE Permission");
        // The make-table copy carries no index, as the test's count of 0 shows, so the lines after
        // it set the Marked and Activity defaults and Activity's empty-text rule on the new table.
        db_.Execute("SELECT * INTO [Permission] FROM [PermTemp]");
        db_.Execute("DROP TABLE PermTemp");
        db::TableDef slips = db_.TableDefs("Permission");
        slips.Fields("Marked").setDefaultValue("No");
        slips.Fields("Activity").setDefaultValue("\"\"");
        slips.Fields("Activity").setAllowZeroLength(false);
        // On the first run rptPermission may not exist. DROP then raises TableDoesNotExist, which
        // errorOf swallows so the rebuild goes on.
        errorOf([&] { db_.Execute("DROP TABLE rptPermission"); });
        db_.Execute("SELECT * INTO [rptPermission] FROM [Permission]");
        db::TableDef print = db_.TableDefs("rptPermission");
        // The work table gets Permission's five columns plus Name, six in all, which the test
        // checks.
        print.Fields().Append(print.CreateField("Name", db::FieldType::Text, 150).setDefaultValue("\"\""));
    }
};

TEST_F(TableDefsTest, DefinitionsReadBackWithTypesRulesAndIndexes) {
    db::TableDefCollection tables = db_.TableDefs();
    // Only six tables are counted, although the file holds more.
    EXPECT_EQ(tables.Count(), 6);  // the layer's own tables are not listed
    // The lookup ignores case, and Name returns the stored spelling.
    db::TableDef scouts = tables("scout - personal");
    EXPECT_EQ(scouts.Name(), "Scout - Personal");
    EXPECT_EQ(scouts.Fields().Count(), 8);
    EXPECT_EQ(scouts.Fields(0).Name(), "ID");
    EXPECT_EQ(scouts.Fields(0).Type(), db::FieldType::Long);
    EXPECT_EQ(scouts.Fields(0).Attributes() & db::AutoIncrField, db::AutoIncrField);
    EXPECT_EQ(scouts.Fields("troop").Size(), 50);
    // Troop has no attribute bits set, unlike ID with AutoIncrField.
    EXPECT_EQ(scouts.Fields("Troop").Attributes(), 0);
    EXPECT_EQ(scouts.Fields("EmailAddress").DefaultValue(), "\"\"");
    EXPECT_TRUE(scouts.Fields("EmailAddress").AllowZeroLength());
    EXPECT_FALSE(scouts.Fields("EmailAddress").Required());
    EXPECT_EQ(scouts.Fields("Notes").Type(), db::FieldType::Memo);
    EXPECT_FALSE(tables("Permission").Fields("Activity").AllowZeroLength());
    db::IndexDef key = tables("Permission").Indexes()("primarykey");
    EXPECT_EQ(key.Name(), "PrimaryKey");
    EXPECT_TRUE(key.Primary());
    EXPECT_TRUE(key.Unique());
    EXPECT_EQ(key.Fields(), "ID");
    EXPECT_EQ(errorOf([&] { tables("NoSuchTable"); }), runtime::err::ItemNotFound);
    // Fields takes zero-based positions. With 8 fields, position 8 is one past the end and raises
    // ItemNotFound.
    EXPECT_EQ(errorOf([&] { scouts.Fields(8); }), runtime::err::ItemNotFound);
    // Changing the size of a field already in the file raises 3219.
    EXPECT_EQ(errorOf([&] { scouts.Fields(0).setSize(10); }), 3219);
}

TEST_F(TableDefsTest, SecondRunOfTheFieldAndIndexStepsFailsWithTheirNumbers) {
    // A file of the older layout: no e-mail field, no indexes.
    db_.Execute("SELECT [Scout - Personal].ID, [Scout - Personal].Troop INTO [Old] FROM [Scout - Personal]");
    db_.Execute("DROP TABLE [Scout - Personal]");
    db_.Execute("SELECT * INTO [Scout - Personal] FROM [Old]");
    // This row exists before the field is added, so the test can show that old rows read the new
    // default.
    db_.Execute("INSERT INTO [Scout - Personal] (Troop) VALUES ('Troop 12')");

    // The first run succeeds at every step. The second finds the field and both indexes already
    // defined and reports each step's number.
    EXPECT_EQ(runFieldAndIndexSteps(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(runFieldAndIndexSteps(),
              (std::vector<int>{runtime::err::FieldDefinedTwice, runtime::err::IndexExists,
                                runtime::err::IndexExists}));
    db::TableDef widened = db_.TableDefs("Scout - Personal");
    EXPECT_EQ(widened.Fields(2).Name(), "EmailAddress");  // an appended field lands last
    EXPECT_EQ(widened.Fields(2).Size(), 75);
    // Rows that were there read the default as well as new ones do.
    db_.Execute("INSERT INTO [Scout - Personal] (Troop) VALUES ('Troop 7')");
    // Both the row from before the new field and the one inserted after it match EmailAddress =
    // '', so the count is 2.
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE EmailAddress = ''").RecordCount(), 2);
    // Only the first run's two indexes exist, because the failed second run added none.
    EXPECT_EQ(db_.TableDefs("Scout - Requirements").Indexes().Count(), 2);
    // Appending "troops" clashes with the existing Troops, so the name check ignores case.
    EXPECT_EQ(errorOf([&] { db_.TableDefs().Append(db_.CreateTableDef("troops")); }),
              runtime::err::TableExists);
}

TEST_F(TableDefsTest, PermissionRebuildKeepsEverySlipAndTheAutoNumberTwice) {
    // Deleting Hike leaves Camp, which the test expects to carry ID 2 through both rebuilds.
    db_.Execute("INSERT INTO Permission (Activity, Cost) VALUES ('Hike', '$5.00')");
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Camp')");
    db_.Execute("DELETE * FROM Permission WHERE Activity = 'Hike'");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        rebuildPermissionTables();
        db::Recordset slips = db_.OpenRecordset("Permission");
        ASSERT_EQ(slips.RecordCount(), 1);
        // The rebuilt table keeps the old ID value rather than renumbering from 1.
        EXPECT_EQ(slips.Fields("ID").Value().toLong(), 2);
        db::TableDef table = db_.TableDefs("Permission");
        EXPECT_TRUE(table.Fields("ID").isAutoNumber());
        EXPECT_EQ(table.Fields("Cost").Size(), 20);
        EXPECT_EQ(table.Indexes().Count(), 0);
        EXPECT_EQ(errorOf([&] { db_.TableDefs("PermTemp"); }), runtime::err::ItemNotFound);
        EXPECT_EQ(db_.TableDefs("rptPermission").Fields().Count(), 6);
    }
    // New slips continue after the highest ID ever given, also in the rebuilt table.
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Zoo')");
    // The next ID is 3, one past the highest ever given, even after two make-table rebuilds.
    EXPECT_EQ(db_.lastInsertedId(), 3);
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO Permission (Activity) VALUES ('')"); }),
              runtime::err::ZeroLengthString);
    // The slip print writes scout IDs into its work table.
    db::Recordset print = db_.OpenRecordset("rptPermission");
    print.AddNew();
    // The work table's ID takes any value the print code writes, here 42.
    print.Fields("ID").setValue(42);
    print.Fields("Activity").setValue("Zoo");
    print.Update();
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM rptPermission WHERE ID=42").RecordCount(), 1);
}

TEST_F(TableDefsTest, ARolledBackRebuildLeavesTablesAndRulesAsTheyWere) {
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Hike')");
    db_.BeginTrans();
    db_.Execute("SELECT * INTO [PermTemp] FROM [Permission]");
    db_.Execute("DROP TABLE Permission");
    db_.TableDefs("Scout - Personal").Fields("EmailAddress").setDefaultValue("\"none\"");
    // Rollback undoes the make-table, the DROP and the changed default made since BeginTrans, as
    // the checks below show.
    db_.Rollback();
    db::commitPendingWrites();
    EXPECT_EQ(db_.OpenRecordset("Permission").Fields("Activity").text(), "Hike");
    EXPECT_FALSE(db_.TableDefs("Permission").Fields("Activity").AllowZeroLength());
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO Permission (Cost) VALUES ('1')"); }),
              runtime::err::ZeroLengthString);
    EXPECT_EQ(errorOf([&] { db_.TableDefs("PermTemp"); }), runtime::err::ItemNotFound);
    EXPECT_EQ(db_.TableDefs("Scout - Personal").Fields("EmailAddress").DefaultValue(), "\"\"");
    // The scout table's AutoNumber is untouched, so the first scout gets 1, and its EmailAddress
    // reads the restored "" default.
    EXPECT_EQ(addScout("Jane", "Smith"), 1);
    EXPECT_EQ(db_.OpenRecordset("Scout - Personal").Fields("EmailAddress").text(), "");
}

TEST_F(TableDefsTest, StatementsOnMissingTablesRaiseTheirNumbers) {
    // Each statement on a missing or existing table raises its own number instead of a general
    // failure.
    EXPECT_EQ(errorOf([&] { db_.Execute("DROP TABLE rptPermission"); }), runtime::err::TableDoesNotExist);
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]"); }),
              runtime::err::NoSuchTable);
    EXPECT_EQ(errorOf([&] { db_.Execute("SELECT * INTO [Troops] FROM [Permission]"); }),
              runtime::err::TableExists);
    EXPECT_EQ(errorOf([&] { db_.Execute("SELECT * INTO [X] FROM [NoSuchTable]"); }),
              runtime::err::NoSuchTable);
}

// An index kept for speed alone serves SQLite's planner and nothing else: the table's definition lists no new
// index, making it again does no harm, and a table the file lacks is refused.
TEST_F(TableDefsTest, APlainIndexServesThePlannerAndIsNoNamedIndexOfTheTable) {
    const std::string_view byScout[] = {"ScoutID", "BadgeID"};
    const std::string name = "Scout - Requirements (ScoutID, BadgeID)";
    // The second call, with different letter case, raises nothing, so creating the index again
    // does no harm.
    db::createPlainIndex(db_, name, "scout - requirements", byScout);
    db::createPlainIndex(db_, name, "Scout - Requirements", byScout);
    // The plain index is not listed among the table's named indexes, so Count stays 0.
    EXPECT_EQ(db_.TableDefs("Scout - Requirements").Indexes().Count(), 0);
    // The plan is read straight from the file with SQLite, and its single line must name the index
    // for the two-field lookup.
    const std::vector<std::string> plan = testsupport::queryPlan(
        path("QUILRY.MDB"), "SELECT * FROM \"Scout - Requirements\" WHERE ScoutID = 1 AND BadgeID = 2");
    ASSERT_EQ(plan.size(), 1U);
    EXPECT_NE(plan.front().find("USING INDEX " + name), std::string::npos) << plan.front();
    EXPECT_EQ(errorOf([&] { db::createPlainIndex(db_, "Nowhere (ScoutID, BadgeID)", "Nowhere", byScout); }),
              runtime::err::NoSuchTable);
}

}  // namespace
