// The global update window: its person list and the ways of selecting in it, the fields each type shows,
// the award picker and the requirement list it leads to, and how the main window opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frmMainMenu.h"
#include "shell/screen_metrics.h"
#include "tests/query/global_update_fixture.h"

namespace updatetest {
namespace {

using quill::frmGlobalUpdate;
using quill::frmGUAdvancement;
using quill::shared;
using Strings = std::vector<std::string>;

// Adds nothing to GlobalUpdateTest. It only groups these tests under their own suite name.
class GlobalUpdateWindow : public GlobalUpdateTest {};

// Each case gives the "All" box state and the InactivePrint setting, then the entries expected in
// name order. Beth is left out when InactivePrint is "No". Cara of Troop 7 appears only when every
// troop is listed.
TEST_F(GlobalUpdateWindow, ListsTheCurrentTroopOrEveryTroopAndLeavesInactivePeopleOutWhenAsked) {
    struct Case {
        bool allTroops;
        std::string inactivePrint;
        Strings listed;
    };
    // Builds an expected list entry. For example, e("Baker, Ann", 12) gives "Baker, Ann (12)".
    const auto e = [](const std::string& name, long id) { return name + " (" + std::to_string(id) + ")"; };
    const Case cases[] = {
        {false,
         "Yes",
         {e("Baker, Ann", ann), e("Cole, Beth R", beth), e("Evans, Dana", dana), e("Fox, Eve", eve)}},
        {false, "No", {e("Baker, Ann", ann), e("Evans, Dana", dana), e("Fox, Eve", eve)}},
        {true,
         "No",
         {e("Baker, Ann", ann), e("Diaz, Cara", cara), e("Evans, Dana", dana), e("Fox, Eve", eve)}},
        {true,
         "Yes",
         {e("Baker, Ann", ann), e("Cole, Beth R", beth), e("Diaz, Cara", cara), e("Evans, Dana", dana),
          e("Fox, Eve", eve)}},
    };
    for (const Case& c : cases) {
        // Set before openWindow, so the list the window builds reflects the case's setting.
        shared().InactivePrint = c.inactivePrint;
        auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
        if (c.allTroops) {
            w.chkAll.userClick();
        }
        // The streamed values name the failing case in the assertion message.
        EXPECT_EQ(entries(w.lstNames), c.listed) << c.allTroops << c.inactivePrint;
        // Closing at the end of each case makes the next openWindow build the list again.
        w.cmdClose.userClick();
    }
    // For adults only the two adults are listed, and the caption and label use the adult wording.
    auto& w = openWindow(quill::GlobalUpdateKind::Adults);
    EXPECT_EQ(entries(w.lstNames), (Strings{e("Jones, Mary", mary), e("Lee, Pat", pat)}));
    EXPECT_EQ(w.Caption(), "Global Update - Adult");
    EXPECT_EQ(w.Label2.Caption(), "Adult Records");
}

TEST_F(GlobalUpdateWindow, SelectAddsAPatrolOrElseAGroupAndTheOtherButtonsSelectAllOrNone) {
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    w.chkAll.userClick();  // Cara of Troop 7 is listed too
    // With neither a group nor a patrol chosen, Select leaves every entry unselected.
    w.cmdSelect.userClick();
    EXPECT_TRUE(selected(w.lstNames).empty());

    w.cmbGroup.userPick("Color Guard");
    w.cmbPatrol.userType("Brownie's Bears");  // typed: the group stays, and the patrol wins
    EXPECT_EQ(w.cmbGroup.Text(), "Color Guard");
    w.cmdSelect.userClick();
    // The typed patrol decided the selection, taking in Ann and Cara from Troop 7, which is listed
    // because the box is ticked.
    EXPECT_EQ(selected(w.lstNames), (Strings{"Baker, Ann (" + std::to_string(ann) + ")",
                                             "Diaz, Cara (" + std::to_string(cara) + ")"}));

    w.cmbGroup.userPick("Girls' Choir");  // picking a group empties the patrol
    EXPECT_EQ(w.cmbPatrol.Text(), "");
    w.cmdSelect.userClick();
    EXPECT_EQ(selected(w.lstNames).size(), 3u);  // Dana joins; Ann and Cara stay

    // Select All selects the five entries shown across both troops, and Deselect All clears them.
    w.cmdSelectAll.userClick();
    EXPECT_EQ(w.lstNames.SelCount(), 5);
    w.cmdDeselectAll.userClick();
    EXPECT_EQ(w.lstNames.SelCount(), 0);
    w.cmdSelectAll.userClick();
    w.chkAll.userClick();  // the list is read again, without its selection
    // Unticking the box returns the list to the current troop's four people.
    EXPECT_EQ(w.lstNames.ListCount(), 4);
    EXPECT_EQ(w.lstNames.SelCount(), 0);
}

// Each type shows its own value fields; what was typed into a field stays through other choices.
TEST_F(GlobalUpdateWindow, EachTypeShowsItsFieldsUnderItsCaptions) {
    // The scout kind offers 25 types. At first only the value list and its label show, and every
    // other value field stays hidden.
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    EXPECT_EQ(w.cmbType.ListCount(), 25);
    EXPECT_EQ(w.cmbType.List(3), "Camp");
    EXPECT_TRUE(w.cmbValue.Visible() && w.Label7.Visible());
    EXPECT_FALSE(w.dteValue.Visible() || w.EvName.Visible() || w.Comments.Visible() || w.cmbStatus.Visible());

    // Delete Record takes no value, so the label, list and date field are all hidden.
    w.cmbType.userPick("Delete Record");
    EXPECT_FALSE(w.Label7.Visible() || w.cmbValue.Visible() || w.dteValue.Visible());
    // Dues swaps the list for the date field and relabels the captions for a payment.
    w.cmbType.userPick("Dues");
    EXPECT_TRUE(w.Label7.Visible() && w.dteValue.Visible() && !w.cmbValue.Visible());
    EXPECT_EQ(w.Label7.Caption(), "Date");
    EXPECT_EQ(w.Label8.Caption(), "Check Number");
    EXPECT_EQ(w.Label9.Caption(), "Amount");
    EXPECT_FALSE(w.Comments.Visible());

    // Attendance and Hike both use EvName under a different caption. The "Yes" stays when moving
    // from one to the other.
    w.cmbType.userPick("Attendance");
    EXPECT_EQ(w.Label8.Caption(), "In Uniform");
    EXPECT_EQ(w.EvName.Text(), "Yes");
    w.cmbType.userPick("Hike");
    EXPECT_EQ(w.Label8.Caption(), "Hike Name");
    EXPECT_EQ(w.EvName.Text(), "Yes");
    EXPECT_EQ(w.Label10.Caption(), "Comments");
    // The Comments limit follows the type: 50 characters for Hike and 100 for Non-Dues Money.
    EXPECT_EQ(w.Comments.MaxLength(), 50);
    w.cmbType.userPick("Non-Dues Money");
    EXPECT_EQ(w.Comments.MaxLength(), 100);
    w.cmbType.userPick("Senior Training");
    EXPECT_EQ(w.Label7.Caption(), "Service Date");
    EXPECT_EQ(w.Label8.Caption(), "Type of Training");
    EXPECT_EQ(w.Label10.Caption(), "Used Towards");

    // An award type such as Try-It shows the award list with Unawarded, the status list and the
    // update date. The status starts at "Complete" and Comments gets a limit of 0.
    w.cmbType.userPick("Try-It");
    EXPECT_TRUE(w.cmbValue.Visible() && w.Unawarded.Visible() && w.cmbStatus.Visible() &&
                w.dteUpdated.Visible());
    EXPECT_FALSE(w.EvName.Visible() || w.dteValue.Visible());
    EXPECT_EQ(w.cmbStatus.Text(), "Complete");
    EXPECT_EQ(w.Comments.MaxLength(), 0);
    EXPECT_NE(w.cmbValue.ListCount(), 0);
    w.cmbType.userPick("Bridge");
    // Bridge lists five bridges, and the third is "Bridge to Cadette".
    EXPECT_EQ(w.cmbValue.ListCount(), 5);
    EXPECT_EQ(w.cmbValue.List(2), "Bridge to Cadette");
    EXPECT_FALSE(w.Comments.Visible());
    // Patrol lists the patrols and needs no status, so the status list is hidden.
    w.cmbType.userPick("Patrol");
    EXPECT_EQ(w.cmbValue.List(0), "Brownie's Bears");
    EXPECT_FALSE(w.cmbStatus.Visible());

    // Asking for the adult kind while the scout window is open hands back the same window.
    auto& adults = openWindow(quill::GlobalUpdateKind::Adults);
    EXPECT_EQ(&adults, &w);  // the open window keeps its own kind
    // The scout list of 25 types is still in place.
    EXPECT_EQ(w.cmbType.ListCount(), 25);
}

// The adult window lists eight types in alphabetical order. Troop Change fills the value list with
// two troops, St. Mary's first.
TEST_F(GlobalUpdateWindow, TheAdultTypesHoldNoAwardsAndTroopChangeListsTheTroops) {
    auto& w = openWindow(quill::GlobalUpdateKind::Adults);
    Strings types;
    for (int i = 0; i < w.cmbType.ListCount(); ++i) {
        types.push_back(w.cmbType.List(i));
    }
    EXPECT_EQ(types,
              (Strings{"Active (Make Adult Active)", "Award", "Delete Record", "Event",
                       "Inactive (Make Adult Inactive)", "Training", "Troop Change", "Undelete Record"}));
    w.cmbType.userPick("Troop Change");
    EXPECT_EQ(w.cmbValue.ListCount(), 2);
    EXPECT_EQ(w.cmbValue.List(0), "St. Mary's");
}

// Each case picks a category in the picker, then double-clicks an award or closes. The test checks
// the name, index and category code left in the shared state. The codes are 1 for Bridges, 2 for
// Try-Its and 3 for Proficiency Badges. An index of -2 means that case's index is not checked.
// Closing without a choice leaves an empty name and index -1, but the code still follows the
// category.
TEST_F(GlobalUpdateWindow, TheAwardPickerHandsBackTheAwardItsPlaceAndItsKind) {
    struct Case {
        std::string kind;
        std::string award;  // "" closes without a choice
        std::string name;
        int index;
        int code;
    };
    const Case cases[] = {
        {"Bridges", "Bridge to Cadette", "Bridge to Cadette", 2, 1},
        {"Proficiency Badges", "Zz Knots", "Zz Knots", -2, 3},
        {"Try-Its", "", "", -1, 2},
    };
    for (const Case& c : cases) {
        // Registered before Show so that it is in place when the picker opens as a modal window.
        // The picker starts on Bridges, with five awards listed.
        ui().onModal<frmGUAdvancement>("frmGUAdvancement", [&](frmGUAdvancement& p) {
            EXPECT_EQ(p.cmbAward.Text(), "Bridges");
            EXPECT_EQ(p.lstAwards.ListCount(), 5);
            p.cmbAward.userPick(c.kind);
            if (!c.award.empty()) {
                p.lstAwards.userDblClick(c.award);
            } else {
                p.cmdClose.userClick();
            }
        });
        forms::Forms::Get<frmGUAdvancement>().Show(forms::vbModal);
        EXPECT_EQ(shared().GUAwardName, c.name);
        // -2 skips the index check for that case.
        if (c.index != -2) {
            EXPECT_EQ(shared().GUAwardIndex, c.index);
        }
        EXPECT_EQ(shared().ReqBadgeType, c.code);
    }
}

// The requirement list shows the chosen award's requirements in number order; a patch requirement names its
// category by a prefix.
TEST_F(GlobalUpdateWindow, RequirementListsTheRequirementsOfTheAwardChosenInThePicker) {
    // pickAward chooses Zz Space. The Requirement type then lists its nine requirements and
    // records badge type 4 and the award's ID in the shared state.
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    pickAward("Interest Project Patches", "Zz Space");
    w.cmbType.userPick("Requirement");
    Strings listed;
    for (int i = 0; i < w.cmbValue.ListCount(); ++i) {
        listed.push_back(w.cmbValue.List(i));
    }
    EXPECT_EQ(listed.size(), 9u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "2. (T) Technology 2"), listed.end());
    // Entries start with their number, beginning at "1. ".
    EXPECT_EQ(listed.front().substr(0, 3), "1. ");
    EXPECT_EQ(shared().UpdateBadgeType, 4);
    EXPECT_EQ(shared().UpdateAwardID, kSpace);
    EXPECT_TRUE(w.dteUpdated.Visible() && w.Comments.Visible());

    // Choosing a bridge records its ID, 2, and the list for that award is not empty.
    pickAward("Bridges", "Bridge to Junior");
    w.cmbType.userPick("Requirement");
    EXPECT_EQ(shared().UpdateAwardID, 2);
    EXPECT_NE(w.cmbValue.ListCount(), 0);

    // Closing the picker without a choice gives an empty requirement list.
    pickAward("Try-Its", "");
    w.cmbType.userPick("Requirement");
    EXPECT_EQ(w.cmbValue.ListCount(), 0);
    EXPECT_EQ(shared().UpdateAwardID, 2);  // the award of the earlier pick
}

// A name the catalogue lost after it was listed in the picker lists nothing, not another award's texts.
TEST_F(GlobalUpdateWindow, AnAwardNameNoCatalogueEntryHasListsNoRequirements) {
    // A single click chooses Zz Knots in the picker. The catalogue row with ID 9001 is then
    // renamed before the picker closes, so the chosen name no longer matches any entry.
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    ui().onModal<frmGUAdvancement>("frmGUAdvancement", [](frmGUAdvancement& p) {
        p.cmbAward.userPick("Proficiency Badges");
        p.lstAwards.userClick("Zz Knots");
        testsupport::execute("UPDATE Badges SET Name = 'Zz Knots 2' WHERE ID = 9001");
        p.cmdClose.userClick();
    });
    w.cmbType.userPick("Requirement");
    EXPECT_EQ(w.cmbValue.ListCount(), 0);
    // No message box is raised either.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(GlobalUpdateWindow, TheMainWindowsItemsOpenItForScoutsOrAdultsAndHelpShowsTheContents) {
    // The 640 by 480 screen is measured, and window-size saving is off, so the window opens at the
    // size checked below.
    ui().setScreen(640, 480);
    quill::measureScreen();
    shared().SaveWindowSize = false;
    auto& main = forms::Forms::Get<quill::frmMainMenu>();
    main.Show();
    // The scout item opens the window with the scout caption.
    main.SGlobal.userClick();
    auto* window = forms::Forms::Find<frmGlobalUpdate>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Global Update - Scout");
    EXPECT_DOUBLE_EQ(window->Height(), 6960);
    EXPECT_DOUBLE_EQ(window->Width(), 6795);
    // Help shows the help once, and Exit closes the window so that the adult item can open it
    // afresh.
    window->Help.userClick();
    EXPECT_EQ(ui().helpShown().size(), 1u);
    window->Exit.userClick();
    main.AGlobal.userClick();
    EXPECT_EQ(forms::Forms::Find<frmGlobalUpdate>()->Caption(), "Global Update - Adult");
}

}  // namespace
}  // namespace updatetest
