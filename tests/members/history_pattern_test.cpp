// The history-window pattern, told on the positions window as the scout window opens it: the edit-mode gate,
// the owner's rows, Add with its checks and resets, Remove, the Del key, a failing load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/frmGroups.h"
#include "members/frmPositions.h"
#include "platform/forms/msgbox.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

using quill::frmPositions;
using quill::shared;

// These five controls are switched on and off together with the grid's AllowUpdate when editing
// opens or closes.
std::vector<forms::Control*> editingControls(frmPositions& w) {
    return {&w.cmdAddPosition, &w.cmdRemovePosition, &w.txtPosName, &w.txtPosDF, &w.txtPosDT};
}

// The result is true only when the grid allows updates and all five controls are enabled; a single
// disabled control makes it false.
bool editingOpen(frmPositions& w) {
    bool open = w.grdPositions.AllowUpdate();
    for (forms::Control* control : editingControls(w)) {
        open = open && control->Enabled();
    }
    return open;
}

// This is not simply the negation of editingOpen: a half-open state fails both checks.
bool editingClosed(frmPositions& w) {
    bool closed = !w.grdPositions.AllowUpdate();
    for (forms::Control* control : editingControls(w)) {
        closed = closed && !control->Enabled();
    }
    return closed;
}

class HistoryPattern : public HistoryTest {
  protected:
    // The row is written straight into the table, without going through the window. The start date
    // must parse as a US date, and an empty end date is stored as Null.
    void addPosition(long owner, const std::string& name, const std::string& from, const std::string& to) {
        execute(
            "INSERT INTO [Scout - Positions] (ID, Name, DateFrom, DateTo) VALUES (?, ?, ?, ?)",
            {owner, name, runtime::Date::parseUs(from).value(),
             to.empty() ? runtime::Variant::null() : runtime::Variant(runtime::Date::parseUs(to).value())});
    }
    // Jane's rows are sorted on every column, so the assertions do not depend on the order in
    // which rows were inserted.
    std::vector<std::string> janesPositions() {
        return rows("SELECT Name, DateFrom, DateTo FROM [Scout - Positions] WHERE ID = " +
                    std::to_string(janeId) + " ORDER BY DateFrom, DateTo, Name");
    }
    // Opens the positions window from the scout window, editing opened by Enter.
    void openEditing(std::function<void(frmPositions&)> driver) {
        // Enter is pressed first, so every driver starts with editing already open.
        open<frmPositions>(scoutWindow(), "Positions", "frmPositions", [driver](frmPositions& w) {
            w.userKeyPress(13);
            driver(w);
        });
    }
};

// Each pass opens a fresh positions window from the same browsing scout window. Editing starts
// closed, the key opens it, and cmdClose turns edit mode off again.
TEST_F(HistoryPattern, OpenedWhileTheScoutWindowBrowsesItIsReadOnlyUntilEnterOrCtrlE) {
    for (int key : {13, 5}) {
        auto& scouts = scoutWindow();
        open<frmPositions>(scouts, "Positions", "frmPositions", [&](frmPositions& w) {
            EXPECT_TRUE(editingClosed(w));
            w.userKeyPress(key);
            EXPECT_TRUE(shared().EditMode);
            EXPECT_TRUE(editingOpen(w));
            w.cmdClose.userClick();
        });
        // The key is streamed into the message so that a failure names the pass that failed.
        EXPECT_FALSE(shared().EditMode) << "key " << key;
        EXPECT_FALSE(scouts.InEditMode());
    }
}

// Modify puts the scout window in edit mode, so the positions window opens with editing open, and
// closing it by its close box leaves edit mode on.
TEST_F(HistoryPattern, OpenedWhileTheScoutWindowEditsItIsEditableAtOnceAndLeavesEditModeOn) {
    auto& scouts = scoutWindow();
    scouts.cmdModify.userClick();
    open<frmPositions>(scouts, "Positions", "frmPositions", [&](frmPositions& w) {
        EXPECT_TRUE(editingOpen(w));
        w.userClose();
    });
    EXPECT_TRUE(shared().EditMode);
    EXPECT_TRUE(scouts.InEditMode());
}

// Rows are sorted by start date, then end date, with an open end first. Patrol Leader (9/1/2025,
// no end) comes before Troop Secretary (9/1/2025 to 6/1/2026), and Zoe's Treasurer row is not
// shown.
TEST_F(HistoryPattern, ListsTheOwnersRowsByStartThenEndWithTheOpenEndedFirst) {
    addPosition(janeId, "Troop Secretary", "9/1/2025", "6/1/2026");
    addPosition(janeId, "Patrol Leader", "9/1/2025", "");
    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    addPosition(zoeId, "Treasurer", "2/1/2025", "");
    open<frmPositions>(scoutWindow(), "Positions", "frmPositions", [&](frmPositions& w) {
        EXPECT_EQ(w.Caption(), "Positions for Jane Ann Smith");
        // OwnerID holds the owner's ID as text.
        EXPECT_EQ(w.OwnerID, std::to_string(janeId));
        EXPECT_EQ(gridRows(w.grdPositions),
                  (std::vector<std::string>{"Color Guard|1/10/2025|5/1/2025", "Patrol Leader|9/1/2025|",
                                            "Troop Secretary|9/1/2025|6/1/2026"}));
        std::vector<std::string> offered;
        // The name box's pick list must match the TroopPositions names in the order the query
        // returns them.
        for (int i = 0; i < w.txtPosName.ListCount(); ++i) {
            offered.push_back(w.txtPosName.List(i));
        }
        EXPECT_EQ(offered, pickList("TroopPositions"));
    });
}

// A name that is not in the pick list is stored as typed, and an empty end box is stored as no
// end. Afterwards both date boxes read today, the name is cleared, the pick list has not grown,
// and the grid is reloaded with its first row current.
TEST_F(HistoryPattern, AddStoresTheRowAsTypedAndLeavesTodayInBothDateBoxes) {
    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    openEditing([&](frmPositions& w) {
        const int offered = w.txtPosName.ListCount();
        w.txtPosName.userType("Den Helper");  // not in the pick list
        w.txtPosDF.userType("09/15/2025");
        w.cmdAddPosition.userClick();
        EXPECT_EQ(janesPositions(),
                  (std::vector<std::string>{"Color Guard|1/10/2025|5/1/2025", "Den Helper|9/15/2025|"}));
        EXPECT_EQ(w.txtPosName.Text(), "");
        EXPECT_EQ(w.txtPosDF.Text(), kToday);
        EXPECT_EQ(w.txtPosDT.Text(), kToday);
        EXPECT_EQ(w.txtPosName.ListCount(), offered);
        EXPECT_EQ(gridRows(w.grdPositions).size(), 2u);
        EXPECT_EQ(w.grdPositions.CurrentRow(), 0);

        // The next Add takes today as its end date unless the box is emptied.
        w.txtPosName.userPick("Patrol Leader");
        w.cmdAddPosition.userClick();
        // The end box was reset to today, so this Add stores 3/5/2026 as both its start and its
        // end.
        EXPECT_EQ(janesPositions().back(), "Patrol Leader|3/5/2026|3/5/2026");
    });
    EXPECT_TRUE(boxes().empty());
}

TEST_F(HistoryPattern, AddWithoutANameOrAStartDateAsksForBothAndStoresNothing) {
    struct Case {
        std::string name;
        std::string from;
    };
    // A missing name and a missing start date raise the same message. In both cases focus goes to
    // the name box and the typed entries stay.
    for (const Case& c : {Case{"", "09/15/2025"}, Case{"Patrol Leader", ""}}) {
        ui().expectBox("You need to enter a position name and start date", "Missing Field", forms::vbOK);
        openEditing([&](frmPositions& w) {
            // userTypeOver replaces the whole box, so an empty case leaves the box empty.
            w.txtPosName.userTypeOver(c.name);
            w.txtPosDF.userTypeOver(c.from);
            w.cmdAddPosition.userClick();
            EXPECT_EQ(w.ActiveControl(), &w.txtPosName);
            EXPECT_EQ(w.txtPosName.Text(), c.name);
            EXPECT_EQ(w.txtPosDF.Text(), c.from);
        });
        // MsgAnswer records the answer given to the last box, here OK.
        EXPECT_EQ(shared().MsgAnswer, forms::vbOK);
    }
    EXPECT_TRUE(janesPositions().empty());
}

// A value its column cannot take adds no row at all and keeps every entry for correction.
TEST_F(HistoryPattern, AddWithAValueItsColumnRefusesStoresNothingAndKeepsTheEntries) {
    struct Case {
        std::string name;
        std::string from;
        std::string to;
        std::string error;
    };
    // The first two cases give a start date and then an end date that the column refuses; the
    // third gives a 256-character name, which reports a different error number.
    const std::string tooLong(256, 'x');
    for (const Case& c : {Case{"Patrol Leader", "13/45/2025", "", "Error Encountered - 3421"},
                          Case{"Patrol Leader", "09/15/2025", "someday", "Error Encountered - 3421"},
                          Case{tooLong, "09/15/2025", "", "Error Encountered - 3163"}}) {
        ui().expectBox(c.error, "Error", forms::vbOK);
        openEditing([&](frmPositions& w) {
            w.txtPosName.userTypeOver(c.name);
            w.txtPosDF.userTypeOver(c.from);
            w.txtPosDT.userTypeOver(c.to);
            w.cmdAddPosition.userClick();
            EXPECT_EQ(w.txtPosName.Text(), c.name);
            EXPECT_EQ(w.txtPosDF.Text(), c.from);
            EXPECT_EQ(w.txtPosDT.Text(), c.to);
            // The grid is still empty, which shows that no row was added for the refused value.
            EXPECT_EQ(w.grdPositions.RowCount(), 0);
        });
    }
    EXPECT_TRUE(janesPositions().empty());
    // The whole table is checked, not just Jane's rows.
    EXPECT_TRUE(rows("SELECT * FROM [Scout - Positions]").empty());
}

TEST_F(HistoryPattern, RemoveAsksAndDeletesTheCurrentRowWhichIsFirstUntilAnotherIsClicked) {
    // With no rows to remove, Remove asks nothing.
    openEditing([&](frmPositions& w) { w.cmdRemovePosition.userClick(); });
    EXPECT_TRUE(boxes().empty()) << "no rows: nothing is asked";

    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    addPosition(janeId, "Patrol Leader", "9/1/2025", "");
    addPosition(janeId, "Troop Secretary", "10/1/2025", "");
    // The three answers are used in order: No keeps all three rows, and each Yes deletes the
    // current row.
    ui().expectBox("Are You Sure?", "Delete", forms::vbNo);
    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    openEditing([&](frmPositions& w) {
        w.cmdRemovePosition.userClick();
        EXPECT_EQ(w.grdPositions.RowCount(), 3);
        EXPECT_EQ(shared().MsgAnswer, forms::vbNo);
        // The current row is still the first, so Color Guard is the row deleted.
        w.cmdRemovePosition.userClick();
        EXPECT_EQ(gridRows(w.grdPositions),
                  (std::vector<std::string>{"Patrol Leader|9/1/2025|", "Troop Secretary|10/1/2025|"}));
        // Clicking row 1 makes Troop Secretary current, so the next Remove deletes it.
        w.grdPositions.userClickRow(1);
        w.cmdRemovePosition.userClick();
        EXPECT_EQ(gridRows(w.grdPositions), (std::vector<std::string>{"Patrol Leader|9/1/2025|"}));
    });
    EXPECT_EQ(janesPositions(), (std::vector<std::string>{"Patrol Leader|9/1/2025|"}));
    const auto& shown = ui().boxes();
    ASSERT_EQ(shown.size(), 3u);
    // The confirmation offers Yes and No and shows no icon.
    EXPECT_EQ(shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(shown[0].icon, 0);
}

// In the positions window, the Del key deletes the selected row while browsing and asks nothing;
// in the groups window, even with editing open, it deletes nothing.
TEST_F(HistoryPattern, TheDelKeyDeletesSelectedPositionsWhileBrowsingButNoGroups) {
    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    addPosition(janeId, "Patrol Leader", "9/1/2025", "");
    execute("INSERT INTO [Scout - Groups] (ID, Name, Position) VALUES (?, 'Choir', '')", {janeId});
    auto& scouts = scoutWindow();
    open<frmPositions>(scouts, "Positions", "frmPositions", [&](frmPositions& w) {
        // Row 1 is Patrol Leader, since the sort puts the earlier Color Guard first.
        w.grdPositions.userClickRecordSelector(1);
        w.grdPositions.userPressDelete();
        EXPECT_EQ(gridRows(w.grdPositions), (std::vector<std::string>{"Color Guard|1/10/2025|5/1/2025"}));
    });
    open<quill::frmGroups>(scouts, "Groups", "frmGroups", [&](quill::frmGroups& w) {
        w.userKeyPress(13);
        w.grdGroups.userClickRecordSelector(0);
        w.grdGroups.userPressDelete();
        EXPECT_EQ(w.grdGroups.RowCount(), 1);
    });
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(janesPositions(), (std::vector<std::string>{"Color Guard|1/10/2025|5/1/2025"}));
    // The group row survives in the table as well as in the grid.
    EXPECT_EQ(rows("SELECT Name FROM [Scout - Groups]").size(), 1u);
}

// The grid's cells change in place once editing is open, and go to the table when the row is left.
TEST_F(HistoryPattern, ACellChangedInTheGridIsStoredWhenTheRowIsLeft) {
    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    openEditing([&](frmPositions& w) {
        // Cell (0, 1) is the first row's name: column 0 is one that gridRows skips.
        w.grdPositions.userEditCell(0, 1, "Flag Bearer");
        // Moving focus to the name box leaves the grid row, and that is what stores the change.
        w.txtPosName.userFocus();
    });
    EXPECT_EQ(janesPositions(), (std::vector<std::string>{"Flag Bearer|1/10/2025|5/1/2025"}));
}

// A load that fails part way opens the window all the same, editing included, and reports at its end.
TEST_F(HistoryPattern, AMissingPickListIsReportedAfterEditingOpensAndTheWindowOpens) {
    addPosition(janeId, "Color Guard", "1/10/2025", "5/1/2025");
    // Dropping the pick list's table makes the pick-list load fail while the window opens.
    execute("DROP TABLE TroopPositions");
    auto& scouts = scoutWindow();
    // Modify makes the positions window open with editing already on.
    scouts.cmdModify.userClick();
    bool editingOpenAtTheReport = false;
    // The handler checks the error box as it appears, checks that the window already exists with
    // editing open at that moment, and answers Cancel.
    ui().answerBoxWith([&](const forms::MessageBoxRequest& box) {
        EXPECT_EQ(box.prompt, "Error Encountered - 3078");
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.buttons, forms::vbOKCancel);
        frmPositions* opening = forms::Forms::Find<frmPositions>();
        editingOpenAtTheReport = opening != nullptr && editingOpen(*opening);
        return forms::vbCancel;
    });
    open<frmPositions>(scouts, "Positions", "frmPositions", [&](frmPositions& w) {
        // The pick list is empty, but Jane's row is still loaded and Add still stores a new row.
        EXPECT_EQ(w.txtPosName.ListCount(), 0);
        EXPECT_EQ(w.grdPositions.RowCount(), 1);
        w.txtPosName.userType("Patrol Leader");
        w.txtPosDF.userType("09/01/2025");
        w.cmdAddPosition.userClick();
    });
    EXPECT_TRUE(editingOpenAtTheReport);
    EXPECT_EQ(shared().MsgAnswer, forms::vbCancel);
    EXPECT_EQ(janesPositions().size(), 2u);
}

}  // namespace
}  // namespace historytest
