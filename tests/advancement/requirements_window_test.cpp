// The requirements window in both modes and the bridge picker, driven as a troop leader would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advancement/frmAdvancement.h"
#include "advancement/frmBridgeSelect.h"
#include "advancement/frmReqs.h"
#include "platform/forms/msgbox.h"
#include "window_kit/shared_state.h"
#include "tests/advancement/advancement_fixture.h"

namespace {

using advancementtest::AdvancementTest;
using quill::AwardKind;
using quill::frmReqs;
using quill::shared;
using testsupport::addRow;
using testsupport::rows;

class Requirements : public AdvancementTest {
  protected:
    Requirements() {
        // Every test starts from badge 900, "Knots", with three texts, where the scout has dated
        // only requirement 2, on 2025-01-02.
        addCatalogueEntry("Badges", 900, "Knots");
        addTexts("Badgereqs", 900, 3);
        addDated(scout, AwardKind::Badge, 900, 2, "2025-01-02");
        scoutWindow();
    }
    // Opened as the advancement window or list management opens it.
    static frmReqs& open(AwardKind kind, const std::string& name, bool editing, bool catalogue = false) {
        // These shared fields are set before Show because the window reads them as it opens. Badge
        // rows carry BadgeType 3 and patch rows carry 4.
        shared().EditMode = editing;
        shared().ReqBadgeType = quill::BadgeType(kind);
        shared().ReqAwardName = name;
        shared().ReqCatalogueMode =
            catalogue ? quill::ReqCatalogueMode::CatalogueTexts : quill::ReqCatalogueMode::None;
        forms::Forms::Show("frmReqs");
        return forms::Forms::Get<frmReqs>();
    }
    // "number|date" of the requirement shown.
    static std::string shown(const frmReqs& window) {
        return window.ReqID.Text() + "|" + window.dteReq.Text();
    }
    std::vector<std::string> datedBadge() const {
        // Only this scout's badge rows are read, as "ReqID|date|category" in number order.
        return rows("SELECT ReqID, DateEarned, Category FROM [Scout - Requirements] WHERE ScoutID = " +
                    std::to_string(scout) + " AND BadgeType = 3 ORDER BY ReqID");
    }
};

TEST_F(Requirements, BrowsingShowsEachRequirementWithHerDateAndWritesNothing) {
    // Browsing means EditMode is off. The caption shows the name exactly as passed, the patch-only
    // controls are hidden and the date box is disabled.
    frmReqs& window = open(AwardKind::Badge, "knots", false);
    EXPECT_EQ(window.Caption(), "Badge Requirements for knots");
    EXPECT_FALSE(window.Category.Visible() || window.Label5.Visible() || window.cmdAdd.Visible());
    EXPECT_FALSE(window.dteReq.Enabled());
    EXPECT_EQ(shown(window), "1|");
    EXPECT_EQ(window.Requirement.Text(), "Requirement 1");
    window.dcReqs.userMoveNext();
    // In the box the date shows as "01/02/2025", while the stored value reads back as "1/2/2025".
    EXPECT_EQ(shown(window), "2|01/02/2025");
    window.dcReqs.userMoveNext();
    window.userClose();
    // The row set is unchanged and no box appeared, so browsing wrote nothing.
    EXPECT_EQ(datedBadge(), (std::vector<std::string>{"2|1/2/2025|"}));
    EXPECT_TRUE(ui().boxes().empty());
}

// Requirement 1 gets a date and its row is added when the user moves on. Requirement 2's date is
// cleared, so its row is deleted. Requirement 3's date is typed just before closing and is written
// on close. The result is rows 1 and 3.
TEST_F(Requirements, EditingAddsChangesAndDeletesHerRowsToFollowTheDateBox) {
    frmReqs& window = open(AwardKind::Badge, "Knots", true);
    window.dteReq.userType("03/04/2025");
    window.dcReqs.userMoveNext();  // 1 dated
    window.dteReq.userTypeOver("");
    window.dcReqs.userMoveNext();  // 2 cleared
    window.dcReqs.userMoveFirst();
    window.dcReqs.userMoveNext();
    EXPECT_EQ(shown(window), "2|") << "cleared: shown undated";
    window.dcReqs.userMoveNext();  // 2 left empty: nothing to write
    window.dteReq.userType("3/6/2025");
    window.userClose();  // 3 stored by the closing step, once
    EXPECT_EQ(datedBadge(), (std::vector<std::string>{"1|3/4/2025|", "3|3/6/2025|"}));
}

TEST_F(Requirements, MovingPastADatedRequirementKeepsItAndAnUndatedRowIsFilledNotDoubled) {
    // This undated requirement 3 has an empty Category, while the dated requirement 1 has no
    // Category at all.
    addRow("Scout - Requirements",
           {{"ScoutID", scout}, {"BadgeID", 900}, {"ReqID", 3}, {"BadgeType", 3}, {"Category", ""}});
    addRow(
        "Scout - Requirements",
        {{"ScoutID", scout}, {"BadgeID", 900}, {"ReqID", 1}, {"BadgeType", 3}, {"DateEarned", "2025-02-02"}});
    frmReqs& window = open(AwardKind::Badge, "Knots", true);
    EXPECT_EQ(shown(window), "1|") << "a row whose Category is Null is not hers";
    window.dcReqs.userMoveNext();
    window.dcReqs.userMoveNext();
    // The window reaches 3 with an undated row. The date typed there fills that row, so the rows
    // with an empty Category end up holding one 2 and one 3.
    EXPECT_EQ(shown(window), "3|");
    window.dteReq.userType("04/05/2025");
    window.userClose();
    EXPECT_EQ(rows("SELECT ReqID, DateEarned FROM [Scout - Requirements] WHERE Category = '' ORDER BY ReqID"),
              (std::vector<std::string>{"2|1/2/2025", "3|4/5/2025"}));
}

// The categories are listed in sorted order, starting with "Kids' \"Own\"". Each date goes to the
// row of its own category, and Technology shows the date it already had.
TEST_F(Requirements, APatchListsByCategoryAndTellsItsRowsApartByCategory) {
    addCatalogueEntry("Patches", 900, "Girls' \"Space\"");
    addRow("Patchreqs", {{"ID", 900}, {"Category", "Technology"}, {"ReqNum", 1}, {"Requirement", "t1"}});
    addRow("Patchreqs", {{"ID", 900}, {"Category", "Skill Builders"}, {"ReqNum", 1}, {"Requirement", "s1"}});
    addRow("Patchreqs", {{"ID", 900}, {"Category", "Kids' \"Own\""}, {"ReqNum", 1}, {"Requirement", "k1"}});
    addDated(scout, AwardKind::Patch, 900, 1, "2025-01-10", "Technology");
    frmReqs& window = open(AwardKind::Patch, "Girls' \"Space\"", true);
    EXPECT_EQ(window.Caption(), "Patch Requirements for Girls' \"Space\"");
    EXPECT_TRUE(window.Category.Visible());
    EXPECT_EQ(window.Category.Text(), "Kids' \"Own\"");
    window.dteReq.userType("05/05/2025");
    window.dcReqs.userMoveNext();
    EXPECT_EQ(window.Category.Text() + "|" + window.dteReq.Text(), "Skill Builders|");
    window.dteReq.userType("05/06/2025");
    window.dcReqs.userMoveNext();
    EXPECT_EQ(window.Category.Text() + "|" + window.dteReq.Text(), "Technology|01/10/2025");
    window.userClose();
    EXPECT_EQ(rows("SELECT ReqID, DateEarned, Category FROM [Scout - Requirements] WHERE BadgeType = 4 "
                   "ORDER BY Category"),
              (std::vector<std::string>{"1|5/5/2025|Kids' \"Own\"", "1|5/6/2025|Skill Builders",
                                        "1|1/10/2025|Technology"}));
}

// For both an award with no texts and a name missing from the catalogue, nothing is shown, the
// typed date is dropped, and only the fixture's dated row remains, with no box shown.
TEST_F(Requirements, AnAwardWithoutTextsOrMissingFromTheCatalogueShowsAnEmptyListAndWritesNothing) {
    addCatalogueEntry("Badges", 901, "Empty");
    for (const char* name : {"Empty", "Removed Badge"}) {
        frmReqs& window = open(AwardKind::Badge, name, true);
        EXPECT_EQ(shown(window), "|") << name;
        window.dteReq.userType("05/05/2025");
        window.userClose();
    }
    EXPECT_EQ(requirementRows().size(), 1U);
    EXPECT_TRUE(ui().boxes().empty());
}

TEST_F(Requirements, OnALargeScreenItScalesFromItsDesignedSize) {
    // On a 1024 by 768 screen the window must open at 8448 wide and 6912 high.
    onScreen(1024, 768);
    frmReqs& window = open(AwardKind::Badge, "Knots", false);
    EXPECT_EQ(window.Width(), 8448);
    EXPECT_EQ(window.Height(), 6912);
}

// --- catalogue mode ---

using RequirementTexts = Requirements;

TEST_F(RequirementTexts, AddProposesTheNextNumberAndSaveStoresItUnderTheAward) {
    frmReqs& window = open(AwardKind::Badge, "Knots", false, true);
    EXPECT_TRUE(window.cmdAdd.Visible() && window.cmdEdit.Visible() && window.cmdDelete.Visible());
    EXPECT_FALSE(window.dteReq.Visible() || window.Label2.Visible() || window.cmdSave.Visible());
    // Add proposes 4, one past the three texts. It disables moving between rows and puts focus on
    // the text box.
    window.cmdAdd.userClick();
    EXPECT_EQ(window.ReqID.Text(), "4");
    EXPECT_FALSE(window.dcReqs.Enabled()) << "no moving away from a requirement being added";
    EXPECT_EQ(window.ActiveControl(), &window.Requirement);
    window.Requirement.userType("Tie a bowline");
    window.cmdSave.userClick();
    // After Save the window is back on the first row with the text locked. A second Add proposes
    // 5, and Cancel returns to row 4, the last row.
    EXPECT_EQ(shown(window), "1|");
    EXPECT_TRUE(window.Requirement.Locked() && window.cmdAdd.Visible() && window.dcReqs.Enabled());
    window.cmdAdd.userClick();
    EXPECT_EQ(window.ReqID.Text(), "5") << "the new one stands last until the window opens again";
    window.cmdCancel.userClick();
    EXPECT_EQ(shown(window), "4|") << "back on the last row, where Add went";
    window.dcReqs.userMoveFirst();
    window.cmdEdit.userClick();
    window.Requirement.userTypeOver("First, changed");
    window.cmdSave.userClick();
    window.userClose();
    EXPECT_EQ(rows("SELECT ID, ReqNum, Requirement FROM Badgereqs WHERE ID = 900 ORDER BY ReqNum"),
              (std::vector<std::string>{"900|1|First, changed", "900|2|Requirement 2", "900|3|Requirement 3",
                                        "900|4|Tie a bowline"}));
    // Catalogue edits change only the texts, and the scout keeps her one dated badge row.
    EXPECT_TRUE(datedBadge().size() == 1U) << "no scout's row is touched";
}

TEST_F(RequirementTexts, ClosingWhileAddingOrEditingStoresNothing) {
    frmReqs& adding = open(AwardKind::Badge, "Knots", false, true);
    adding.cmdAdd.userClick();
    adding.Requirement.userType("never stored");
    adding.userClose();
    frmReqs& editing = open(AwardKind::Badge, "Knots", false, true);
    editing.cmdEdit.userClick();
    editing.Requirement.userTypeOver("never stored either");
    editing.userClose();
    // Closing while adding or editing writes neither typed text. The two counts match, and award
    // 900 keeps its three texts.
    EXPECT_EQ(
        rows("SELECT ID, Requirement FROM Badgereqs WHERE ID <> 900 OR Requirement LIKE 'never*'").size(),
        rows("SELECT ID FROM Badgereqs WHERE ID <> 900").size());
    EXPECT_EQ(rows("SELECT ReqNum FROM Badgereqs WHERE ID = 900").size(), 3U);
}

// The patch has Technology numbered 1 to 3 and Career Exploration numbered 7. Add proposes 4, one
// past the last number of Technology, which sorts last, and not 8, one past the highest number
// overall. Focus starts on Category, and the new row is stored under the typed Skill Builders.
TEST_F(RequirementTexts, APatchProposesTheNumberAfterTheLastCategoryAndStoresTheCategoryTyped) {
    addCatalogueEntry("Patches", 900, "Space");
    for (int n = 1; n <= 3; ++n) {
        addRow("Patchreqs", {{"ID", 900}, {"Category", "Technology"}, {"ReqNum", n}, {"Requirement", "t"}});
    }
    addRow("Patchreqs",
           {{"ID", 900}, {"Category", "Career Exploration"}, {"ReqNum", 7}, {"Requirement", "c"}});
    frmReqs& window = open(AwardKind::Patch, "Space", false, true);
    window.cmdAdd.userClick();
    EXPECT_EQ(window.ReqID.Text(), "4");
    EXPECT_EQ(window.ActiveControl(), &window.Category);
    window.Category.userType("Skill Builders");
    window.Requirement.userType("s");
    window.cmdSave.userClick();
    EXPECT_EQ(rows("SELECT ReqNum FROM Patchreqs WHERE ID = 900 AND Category = 'Skill Builders'"),
              (std::vector<std::string>{"4"}));
}

TEST_F(RequirementTexts, ARefusedSaveStoresNothingAndReportsIt) {
    frmReqs& window = open(AwardKind::Badge, "Knots", false, true);
    window.cmdAdd.userClick();
    // A ReqID that is not a number makes Save fail. The failure is reported in one box, the window
    // goes back to row 1 with the text locked, and the award keeps its three texts.
    window.ReqID.userTypeOver("four");
    window.Requirement.userType("x");
    ui().answerBox(forms::vbOK);
    window.cmdSave.userClick();
    ASSERT_EQ(ui().boxes().size(), 1U);
    EXPECT_EQ(ui().boxes()[0].prompt.rfind("Error Encountered - ", 0), 0U);
    EXPECT_EQ(shown(window), "1|");
    EXPECT_TRUE(window.Requirement.Locked());
    EXPECT_EQ(rows("SELECT ReqNum FROM Badgereqs WHERE ID = 900").size(), 3U);
}

TEST_F(RequirementTexts, DeleteAsksAndKeepsTheScoutsDatesAndAnEmptyAwardAddsFromOne) {
    addCatalogueEntry("Try-Its", 900, "Puppets");
    addTexts("Tryitreqs", 900, 1);
    frmReqs& window = open(AwardKind::TryIt, "Puppets", false, true);
    // The first Delete is answered No and keeps the text. The second is answered Yes and empties
    // the list. Delete and Edit on the empty list then ask nothing, so the count stays at two
    // boxes.
    ui().expectBox("Are You Sure?  This will permanently delete this requirement.", "Delete Requirement",
                   forms::vbNo);
    window.cmdDelete.userClick();
    ui().answerBox(forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(shown(window), "|");
    EXPECT_EQ(ui().boxes().size(), 2U);
    window.cmdDelete.userClick();
    window.cmdEdit.userClick();
    EXPECT_TRUE(window.cmdAdd.Visible()) << "Edit and Delete on an empty list do nothing";
    window.cmdAdd.userClick();
    // An award with no texts proposes 1 for its first requirement.
    EXPECT_EQ(window.ReqID.Text(), "1");
    window.cmdCancel.userClick();
    EXPECT_TRUE(rows("SELECT * FROM Tryitreqs WHERE ID = 900").empty());
    // Deleting texts leaves the scout's dated badge row in place.
    EXPECT_EQ(datedBadge().size(), 1U);
}

// --- the bridge picker ---

TEST_F(Requirements, TheBridgePickerClosesItselfThenShowsTheChosenBridge) {
    // The advancement window opens in browse mode, and its bridge button starts the picker.
    shared().EditMode = false;
    forms::Forms::Show("frmAdvancement");
    auto& advancement = forms::Forms::Get<quill::frmAdvancement>();
    std::vector<std::string> seen;
    // Clicking Select with nothing chosen leaves the picker open. Double-clicking a bridge chooses
    // it.
    ui().onModal<quill::frmBridgeSelect>("frmBridgeSelect", [&seen](quill::frmBridgeSelect& picker) {
        picker.cmdSelect.userClick();  // nothing chosen: it stays open
        seen.push_back(picker.Visible() ? "picker open" : "picker closed");
        picker.lstBridges.userDblClick("Bridge to Adult");
    });
    ui().onModal<frmReqs>("frmReqs", [&seen](frmReqs& window) {
        // The requirements handler records the caption, the bridge number in BID, and whether the
        // picker is still loaded. "picker gone" shows the picker unloads before the requirements
        // window opens.
        seen.push_back(window.Caption() + "|" + window.BID.Text() + "|" +
                       (forms::Forms::Find<quill::frmBridgeSelect>() ? "picker loaded" : "picker gone"));
    });
    advancement.cmdReqBridge.userClick();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"picker open", "Requirements for Bridge to Adult|5|picker gone"}));
    // The chosen bridge's number, 5 for Bridge to Adult, is left in ReqAwardID.
    EXPECT_EQ(shared().ReqAwardID, 5);

    ui().onModal<quill::frmBridgeSelect>(
        "frmBridgeSelect", [](quill::frmBridgeSelect& picker) { picker.cmdCancel.userClick(); });
    advancement.cmdReqBridge.userClick();
    // Cancelling the picker opens no requirements window, so nothing more is recorded.
    EXPECT_EQ(seen.size(), 2U);
}

}  // namespace
