// The troop information window: browse and edit modes, the find list, Add, Modify, Save, Cancel, the deletion
// mark, Refresh, the size key and the commands that open other windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/files.h"
#include "shell/frmTroopInfo.h"
#include "window_kit/shared_state.h"
#include "tests/shell/named_list_fixture.h"

namespace {

using quill::frmTroopInfo;
using quill::shared;
using testsupport::column;
using testsupport::execute;
using testsupport::runOnFile;

// The helpers seed Troop Information rows straight through SQL and read back both the window's
// controls and the stored columns.
class TroopInfoTest : public picktest::NamedListTest {
  protected:
    // Every row gets MeetingDay Monday. IDs follow insertion order, which is why the first troop
    // added shows as (1) in the find list.
    static void addTroop(const std::string& name, const std::string& comments = "", bool marked = false) {
        execute(
            "INSERT INTO [Troop Information] (Name, MeetingDay, Comments, Marked) VALUES (?, 'Monday', ?, ?)",
            {name, comments, marked});
    }

    // Shown by name through the registry, then fetched by type to hand back the same instance.
    static frmTroopInfo& openWindow() {
        forms::Forms::Show("frmTroopInfo");
        return forms::Forms::Get<frmTroopInfo>();
    }

    static std::vector<std::string> findEntries(const frmTroopInfo& window) {
        return testsupport::entries(window.cmbNames);
    }

    // Ordered by ID, so results follow insertion order rather than the window's name order.
    static std::vector<std::string> stored(const std::string& columnName) {
        return column("SELECT " + columnName + " FROM [Troop Information] ORDER BY ID");
    }

    // Which fields are open and which buttons show: "edit" or "browse", or "mixed" for anything else.
    static std::string mode(const frmTroopInfo& w) {
        // All six fields must agree and the button sets must be exact opposites. A single control
        // out of step gives mixed, so a half-finished switch between modes fails the test.
        const bool fieldsOpen = w.TroopName.Enabled() && w.MeetingDay.Enabled() && w.Time.Enabled() &&
                                w.Location.Enabled() && w.Financial.Enabled() && w.Comments.Enabled();
        const bool fieldsClosed = !w.TroopName.Enabled() && !w.MeetingDay.Enabled() && !w.Time.Enabled() &&
                                  !w.Location.Enabled() && !w.Financial.Enabled() && !w.Comments.Enabled();
        const bool browseButtons =
            w.cmdAdd.Visible() && w.cmdModify.Visible() && w.cmdDelete.Visible() && w.cmdClose.Visible();
        const bool editButtons = w.cmdSave.Visible() && w.cmdCancel.Visible();
        if (fieldsOpen && editButtons && !w.cmdAdd.Visible() && !w.cmdModify.Visible() &&
            !w.cmdDelete.Visible() && !w.cmdClose.Visible()) {
            return "edit";
        }
        if (fieldsClosed && browseButtons && !w.cmdSave.Visible() && !w.cmdCancel.Visible()) {
            return "browse";
        }
        return "mixed";
    }
};

// The window opens on the first row by name, Brownies, and the find list shows each name with its
// ID in brackets, also in name order. The navigator caption is 36 spaces followed by Navigator.
TEST_F(TroopInfoTest, OpensInBrowseModeOnTheFirstRowByName) {
    addTroop("Troop 7");
    addTroop("O'Brien Troop");
    addTroop("Brownies");
    frmTroopInfo& window = openWindow();

    EXPECT_EQ(window.Caption(), "Troop Information");
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(window.TroopName.Text(), "Brownies");
    EXPECT_EQ(window.MeetingDay.Text(), "Monday");
    EXPECT_EQ(findEntries(window),
              (std::vector<std::string>{"Brownies (3)", "O'Brien Troop (2)", "Troop 7 (1)"}));
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    EXPECT_EQ(window.dcTroopInfo.Caption(), std::string(36, ' ') + "Navigator");
    EXPECT_TRUE(ui().boxes().empty());
}

// Two rows share a name and are told apart only by ID. Picking an entry makes that row current and
// clears the combo's text.
TEST_F(TroopInfoTest, FindListMakesThePickedRowCurrentByItsId) {
    addTroop("Troop 7", "first");
    addTroop("O'Brien Troop");
    addTroop("Troop 7", "second");
    frmTroopInfo& window = openWindow();

    window.cmbNames.userPick("Troop 7 (3)");
    EXPECT_EQ(window.Comments.Text(), "second");
    EXPECT_EQ(window.cmbNames.Text(), "");
    window.cmbNames.userPick("Troop 7 (1)");
    EXPECT_EQ(window.Comments.Text(), "first");

    // A row gone since the list was filled: the current row stays.
    execute("DELETE * FROM [Troop Information] WHERE ID = 2");
    // The entry still names a row that was deleted after the list was filled; picking it leaves
    // the current row in place and shows no box.
    window.cmbNames.userPick("O'Brien Troop (2)");
    EXPECT_EQ(window.Comments.Text(), "first");
    EXPECT_TRUE(ui().boxes().empty());
}

// After Save, the new row stays current at position 1, behind Troop 7, because the recordset is
// not re-sorted. The find list is rebuilt at once and is already in name order. Refresh queries
// again, and Aardvarks moves to position 0.
TEST_F(TroopInfoTest, SavedNewRowShowsLastUntilRefreshPutsItInNameOrder) {
    addTroop("Troop 7");
    frmTroopInfo& window = openWindow();

    window.cmdAdd.userClick();
    EXPECT_EQ(mode(window), "edit");
    EXPECT_EQ(window.TroopName.Text(), "");
    window.TroopName.userType("Aardvarks");
    window.MeetingDay.userType("Every other Tuesday");
    window.Financial.userClick();
    window.cmdSave.userClick();

    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(window.TroopName.Text(), "Aardvarks");
    EXPECT_EQ(window.dcTroopInfo.Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(findEntries(window), (std::vector<std::string>{"Aardvarks (2)", "Troop 7 (1)"}));
    EXPECT_EQ(stored("MeetingDay"), (std::vector<std::string>{"Monday", "Every other Tuesday"}));
    // A ticked check box is stored as -1 and an unticked one as 0. A new row starts unmarked.
    EXPECT_EQ(stored("Financial"), (std::vector<std::string>{"0", "-1"}));
    EXPECT_EQ(stored("Marked"), (std::vector<std::string>{"0", "0"}));

    window.RefreshRecords.userClick();
    EXPECT_EQ(window.TroopName.Text(), "Aardvarks");
    EXPECT_EQ(window.dcTroopInfo.Recordset().AbsolutePosition(), 0);
    EXPECT_TRUE(ui().boxes().empty());
}

// With an empty name, Save shows the box, stays in edit mode and stores nothing; the box carries
// OK and Cancel buttons even though it is answered with OK. A name of two spaces passes the check
// and is stored as typed.
TEST_F(TroopInfoTest, SaveRequiresATroopNameButTakesBlanks) {
    frmTroopInfo& window = openWindow();
    window.cmdAdd.userClick();
    ui().expectBox("You Must Enter a Troop Name", "Error Box", forms::vbOK);
    window.cmdSave.userClick();
    EXPECT_EQ(mode(window), "edit");
    EXPECT_EQ(ui().boxes().at(0).buttons, forms::vbOKCancel);
    EXPECT_TRUE(stored("Name").empty());

    window.TroopName.userType("  ");
    window.cmdSave.userClick();
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(stored("Name"), (std::vector<std::string>{"  "}));
}

// Cancel restores the stored comment after Modify. After Add, it returns to the row that was
// current before.
TEST_F(TroopInfoTest, CancelDropsTheChangeOrTheNewRow) {
    addTroop("Troop 7", "as stored");
    frmTroopInfo& window = openWindow();

    window.cmdModify.userClick();
    window.Comments.userTypeOver("changed");
    window.cmdCancel.userClick();
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(window.Comments.Text(), "as stored");

    window.cmdAdd.userClick();
    window.TroopName.userType("Never Stored");
    window.cmdCancel.userClick();
    EXPECT_EQ(window.TroopName.Text(), "Troop 7");

    // Moving on stores nothing of either.
    window.dcTroopInfo.userMoveNext();
    // Moving to another row stores any edit that is still pending; the stored names and comments
    // are unchanged, so neither edit survived Cancel.
    EXPECT_EQ(stored("Name"), (std::vector<std::string>{"Troop 7"}));
    EXPECT_EQ(stored("Comments"), (std::vector<std::string>{"as stored"}));
    EXPECT_TRUE(ui().boxes().empty());
}

// While adding or modifying nothing moves to another row, and Refresh drops the edit: a later Save cannot
// write the typed values into another row, nor store a row past the name check.
TEST_F(TroopInfoTest, EditingIsFencedFromNavigationAndRefreshDropsIt) {
    addTroop("Brownies", "as stored");
    addTroop("Troop 7");
    frmTroopInfo& window = openWindow();
    // The same steps run first for Add and then for Modify. Each round starts in browse mode on
    // Brownies, because the previous round ended with Refresh.
    for (forms::CommandButton* opener : {&window.cmdAdd, &window.cmdModify}) {
        SCOPED_TRACE(opener->Name());
        opener->userClick();
        // The navigator and the find list are both disabled while editing, so the current row
        // cannot change under the typed values.
        EXPECT_FALSE(window.dcTroopInfo.Enabled());
        EXPECT_FALSE(window.cmbNames.Enabled());
        window.TroopName.userTypeOver("Typed Troop");
        window.Comments.userTypeOver("typed comment");
        window.RefreshRecords.userClick();

        EXPECT_EQ(mode(window), "browse");
        EXPECT_TRUE(window.dcTroopInfo.Enabled());
        EXPECT_TRUE(window.cmbNames.Enabled());
        EXPECT_EQ(window.TroopName.Text(), "Brownies");
        EXPECT_EQ(window.Comments.Text(), "as stored");
        // Moving away and back would write any leftover edit; the stored rows show that none
        // remained.
        window.dcTroopInfo.userMoveNext();
        window.dcTroopInfo.userMovePrevious();
        EXPECT_EQ(stored("Name"), (std::vector<std::string>{"Brownies", "Troop 7"}));
        EXPECT_EQ(stored("Comments"), (std::vector<std::string>{"as stored", ""}));
    }
    EXPECT_TRUE(ui().boxes().empty());
}

// No leaves the mark at 0, and the box offers Yes and No. Yes toggles the mark, changing the
// window caption and the button caption between Delete and Undelete.
TEST_F(TroopInfoTest, DeleteTogglesTheMarkShownInTitleAndButton) {
    addTroop("Troop 7");
    frmTroopInfo& window = openWindow();

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbNo);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored("Marked"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(ui().boxes().at(0).buttons, forms::vbYesNo);

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored("Marked"), (std::vector<std::string>{"-1"}));
    EXPECT_EQ(window.Caption(), "Troop Information - Marked for Deletion");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Undelete");

    // A later change of the row keeps its mark.
    window.cmdModify.userClick();
    // Saving a Modify does not reset Marked, so the row stays at -1 and keeps the caption.
    window.Comments.userType("still marked");
    window.cmdSave.userClick();
    EXPECT_EQ(stored("Marked"), (std::vector<std::string>{"-1"}));
    EXPECT_EQ(window.Caption(), "Troop Information - Marked for Deletion");

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored("Marked"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(window.Caption(), "Troop Information");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    // MsgAnswer keeps the answer to the last box shown.
    EXPECT_EQ(shared().MsgAnswer, forms::vbYes);
}

// The mark shows when a marked row is reached by navigation. Starting an Add and cancelling it,
// then moving back to an unmarked row, clears the caption.
TEST_F(TroopInfoTest, MarkedRowsShowTheirMarkWhenReached) {
    addTroop("Troop 7");
    addTroop("Troop 8", "", true);
    frmTroopInfo& window = openWindow();
    window.dcTroopInfo.userMoveNext();
    EXPECT_EQ(window.Caption(), "Troop Information - Marked for Deletion");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Undelete");
    window.cmdAdd.userClick();
    window.cmdCancel.userClick();
    window.dcTroopInfo.userMovePrevious();
    EXPECT_EQ(window.Caption(), "Troop Information");
}

// With an empty table, Modify and Delete do nothing and show no box, while Add and Save create the
// first row, ID 1.
TEST_F(TroopInfoTest, WithNoRowsModifyAndDeleteDoNothingAndAddWorks) {
    frmTroopInfo& window = openWindow();
    window.cmdModify.userClick();
    window.cmdDelete.userClick();
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    EXPECT_TRUE(ui().boxes().empty());

    window.cmdAdd.userClick();
    window.TroopName.userType("Troop 7");
    window.cmdSave.userClick();
    EXPECT_EQ(window.TroopName.Text(), "Troop 7");
    EXPECT_EQ(findEntries(window), (std::vector<std::string>{"Troop 7 (1)"}));
    EXPECT_TRUE(ui().boxes().empty());
}

// A store the database refuses keeps the window editing what was typed; once put right, Save stores it.
TEST_F(TroopInfoTest, SaveThatFailsKeepsEditingWithTheTypedValues) {
    addTroop("Troop 7");
    // Both triggers abort a write whose Time is longer than 8 characters, and the window reports
    // the failure as Error Encountered - 3163. Seven o'clock has 13 characters and fails; 7 pm has
    // 4 and passes. On insert, Half past six fails and 6:30 passes.
    runOnFile(
        "CREATE TRIGGER ShortTimes BEFORE UPDATE ON \"Troop Information\" WHEN length(NEW.\"Time\") > 8 "
        "BEGIN SELECT RAISE(ABORT, 'quill:3163'); END;"
        "CREATE TRIGGER ShortNewTimes BEFORE INSERT ON \"Troop Information\" WHEN length(NEW.\"Time\") > 8 "
        "BEGIN SELECT RAISE(ABORT, 'quill:3163'); END;");
    frmTroopInfo& window = openWindow();

    window.cmdModify.userClick();
    window.Time.userType("Seven o'clock");
    ui().expectBox("Error Encountered - 3163", "Error", forms::vbOK);
    window.cmdSave.userClick();
    // The failed Save keeps edit mode and the typed text, while the stored Time stays empty.
    EXPECT_EQ(mode(window), "edit");
    EXPECT_EQ(window.Time.Text(), "Seven o'clock");
    EXPECT_EQ(stored("Time"), (std::vector<std::string>{""}));
    window.Time.userTypeOver("7 pm");
    window.cmdSave.userClick();
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(stored("Time"), (std::vector<std::string>{"7 pm"}));

    window.cmdAdd.userClick();
    window.TroopName.userType("Troop 8");
    window.Time.userType("Half past six");
    ui().expectBox("Error Encountered - 3163", "Error", forms::vbOK);
    window.cmdSave.userClick();
    EXPECT_EQ(mode(window), "edit");
    EXPECT_EQ(window.TroopName.Text(), "Troop 8");
    window.Time.userTypeOver("6:30");
    window.cmdSave.userClick();
    EXPECT_EQ(mode(window), "browse");
    EXPECT_EQ(window.TroopName.Text(), "Troop 8");
    EXPECT_EQ(stored("Time"), (std::vector<std::string>{"7 pm", "6:30"}));
    // Only the two refused Saves showed a box.
    EXPECT_EQ(ui().boxes().size(), 2U);
}

// After moving past the last row no row is current, so Modify reports 3021. It still enters edit
// mode on the first row, Troop 7, and Save writes the comment into that row.
TEST_F(TroopInfoTest, ModifyWithNoCurrentRowEditsTheFirstAndReports3021) {
    addTroop("Troop 7");
    addTroop("Troop 8");
    frmTroopInfo& window = openWindow();
    forms::runUserAction([&window] {
        window.dcTroopInfo.Recordset().MoveLast();
        window.dcTroopInfo.Recordset().MoveNext();
    });
    ASSERT_TRUE(window.dcTroopInfo.Recordset().isEOF());

    ui().expectBox("Error Encountered - 3021", "Error", forms::vbOK);
    window.cmdModify.userClick();
    EXPECT_EQ(mode(window), "edit");
    EXPECT_EQ(window.TroopName.Text(), "Troop 7");
    window.Comments.userType("edited");
    window.cmdSave.userClick();
    EXPECT_EQ(stored("Comments"), (std::vector<std::string>{"edited", ""}));
}

// With SaveWindowSize on, closing stores the window's height and width in scrsizes.ini, and
// reopening restores them. The unsaved Modify is dropped on close.
TEST_F(TroopInfoTest, ClosingWhileEditingDropsTheEditAndStoresTheSize) {
    shared().SaveWindowSize = true;
    addTroop("Troop 7", "as stored");
    frmTroopInfo& window = openWindow();
    window.cmdModify.userClick();
    window.Comments.userTypeOver("typed, never saved");
    window.userResize(6000, 6500);
    window.userClose();

    EXPECT_EQ(stored("Comments"), (std::vector<std::string>{"as stored"}));
    const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
    // Keys are upper-case, H comes before W, and each line ends in CRLF. The whole file goes into
    // the failure message.
    EXPECT_NE(sizes.find("TROOPINFORMATIONH=6500\r\nTROOPINFORMATIONW=6000\r\n"), std::string::npos) << sizes;

    frmTroopInfo& again = openWindow();
    EXPECT_EQ(again.Height(), 6500);
    EXPECT_EQ(again.Width(), 6000);
    again.cmdAdd.userClick();
    again.TroopName.userType("Never Stored");
    // The Close button, like the close box, drops an Add in progress without storing it.
    again.Close.userClick();
    EXPECT_EQ(stored("Name"), (std::vector<std::string>{"Troop 7"}));
    EXPECT_TRUE(ui().boxes().empty());
}

// Query clears the QueryForReport flag set just before it, and Query and Reports each set their
// mode to the troop information value. Help opens quilry.hlp with 3 as its second value.
TEST_F(TroopInfoTest, QueryReportsAndHelpHandOverToTheirWindows) {
    frmTroopInfo& window = openWindow();
    shared().QueryForReport = true;

    window.Query.userClick();
    EXPECT_FALSE(shared().QueryForReport);
    EXPECT_EQ(shared().QueryMode, quill::QueryMode::TroopInformation);
    window.Reports.userClick();
    EXPECT_EQ(shared().ReportMode, quill::ReportMode::TroopInformation);
    window.Help.userClick();
    ASSERT_EQ(ui().helpShown().size(), 1U);
    EXPECT_EQ(ui().helpShown()[0].first.filename(), "quilry.hlp");
    EXPECT_EQ(ui().helpShown()[0].second, 3);
    EXPECT_TRUE(ui().boxes().empty());
}

}  // namespace
