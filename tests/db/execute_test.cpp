// Execute: rows affected, key violations skipped or raised as a whole, statements the layer refuses, and
// values bound as parameters.
#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;

// The fixture's db_ is an open database holding the tables these statements use.
class ExecuteTest : public dbtest::DbTest {};

TEST_F(ExecuteTest, RecordsAffectedCountsTheRowsOfTheLastStatement) {
    db_.Execute("INSERT INTO Patrols (Name) VALUES ('Daisy')");
    db_.Execute("INSERT INTO Patrols (Name) VALUES (\"Brownie\")");
    // & joins text, so both names gain " Patrol". RecordsAffected reports the 2 rows of this
    // UPDATE only, not the 3 rows of all three statements.
    db_.Execute("UPDATE Patrols SET Name = Name & ' Patrol'");
    EXPECT_EQ(db_.RecordsAffected(), 2);
    // 'daisy patrol' still finds "Daisy Patrol" because the comparison ignores letter case.
    db_.Execute("DELETE * FROM Patrols WHERE Name = 'daisy patrol'", db::FailOnError);
    EXPECT_EQ(db_.RecordsAffected(), 1);
}

TEST_F(ExecuteTest, CopyByNameSkipsRowsWhoseKeyIsTakenUnlessFailOnErrorIsAsked) {
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Hike')");
    db_.Execute("INSERT INTO Permission (Activity) VALUES ('Camp')");
    // SELECT INTO makes PermTemp with one row, ID 1 (Hike). Copying all of Permission then
    // collides on ID 1 and brings a new ID 2.
    db_.Execute("SELECT * INTO [PermTemp] FROM [Permission] WHERE ID=1");
    EXPECT_EQ(errorOf([&] {
                  // With FailOnError, the collision on ID 1 raises and Camp is not kept either.
                  db_.Execute("INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]",
                              db::FailOnError);
              }),
              runtime::err::DuplicateKey);
    EXPECT_EQ(db_.OpenRecordset("PermTemp").RecordCount(), 1);  // undone as a whole
    // Without the flag, the colliding row is dropped quietly and the others go in: 1 row affected,
    // Camp under ID 2.
    db_.Execute("INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]");
    EXPECT_EQ(db_.RecordsAffected(), 1);
    db::Recordset copied = db_.OpenRecordset("PermTemp");
    copied.MoveLast();
    EXPECT_EQ(copied.Fields("Activity").text(), "Camp");
    EXPECT_EQ(copied.Fields("ID").Value().toLong(), 2);
}

TEST_F(ExecuteTest, RefusedStatementsRaiseTheirNumbers) {
    struct Case {
        const char* sql;
        int error;
    };
    // Each statement is refused before it changes anything. An unknown column is reported as a
    // missing parameter. Text after a semicolon is refused, not run as a second statement.
    const Case cases[] = {
        {"SELECT * FROM Troops", runtime::err::CannotExecuteSelect},
        {"DELETE * FROM NoSuchTable", runtime::err::NoSuchTable},
        {"UPDATE Troops SET NoSuchColumn = 1", runtime::err::TooFewParameters},
        {"DELETE * FROM Troops WHERE Name = 'x", runtime::err::SyntaxErrorInExpression},
        {"DELETE * FROM Troops; DROP TABLE Patrols", runtime::err::CharactersAfterEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db_.Execute(c.sql); }), c.error);
    }
    // The table count is still what it was, so the DROP after the semicolon never ran.
    EXPECT_EQ(db_.TableDefs().Count(), 6);
}

TEST_F(ExecuteTest, BoundValuesAreStoredInTheColumnsFormAndNeverReadAsSql) {
    // The first value is text shaped to change the WHERE clause if it were spliced into SQL. As a
    // bound value it is stored and compared only as text.
    const std::vector<runtime::Variant> values = {"x' OR ''='", runtime::Date::fromYmd(2024, 3, 15), true,
                                                  runtime::Currency::fromCents(250),
                                                  runtime::Variant::null()};
    db_.Execute(
        "INSERT INTO [Finance-Records] (finAccount, finDate, finCleared, finAmountD, finMemo) "
        "VALUES (?, ?, ?, ?, ?)",
        values);
    db::Recordset row =
        db_.OpenRecordset("SELECT * FROM [Finance-Records] WHERE finAccount = ?", {values[0]});
    ASSERT_EQ(row.RecordCount(), 1);
    // Each bound value is read back in its column's form: the date as m/d/yyyy, true as -1, 250
    // cents as 2.5, and null as Null.
    EXPECT_EQ(row.Fields("finDate").text(), "3/15/2024");
    EXPECT_EQ(row.Fields("finCleared").text(), "-1");
    EXPECT_EQ(row.Fields("finAmountD").text(), "2.5");
    EXPECT_TRUE(row.Fields("finMemo").Value().isNull());
    // The value is stored as a real date, so a #...# literal in the SQL finds the same row.
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM [Finance-Records] WHERE finDate = #3/15/2024#").RecordCount(),
              1);
}

}  // namespace
