#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "tests/forms/troop_window.h"
#include "tests/support/error_number.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;

class Binding : public ::testing::Test {
  protected:
    void SetUp() override { addTroops({{"Alpha", "first"}, {"Bravo", "second"}, {"Charlie", "third"}}); }
    frmTroopTest& openWindow() {
        auto& window = Forms::Get<frmTroopTest>();
        window.Show();
        return window;
    }
    testsupport::Sandbox sandbox;
};

TEST_F(Binding, OpensAfterLoadAtTheFirstRowAndShowsItsFields) {
    auto& window = openWindow();
    EXPECT_EQ(window.TroopName.Text(), "Alpha");
    EXPECT_EQ(window.Comments.Text(), "first");
    EXPECT_EQ(window.Financial.Value(), forms::vbUnchecked);
    EXPECT_EQ(window.Marked.Text(), "0");
    EXPECT_EQ(window.events, (std::vector<std::string>{"Reposition Alpha"}));
}

TEST_F(Binding, ValidateComesBeforeTheStoreAndRepositionAfterTheNewRowShows) {
    auto& window = openWindow();
    window.Comments.userTypeOver("edited");
    window.events.clear();
    window.dcTroop.userMoveNext();
    EXPECT_EQ(window.events, (std::vector<std::string>{"Validate Alpha", "Reposition Bravo"}));
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "edited");
    EXPECT_EQ(window.Comments.Text(), "second");
}

TEST_F(Binding, ValidateCancellingKeepsTheRowAndItsTypedText) {
    auto& window = openWindow();
    window.Comments.userTypeOver("kept on screen");
    window.cancelMoves = true;
    window.dcTroop.userMoveLast();
    EXPECT_EQ(window.TroopName.Text(), "Alpha");
    EXPECT_EQ(window.Comments.Text(), "kept on screen");
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

TEST_F(Binding, CodeMovesOnTheRecordSetStoreAndRaiseTheEventsToo) {
    auto& window = openWindow();
    window.Comments.SetText("set by code");  // a code assignment after the row was shown marks the box
    window.events.clear();
    window.dcTroop.Recordset().FindFirst("Name = 'Charlie'");
    EXPECT_EQ(window.events, (std::vector<std::string>{"Validate Alpha", "Reposition Charlie"}));
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "set by code");

    window.events.clear();
    window.dcTroop.Recordset().FindFirst("Name = 'Nobody'");
    EXPECT_TRUE(window.dcTroop.Recordset().NoMatch());
    EXPECT_EQ(window.TroopName.Text(), "Charlie");
    EXPECT_EQ(window.events, (std::vector<std::string>{"Validate Charlie"}));
}

TEST_F(Binding, ShowingARowMarksNothingSoMovingStoresNothing) {
    auto& window = openWindow();
    window.dcTroop.userMoveNext();
    window.dcTroop.userMovePrevious();
    EXPECT_FALSE(window.Comments.DataChanged());
    window.dcTroop.userMovePrevious();  // stays on the first row
    EXPECT_EQ(window.TroopName.Text(), "Alpha");
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

TEST_F(Binding, ChangedBoxesAreStoredIntoTheirOwnRowWhenTheWindowCloses) {
    auto& window = openWindow();
    window.dcTroop.userMoveNext();
    window.Comments.userTypeOver("closing");
    window.Financial.userClick();
    window.cmdClose.userClick();
    EXPECT_EQ(Forms::Find<frmTroopTest>(), nullptr);
    EXPECT_EQ(storedTroopField("Bravo", "Comments"), "closing");
    EXPECT_EQ(storedTroopField("Bravo", "Financial"), "-1");
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

TEST_F(Binding, CancelUpdateKeepsTheTextsAndUpdateControlsShowsTheStoredValues) {
    auto& window = openWindow();
    window.dcTroop.Recordset().Edit();
    window.Comments.userTypeOver("typed, then cancelled");
    window.dcTroop.Recordset().CancelUpdate();
    EXPECT_EQ(window.Comments.Text(), "typed, then cancelled");
    window.dcTroop.UpdateControls();
    EXPECT_EQ(window.Comments.Text(), "first");
    window.dcTroop.userMoveNext();
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

TEST_F(Binding, AddNewShowsEmptyBoxesWithoutRepositionAndUpdateRecordStoresTheNewRow) {
    auto& window = openWindow();
    window.events.clear();
    window.dcTroop.Recordset().AddNew();
    EXPECT_EQ(window.TroopName.Text(), "");
    EXPECT_EQ(window.Marked.Text(), "");
    window.TroopName.userTypeOver("Delta");
    window.dcTroop.UpdateRecord();
    EXPECT_EQ(window.events, (std::vector<std::string>{"Validate Alpha"}));
    EXPECT_FALSE(window.TroopName.DataChanged());
    // The new row stands last until the next Refresh; its blank comment went in as "", its flag as No.
    window.dcTroop.Recordset().MoveLast();
    EXPECT_EQ(window.TroopName.Text(), "Delta");
    EXPECT_EQ(storedTroopField("Delta", "Comments"), "");
    EXPECT_EQ(storedTroopField("Delta", "Financial"), "0");
}

TEST_F(Binding, AFailedAutomaticStoreIsReportedAndTheRowKeptForThePerson) {
    auto& window = openWindow();
    window.Marked.SetVisible(true);
    window.Comments.userTypeOver("not lost");
    window.Marked.userTypeOver("maybe");  // the column takes Yes or No only
    window.dcTroop.userMoveNext();
    ASSERT_EQ(sandbox.ui().boxes().size(), 1u);
    EXPECT_EQ(sandbox.ui().boxes()[0].prompt, "Error Encountered - 3421");
    EXPECT_EQ(sandbox.ui().boxes()[0].buttons, forms::vbOKCancel);
    EXPECT_EQ(sandbox.ui().boxes()[0].title, "Error");
    EXPECT_EQ(window.TroopName.Text(), "Alpha");
    EXPECT_EQ(window.Comments.Text(), "not lost");
    EXPECT_TRUE(window.Comments.DataChanged());
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

// Another window's write that a filling disk undoes at its commit, the disk staying full while the notice of
// the loss has the windows read their rows again: tried at each write of the commit in turn until the window
// could not read its rows and shows none. The disk then has room again.
void loseAWriteLeavingTheWindowWithoutItsRow(const frmTroopTest& window, testsupport::RefusingDisk& disk) {
    for (int write = 1; write < 100; ++write) {
        disk.refuseEveryWriteFrom(write, testsupport::RefusingDisk::Full);
        forms::runUserAction([] {
            runtime::CarryOn().step(  // a write the disk refuses at once is the other window's to report
                [] {
                    db::OpenDatabase("QUILRY.MDB").Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')");
                });
        });
        disk.work();
        if (window.TroopName.Text().empty()) {
            return;
        }
    }
    FAIL() << "no write of the commit left the window without its row";
}

// What the user types into the empty boxes of a window that could not read its rows is hers for the row it
// showed before: stored into that row by the next store or move, the other boxes showing that row again; or,
// when the file no longer holds the row, refused with 3021 and left in the boxes. Never dropped in silence,
// never stored into another row.
TEST_F(Binding, TextTypedWhileTheRowCouldNotBeReadIsStoredIntoTheRowShownBeforeOrRefused) {
    const struct {
        const char* name;
        bool rowGone;
        std::function<void(frmTroopTest&)> storeIt;
        std::vector<std::string> boxes;
        const char* shownAfter;  // the troop the window shows then; none once it closed
    } cases[] = {
        {"a store", false, [](frmTroopTest& w) { w.dcTroop.UpdateRecord(); }, {}, "Bravo"},
        {"closing the window", false, [](frmTroopTest& w) { w.cmdClose.userClick(); }, {}, nullptr},
        {"a move", false, [](frmTroopTest& w) { w.dcTroop.userMoveNext(); }, {}, "Charlie"},
        {"a store, the row gone",
         true,
         [](frmTroopTest& w) { EXPECT_EQ(testsupport::errorOf([&] { w.dcTroop.UpdateRecord(); }), 3021); },
         {},
         ""},
        {"a move, the row gone",
         true,
         [](frmTroopTest& w) { w.dcTroop.userMoveNext(); },
         {"Error Encountered - 3021"},
         ""},
    };
    const std::filesystem::path file = sandbox.file("QUILRY.MDB");
    testsupport::RefusingDisk disk;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::runOnFile(file, "DELETE FROM [Troop Information] WHERE Name = 'Bravo'");
        addTroops({{"Bravo", "second"}});
        auto& window = openWindow();
        window.dcTroop.userMoveNext();
        loseAWriteLeavingTheWindowWithoutItsRow(window, disk);
        if (c.rowGone) {
            testsupport::runOnFile(file, "DELETE FROM [Troop Information] WHERE Name = 'Bravo'");
        }
        const std::size_t boxes = sandbox.ui().boxes().size();
        window.Comments.userType("Wear the uniform.");
        forms::runUserAction([&] { c.storeIt(window); });

        std::vector<std::string> shown;
        for (std::size_t b = boxes; b < sandbox.ui().boxes().size(); ++b) {
            shown.push_back(sandbox.ui().boxes()[b].prompt);
        }
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(testsupport::plainRows(
                      file, "SELECT Name FROM [Troop Information] WHERE Comments = 'Wear the uniform.'"),
                  c.rowGone ? std::vector<std::string>{} : std::vector<std::string>{"Bravo"});
        if (c.shownAfter == nullptr) {
            continue;
        }
        EXPECT_EQ(window.TroopName.Text(), c.shownAfter);
        if (c.rowGone) {
            EXPECT_EQ(window.Comments.Text(), "Wear the uniform.");
        }
        window.dcTroop.Refresh();
        window.Unload();
    }
}

}  // namespace
