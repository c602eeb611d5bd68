// Column rules kept in the file and enforced on every write path, record sets and SQL alike: unique keys,
// sizes, the empty-text rule, defaults, AutoNumbers that only grow.
#include <gtest/gtest.h>

#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;

// RulesTest adds nothing to the shared fixture. The tests use its Troops, Permission,
// Finance-Records and Scout - Personal tables and its addScout helper through db_.
class RulesTest : public dbtest::DbTest {};

TEST_F(RulesTest, DuplicateKeyRaisesFromARecordSetAndWithFailOnErrorButIsSkippedOtherwise) {
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    db::Recordset troops = db_.OpenRecordset("Troops");
    troops.AddNew();
    troops.Fields("Name").setValue("TROOP 12");  // the key ignores letter case too
    // A failed Update leaves the added row pending, so the test can correct Name and call Update
    // again without a second AddNew.
    EXPECT_EQ(errorOf([&] { troops.Update(); }), runtime::err::DuplicateKey);
    EXPECT_EQ(troops.EditMode(), db::EditMode::Add);  // still pending after the failure
    troops.Fields("Name").setValue("Troop 7");
    troops.Update();

    // With FailOnError the duplicate raises. Without it, the same statement runs without error,
    // affects zero rows, and the table keeps only Troop 12 and Troop 7.
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 7')", db::FailOnError); }),
              runtime::err::DuplicateKey);
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 7')");
    EXPECT_EQ(db_.RecordsAffected(), 0);
    EXPECT_EQ(db_.OpenRecordset("Troops").RecordCount(), 2);
}

TEST_F(RulesTest, TextLongerThanTheFieldSizeRaises3163OnEveryPath) {
    // Cost is 20 characters wide: 21 x's raise FieldTooSmall, and exactly 20 are stored.
    const std::string tooLong(21, 'x');
    db::Recordset slips = db_.OpenRecordset("Permission");
    slips.AddNew();
    slips.Fields("Activity").setValue("Camp");
    slips.Fields("Cost").setValue(tooLong);
    EXPECT_EQ(errorOf([&] { slips.Update(); }), runtime::err::FieldTooSmall);
    slips.Fields("Cost").setValue(std::string(20, 'x'));
    slips.Update();
    // The UPDATE touches every Permission row, so the too-long value fails on the row just stored.
    EXPECT_EQ(errorOf([&] { db_.Execute("UPDATE Permission SET Cost = '" + tooLong + "'"); }),
              runtime::err::FieldTooSmall);
    EXPECT_EQ(errorOf([&] {
                  db_.Execute("INSERT INTO Permission (Activity, Cost) VALUES ('A', '" + tooLong + "')");
              }),
              runtime::err::FieldTooSmall);
    // Sizes count characters, not bytes.
    db_.Execute("INSERT INTO Permission (Activity, Cost) VALUES ('A', '" + std::string(10, 'x') +
                "éééééééééé')");
}

TEST_F(RulesTest, EmptyTextIntoAFieldThatRefusesItRaises3315EvenByDefault) {
    db::Recordset slips = db_.OpenRecordset("Permission");
    slips.AddNew();  // Activity's default is "" although it refuses ""
    // Activity's default of "" is checked against its own rule rather than let through, so the
    // pending row cannot be stored.
    EXPECT_EQ(errorOf([&] { slips.Update(); }), runtime::err::ZeroLengthString);
    // An INSERT that leaves Activity out takes the same "" default and fails the same way.
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO Permission (Cost) VALUES ('5')"); }),
              runtime::err::ZeroLengthString);
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Hike')");
    // An empty double-quoted literal counts as empty text here, just as '' does.
    EXPECT_EQ(errorOf([&] { db_.Execute("UPDATE Permission SET Activity = \"\""); }),
              runtime::err::ZeroLengthString);
    db_.Execute("UPDATE Permission SET Cost = ''");  // other text fields accept ""
}

TEST_F(RulesTest, SqlInsertTakesTheDefaultsOfColumnsItLeavesOut) {
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Hike')");
    db::Recordset slip = db_.OpenRecordset("Permission");
    // The omitted columns take their defaults: Cost holds a String value and not Null, Marked
    // reads "0", and DateFrom stays Null.
    EXPECT_EQ(slip.Fields("Cost").Value().kind(), runtime::VarKind::String);
    EXPECT_EQ(slip.Fields("Marked").text(), "0");
    EXPECT_TRUE(slip.Fields("DateFrom").Value().isNull());
}

TEST_F(RulesTest, ChangedDefaultAndEmptyTextRuleApplyToLaterWritesAndReadBack) {
    db::TableDef ledger = db_.TableDefs("Finance-Records");
    // The default is given as an expression with its quotes, so new rows hold the text none, and
    // DefaultValue reads back with the quotes.
    ledger.Fields("finMemo").setDefaultValue("\"none\"");
    ledger.Fields("finMemo").setAllowZeroLength(false);
    db_.Execute("INSERT INTO [Finance-Records] (finAccount) VALUES ('A')");
    EXPECT_EQ(db_.OpenRecordset("Finance-Records").Fields("finMemo").text(), "none");
    EXPECT_EQ(errorOf([&] { db_.Execute("UPDATE [Finance-Records] SET finMemo = ''"); }),
              runtime::err::ZeroLengthString);
    // Table and field names are looked up without case, so this spelling finds the changed rules.
    db::FieldDef memo = db_.TableDefs("finance-records").Fields("FINMEMO");
    EXPECT_EQ(memo.DefaultValue(), "\"none\"");
    EXPECT_FALSE(memo.AllowZeroLength());
}

TEST_F(RulesTest, AutoNumbersOnlyGrowAfterADelete) {
    addScout("A", "One");
    const int second = addScout("B", "Two");
    db_.Execute("DELETE * FROM [Scout - Personal] WHERE ID=" + std::to_string(second));
    // If the second scout got ID 2, deleting it and adding another gives 3, not 2 again: a deleted
    // AutoNumber is never reused.
    EXPECT_EQ(addScout("C", "Three"), second + 1);
}

TEST_F(RulesTest, YesNoIsNeverNull) {
    // An explicit NULL into the YesNo column raises nothing even with FailOnError and is stored as
    // 0. Setting Null through a record set also ends as No, so the query finds the one row.
    db_.Execute("INSERT INTO [Scout - Personal] (FirstName, Inactive) VALUES ('A', NULL)", db::FailOnError);
    db::Recordset scout = db_.OpenRecordset("Scout - Personal");
    EXPECT_EQ(scout.Fields("Inactive").text(), "0");
    scout.Edit();
    scout.Fields("Inactive").setValue(runtime::Variant::null());
    scout.Update();
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE Inactive = No").RecordCount(), 1);
}

}  // namespace
