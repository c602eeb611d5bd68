// Record sets as the windows use them: position and emptiness, finds, fields, and the changing of rows.
#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;
using runtime::err::NoCurrentRecord;

class RecordsetTest : public dbtest::DbTest {
  protected:
    // Each name is put between single quotes in the SQL text, so the callers pass names without
    // apostrophes.
    void addPatrols(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            db_.Execute(std::string("INSERT INTO Patrols (Name) VALUES ('") + name + "')");
        }
    }
};

// The fixture's Troops table starts empty.
TEST_F(RecordsetTest, EmptySetIsAtBothEndsAndRefusesEveryMoveAndField) {
    db::Recordset set = db_.OpenRecordset("Troops");
    // An empty set is at both BOF and EOF at once, with position -1.
    EXPECT_TRUE(set.isBOF());
    EXPECT_TRUE(set.isEOF());
    EXPECT_EQ(set.RecordCount(), 0);
    EXPECT_EQ(set.AbsolutePosition(), -1);
    // Even MoveFirst and MoveLast raise when there is no row to move to.
    EXPECT_EQ(errorOf([&] { set.MoveFirst(); }), NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { set.MoveLast(); }), NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { set.MoveNext(); }), NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { set.Fields("Name").Value(); }), NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { set.Edit(); }), NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { set.Delete(); }), NoCurrentRecord);
}

TEST_F(RecordsetTest, TableRowsComeInStoredOrderAndMovesWalkThem) {
    addPatrols({"Daisy", "Brownie", "Acorn"});
    // Table and field names are looked up without regard to letter case.
    db::Recordset set = db_.OpenRecordset("patrols");  // any letter case
    EXPECT_FALSE(set.isBOF());
    EXPECT_EQ(set.Fields("name").text(), "Daisy");
    // AbsolutePosition counts from 0, in stored order: Daisy 0, Brownie 1, Acorn 2.
    EXPECT_EQ(set.AbsolutePosition(), 0);
    set.MoveNext();
    EXPECT_EQ(set.Fields(0).text(), "Brownie");
    set.MoveLast();
    EXPECT_EQ(set.Fields("NAME").text(), "Acorn");
    EXPECT_EQ(set.AbsolutePosition(), 2);
    // Moving past the last row sets EOF with position -1, and a further MoveNext raises.
    set.MoveNext();
    EXPECT_TRUE(set.isEOF());
    EXPECT_EQ(set.AbsolutePosition(), -1);
    EXPECT_EQ(errorOf([&] { set.MoveNext(); }), NoCurrentRecord);
    set.MoveFirst();
    // MovePrevious from the first row reaches BOF, and one more raises.
    set.MovePrevious();
    EXPECT_TRUE(set.isBOF());
    EXPECT_EQ(errorOf([&] { set.MovePrevious(); }), NoCurrentRecord);
}

TEST_F(RecordsetTest, SelectOrderIgnoresLetterCaseAndEqualsIgnoresIt) {
    addPatrols({"daisy", "Brownie", "acorn", "Cadette"});
    db::Recordset ordered = db_.OpenRecordset("Select * FROM Patrols ORDER BY Name");
    std::vector<std::string> names;
    for (; !ordered.isEOF(); ordered.MoveNext()) {
        names.push_back(ordered.Fields("Name").text());
    }
    // The sort ignores case, giving acorn, Brownie, Cadette, daisy. A byte-order sort would put
    // the capitalized names first.
    EXPECT_EQ(names, (std::vector<std::string>{"acorn", "Brownie", "Cadette", "daisy"}));
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM Patrols WHERE Name = 'DAISY'").RecordCount(), 1);
}

TEST_F(RecordsetTest, NewRowStaysLastInADynasetUntilRequeried) {
    addPatrols({"Brownie", "Daisy"});
    db::Recordset set = db_.OpenRecordset("SELECT * FROM Patrols ORDER BY Name");
    set.AddNew();
    set.Fields("Name").setValue("Acorn");
    // After Update the set goes back to the row it was on before AddNew. The new row is added at
    // the end despite ORDER BY, which makes 3 rows.
    set.Update();
    EXPECT_EQ(set.Fields("Name").text(), "Brownie");  // the row current before AddNew
    EXPECT_EQ(set.RecordCount(), 3);
    set.MoveLast();
    EXPECT_EQ(set.Fields("Name").text(), "Acorn");
    // FindFirst finds Acorn at position 2, the end, not at 0 where the sort would put it.
    set.FindFirst("Name = 'acorn'");
    EXPECT_FALSE(set.NoMatch());
    EXPECT_EQ(set.AbsolutePosition(), 2);
    // Requery runs the SELECT again, so Acorn sorts first and becomes the current row.
    set.Requery();
    EXPECT_EQ(set.Fields("Name").text(), "Acorn");
}

TEST_F(RecordsetTest, NewPersonIsTheLastRowOfTheTableAndHasTheNextId) {
    const int first = addScout("Jane", "Smith");
    const int second = addScout("Mary", "O'Brien");
    // AutoNumber IDs follow one another, 1 apart.
    EXPECT_EQ(second, first + 1);
    db::Recordset scouts = db_.OpenRecordset("Scout - Personal");
    scouts.MoveLast();
    EXPECT_EQ(scouts.Fields("ID").Value().toLong(), second);
    EXPECT_EQ(scouts.Fields("LastName").text(), "O'Brien");
}

TEST_F(RecordsetTest, FindsSearchInTheSetsOrderAndAMissKeepsTheCurrentRow) {
    // Positions are Daisy 0, Brownie 1, Daisy 2 and Acorn 3.
    addPatrols({"Daisy", "Brownie", "Daisy", "Acorn"});
    db::Recordset set = db_.OpenRecordset("Patrols");
    // A freshly opened set reports no miss before any find.
    EXPECT_FALSE(set.NoMatch());
    // FindLast searches from the end: Daisy at 2. A double-quoted literal works, and case is
    // ignored.
    set.FindLast("Name = \"daisy\"");
    EXPECT_EQ(set.AbsolutePosition(), 2);
    // FindPrevious searches back from 2 and lands on the Daisy at 0.
    set.FindPrevious("Name = 'Daisy'");
    EXPECT_EQ(set.AbsolutePosition(), 0);
    // From 0, LIKE with the dialect's * wildcards matches Brownie at 1, ignoring case.
    set.FindNext("Name LIKE '*ROW*'");
    EXPECT_EQ(set.AbsolutePosition(), 1);
    // A miss sets NoMatch but leaves the set on row 1.
    set.FindNext("Name = 'Cadette'");
    EXPECT_TRUE(set.NoMatch());
    EXPECT_EQ(set.AbsolutePosition(), 1);
    // A criterion that does not parse raises its own error and does not move the set.
    EXPECT_EQ(errorOf([&] { set.FindFirst("Name = 'unterminated"); }), runtime::err::SyntaxErrorInFind);
    EXPECT_EQ(set.AbsolutePosition(), 1);
    set.FindFirst("Name = 'Acorn'");
    EXPECT_FALSE(set.NoMatch());
    EXPECT_EQ(set.AbsolutePosition(), 3);
}

TEST_F(RecordsetTest, FieldsReadAsTheWindowsShowThem) {
    db_.Execute(
        "INSERT INTO [Finance-Records] (finAccount, finDate, finCleared, finAmountD, Hours, finMemo) "
        "VALUES ('General Fund', #3/5/2026#, True, 12.50, 2.5, '')");
    db::Recordset set =
        db_.OpenRecordset("Select * from [Finance-Records] WHERE finAccount = 'General Fund'");
    // True reads as -1, and the date as m/d/yyyy without zero padding.
    EXPECT_EQ(set.Fields("finCleared").text(), "-1");
    EXPECT_EQ(set.Fields("finDate").text(), "3/5/2026");
    EXPECT_EQ(set.Fields("finDate").Value().kind(), runtime::VarKind::Date);
    EXPECT_EQ(set.Fields("finAmountD").Value().kind(), runtime::VarKind::Currency);
    // The currency keeps the Currency kind and reads as exactly 1250 cents, but its text drops the
    // trailing zero: "12.5".
    EXPECT_EQ(set.Fields("finAmountD").Value().toCurrency(), runtime::Currency::fromCents(1250));
    EXPECT_EQ(set.Fields("finamountd").text(), "12.5");
    EXPECT_EQ(set.Fields("Hours").text(), "2.5");
    // finAmountW was never written, so it is Null and its text is "".
    EXPECT_TRUE(set.Fields("finAmountW").Value().isNull());
    EXPECT_EQ(set.Fields("finAmountW").text(), "");
    EXPECT_EQ(set.Fields("finMemo").Value().kind(), runtime::VarKind::String);  // "" is not Null
    EXPECT_EQ(errorOf([&] { set.Fields("NoSuchField"); }), runtime::err::ItemNotFound);
    // An index past the last field raises the same error as an unknown name.
    EXPECT_EQ(errorOf([&] { set.Fields(99); }), runtime::err::ItemNotFound);
}

// Rows read once to be handed on are the rows a record set of the same SELECT holds: in its order, under its
// column names, each value as its field gives it (a computed one too); a SELECT that does not run raises as
// opening the set does.
TEST_F(RecordsetTest, RowsReadOnceAreTheSetsRowsAsItsFieldsGiveThem) {
    db_.Execute(
        "INSERT INTO [Finance-Records] (finAccount, finDate, finCleared, finAmountD, Hours, finMemo) "
        "VALUES ('General Fund', #3/5/2026#, True, 12.50, 2.5, '')");
    db_.Execute("INSERT INTO [Finance-Records] (finAccount, finDate) VALUES ('Cookies', #1/2/2025#)");
    // Three rows go in, and WHERE <> 'Camp' keeps 2, ordered Cookies then General Fund.
    db_.Execute("INSERT INTO [Finance-Records] (finAccount) VALUES ('Camp')");
    const std::string select =
        "SELECT finAccount, finDate, finCleared, finAmountD, Hours, finMemo, finAccount & '!' AS Shout "
        "FROM [Finance-Records] WHERE finAccount <> ? ORDER BY finAccount";
    const std::vector<runtime::Variant> parameters{"Camp"};
    std::vector<std::vector<runtime::Variant>> read;
    // readRows returns the column names and hands each row as an rvalue to the callback, which
    // moves it into read.
    const std::vector<std::string> names = db_.readRows(
        select, parameters, [&](std::vector<runtime::Variant>&& row) { read.push_back(std::move(row)); });

    // The same SELECT and values opened as a set give the rows to compare against.
    db::Recordset set = db_.OpenRecordset(select, parameters);
    ASSERT_EQ(read.size(), 2U);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(set.FieldCount()));
    for (const std::vector<runtime::Variant>& row : read) {
        for (int c = 0; c < set.FieldCount(); ++c) {
            SCOPED_TRACE(names[static_cast<std::size_t>(c)]);
            EXPECT_EQ(names[static_cast<std::size_t>(c)], set.Fields(c).Name());
            const runtime::Variant& value = row[static_cast<std::size_t>(c)];
            EXPECT_EQ(value.kind(), set.Fields(c).Value().kind());
            // A Null is checked by kind alone; any other value must equal the set's value.
            EXPECT_TRUE(value.isNull() || value == set.Fields(c).Value());
        }
        // The set moves in step with the rows read.
        set.MoveNext();
    }
    const std::string broken = "SELECT NoSuchColumn FROM [Finance-Records]";
    // Only the two error numbers are compared, whatever they are.
    EXPECT_EQ(errorOf([&] { db_.readRows(broken, {}, [](std::vector<runtime::Variant>&&) {}); }),
              errorOf([&] { db_.OpenRecordset(broken); }));
}

TEST_F(RecordsetTest, EmptyTextAndNullAreDifferentInSql) {
    db_.Execute("INSERT INTO [Finance-Records] (finAccount, finMemo) VALUES ('A', '')");
    db_.Execute("INSERT INTO [Finance-Records] (finAccount) VALUES ('B')");
    // The empty text matches only A's row, and IsNull matches only B's.
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM [Finance-Records] WHERE finMemo = ''").RecordCount(), 1);
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM [Finance-Records] WHERE IsNull(finMemo)").RecordCount(), 1);
}

TEST_F(RecordsetTest, NewRowStartsWithTheColumnDefaults) {
    db::Recordset slips = db_.OpenRecordset("Permission");
    slips.AddNew();
    // Before any write, Marked already shows 0, Cost starts as a String, and DateFrom, which has
    // no default, starts as Null.
    EXPECT_EQ(slips.Fields("Marked").text(), "0");
    EXPECT_EQ(slips.Fields("Cost").Value().kind(), runtime::VarKind::String);
    EXPECT_TRUE(slips.Fields("DateFrom").Value().isNull());
    // CancelUpdate drops the pending row, so nothing is saved to Permission.
    slips.CancelUpdate();
    db::Recordset scouts = db_.OpenRecordset("Scout - Personal");
    scouts.AddNew();
    // EmailAddress starts as empty text, not Null.
    EXPECT_EQ(scouts.Fields("EmailAddress").text(), "");
    EXPECT_FALSE(scouts.Fields("EmailAddress").Value().isNull());
    EXPECT_EQ(scouts.Fields("Inactive").text(), "0");
}

TEST_F(RecordsetTest, WritesConvertToTheColumnTypeOrRaise3421) {
    db::Recordset ledger = db_.OpenRecordset("Finance-Records");
    ledger.AddNew();
    struct Case {
        const char* field;
        runtime::Variant value;
        std::string stored;  // as text, or "3421"
    };
    // Currency text may carry $ and a thousands comma, and parentheses make it negative. Spaces
    // around a number are trimmed. A blank number or date is refused. Two-digit years go to 1990
    // and 2024. "32/1/2024" is refused because the month comes first. yes, FALSE and a nonzero
    // number give -1 or 0. A number goes into the memo as text. Null is taken by the date and
    // reads "".
    const Case cases[] = {
        {"finAmountD", "$1,234.50", "1234.5"},
        {"finAmountD", "(2.50)", "-2.5"},
        {"finAmountD", "abc", "3421"},
        {"Hours", " 7 ", "7"},
        {"Hours", "", "3421"},
        {"Hours", std::numeric_limits<double>::infinity(), "3421"},
        {"finDate", "1/1/90", "1/1/1990"},
        {"finDate", "3/15/24", "3/15/2024"},
        {"finDate", "", "3421"},
        {"finDate", "32/1/2024", "3421"},
        {"finCleared", "yes", "-1"},
        {"finCleared", "FALSE", "0"},
        {"finCleared", 5, "-1"},
        {"finCleared", "maybe", "3421"},
        {"finMemo", 12.5, "12.5"},
        {"finDate", runtime::Variant::null(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value.toText());
        // Every case writes into the same pending new row, so each check reads back the value it
        // has just set.
        db::Field field = ledger.Fields(c.field);
        const int error = errorOf([&] { field.setValue(c.value); });
        if (c.stored == "3421") {
            EXPECT_EQ(error, runtime::err::ConversionError);
        } else {
            EXPECT_EQ(error, 0);
            EXPECT_EQ(field.text(), c.stored);
        }
    }
}

TEST_F(RecordsetTest, EditUpdateAndCancelUpdate) {
    const int id = addScout("Jane", "Smith");
    db::Recordset scouts =
        db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE ID=" + std::to_string(id));
    scouts.Edit();
    scouts.Fields("FirstName").setValue("Janet");
    // CancelUpdate during Edit puts back the stored value.
    scouts.CancelUpdate();
    EXPECT_EQ(scouts.Fields("FirstName").text(), "Jane");
    scouts.Edit();
    scouts.Fields("FirstName").setValue("Janet");
    // The ID field refuses a write, and the pending FirstName change is kept.
    EXPECT_EQ(errorOf([&] { scouts.Fields("ID").setValue(99); }), runtime::err::FieldNotUpdatable);
    scouts.Update();
    EXPECT_EQ(scouts.Fields("FirstName").text(), "Janet");
    // Update writes through to the table: a new set's first row, the only scout, shows Janet.
    EXPECT_EQ(db_.OpenRecordset("Scout - Personal").Fields("FirstName").text(), "Janet");
    // With no edit pending, Update, CancelUpdate and setValue each raise UpdateWithoutAddNew.
    EXPECT_EQ(errorOf([&] { scouts.Update(); }), runtime::err::UpdateWithoutAddNew);
    EXPECT_EQ(errorOf([&] { scouts.CancelUpdate(); }), runtime::err::UpdateWithoutAddNew);
    EXPECT_EQ(errorOf([&] { scouts.Fields("FirstName").setValue("x"); }), runtime::err::UpdateWithoutAddNew);
}

TEST_F(RecordsetTest, DeleteRemovesTheRowAtOnceAndMoveNextGoesToTheRowAfterIt) {
    addPatrols({"A", "B", "C"});
    db::Recordset set = db_.OpenRecordset("Patrols");
    set.MoveNext();
    // Delete takes B out of the table at once. The set stays on the deleted row, whose fields
    // raise RecordDeleted, and its count drops to 2.
    set.Delete();
    EXPECT_EQ(errorOf([&] { set.Fields("Name").Value(); }), runtime::err::RecordDeleted);
    EXPECT_EQ(set.RecordCount(), 2);
    EXPECT_EQ(db_.OpenRecordset("Patrols").RecordCount(), 2);
    // MoveNext from the deleted row goes on to C.
    set.MoveNext();
    EXPECT_EQ(set.Fields("Name").text(), "C");
}

TEST_F(RecordsetTest, ComputedColumnsMakeASetReadOnly) {
    addScout("Jane", "Smith");
    db_.Execute("INSERT INTO [Finance-Records] (finAccount, finAmountD) VALUES ('General Fund', 0.1)");
    db_.Execute("INSERT INTO [Finance-Records] (finAccount, finAmountD) VALUES ('General Fund', 0.2)");
    // The computed Name column, joined with &, makes the whole set read-only, even with
    // DISTINCTROW and the ID column present.
    db::Recordset names = db_.OpenRecordset(
        "Select DISTINCTROW [Scout - Personal].ID, [Scout - Personal].LastName & ', ' & "
        "[Scout - Personal].FirstName AS Name FROM [Scout - Personal]");
    EXPECT_EQ(names.Fields("name").text(), "Smith, Jane");
    EXPECT_FALSE(names.Updatable());
    EXPECT_EQ(errorOf([&] { names.AddNew(); }), runtime::err::ReadOnlySet);
    EXPECT_EQ(errorOf([&] { names.Edit(); }), runtime::err::ReadOnlySet);
    db::Recordset balance = db_.OpenRecordset("Select Sum(finamountd) As BalanceD From [Finance-Records]");
    // Summing the currency column 0.1 + 0.2 gives exactly 30 cents in currency form.
    EXPECT_EQ(balance.Fields("BalanceD").Value().toCurrency(), runtime::Currency::fromCents(30));
}

TEST_F(RecordsetTest, AClosedSetOrDatabaseRaises3420) {
    db::Recordset set = db_.OpenRecordset("Patrols");
    set.Close();
    EXPECT_EQ(errorOf([&] { set.RecordCount(); }), runtime::err::ObjectInvalid);
    db::Recordset other = db_.OpenRecordset("Patrols");
    // same is another handle on the database db_ has open. Closing it makes the other set and db_
    // itself raise ObjectInvalid.
    db::Database same = db_;
    same.Close();
    EXPECT_EQ(errorOf([&] { other.isEOF(); }), runtime::err::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { db_.OpenRecordset("Patrols"); }), runtime::err::ObjectInvalid);
}

}  // namespace

// A set of wide rows reads each row's values when it is first visited, a batch at a time: the rows come in
// the set's order, a row changed meanwhile shows what is stored, and one deleted meanwhile reads as deleted.
class WideRecordsetTest : public RecordsetTest {
  protected:
    static constexpr int kRows = 150;  // more than one batch
    // The columns are named C1 through C20, after the AutoNumber ID.
    static constexpr int kColumns = 20;

    void SetUp() override {
        RecordsetTest::SetUp();
        db::TableDef wide = db_.CreateTableDef("Wide");
        wide.Fields().Append(db::FieldDef::autoNumber("ID"));
        for (int c = 1; c <= kColumns; ++c) {
            wide.Fields().Append(db::FieldDef("C" + std::to_string(c), db::FieldType::Text, 50));
        }
        db_.TableDefs().Append(wide);
        for (int i = 1; i <= kRows; ++i) {
            // Each row fills only C1 and C20, so C2 to C19 stay Null. The numbers 1001 to 1150 all
            // have four digits, so C1's text order matches the row number, and C20 holds i as
            // text.
            db_.Execute("INSERT INTO Wide (C1, C20) VALUES (?, ?)", {"Row " + std::to_string(1000 + i), i});
        }
    }
};

TEST_F(WideRecordsetTest, RowsComeInTheSetsOrderWithEveryValue) {
    // ID > 10 leaves 140 rows, and C1 descending runs from Row 1150 down to Row 1011.
    db::Recordset set = db_.OpenRecordset("SELECT * FROM Wide WHERE ID > 10 ORDER BY C1 DESC");
    EXPECT_EQ(set.RecordCount(), kRows - 10);
    int expected = kRows;
    for (; !set.isEOF(); set.MoveNext(), --expected) {
        ASSERT_EQ(set.Fields("C1").text(), "Row " + std::to_string(1000 + expected));
        ASSERT_EQ(set.Fields("C20").text(), std::to_string(expected));
        ASSERT_TRUE(set.Fields("C7").Value().isNull());
    }
    // After the 140 rows, expected has counted down to 10.
    EXPECT_EQ(expected, 10);
}

TEST_F(WideRecordsetTest, ARowVisitedLateShowsWhatIsStoredThenAndCanBeEdited) {
    db::Recordset set = db_.OpenRecordset("Wide");
    // The set is opened before these changes, and rows this far on are read only when they are
    // visited.
    db_.Execute("UPDATE Wide SET C2 = 'changed' WHERE ID = 140");
    db_.Execute("DELETE FROM Wide WHERE ID = 141");
    set.FindFirst("ID = 140");
    EXPECT_EQ(set.Fields("C2").text(), "changed");
    set.MoveNext();
    // Row 141, deleted after the set was opened, keeps its place but raises RecordDeleted when
    // read.
    EXPECT_EQ(errorOf([&] { set.Fields("C1").Value(); }), runtime::err::RecordDeleted);
    set.MoveNext();
    EXPECT_EQ(set.Fields("ID").text(), "142");
    set.Edit();
    set.Fields("C3").setValue("edited");
    set.Update();
    EXPECT_EQ(set.Fields("C3").text(), "edited");
    // A new SELECT shows that the edit on row 142 reached the table.
    db::Recordset stored = db_.OpenRecordset("SELECT C3 FROM Wide WHERE ID = 142");
    EXPECT_EQ(stored.Fields("C3").text(), "edited");
}
