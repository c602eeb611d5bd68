// The steps every record window shares, tried on each record window of the system: editing fenced from
// navigation, Refresh and closing dropping an edit, Save storing first, Cancel, the deletion mark, the find
// list, the no-current-row fallback of Modify, and the size memory. A window built on the record-window piece
// joins the table with one row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "money/frmFinEntry.h"
#include "money/fund_transaction_window.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "property/frmInventory.h"
#include "property/frmLibrary.h"
#include "reports/frmPermission.h"
#include "shell/frmTroopInfo.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"
#include "window_kit/record_window.h"
#include "window_kit/shared_state.h"

namespace {

using testsupport::column;
using testsupport::execute;
using testsupport::runOnFile;

// What a test reaches of a loaded record window.
struct RecordWindowUnderTest {
    // The fields are references into the window, which stays loaded in the registry while the test
    // runs.
    forms::Form& window;
    quill::RecordWindow& record;
    forms::DataControl& rows;
    forms::ComboBox* findList;  // nullptr for a window that finds through the find dialog
    forms::CommandButton& add;
    forms::CommandButton& modify;
    forms::CommandButton& save;
    forms::CommandButton& cancel;
    forms::CommandButton& remove;
    forms::MenuItem& refresh;
    forms::TextBox& name;  // the box of the name a row is known by
};

template <class Window>
RecordWindowUnderTest partsOf(Window& w, forms::DataControl& rows, forms::TextBox& name) {
    return {w,         w.Record(),  rows,        &w.cmbNames,      w.cmdAdd, w.cmdModify,
            w.cmdSave, w.cmdCancel, w.cmdDelete, w.RefreshRecords, name};
}

RecordWindowUnderTest transactionParts(quill::FundTransactionWindow& w) {
    // Fundraiser transaction windows share one base class. They have no find list, and the comment
    // box serves as the row's name.
    return {w,         w.Record(),  w.dcFundEntry, nullptr,          w.cmdAdd,  w.cmdModify,
            w.cmdSave, w.cmdCancel, w.cmdDelete,   w.RefreshRecords, w.Comments};
}

// What Save needs of a transaction: a quantity, an item, and where the window keeps them, a scout and an
// amount; the comment is the name the row is known by here.
void typeTransaction(quill::FundTransactionWindow& w, const std::string& name) {
    w.Item.userTypeOver("Mints");
    w.Quantity.userType("2");
    // Only some transaction windows show a scout name or an amount, so each is filled only when
    // visible.
    if (w.FundName.Visible()) {
        w.FundName.userTypeOver("Adams, Ann");
    }
    if (w.FundAmount.Visible()) {
        w.FundAmount.userType("5");
    }
    w.Comments.userType(name);
}

struct RecordWindowCase {
    const char* className;
    const char* table;
    const char* nameColumn;
    // The columns of a stored row besides its name, as SQL values.
    const char* otherColumns;
    const char* otherValues;
    std::function<RecordWindowUnderTest()> loaded;
    // Types into a new row what Save needs, with the given name.
    std::function<void(const std::string&)> typeNewRow;
};

// Lets gtest print a case by its class name in failure messages.
void PrintTo(const RecordWindowCase& record, std::ostream* out) {
    *out << record.className;
}

const RecordWindowCase kRecordWindows[] = {
    {"frmTroopInfo", "Troop Information", "Name", "", "",
     [] {
         auto& w = forms::Forms::Get<quill::frmTroopInfo>();
         return partsOf(w, w.dcTroopInfo, w.TroopName);
     },
     [](const std::string& name) { forms::Forms::Get<quill::frmTroopInfo>().TroopName.userType(name); }},
    {"frmScoutInfo", "Scout - Personal", "LastName", ", Troop, FirstName", ", 'Troop 12', 'Ann'",
     [] {
         auto& w = forms::Forms::Get<quill::frmScoutInfo>();
         return partsOf(w, w.dcScoutMain, w.LastName);
     },
     [](const std::string& name) {
         auto& w = forms::Forms::Get<quill::frmScoutInfo>();
         w.FirstName.userType("Ann");
         w.LastName.userType(name);
     }},
    {"frmAdultInfo", "Adult - Personal", "LastName", ", Troop, FirstName", ", 'Troop 12', 'Ann'",
     [] {
         auto& w = forms::Forms::Get<quill::frmAdultInfo>();
         return partsOf(w, w.dcAdultMain, w.LastName);
     },
     [](const std::string& name) {
         auto& w = forms::Forms::Get<quill::frmAdultInfo>();
         w.FirstName.userType("Ann");
         w.LastName.userType(name);
     }},
    {"frmPermission", "Permission", "Activity", "", "",
     [] {
         auto& w = forms::Forms::Get<quill::frmPermission>();
         return partsOf(w, w.dcPermission, w.Activity);
     },
     [](const std::string& name) { forms::Forms::Get<quill::frmPermission>().Activity.userType(name); }},
    {"frmFinEntry", "Finance-Records", "finPayee", ", finAccount, finDepWith, finAmountD",
     ", 'General Fund', 'Deposit', 1",
     [] {
         auto& w = forms::Forms::Get<quill::frmFinEntry>();
         return RecordWindowUnderTest{w,           w.Record(),       w.dcFinanceEntry, nullptr,
                                      w.cmdAdd,    w.cmdModify,      w.cmdSave,        w.cmdCancel,
                                      w.cmdDelete, w.RefreshRecords, w.finPayee};
     },
     [](const std::string& name) {
         auto& w = forms::Forms::Get<quill::frmFinEntry>();
         w.finDepWith.userPick("Deposit");
         w.finAmountD.userType("1");
         w.finPayee.userType(name);
     }},
    {"frmFundGiveStock", "Fundraiser-GiveStock", "Comment", ", Account, Item, Quantity",
     ", 'General Fund', 'Mints', 1",
     [] { return transactionParts(forms::Forms::Get<quill::frmFundGiveStock>()); },
     [](const std::string& name) { typeTransaction(forms::Forms::Get<quill::frmFundGiveStock>(), name); }},
    {"frmFundGiveScout", "Fundraiser-GiveScout", "Comment", ", Account, Item, Quantity, Name",
     ", 'General Fund', 'Mints', 1, 'Adams, Ann'",
     [] { return transactionParts(forms::Forms::Get<quill::frmFundGiveScout>()); },
     [](const std::string& name) { typeTransaction(forms::Forms::Get<quill::frmFundGiveScout>(), name); }},
    {"frmFundRecScout", "Fundraiser-ReceiveScout", "Comment", ", Account, Item, Quantity, Name, AmountRecd",
     ", 'General Fund', 'Mints', 1, 'Adams, Ann', 5",
     [] { return transactionParts(forms::Forms::Get<quill::frmFundRecScout>()); },
     [](const std::string& name) { typeTransaction(forms::Forms::Get<quill::frmFundRecScout>(), name); }},
    {"frmInventory", "Inventory", "Name", "", "",
     [] {
         auto& w = forms::Forms::Get<quill::frmInventory>();
         return partsOf(w, w.dcInventory, w.TroopName);
     },
     [](const std::string& name) { forms::Forms::Get<quill::frmInventory>().TroopName.userType(name); }},
    {"frmLibrary", "Library", "Name", "", "",
     [] {
         auto& w = forms::Forms::Get<quill::frmLibrary>();
         return partsOf(w, w.dcLibrary, w.BookName);
     },
     [](const std::string& name) { forms::Forms::Get<quill::frmLibrary>().BookName.userType(name); }},
};

// Each window case gets a fresh sandbox with two rows stored before any window opens: Adams, then
// Brown.
class RecordWindows : public ::testing::TestWithParam<RecordWindowCase> {
  protected:
    RecordWindows() {
        quill::shared().CurrentTroop = "Troop 12";
        quill::shared().SpareField = "Race";
        quill::shared().ActiveAccount = "General Fund";
        sandbox.ui().setScreen(800, 600);
        quill::shared().ScreenWidthPx = 800;
        quill::shared().ScreenHeightPx = 600;
        addRow("Adams");
        addRow("Brown");
    }

    void addRow(const std::string& name) const {
        const RecordWindowCase& record = GetParam();
        // Example for frmScoutInfo: INSERT INTO [Scout - Personal] (LastName, Troop, FirstName)
        // VALUES ('Adams', 'Troop 12', 'Ann'). The name goes into the literal as it stands, so it
        // must contain no apostrophe.
        execute(std::string("INSERT INTO [") + record.table + "] (" + record.nameColumn +
                record.otherColumns + ") VALUES ('" + name + "'" + record.otherValues + ")");
    }

    std::vector<std::string> storedNames() const {
        // Ordered by ID, so each position shows which stored row changed.
        return column(std::string("SELECT ") + GetParam().nameColumn + " FROM [" + GetParam().table +
                      "] ORDER BY ID");
    }

    RecordWindowUnderTest open() const {
        // The window is shown by class name, and its parts are then gathered from the registry's
        // instance.
        forms::Forms::Show(GetParam().className);
        return GetParam().loaded();
    }

    // Browse mode: every shown box bound to the rows refuses input, the commands of browsing are usable, the
    // navigation bar and the find list too. Edit mode: the other way round.
    static void expectMode(const RecordWindowUnderTest& w, bool editing) {
        EXPECT_EQ(w.record.InEditMode(), editing);
        for (forms::Control* control : w.window.Controls()) {
            const forms::Bound* bound = control->asBound();
            // Only visible controls bound to this window's data control are checked. Unbound ones
            // and those of another data source are skipped.
            if (bound == nullptr || bound->DataSource() != &w.rows || !control->Visible()) {
                continue;
            }
            const auto* box = control->Kind() == forms::ControlKind::TextBox
                                  ? static_cast<const forms::TextBox*>(control)
                                  : nullptr;
            // A text box takes input only when it is enabled and unlocked. Any other control
            // counts by Enabled alone.
            const bool takesInput = control->Enabled() && (box == nullptr || !box->Locked());
            EXPECT_EQ(takesInput, editing) << control->Name();
        }
        // The navigation bar and the find list are usable only while browsing, so no move can
        // leave an edit half-made.
        EXPECT_EQ(w.rows.Enabled(), !editing);
        if (w.findList != nullptr) {
            EXPECT_EQ(w.findList->Enabled(), !editing);
        }
        for (forms::CommandButton* command : {&w.add, &w.modify, &w.remove}) {
            EXPECT_EQ(command->Enabled() && command->Visible(), !editing) << command->Name();
        }
        for (forms::CommandButton* command : {&w.save, &w.cancel}) {
            EXPECT_EQ(command->Enabled() && command->Visible(), editing) << command->Name();
        }
    }

    testsupport::Sandbox sandbox;
};

TEST_P(RecordWindows, EditingIsFencedFromNavigationAndRefreshDropsIt) {
    const RecordWindowUnderTest w = open();
    expectMode(w, false);
    // Each round, both from Add and from Modify, ends with Refresh.
    for (forms::CommandButton* opener : {&w.add, &w.modify}) {
        SCOPED_TRACE(opener->Name());
        opener->userClick();
        expectMode(w, true);
        w.name.userTypeOver("Typed");
        w.refresh.userClick();
        expectMode(w, false);
        // Refresh leaves edit mode, puts the first stored row back on screen and stores nothing.
        EXPECT_EQ(w.name.Text(), "Adams");
        EXPECT_EQ(storedNames(), (std::vector<std::string>{"Adams", "Brown"}));
    }
    EXPECT_TRUE(sandbox.ui().boxes().empty());
}

TEST_P(RecordWindows, SaveStoresFirstAndLeavesEditModeOnlyWhenTheStoreWorked) {
    const std::string table = GetParam().table;
    // The trigger aborts any insert or update that would store the name "Refused", with the
    // message 'quill:3163'. The window shows that as error 3163. The same tail serves two CREATE
    // TRIGGER statements run in one call.
    const std::string refuse = std::string(" ON \"") + table + "\" WHEN NEW." + GetParam().nameColumn +
                               " = 'Refused' BEGIN SELECT RAISE(ABORT, 'quill:3163'); END;";
    runOnFile("CREATE TRIGGER RefusedUpdate BEFORE UPDATE" + refuse +
              "CREATE TRIGGER RefusedInsert BEFORE INSERT" + refuse);
    const RecordWindowUnderTest w = open();

    w.modify.userClick();
    w.name.userTypeOver("Refused");
    sandbox.ui().expectBox("Error Encountered - 3163", "Error", forms::vbOK);
    w.save.userClick();
    // A refused Save keeps edit mode and the typed text, so the same edit can be corrected and
    // saved again.
    expectMode(w, true);
    EXPECT_EQ(w.name.Text(), "Refused");
    w.name.userTypeOver("Carter");
    w.save.userClick();
    expectMode(w, false);
    // Modify edited the first row, so Carter replaces Adams in its place.
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Carter", "Brown"}));

    w.add.userClick();
    GetParam().typeNewRow("Refused");
    sandbox.ui().expectBox("Error Encountered - 3163", "Error", forms::vbOK);
    w.save.userClick();
    expectMode(w, true);
    w.name.userTypeOver("Zimmer");
    w.save.userClick();
    expectMode(w, false);
    EXPECT_EQ(w.name.Text(), "Zimmer");  // the new row is shown
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Carter", "Brown", "Zimmer"}));
    if (w.findList != nullptr) {
        // The find list takes the new row as its last entry.
        EXPECT_NE(w.findList->List(w.findList->ListCount() - 1).find("Zimmer"), std::string::npos);
    }
    // Only the two refusals showed boxes.
    EXPECT_EQ(sandbox.ui().boxes().size(), 2U);
}

TEST_P(RecordWindows, CancelAndClosingDropTheEdit) {
    quill::shared().SaveWindowSize = true;
    const RecordWindowUnderTest w = open();
    w.add.userClick();
    GetParam().typeNewRow("Never");
    w.cancel.userClick();
    expectMode(w, false);
    // Cancel of an Add goes back to the first row without storing anything.
    EXPECT_EQ(w.name.Text(), "Adams");

    w.modify.userClick();
    w.name.userTypeOver("Never");
    w.window.userResize(9000, 7000);
    // Closing in edit mode drops the edit. The size set just before is what the window remembers.
    w.window.userClose();
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Adams", "Brown"}));

    // The size is remembered.
    const RecordWindowUnderTest again = open();
    EXPECT_EQ(again.window.Width(), 9000);
    EXPECT_EQ(again.window.Height(), 7000);
    EXPECT_TRUE(sandbox.ui().boxes().empty());
}

TEST_P(RecordWindows, DeleteTogglesTheMarkThatTheTitleAndTheDeleteCommandShow) {
    const RecordWindowUnderTest w = open();
    const std::string title = w.window.Caption();
    const std::string marks = std::string("SELECT Marked FROM [") + GetParam().table + "] ORDER BY ID";

    // Answering No to the confirmation leaves the mark unset.
    sandbox.ui().answerBox(forms::vbNo);
    w.remove.userClick();
    EXPECT_EQ(column(marks), (std::vector<std::string>{"0", "0"}));

    sandbox.ui().answerBox(forms::vbYes);
    w.remove.userClick();
    EXPECT_EQ(sandbox.ui().boxes().back().prompt, "Are You Sure?");
    EXPECT_EQ(w.window.Caption(), title + quill::kMarkedSuffix);
    EXPECT_EQ(w.remove.Caption(), "&Undelete");
    // A marked row stores -1 in Marked. The title gets kMarkedSuffix and the command turns into
    // Undelete.
    EXPECT_EQ(column(marks), (std::vector<std::string>{"-1", "0"}));

    // The command's caption follows the mark of each row moved onto.
    w.rows.userMoveNext();  // an unmarked row
    EXPECT_EQ(w.remove.Caption(), "&Delete");
    w.rows.userMovePrevious();
    EXPECT_EQ(w.remove.Caption(), "&Undelete");

    sandbox.ui().answerBox(forms::vbYes);
    // A second Delete on a marked row confirms again and clears the mark.
    w.remove.userClick();
    EXPECT_EQ(w.window.Caption(), title);
    EXPECT_EQ(w.remove.Caption(), "&Delete");
    EXPECT_EQ(column(marks), (std::vector<std::string>{"0", "0"}));
}

TEST_P(RecordWindows, TheFindListMovesToTheRowOfTheEntryByItsId) {
    // The IDs are now 1, 2 and 3, with names Adams, Brown and Brown.
    addRow("Brown");  // a second row of the same name: only the ID tells them apart
    const RecordWindowUnderTest w = open();
    if (w.findList == nullptr) {
        GTEST_SKIP() << "finds through the find dialog";
    }
    ASSERT_EQ(w.findList->ListCount(), 3);
    const std::string last = w.findList->List(2);
    // Entries carry the row's ID in parentheses, which is what tells the two Browns apart.
    ASSERT_NE(last.find("(3)"), std::string::npos) << last;
    w.findList->userPick(last);
    // Picking an entry clears the find box's text.
    EXPECT_EQ(w.findList->Text(), "");
    w.modify.userClick();
    w.name.userTypeOver("Third");
    w.save.userClick();
    // Only the third row changed, so the pick moved by ID and not to the first "Brown".
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Adams", "Brown", "Third"}));
}

TEST_P(RecordWindows, ModifyStandingOnNoRowEditsTheFirstAndWithNoRowsDoesNothing) {
    const RecordWindowUnderTest w = open();
    w.rows.Recordset().MoveLast();
    // Moving past the last row leaves no current row.
    w.rows.Recordset().MoveNext();  // past the last row
    w.modify.userClick();
    expectMode(w, true);
    // With no current row, Modify falls back to the first row.
    EXPECT_EQ(w.name.Text(), "Adams");
    w.cancel.userClick();
    w.window.userClose();

    execute(std::string("DELETE FROM [") + GetParam().table + "]");
    const RecordWindowUnderTest empty = open();
    empty.modify.userClick();
    // With an empty table, Modify and Delete leave the window browsing, and no confirmation is
    // expected.
    empty.remove.userClick();
    expectMode(empty, false);
}

// A disk that fills up (or starts failing) at any write of a Save and stays so a while: whatever the window
// said, once the disk works again the next Save in the window works without closing it, and the window and
// the file agree.
TEST_P(RecordWindows, WhereverTheDiskStopsASaveTheNextSaveWorksOnceItHasRoom) {
    using testsupport::RefusingDisk;
    const RecordWindowUnderTest w = open();
    RefusingDisk disk;
    // Each write index is tried twice, with the odd point as disk full and the even point as an
    // I/O error. For example, point 1 refuses from write 1 with Full, point 2 from write 1 with
    // IoError, and point 3 from write 2 with Full.
    for (int point = 1;; ++point) {
        const int write = (point + 1) / 2;
        const RefusingDisk::Refusal refusal = point % 2 == 1 ? RefusingDisk::Full : RefusingDisk::IoError;
        SCOPED_TRACE("write " + std::to_string(write) +
                     (refusal == RefusingDisk::Full ? " full" : " failing"));
        // The refusal count before this Save tells whether it reached the refused write at all.
        const int refusals = disk.refusals();
        disk.refuseEveryWriteFrom(write, refusal);
        w.modify.userClick();
        w.name.userTypeOver("Carter");
        w.save.userClick();
        // The disk works again before the follow-up Save.
        disk.work();
        if (disk.refusals() == refusals) {
            break;  // the Save made fewer writes: every one was tried
        }
        const std::size_t boxes = sandbox.ui().boxes().size();
        // The failed Save may have left edit mode or kept it, depending on where the disk stopped,
        // so Modify is clicked only when it is needed.
        if (!w.record.InEditMode()) {
            w.modify.userClick();
        }
        const std::string saved = "Davis" + std::to_string(point);
        w.name.userTypeOver(saved);
        w.save.userClick();
        // The follow-up Save shows no new box, returns to browsing, shows the saved name and
        // stores it.
        EXPECT_EQ(sandbox.ui().boxes().size(), boxes);
        expectMode(w, false);
        EXPECT_EQ(w.name.Text(), saved);
        const std::vector<std::string> stored = storedNames();
        EXPECT_NE(std::find(stored.begin(), stored.end(), saved), stored.end());
    }
    // After every refusal, the database file still passes SQLite's integrity check.
    EXPECT_EQ(testsupport::plainRows(sandbox.file("QUILRY.MDB"), "PRAGMA integrity_check"),
              std::vector<std::string>{"ok"});
}

// One instance runs per record window, named by its class name.
INSTANTIATE_TEST_SUITE_P(EveryRecordWindow, RecordWindows, ::testing::ValuesIn(kRecordWindows),
                         [](const ::testing::TestParamInfo<RecordWindowCase>& record) {
                             return std::string(record.param.className);
                         });

}  // namespace
