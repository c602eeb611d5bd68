// The advancement window driven as a troop leader would: opening over the scout window, the edit gating,
// adding, editing, cancelling and removing awards, the bridge slots, and completing an award.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advancement/frmAdvancement.h"
#include "members/frmScoutInfo.h"
#include "platform/forms/msgbox.h"
#include "tests/advancement/advancement_fixture.h"
#include "tests/support/refusing_disk.h"
#include "window_kit/shared_state.h"

namespace {

using advancementtest::AdvancementTest;
using quill::AwardKind;
using quill::AwardTab;
using quill::frmAdvancement;
using quill::shared;
using testsupport::addRow;
using testsupport::entries;
using testsupport::execute;
using testsupport::rows;

using Advancement = AdvancementTest;

// Go is clicked twice, so the window opens twice, yet the bridges table ends with one row for her:
// the row is made only at the first opening, even with edit mode off.
TEST_F(Advancement, GoOpensItForTheScoutShownAndTheFirstOpeningMakesHerBridgeRow) {
    quill::frmScoutInfo& scouts = scoutWindow();
    std::vector<std::string> seen;
    // The window opens modally, so its caption and current tab are read inside the hook while it
    // is shown.
    ui().onModal<frmAdvancement>("frmAdvancement", [&seen](frmAdvancement& window) {
        seen.push_back(window.Caption());
        seen.push_back(window.SSTab1.TabCaption(window.SSTab1.Tab()));
    });
    scouts.cmbGo.userPick("Advancement");
    scouts.cmdGo.userClick();
    scouts.cmdGo.userClick();

    EXPECT_EQ(seen, (std::vector<std::string>{"Advancement for Ann Marie Lee", "Bridges",
                                              "Advancement for Ann Marie Lee", "Bridges"}));
    // Empty dates and statuses show as empty fields and the unchecked flag as 0 in the joined row.
    EXPECT_EQ(rows("SELECT ID, DateEarned1, Status1, Unawarded1, DateEarned5 FROM [Scout - Bridges]"),
              (std::vector<std::string>{std::to_string(scout) + "|||0|"}))
        << "one row, with empty slots, also when not editing";
}

TEST_F(Advancement, ListsTheCataloguesSortedAndHerAwardsByName) {
    // A lower-case name comes first only under an order that ignores case; in byte order every
    // capital sorts before 'a'.
    addCatalogueEntry("Badges", 900, "aardvark Watch");
    addAward("Scout - Badges", "Sky Search", "2025-05-01");
    addAward("Scout - Badges", "Aerospace", "2025-04-01");
    // With the middle name cleared, the caption has only first and last name, with a single space
    // between them.
    execute("UPDATE [Scout - Personal] SET MiddleName = '' WHERE ID = ?", {scout});
    frmAdvancement& window = openAdvancement(false);

    EXPECT_EQ(window.Caption(), "Advancement for Ann Lee");
    EXPECT_EQ(window.Badges.listCatalogue.List(0), "aardvark Watch");
    EXPECT_EQ(window.Badges.listCatalogue.List(1), "Aerospace");
    // The other three catalogues are checked only for holding entries.
    EXPECT_GT(window.TryIts.listCatalogue.ListCount(), 0);
    EXPECT_GT(window.Patches.listCatalogue.ListCount(), 0);
    EXPECT_GT(window.OtherAwards.listCatalogue.ListCount(), 0);
    EXPECT_EQ(entries(window.Badges.listEarned), (std::vector<std::string>{"Aerospace", "Sky Search"}));
    EXPECT_EQ(window.Badges.dteDate.Text(), "04/01/2025") << "the first row by name, its date normalised";
}

TEST_F(Advancement, BrowsingKeepsEveryEditorClosedAndAClickStillShowsTheAward) {
    addAward("Scout - Badges", "Aerospace", "1998-01-05");
    addAward("Scout - Badges", "Sky Search", "2025-05-01");
    frmAdvancement& window = openAdvancement(false);
    AwardTab& badges = window.Badges;
    // Page 2 is the badges tab in every test here; page 0 is the bridges tab.
    window.SSTab1.userSelectTab(2);
    badges.listEarned.userClick("Sky Search");

    EXPECT_EQ(badges.dteDate.Text(), "05/01/2025");
    // Every award tab is checked, not just the one shown, so no tab opens its editors when
    // browsing.
    for (AwardTab* tab : window.awardTabs()) {
        const std::vector<const forms::Control*> editors = {&tab->cmdAdd,    &tab->cmdRemove,
                                                            &tab->cmdCancel, &tab->txtStatus,
                                                            &tab->dteDate,   &tab->txtUnawarded};
        for (const forms::Control* closed : editors) {
            EXPECT_FALSE(closed->Enabled()) << closed->Name();
        }
        // Comments are locked rather than disabled, while the catalogue list stays usable for
        // browsing.
        EXPECT_TRUE(tab->txtComments.Locked());
        EXPECT_TRUE(tab->listCatalogue.Enabled());
    }
    // Bridge slots are closed too, but the bridges' See Requirements button works while browsing.
    EXPECT_FALSE(window.Bridge1.dteBridgeDate.Enabled());
    EXPECT_TRUE(window.cmdReqBridge.Enabled());
    window.userClose();
    // Closing while browsing leaves both stored dates as they were; the query shows them month/day
    // without padding.
    EXPECT_EQ(rows("SELECT DateEarned FROM [Scout - Badges] ORDER BY Name"),
              (std::vector<std::string>{"1/5/1998", "5/1/2025"}));
}

TEST_F(Advancement, EnterOpensEditingForTheWindowAndClosingEndsIt) {
    frmAdvancement& window = openAdvancement(false);
    // Key 13 is Enter: it turns on the shared edit mode and opens the add buttons and bridge
    // editors of every tab, but not the editors of an award.
    window.userKeyPress(13);
    EXPECT_TRUE(shared().EditMode);
    EXPECT_TRUE(window.Badges.cmdAdd.Enabled());
    EXPECT_TRUE(window.Bridge3.cmbBridgeStatus.Enabled());
    EXPECT_TRUE(window.cmdCancelBridge.Enabled());
    EXPECT_FALSE(window.Badges.txtStatus.Enabled()) << "an award's editors wait for a click on it";
    window.userKeyPress(5);
    // Edit mode turned on inside the window is turned off at closing, with no message box shown.
    window.userClose();
    EXPECT_FALSE(shared().EditMode);
    EXPECT_TRUE(ui().boxes().empty());

    // When the window opens with edit mode already on, it leaves the mode on when closed.
    frmAdvancement& editing = openAdvancement(true);
    EXPECT_TRUE(editing.OtherAwards.cmdAdd.Enabled());
    editing.cmdClose.userClick();
    EXPECT_TRUE(shared().EditMode) << "on at opening: stays on";
}

TEST_F(Advancement, AddStoresANewIncompleteAwardOfTodayOnEachTabAndRefusesADuplicate) {
    struct Case {
        AwardTab& (*tab)(frmAdvancement&);
        std::string table;
        std::string name;
    };
    const Case cases[] = {
        {[](frmAdvancement& w) -> AwardTab& { return w.TryIts; }, "Scout - TryIts", ""},
        {[](frmAdvancement& w) -> AwardTab& { return w.Badges; }, "Scout - Badges", ""},
        {[](frmAdvancement& w) -> AwardTab& { return w.Patches; }, "Scout - Patches", ""},
        {[](frmAdvancement& w) -> AwardTab& { return w.OtherAwards; }, "Scout - OtherAwards", ""},
    };
    frmAdvancement& window = openAdvancement(true);
    // Pages 1 to 4 hold the Try-Its, badges, patches and other awards, in the same order as the
    // cases.
    int page = 1;
    for (const Case& c : cases) {
        AwardTab& tab = c.tab(window);
        window.SSTab1.userSelectTab(page++);
        const std::string second = tab.listCatalogue.List(1);
        const std::string first = tab.listCatalogue.List(0);
        // The second catalogue entry is added before the first, so the earned list proves it is
        // sorted by name, not by the order of adding.
        tab.listCatalogue.userClick(second);
        tab.cmdAdd.userClick();
        tab.listCatalogue.userClick(first);
        tab.cmdAdd.userClick();
        EXPECT_EQ(entries(tab.listEarned), (std::vector<std::string>{first, second})) << c.table;
        // New awards take the test's current date, the status Incomplete, an empty comment and an
        // unchecked flag.
        EXPECT_EQ(awards(c.table), (std::vector<std::string>{first + "|3/5/2026|Incomplete||0",
                                                             second + "|3/5/2026|Incomplete||0"}));

        // The duplicate box is queued before the third add; each tab shows one box, four in all,
        // and the last answer stays in MsgAnswer.
        ui().expectBox("This scout already has this award", "Duplicate", forms::vbOK);
        tab.listCatalogue.userClick(second);
        tab.cmdAdd.userClick();
        EXPECT_EQ(entries(tab.listEarned).size(), 2U);
    }
    EXPECT_EQ(shared().MsgAnswer, forms::vbOK);
    EXPECT_EQ(ui().boxes().size(), 4U);
}

TEST_F(Advancement, AddWithNoCatalogueEntryChosenAddsNothing) {
    frmAdvancement& window = openAdvancement(true);
    window.SSTab1.userSelectTab(2);
    // With no catalogue entry clicked, Add stores no row and shows no box.
    window.Badges.cmdAdd.userClick();
    EXPECT_TRUE(awards("Scout - Badges").empty());
    EXPECT_TRUE(ui().boxes().empty());
}

TEST_F(Advancement, EditsOfAnAwardAreStoredWhenAnotherIsClickedAndWhenTheWindowCloses) {
    addAward("Scout - Badges", "Aerospace", "2025-04-01");
    addAward("Scout - Badges", "Sky Search", "2025-05-01");
    frmAdvancement& window = openAdvancement(true);
    AwardTab& badges = window.Badges;
    window.SSTab1.userSelectTab(2);

    badges.listEarned.userClick("Aerospace");
    EXPECT_TRUE(badges.txtStatus.Enabled() && badges.cmdRemove.Enabled() && badges.cmdCancel.Enabled());
    badges.dteDate.userTypeOver("06/02/2025");
    badges.txtStatus.userPick("Complete");
    badges.txtComments.userType("Flew a kite");
    // One click checks the box; the stored flag reads -1, the database's true.
    badges.txtUnawarded.userClick();
    // Clicking the next award stores the first award's edits before loading the second.
    badges.listEarned.userClick("Sky Search");
    badges.dteDate.userTypeOver("7/4/2025");
    // Closing stores the edits of the award shown last, here only its date.
    window.userClose();

    EXPECT_EQ(awards("Scout - Badges"),
              (std::vector<std::string>{"Aerospace|6/2/2025|Complete|Flew a kite|-1",
                                        "Sky Search|7/4/2025|Incomplete||0"}));
}

TEST_F(Advancement, AHalfTypedDateStaysInTheBoxAlone) {
    addAward("Scout - Badges", "Aerospace", "1998-01-05");
    frmAdvancement& window = openAdvancement(true);
    window.SSTab1.userSelectTab(2);
    window.Badges.listEarned.userClick("Aerospace");
    EXPECT_EQ(window.Badges.dteDate.Text(), "01/05/1998");
    // A partial date in the editing box leaves txtDate at the stored date.
    window.Badges.dteDate.userTypeOver("02/1");
    EXPECT_EQ(window.Badges.txtDate.Text(), "1/5/1998");
    window.Badges.dteDate.userType("7/1999");
    // Finishing the typing to 02/17/1999 copies the full date into txtDate in its padded form.
    EXPECT_EQ(window.Badges.txtDate.Text(), "02/17/1999");
}

TEST_F(Advancement, CancelReloadsTheStoredAwardSoNeitherTheNextClickNorClosingStoresIt) {
    addAward("Scout - Badges", "Aerospace", "2025-04-01");
    addAward("Scout - Badges", "Sky Search", "2025-05-01");
    frmAdvancement& window = openAdvancement(true);
    AwardTab& badges = window.Badges;
    window.SSTab1.userSelectTab(2);

    badges.listEarned.userClick("Aerospace");
    badges.txtComments.userType("typo");
    badges.dteDate.userTypeOver("12/31/2025");
    badges.txtStatus.userPick("Complete");
    // Cancel reloads the award from the table, undoing the comment, date and status typed since
    // the click.
    badges.cmdCancel.userClick();
    EXPECT_EQ(badges.txtComments.Text(), "");
    EXPECT_EQ(badges.txtStatus.Text(), "Incomplete");
    EXPECT_EQ(badges.dteDate.Text(), "04/01/2025");
    EXPECT_TRUE(badges.txtStatus.Enabled()) << "the editors stay open";

    badges.listEarned.userClick("Sky Search");
    badges.txtComments.userType("kept");
    badges.listEarned.userClick("Aerospace");  // the click after the next copies the date box again
    badges.txtComments.userType("also kept");
    // Cancel discards "also kept" for Aerospace; Sky Search keeps the comment stored by the click
    // that left it.
    badges.cmdCancel.userClick();
    window.userClose();

    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Aerospace|4/1/2025|Incomplete||0",
                                                                  "Sky Search|5/1/2025|Incomplete|kept|0"}));
}

TEST_F(Advancement, BridgeSlotsAreStoredAtClosingAndCancelDropsTheirChanges) {
    frmAdvancement& window = openAdvancement(true);
    window.Bridge2.dteBridgeDate.userTypeOver("03/01/2026");
    window.Bridge2.cmbBridgeStatus.userPick("Complete");
    window.Bridge2.txtBridgeUnawarded.userClick();
    // Cancel puts the slots back to the stored row, here empty, so the close that follows stores
    // nothing.
    window.cmdCancelBridge.userClick();
    EXPECT_EQ(window.Bridge2.dteBridgeDate.Text(), "");
    EXPECT_EQ(window.Bridge2.txtBridgeUnawarded.Value(), forms::vbUnchecked);
    window.userClose();
    EXPECT_EQ(rows("SELECT DateEarned2, Status2, Unawarded2 FROM [Scout - Bridges]"),
              (std::vector<std::string>{"||0"}));

    // Slot changes made without Cancel are written at closing, with the flag again stored as -1.
    frmAdvancement& again = openAdvancement(true);
    again.Bridge4.dteBridgeDate.userTypeOver("03/01/2026");
    again.Bridge4.cmbBridgeStatus.userPick("Incomplete");
    again.Bridge4.txtBridgeUnawarded.userClick();
    again.userClose();
    EXPECT_EQ(rows("SELECT DateEarned4, Status4, Unawarded4 FROM [Scout - Bridges]"),
              (std::vector<std::string>{"3/1/2026|Incomplete|-1"}));
}

// --- Remove ---

class AdvancementRemove : public AdvancementTest {
  protected:
    AdvancementRemove() {
        other = addScout("Bea", "Ray");
        // The name holds an apostrophe and double quotes, and removal has to match it exactly.
        addCatalogueEntry("Badges", 900, "Girls' \"Can Do\"");
        addCatalogueEntry("Badges", 901, "Knots");
        addCatalogueEntry("Try-Its", 900, "Puppets");
        addAward("Scout - Badges", "Girls' \"Can Do\"", "2025-04-01");
        addAward("Scout - Badges", "Knots", "2025-04-02");
        // Five requirement rows. Badge ID 900 also appears as a Try-It and for the other scout, so
        // a removal must match scout, type and ID together.
        addDated(scout, AwardKind::Badge, 900, 1, "2025-01-01");
        addDated(scout, AwardKind::Badge, 900, 2, "2025-01-02");
        addDated(scout, AwardKind::Badge, 901, 1, "2025-01-03");
        addDated(scout, AwardKind::TryIt, 900, 1, "2025-01-04");
        addDated(other, AwardKind::Badge, 900, 1, "2025-01-05");
    }
    // Formats a requirement row in the same shape as requirementRows, with an empty category; in
    // the expectations below, type 2 is the Try-It and 3 a badge.
    static std::string row(long who, int type, int badge, int req, const std::string& date) {
        return std::to_string(who) + "|" + std::to_string(type) + "|" + std::to_string(badge) + "|" +
               std::to_string(req) + "|" + date + "|";
    }
    long other = 0;
};

TEST_F(AdvancementRemove, RemovesTheClickedBadgeWithItsOwnDatesOnlyAndNoKeepsEverything) {
    frmAdvancement& window = openAdvancement(true);
    AwardTab& badges = window.Badges;
    window.SSTab1.userSelectTab(2);
    badges.listEarned.userClick("Knots");
    // Answering No leaves both awards and all five requirement rows.
    ui().expectBox("Are You Sure?", "Remove Badge", forms::vbNo);
    badges.cmdRemove.userClick();
    EXPECT_EQ(awards("Scout - Badges").size(), 2U);
    EXPECT_EQ(requirementRows().size(), 5U);

    badges.listEarned.userClick("Girls' \"Can Do\"");
    ui().expectBox("Are You Sure?", "Remove Badge", forms::vbYes);
    // Yes removes her two dated rows of badge 900 and leaves the Try-It 900 row and the other
    // scout's row.
    badges.cmdRemove.userClick();

    EXPECT_EQ(entries(badges.listEarned), (std::vector<std::string>{"Knots"}));
    EXPECT_TRUE(badges.cmdRemove.Enabled());
    EXPECT_EQ(requirementRows(),
              (std::vector<std::string>{row(scout, 2, 900, 1, "1/4/2025"), row(scout, 3, 901, 1, "1/3/2025"),
                                        row(other, 3, 900, 1, "1/5/2025")}));

    // A second removal without a click takes the first award by name: here the last one, with its dates.
    ui().answerBox(forms::vbYes);
    // With one award left, a removal with no click takes Knots and its single dated row, leaving
    // two rows; with the list empty, Remove is disabled.
    badges.cmdRemove.userClick();
    EXPECT_TRUE(awards("Scout - Badges").empty());
    EXPECT_EQ(badges.listEarned.ListCount(), 0);
    EXPECT_FALSE(badges.cmdRemove.Enabled());
    EXPECT_EQ(requirementRows().size(), 2U);
}

TEST_F(AdvancementRemove, AnAwardMissingFromTheCatalogueGoesWithoutTouchingAnyDates) {
    // Knots no longer has a catalogue ID, so its dated row for badge 901 must stay in place.
    execute("DELETE FROM Badges WHERE ID = 901");
    addCatalogueEntry("Badges", 902, "Knots Two");  // an ID the lookup must not fall back on
    frmAdvancement& window = openAdvancement(true);
    window.SSTab1.userSelectTab(2);
    window.Badges.listEarned.userClick("Knots");
    ui().answerBox(forms::vbYes);
    window.Badges.cmdRemove.userClick();
    EXPECT_EQ(awards("Scout - Badges").size(), 1U);
    EXPECT_EQ(requirementRows().size(), 5U);
    EXPECT_EQ(ui().boxes().size(), 1U) << "only the question";
}

TEST_F(AdvancementRemove, AnOtherAwardAsksToDeleteTheRecordAndLeavesRequirementRows) {
    addAward("Scout - OtherAwards", "Bronze Cross", "2025-04-01");
    // This badge row shares ID 1 with the other award, so a removal that matched by ID alone would
    // delete it.
    addDated(scout, AwardKind::Badge, 1, 1, "2025-01-06");  // Bronze Cross is OtherAwards ID 1
    frmAdvancement& window = openAdvancement(true);
    window.SSTab1.userSelectTab(4);
    window.OtherAwards.listEarned.userClick("Bronze Cross");
    ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
    window.OtherAwards.cmdRemove.userClick();
    EXPECT_TRUE(awards("Scout - OtherAwards").empty());
    // All six rows stay, including the badge row with ID 1.
    EXPECT_EQ(requirementRows().size(), 6U);
}

// --- See Requirements ---

TEST_F(Advancement, SeeRequirementsHandsTheSelectedAwardOverAlsoWhenBrowsing) {
    addAward("Scout - Patches", "Space", "2025-04-01");
    frmAdvancement& window = openAdvancement(false);
    std::vector<std::string> opened;
    // Each modal records what the shared state hands it: the award type and name for frmReqs, and
    // a marker for frmBridgeSelect.
    ui().onModal("frmReqs", [&opened](forms::Form&) {
        opened.push_back(std::to_string(shared().ReqBadgeType) + "|" + shared().ReqAwardName);
    });
    ui().onModal("frmBridgeSelect", [&opened](forms::Form&) { opened.emplace_back("bridges"); });
    window.SSTab1.userSelectTab(3);
    // With no earned award clicked, the button opens nothing.
    window.Patches.cmdReq->userClick();
    EXPECT_TRUE(opened.empty()) << "no award selected";
    window.Patches.listEarned.userClick("Space");
    window.Patches.cmdReq->userClick();
    window.SSTab1.userSelectTab(0);
    window.cmdReqBridge.userClick();
    // Patches are handed over as type 4, the same value the patch test queries as BadgeType.
    EXPECT_EQ(opened, (std::vector<std::string>{"4|Space", "bridges"}));
    // The other-awards tab has no See Requirements button at all.
    EXPECT_FALSE(window.OtherAwards.cmdReq.has_value());
}

// --- completing an award ---

class AdvancementCompletion : public AdvancementTest {
  protected:
    AdvancementCompletion() {
        shared().ReqAllAsk = true;
        addCatalogueEntry("Badges", 900, "Knots");
        // Badge 900 has four requirement texts and only the second is dated, so a completion has
        // three left to fill.
        addTexts("Badgereqs", 900, 4);
        addAward("Scout - Badges", "Knots", "2025-04-01");
        addDated(scout, AwardKind::Badge, 900, 2, "2025-01-02");
    }
    // Opens the window in edit mode on the badges page, with Knots clicked so its editors are
    // open.
    AwardTab& knotsInEdit() {
        frmAdvancement& window = openAdvancement(true);
        window.SSTab1.userSelectTab(2);
        window.Badges.listEarned.userClick("Knots");
        return window.Badges;
    }
    std::string dated(int req, const std::string& date) const {
        return std::to_string(scout) + "|3|900|" + std::to_string(req) + "|" + date + "|";
    }
};

TEST_F(AdvancementCompletion, YesStoresTheAwardDatesTheMissingRequirementsAndReopensTheEdit) {
    AwardTab& badges = knotsInEdit();
    badges.dteDate.userTypeOver("05/20/2025");
    ui().expectBox(
        "Should all requirements for this badge that don't currently have a date be updated with the "
        "completion "
        "date of this badge?  If you click on 'Yes', then this will take effect immediately. If you need to "
        "change the requirements back, then you will need to do so manually (even if you click on the "
        "'Cancel' "
        "button).",
        "Update Requirements?", forms::vbYes);
    // With ReqAllAsk on, picking Complete asks the question. Yes stores the award and then dates
    // each requirement that has no date yet.
    badges.txtStatus.userPick("Complete");

    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|5/20/2025|Complete||0"}));
    // Requirement 2 keeps its earlier date; requirements 1, 3 and 4 take the date typed in the
    // box.
    EXPECT_EQ(requirementRows(), (std::vector<std::string>{dated(1, "5/20/2025"), dated(2, "1/2/2025"),
                                                           dated(3, "5/20/2025"), dated(4, "5/20/2025")}));
    // After the fill, the award's editors are open again for further changes.
    EXPECT_TRUE(badges.txtStatus.Enabled() && badges.cmdCancel.Enabled() && !badges.txtComments.Locked());
    EXPECT_EQ(ui().boxes().size(), 1U);
}

// A completion the award row cannot take dates no requirement: the dates would stand for a completion the
// file does not hold. Here the disk fails at the store, undoing it; the error box that says so is a wait of
// the program, after which a write would reach the file again. The edit stays open to save again.
TEST_F(AdvancementCompletion, ACompletionThatCannotBeStoredDatesNoRequirement) {
    AwardTab& badges = knotsInEdit();
    badges.dteDate.userTypeOver("05/20/2025");
    testsupport::RefusingDisk disk;
    // The refusal is set up inside the answer to the question, so only the writes after Yes meet
    // it.
    ui().answerBoxWith([&disk](const forms::MessageBoxRequest&) {
        disk.refuseWrite(1, testsupport::RefusingDisk::IoError);
        return forms::vbYes;
    });
    badges.txtStatus.userPick("Complete");
    // One refused write is enough: the award keeps its stored values and no requirement gets a
    // date.
    EXPECT_EQ(disk.refusals(), 1);
    EXPECT_EQ(ui().boxes().back().prompt, "Error Encountered - 3043");
    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|4/1/2025|Incomplete||0"}));
    EXPECT_EQ(requirementRows().size(), 1U);
    EXPECT_TRUE(badges.txtStatus.Enabled() && badges.cmdCancel.Enabled());
}

TEST_F(AdvancementCompletion, NothingIsAskedOrDatedUnlessCompleteIsChosenWithTheSettingOnAndYes) {
    AwardTab& badges = knotsInEdit();
    // Choosing Incomplete never asks the question.
    badges.txtStatus.userPick("Incomplete");
    shared().ReqAllAsk = false;
    // With the setting off, Complete asks nothing either.
    badges.txtStatus.userPick("Complete");
    EXPECT_TRUE(ui().boxes().empty());
    shared().ReqAllAsk = true;
    // No leaves the requirements undated and the award unstored, though the box now reads
    // Complete.
    ui().answerBox(forms::vbNo);
    badges.txtStatus.userPick("Complete");
    EXPECT_EQ(ui().boxes().size(), 1U);
    EXPECT_EQ(requirementRows().size(), 1U);
    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|4/1/2025|Incomplete||0"}));
    EXPECT_EQ(badges.txtStatus.Text(), "Complete");
}

TEST_F(AdvancementCompletion, AnEmptyDateBoxIsRefusedAfterTheQuestionAndNothingIsStored) {
    AwardTab& badges = knotsInEdit();
    badges.dteDate.userTypeOver("");
    // Two answers are queued: Yes to the question, then OK to the refusal that follows it.
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbOK);
    badges.txtStatus.userPick("Complete");
    ASSERT_EQ(ui().boxes().size(), 2U);
    EXPECT_EQ(ui().boxes()[1].title, "Update Requirements Failed");
    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|4/1/2025|Incomplete||0"}));
    EXPECT_EQ(requirementRows().size(), 1U);
}

TEST_F(AdvancementCompletion, AnAwardNotInTheCatalogueIsSaidSoAndDatesNothing) {
    // The catalogue name no longer matches the award's name, so the lookup by name finds nothing.
    execute("UPDATE Badges SET Name = 'Knots (old)' WHERE ID = 900");
    AwardTab& badges = knotsInEdit();
    ui().answerBox(forms::vbYes);
    badges.txtStatus.userPick("Complete");
    ASSERT_EQ(ui().boxes().size(), 2U);
    EXPECT_EQ(ui().boxes()[1].prompt, "No requirements were dated: \"Knots\" is not in the Badges list.");
    EXPECT_EQ(requirementRows().size(), 1U);
    // Unlike a failed store, here the award is saved as Complete and only the dating is skipped.
    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|4/1/2025|Complete||0"}));
}

TEST_F(AdvancementCompletion, AFailingFillIsReportedAfterTheEditReopens) {
    AwardTab& badges = knotsInEdit();
    // With the requirement texts table dropped, the award is still stored, but filling its
    // requirements raises.
    execute("DROP TABLE Badgereqs");
    ui().answerBox(forms::vbYes);
    badges.txtStatus.userPick("Complete");
    ASSERT_EQ(ui().boxes().size(), 2U);
    EXPECT_EQ(ui().boxes()[1].title, "Error");
    // An rfind at position 0 checks that the prompt starts with the prefix, whatever number
    // follows.
    EXPECT_EQ(ui().boxes()[1].prompt.rfind("Error Encountered - ", 0), 0U);
    EXPECT_TRUE(badges.txtStatus.Enabled());
    EXPECT_EQ(awards("Scout - Badges"), (std::vector<std::string>{"Knots|4/1/2025|Complete||0"}));
}

TEST_F(AdvancementCompletion, APatchIsDatedPerCategory) {
    addCatalogueEntry("Patches", 900, "Space");
    // Both categories number their requirement 1, so only the category tells the two dated rows
    // apart.
    addRow("Patchreqs", {{"ID", 900}, {"Category", "Technology"}, {"ReqNum", 1}, {"Requirement", "a"}});
    addRow("Patchreqs", {{"ID", 900}, {"Category", "Skill Builders"}, {"ReqNum", 1}, {"Requirement", "b"}});
    addAward("Scout - Patches", "Space", "2025-04-01");
    frmAdvancement& window = openAdvancement(true);
    window.SSTab1.userSelectTab(3);
    window.Patches.listEarned.userClick("Space");
    ui().answerBox(forms::vbYes);
    window.Patches.txtStatus.userPick("Complete");
    EXPECT_EQ(
        rows("SELECT ReqID, Category FROM [Scout - Requirements] WHERE BadgeType = 4 ORDER BY Category"),
        (std::vector<std::string>{"1|Skill Builders", "1|Technology"}));
    // The question names the kind of award: "patch" here, "badge" in the badge tests.
    EXPECT_NE(ui().boxes()[0].prompt.find("for this patch"), std::string::npos);
}

}  // namespace
