// The inventory and library windows: a loan returned by Save goes into the register's history file byte for
// byte, only once the row holding the return is stored; the history file's creation and clearing; the
// inventory's value display; the report window opened in the register's mode. The steps they share with
// every record window (add, mark, Cancel, find) are tried in tests/records.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "property/frmInventory.h"
#include "property/frmLibrary.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace {

// One row of the parameter table. It holds the window's registered class name, its table, the
// history file it appends to, and the report mode and caption expected from Reports. It also holds
// a getter that returns the shown window as the shared LendingWindow, so each TEST_P body runs
// unchanged on either register.
struct Register {
    const char* className;
    const char* table;
    const char* historyFile;
    quill::ReportMode reportMode;
    const char* reportsCaption;
    std::function<quill::LendingWindow&()> window;
};

// gtest calls this to print a parameter in failure messages; the class name alone tells the two
// rows apart.
void PrintTo(const Register& r, std::ostream* out) {
    *out << r.className;
}

// INSTANTIATE_TEST_SUITE_P below runs every TEST_P once for each of these two rows, naming each
// run after className.
const Register kRegisters[] = {
    {"frmInventory", "Inventory", "inventhi.txt", quill::ReportMode::Inventory, "Inventory Reports",
     []() -> quill::LendingWindow& { return forms::Forms::Get<quill::frmInventory>(); }},
    {"frmLibrary", "Library", "librahis.txt", quill::ReportMode::Library, "Library Reports",
     []() -> quill::LendingWindow& { return forms::Forms::Get<quill::frmLibrary>(); }},
};

class LendingWindows : public ::testing::TestWithParam<Register> {
  protected:
    // Runs before any window opens, so the window finds this row when it loads. The parentheses in
    // the name and the apostrophe in LentTo come back unchanged in the history and stored text the
    // tests expect.
    LendingWindows() {
        testsupport::addRow(GetParam().table, {{"Name", "Tent (large)"},
                                               {"Condition", "Good"},
                                               {"LentTo", "Ann O'Brien"},
                                               {"DateLent", runtime::Date::fromYmd(2027, 3, 1)},
                                               {"DateDue", runtime::Date::fromYmd(2027, 3, 15)},
                                               {"Marked", false}});
    }

    // Show loads the window by its class name first; only then does the getter fetch that same
    // loaded instance.
    quill::LendingWindow& open() const {
        forms::Forms::Show(GetParam().className);
        return GetParam().window();
    }

    // Whole-file read, so the tests can compare the history byte for byte, CRLFs included.
    std::string history() const { return runtime::readWholeFile(sandbox.file(GetParam().historyFile)); }

    // Reads the named columns of every row in ID order straight from the database, not from the
    // window. Each field's text is followed by "|", so an empty field leaves just its separator.
    // For example, "Name, LentTo" on the fixture row gives "Tent (large)|Ann O'Brien|".
    std::string stored(const std::string& columns) const {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset rows = database.OpenRecordset(std::string("SELECT ") + columns + " FROM [" +
                                                    GetParam().table + "] ORDER BY ID");
        std::string texts;
        for (; !rows.isEOF(); rows.MoveNext()) {
            for (int i = 0; i < rows.FieldCount(); ++i) {
                texts += rows.Fields(i).text() + "|";
            }
        }
        return texts;
    }

    // A store of the register's rows that the database refuses while the name is "Refused".
    void refuseStoresNamed() const {
        // Pending writes go to the file first, so the second connection opened below sees the
        // register's table as the program has it.
        db::commitPendingWrites();
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open_v2(sandbox.file("QUILRY.MDB").string().c_str(), &file, SQLITE_OPEN_READWRITE,
                                  nullptr),
                  SQLITE_OK);
        // The trigger fires only on UPDATE, and only when the new Name is 'Refused'. The fixture's
        // insert and every other save still go through; the refused save surfaces in the window as
        // "Error Encountered - 3163".
        const std::string sql = std::string("CREATE TRIGGER Refused BEFORE UPDATE ON \"") + GetParam().table +
                                "\" WHEN NEW.Name = 'Refused' BEGIN SELECT RAISE(ABORT, 'quill:3163'); END;";
        EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(file);
        sqlite3_close(file);
    }

    // As a member, the sandbox is built before the constructor body runs, so addRow writes into
    // the sandbox's database.
    testsupport::Sandbox sandbox;
};

// Each step works on the fixture's one row, which open() shows as the current record, so cmdModify
// edits the Tent loan directly.
TEST_P(LendingWindows, AReturnIsStoredWithItsLoanClearedAndThenWrittenToTheHistoryByteForByte) {
    quill::LendingWindow& w = open();
    ASSERT_EQ(history(), "");  // created empty on opening

    // A loan saved without a return date leaves the history alone.
    w.cmdModify.userClick();
    w.LentTo.userTypeOver("Kim Brown");
    w.cmdSave.userClick();
    EXPECT_EQ(history(), "");

    // With a return date, Save writes one record. It starts with CRLF, shows dates as MM/DD/YYYY
    // and puts two spaces before each further date label. It uses the lent-to as typed, "Kim
    // Brown", even though the stored row then loses it.
    w.cmdModify.userClick();
    w.DateRet.userType("03/14/2027");
    w.cmdSave.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_EQ(history(),
              "\r\nItem: Tent (large)\r\nLent to: Kim Brown\r\n"
              "Date Lent: 03/01/2027  Date Due: 03/15/2027  Date Returned: 03/14/2027\r\n");
    // After the return, LentTo, DateLent, DateDue and DateReturned are all empty in the row, so
    // only the name is left before five separators.
    EXPECT_EQ(stored("Name, LentTo, DateLent, DateDue, DateReturned"), "Tent (large)|||||");
    EXPECT_EQ(w.LentTo.Text(), "");

    // A return with a lent-to of two lines and no dates but the return: written as it stands, after the
    // first.
    w.cmdModify.userClick();
    // The lent-to holds a CRLF, and the history keeps it, so the record runs one line longer. Lent
    // and due are empty since the first return cleared them, yet their labels and two-space gaps
    // stay.
    w.LentTo.SetText("The Adams family\r\ncare of Jo");
    w.DateRet.userType("03/20/2027");
    w.cmdSave.userClick();
    EXPECT_EQ(history(),
              "\r\nItem: Tent (large)\r\nLent to: Kim Brown\r\n"
              "Date Lent: 03/01/2027  Date Due: 03/15/2027  Date Returned: 03/14/2027\r\n"
              "\r\nItem: Tent (large)\r\nLent to: The Adams family\r\ncare of Jo\r\n"
              "Date Lent:   Date Due:   Date Returned: 03/20/2027\r\n");
    // Neither save raised a message box.
    EXPECT_TRUE(sandbox.ui().boxes().empty());
}

TEST_P(LendingWindows, AReturnNotStoredWritesNoHistoryAndKeepsWhatWasTyped) {
    // The trigger must be in place before the window opens.
    refuseStoresNamed();
    quill::LendingWindow& w = open();

    // An empty name: the message only.
    w.cmdModify.userClick();
    w.ItemName.userTypeOver("");
    w.DateRet.userType("03/14/2027");
    // The expected box is queued before the click that raises it.
    sandbox.ui().expectBox("You Must Enter an Inventory Item", "Error Box", forms::vbOK);
    w.cmdSave.userClick();
    EXPECT_TRUE(w.InEditMode());

    // A store the database refuses: the error, still editing, the loan as typed, no history.
    w.ItemName.userTypeOver("Refused");
    // Now the name passes the empty check, but the database aborts the update.
    sandbox.ui().expectBox("Error Encountered - 3163", "Error", forms::vbOK);
    w.cmdSave.userClick();
    EXPECT_TRUE(w.InEditMode());
    EXPECT_EQ(w.LentTo.Text(), "Ann O'Brien");
    EXPECT_EQ(w.DateLent.Text(), "03/01/2027");
    EXPECT_EQ(w.DateDue.Text(), "03/15/2027");
    EXPECT_EQ(w.DateRet.Text(), "03/14/2027");
    EXPECT_EQ(history(), "");
    // The row still has its old name and lent-to, so the refused save changed nothing stored.
    EXPECT_EQ(stored("Name, LentTo"), "Tent (large)|Ann O'Brien|");

    // Put right and saved again: one record.
    w.ItemName.userTypeOver("Tent");
    w.cmdSave.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_EQ(history(),
              "\r\nItem: Tent\r\nLent to: Ann O'Brien\r\n"
              "Date Lent: 03/01/2027  Date Due: 03/15/2027  Date Returned: 03/14/2027\r\n");
    EXPECT_EQ(stored("Name, LentTo, DateReturned"), "Tent|||");
    // Exactly two boxes in all: the empty-name one and the 3163 one. The successful save raised
    // none.
    EXPECT_EQ(sandbox.ui().boxes().size(), 2U);
}

TEST_P(LendingWindows, TheHistoryFileIsKeptOnOpeningAndEmptiedOnlyOnYes) {
    // The file exists before the window opens, and opening leaves its content as is.
    runtime::writeWholeFile(sandbox.file(GetParam().historyFile), "kept\r\n");
    quill::LendingWindow& w = open();
    EXPECT_EQ(history(), "kept\r\n");

    // No keeps the file.
    sandbox.ui().expectBox("Are You Sure?", "Clear History", forms::vbNo);
    w.ClearHistory.userClick();
    EXPECT_EQ(history(), "kept\r\n");
    // Yes empties the file.
    sandbox.ui().expectBox("Are You Sure?", "Clear History", forms::vbYes);
    w.ClearHistory.userClick();
    EXPECT_EQ(history(), "");

    // Gone since the window opened: cleared all the same.
    std::filesystem::remove(sandbox.file(GetParam().historyFile));
    // This answers Yes to the next box.
    sandbox.ui().answerBox(forms::vbYes);
    w.ClearHistory.userClick();
    EXPECT_EQ(history(), "");
    // One box per click, three clicks.
    EXPECT_EQ(sandbox.ui().boxes().size(), 3U);
}

TEST_P(LendingWindows, ReportsOpensTheReportWindowInTheRegistersMode) {
    quill::LendingWindow& w = open();
    std::string caption;
    // The handler runs while frmReports is shown modally. It notes the caption, then closes the
    // window so the click below can finish.
    sandbox.ui().onModal<quill::frmReports>("frmReports", [&](quill::frmReports& reports) {
        caption = reports.Caption();
        reports.cmdClose.userClick();
    });
    w.Reports.userClick();
    // The mode is left in the shared state for the report window to read.
    EXPECT_EQ(quill::shared().ReportMode, GetParam().reportMode);
    EXPECT_EQ(caption, GetParam().reportsCaption);
}

TEST_P(LendingWindows, ARowWithoutANameIsLeftOutOfTheListAndReported) {
    // This row has no Name at all, only a Condition.
    testsupport::addRow(GetParam().table, {{"Condition", "Unnamed"}});
    // The box is queued before open(), because loading the list raises it.
    sandbox.ui().expectBox("Error Encountered - 94", "Error", forms::vbOK);
    quill::LendingWindow& w = open();
    // Only the named fixture row is listed, shown as its name followed by "(1)".
    ASSERT_EQ(w.cmbNames.ListCount(), 1);
    EXPECT_EQ(w.cmbNames.List(0), "Tent (large) (1)");
}

INSTANTIATE_TEST_SUITE_P(BothRegisters, LendingWindows, ::testing::ValuesIn(kRegisters),
                         [](const ::testing::TestParamInfo<Register>& r) {
                             return std::string(r.param.className);
                         });

TEST(InventoryWindow, TheValueIsTypedInEditModeAndShownAsMoneyInBrowseMode) {
    testsupport::Sandbox sandbox;
    // Inventory alone has a Value column, so this test is not parameterised.
    testsupport::addRow("Inventory",
                        {{"Name", "Canoe"}, {"Value", runtime::Variant(1250.5)}, {"Marked", false}});
    forms::Forms::Show("frmInventory");
    auto& w = forms::Forms::Get<quill::frmInventory>();
    // In browse mode 1250.5 shows with a thousands separator and two decimals, in the display
    // field rather than the edit box.
    EXPECT_EQ(w.dispValue.Text(), "$1,250.50");
    EXPECT_TRUE(w.dispValue.Visible());
    EXPECT_FALSE(w.Value.Visible());

    // Modify swaps the two fields and puts focus on TroopName.
    w.cmdModify.userClick();
    EXPECT_TRUE(w.Value.Visible());
    EXPECT_FALSE(w.dispValue.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.TroopName);
    // Typing over the value and saving returns to browse mode, with 75 shown as "$75.00".
    w.Value.userTypeOver("75");
    w.cmdSave.userClick();
    EXPECT_EQ(w.dispValue.Text(), "$75.00");
    EXPECT_TRUE(w.dispValue.Visible());
}

}  // namespace
