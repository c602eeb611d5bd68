/*
 * Drives a form whose grid and date field are bound to one data control and whose list and combo
 * take their entries from a second, checking what each control shows and when edits reach the
 * database. The fixture inserts two dues rows with ID 5, one with ID 6 and two account names.
 * window() shows the form and consumes the one Change that the date field raises for the first
 * row. countRows opens its own connection, so a count sees only what has already been written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/text_box.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace {

using forms::Forms;

using testsupport::execute;

// Opens QUILRY.MDB on its own, counts the rows the query returns and closes both recordset and
// database before returning.
long countRows(const std::string& sql) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset set = database.OpenRecordset(sql);
    const long count = set.RecordCount();
    set.Close();
    database.Close();
    return count;
}

// dcDues feeds both the grid and the date field, and dcAccounts feeds both the list and the combo;
// every handler appends a line to events so tests can check order and text.
class frmDues : public forms::Form {
  public:
    forms::DataControl dcDues{this, "dcDues"};
    forms::DBGrid grdDues{this, "grdDues"};
    forms::DateCombo dteDues{this, "dteDues"};
    forms::TextBox txtNote{this, "txtNote"};
    forms::DataControl dcAccounts{this, "dcAccounts"};
    forms::DBList lstAccNames{this, "lstAccNames"};
    forms::DBCombo finCategory{this, "finCategory"};
    std::vector<std::string> events;

    frmDues() : Form("frmDues") {
        designSize(7000, 6000);
        // The WHERE clause keeps only the two ID 5 rows, so the grid shows 2 rows and the ID 6 row
        // shows whether a change strays outside the query.
        dcDues.source("Select * from [Scout - Dues] WHERE ID = 5 ORDER BY DateDues").hidden();
        // Each column entry reads as caption, field, visible flag and format: ID is hidden, and
        // Currency turns 12.5 into $12.50.
        grdDues.bind(dcDues)
            .columns({{"ID", "ID", false, ""},
                      {"Date", "DateDues", true, ""},
                      {"Check #", "CheckNum", true, ""},
                      {"Amount", "Amount", true, "Currency"}})
            .allowDelete()
            .caption("Dues");
        // Bound to the field the grid shows, so moving the grid's current row changes this text.
        dteDues.bind(dcDues, "DateDues");
        dcAccounts.source("Finance-Accounts").hidden();
        lstAccNames.rowSource(dcAccounts, "Name");
        finCategory.rowSource(dcAccounts, "Name");
        dteDues.Change = [this] { events.push_back("Change " + dteDues.Text()); };
        dteDues.Click = [this] { events.push_back("Click " + dteDues.Text()); };
        lstAccNames.Click = [this] { events.push_back("list Click " + lstAccNames.Text()); };
        lstAccNames.DblClick = [this] { events.push_back("list DblClick"); };
    }
};

class DataBound : public ::testing::Test {
  protected:
    DataBound() {
        for (const char* sql :
             {"INSERT INTO [Scout - Dues] (ID, DateDues, CheckNum, Amount) VALUES (5, #1/15/2024#, '101', "
              "12.5)",
              "INSERT INTO [Scout - Dues] (ID, DateDues, CheckNum, Amount) VALUES (5, #2/15/2024#, '102', 7)",
              "INSERT INTO [Scout - Dues] (ID, DateDues, CheckNum, Amount) VALUES (6, #3/15/2024#, '103', 1)",
              "INSERT INTO [Finance-Accounts] (Name) VALUES ('General Fund')",
              "INSERT INTO [Finance-Accounts] (Name) VALUES ('Camp')"}) {
            execute(sql);
        }
    }
    // The clear leaves each test only the events it causes.
    frmDues& window() {
        auto& w = Forms::Get<frmDues>();
        w.Show();
        EXPECT_EQ(w.events, (std::vector<std::string>{"Change 01/15/2024"}));  // showing the first row
        w.events.clear();
        return w;
    }
    testsupport::Sandbox sandbox;
};

TEST_F(DataBound, TheGridShowsItsDataControlsRowsInItsColumnsFormats) {
    auto& w = window();
    ASSERT_EQ(w.grdDues.RowCount(), 2);
    EXPECT_FALSE(w.grdDues.Columns(0).Visible);
    EXPECT_EQ(w.grdDues.CellText(0, 1), "1/15/2024");
    EXPECT_EQ(w.grdDues.CellText(0, 3), "$12.50");
    EXPECT_EQ(w.grdDues.CellText(1, 3), "$7.00");
    EXPECT_EQ(w.grdDues.CurrentRow(), 0);
    EXPECT_EQ(w.dteDues.Text(), "01/15/2024");
}

// The edit stays in the grid until the current row moves, so the first count is 0 and the second
// is 1.
TEST_F(DataBound, AnEditedGridRowIsWrittenWhenThePersonLeavesIt) {
    auto& w = window();
    w.grdDues.SetAllowUpdate(true);
    w.grdDues.userEditCell(0, 2, "555");
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE CheckNum = '555'"), 0);
    w.grdDues.userClickRow(1);
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE CheckNum = '555'"), 1);
    EXPECT_EQ(w.grdDues.CurrentRow(), 1);
    EXPECT_EQ(w.dteDues.Text(), "02/15/2024");
}

// The cell takes the text, but writing the row refuses it: one error box appears and the cell
// returns to the stored $7.00.
TEST_F(DataBound, AGridValueItsColumnRefusesIsDroppedWithTheErrorBox) {
    auto& w = window();
    w.grdDues.SetAllowUpdate(true);
    w.grdDues.userEditCell(1, 3, "lots");
    EXPECT_EQ(w.grdDues.CellText(1, 3), "lots");
    w.txtNote.userFocus();  // leaving the grid writes the row
    ASSERT_EQ(sandbox.ui().boxes().size(), 1u);
    EXPECT_EQ(sandbox.ui().boxes()[0].prompt, "Error Encountered - 3421");
    EXPECT_EQ(w.grdDues.CellText(1, 3), "$7.00");
}

// Row 1 is the second ID 5 row; afterwards one ID 5 row remains and the ID 6 row is untouched.
TEST_F(DataBound, TheDelKeyDeletesTheRowsSelectedByTheirRecordSelectors) {
    auto& w = window();
    w.grdDues.userClickRecordSelector(1);
    w.grdDues.userPressDelete();
    EXPECT_EQ(w.grdDues.RowCount(), 1);
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE ID = 5"), 1);
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE ID = 6"), 1);
}

// Picking raises Change before Click, and UpdateRecord stores the date; an empty text is stored as
// null once the recordset moves on.
TEST_F(DataBound, TheDateFieldShowsDatesPaddedAndStoresAnEmptyTextAsNull) {
    auto& w = window();
    w.dteDues.userPickDate(runtime::Date::fromYmd(2024, 1, 20));
    EXPECT_EQ(w.events, (std::vector<std::string>{"Change 01/20/2024", "Click 01/20/2024"}));
    w.dcDues.UpdateRecord();
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE DateDues = #1/20/2024#"), 1);
    w.dteDues.userTypeOver("");
    w.dcDues.Recordset().MoveNext();
    EXPECT_EQ(countRows("SELECT * FROM [Scout - Dues] WHERE ID = 5 AND IsNull(DateDues)"), 1);
}

// A double click raises Click then DblClick without moving dcAccounts off row 0. After Refresh the
// refilled list still shows Camp, and an empty text selects nothing.
TEST_F(DataBound, DataBoundListsFillFromTheirRowSourceAndKeepTheSelectionOnRefill) {
    auto& w = window();
    ASSERT_EQ(w.lstAccNames.ListCount(), 2);
    EXPECT_EQ(w.lstAccNames.List(0), "General Fund");
    EXPECT_EQ(w.finCategory.ListCount(), 2);
    w.lstAccNames.userDblClick("Camp");
    EXPECT_EQ(w.events, (std::vector<std::string>{"list Click Camp", "list DblClick"}));
    EXPECT_EQ(w.dcAccounts.currentRow(), 0);  // picking does not move the row source

    execute("INSERT INTO [Finance-Accounts] (Name) VALUES ('Awards')");
    w.dcAccounts.Refresh();
    EXPECT_EQ(w.lstAccNames.ListCount(), 3);
    EXPECT_EQ(w.lstAccNames.Text(), "Camp");
    w.lstAccNames.SetText("");
    EXPECT_EQ(w.lstAccNames.ListIndex(), -1);
}

}  // namespace
