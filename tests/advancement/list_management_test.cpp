// List management driven as a troop leader would: choosing lists, adding and removing entries, the address
// defaults, the requirement texts, the permission-slip window and the open ledger's categories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advancement/frmLists.h"
#include "advancement/frmReqs.h"
#include "platform/forms/msgbox.h"
#include "window_kit/ledger_categories.h"
#include "window_kit/shared_state.h"
#include "tests/advancement/advancement_fixture.h"

namespace {

using advancementtest::AdvancementTest;
using quill::frmLists;
using quill::shared;
using testsupport::addRow;
using testsupport::entries;
using testsupport::execute;
using testsupport::rows;

class ListManagement : public AdvancementTest {
  protected:
    // SpareField gives the spare list its title, so "Race" appears among the titles. The
    // constructor also registers frmPermInfoSection through standInFor.
    ListManagement() {
        shared().SpareField = "Race";
        standInFor("frmPermInfoSection");
    }
    static frmLists& open(int listNumber) {
        // The list number has to be set before Show, because the window opens on the opener's
        // list. List 1 opens on Adult Award Types and list 6 opens on Finance Categories.
        shared().AccountListMode = static_cast<quill::AccountListMode>(listNumber);
        forms::Forms::Show("frmLists");
        return forms::Forms::Get<frmLists>();
    }
    static void choose(frmLists& window, const std::string& title) { window.cmbList.userPick(title); }
    static void add(frmLists& window, const std::string& name) {
        // Typing the name and then clicking Add follows the order a user would take. The tests
        // check that Text1 is cleared after each add.
        window.Text1.userType(name);
        window.cmdAdd.userClick();
    }
    static std::vector<std::string> names(const std::string& table) {
        return rows("SELECT Name FROM [" + table + "]");
    }
};

TEST_F(ListManagement, OpensOnTheOpenersListAndOffersEveryTitleSorted) {
    frmLists& window = open(1);
    EXPECT_EQ(window.cmbList.Text(), "Adult Award Types");
    // The entries shown must equal the table's Name column in the order the table returns them.
    EXPECT_EQ(entries(window.lstList), names("AdultAwards"));
    // There are 15 titles in sorted order, and "Race" among them comes from SpareField.
    EXPECT_EQ(entries(window.cmbList),
              (std::vector<std::string>{
                  "Adult Award Types", "Adult Positions", "Adult Training Types", "Badges",
                  "City, State, Zip, Area Code", "Finance Categories", "Group/Project Names",
                  "Medical (Shot Names)", "Other Awards (Scouts)", "Patches", "Patrol Names",
                  "Permission Slip Information Section", "Race", "Troop Positions", "Try-Its"}));
    EXPECT_FALSE(window.cmdEditReqs.Visible());
    window.userClose();

    frmLists& categories = open(6);
    EXPECT_EQ(categories.cmbList.Text(), "Finance Categories");
    EXPECT_EQ(entries(categories.lstList), names("Finance-Categories"));
    choose(categories, "Race");
    // Choosing the spare list "Race" sets list number 12.
    EXPECT_EQ(frmLists::ListNumber(), 12);
    choose(categories, "Badges");
    // Only the award catalogues show Edit Reqs: it is hidden for Adult Award Types and shown for
    // Badges.
    EXPECT_TRUE(categories.cmdEditReqs.Visible());
    EXPECT_EQ(categories.lstList.List(0), "Aerospace");
}

TEST_F(ListManagement, ASpareFieldCaptionLikeAFixedTitleOrEmptyStillChoosesSensibly) {
    struct Case {
        std::string spareField;
        int listOfBoth;
    };
    // When the spare caption repeats a fixed title, the combo holds that title twice. Each entry
    // with the title must lead to the list number in listOfBoth: 4 for Badges and 12 for Troop
    // Positions.
    for (const Case& c : {Case{"Badges", 4}, Case{"Troop Positions", 12}}) {
        shared().SpareField = c.spareField;
        frmLists& window = open(1);
        for (int i = 0; i < window.cmbList.ListCount(); ++i) {
            if (window.cmbList.List(i) == c.spareField) {
                window.cmbList.userPick(i);
                EXPECT_EQ(frmLists::ListNumber(), c.listOfBoth) << c.spareField << " entry " << i;
            }
        }
        window.userClose();
    }
    // With an empty spare caption the window still opens on the opener's list 6.
    shared().SpareField = "";
    frmLists& window = open(6);
    EXPECT_EQ(frmLists::ListNumber(), 6) << "the opener's list, not the untitled one";
    EXPECT_EQ(window.cmbList.Text(), "Finance Categories");
}

TEST_F(ListManagement, EveryListAddsRefusesInAnyLetterCaseAndRemovesItsEntry) {
    struct Case {
        std::string title;
        std::string table;
        bool catalogue;
    };
    const Case cases[] = {
        {"Adult Award Types", "AdultAwards", false},
        {"Adult Positions", "AdultPositions", false},
        {"Adult Training Types", "AdultTraining", false},
        {"Badges", "Badges", true},
        {"Finance Categories", "Finance-Categories", false},
        {"Group/Project Names", "Groups", false},
        {"Medical (Shot Names)", "ShotNames", false},
        {"Other Awards (Scouts)", "OtherAwards", true},
        {"Patches", "Patches", true},
        {"Patrol Names", "Patrols", false},
        {"Race", "Races", false},
        {"Troop Positions", "TroopPositions", false},
        {"Try-Its", "Try-Its", true},
    };
    // A single window goes through all 13 lists, so each pick must reset the entry box and reload
    // the list.
    frmLists& window = open(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        choose(window, c.title);
        const std::size_t before = names(c.table).size();
        // The name holds an apostrophe and double quotes, so the add has to store them as data.
        add(window, "Girls' \"Own\" Entry");
        EXPECT_EQ(window.Text1.Text(), "");
        ASSERT_EQ(names(c.table).size(), before + 1);
        EXPECT_NE(entries(window.lstList).size(), 0U);
        if (c.catalogue) {
            // In the catalogue lists, the row written with the quoted name is found by its exact
            // Name, with the apostrophe doubled in the literal.
            EXPECT_EQ(rows("SELECT ID FROM [" + c.table + "] WHERE Name = 'Girls'' \"Own\" Entry'").size(),
                      1U);
        }

        // Expected boxes are queued ahead of the click, in the order they must appear. The
        // upper-case name is refused as a duplicate, and a later Add with an empty box asks for a
        // value.
        ui().expectBox("Entry Already Exists", "Entry Exists", forms::vbOK);
        add(window, "GIRLS' \"OWN\" ENTRY");
        ui().expectBox("You must enter a value.", "Error Box", forms::vbOK);
        window.cmdAdd.userClick();
        EXPECT_EQ(names(c.table).size(), before + 1);
        EXPECT_EQ(window.Text1.Text(), "");

        window.lstList.userClick("Girls' \"Own\" Entry");
        // The removal asks first, and the Yes answer removes the entry, bringing the table and the
        // list back to their earlier counts.
        ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
        window.cmdRemove.userClick();
        EXPECT_EQ(names(c.table).size(), before);
        EXPECT_EQ(window.lstList.ListCount(), static_cast<int>(before));
    }
}

// The two rows differ only in letter case. Remove with nothing selected asks nothing, which the
// final count of 2 boxes confirms. Index 1 is removed only after Yes, leaving "Camp", so the
// removal takes the chosen row rather than the first match by name.
TEST_F(ListManagement, RemoveTakesTheSelectedRowNotTheFirstOfItsNameAndNoKeepsIt) {
    execute("DELETE FROM Groups");
    addRow("Groups", {{"Name", "Camp"}});
    addRow("Groups", {{"Name", "CAMP"}});
    frmLists& window = open(1);
    choose(window, "Group/Project Names");
    window.cmdRemove.userClick();  // nothing selected: nothing asked
    window.lstList.userClick(1);
    ui().answerBox(forms::vbNo);
    window.cmdRemove.userClick();
    EXPECT_EQ(names("Groups").size(), 2U);
    window.lstList.userClick(1);
    ui().answerBox(forms::vbYes);
    window.cmdRemove.userClick();
    EXPECT_EQ(names("Groups"), (std::vector<std::string>{"Camp"}));
    EXPECT_EQ(ui().boxes().size(), 2U);
}

// Badge 950 is removed but its texts stay, and a scout holds a dated row for 951. The new badge
// therefore gets 952, past every ID in use in the catalogue, in the texts and in the dated rows.
TEST_F(ListManagement, ANewCatalogueEntryNeverTakesTheIdOfARemovedAwardsTextsOrDates) {
    addCatalogueEntry("Badges", 950, "Old Badge");
    addTexts("Badgereqs", 950, 2);
    frmLists& window = open(1);
    choose(window, "Badges");
    window.lstList.userClick("Old Badge");
    ui().answerBox(forms::vbYes);
    window.cmdRemove.userClick();
    EXPECT_EQ(rows("SELECT ReqNum FROM Badgereqs WHERE ID = 950").size(), 2U) << "its texts stay";
    addDated(scout, quill::AwardKind::Badge, 951, 1, "2025-01-01");
    add(window, "New Badge");
    EXPECT_EQ(rows("SELECT ID FROM Badges WHERE Name = 'New Badge'"), (std::vector<std::string>{"952"}));

    // An empty catalogue numbers its first entry 1.
    execute("DELETE FROM OtherAwards");
    choose(window, "Other Awards (Scouts)");
    add(window, "First Award");
    EXPECT_EQ(rows("SELECT ID FROM OtherAwards"), (std::vector<std::string>{"1"}));
    choose(window, "Patrol Names");
    add(window, "Bluebirds");
    // Patrol Names is added by name alone, with no ID check.
    EXPECT_EQ(names("Patrols"), (std::vector<std::string>{"Bluebirds"}));
}

// Choosing the address list makes its single row at once. Only Save writes the typed values, so
// City and State are stored. The zip code typed after the save, and the area code typed before
// closing, are lost: the result is "Springfield|IL||".
TEST_F(ListManagement, TheAddressDefaultsAreOneRowEditedInPlaceAndStoredBySaveOnly) {
    execute("DELETE FROM CityStateZipAreaCode");
    frmLists& window = open(1);
    choose(window, "City, State, Zip, Area Code");
    EXPECT_EQ(rows("SELECT City FROM CityStateZipAreaCode").size(), 1U) << "made at once";
    // The address list swaps the entry list, Add and the text box for the address fields and Save.
    // Choosing Patrol Names swaps them back.
    EXPECT_TRUE(window.City.Visible() && window.cmdSave.Visible() && window.lblAreaCode.Visible());
    EXPECT_FALSE(window.lstList.Visible() || window.cmdAdd.Visible() || window.Text1.Visible());
    window.City.userType("Springfield");
    window.State.userType("IL");
    window.cmdSave.userClick();
    window.ZipCode.userType("62701");
    choose(window, "Patrol Names");
    EXPECT_TRUE(window.lstList.Visible() && window.cmdAdd.Visible() && !window.City.Visible());
    choose(window, "City, State, Zip, Area Code");
    window.AreaCode.userType("217");
    window.userClose();
    EXPECT_EQ(rows("SELECT City, State, ZipCode, AreaCode FROM CityStateZipAreaCode"),
              (std::vector<std::string>{"Springfield|IL||"}));
}

TEST_F(ListManagement, ThePermissionSlipListOpensItsWindowAndLeavesTheListShown) {
    std::vector<std::string> opened;
    // The handler counts each time the permission-slip window is opened as a modal.
    ui().onModal("frmPermInfoSection", [&opened](forms::Form&) { opened.emplace_back("opened"); });
    frmLists& window = open(1);
    choose(window, "Try-Its");
    // Choosing the permission-slip list opens its window once and sets list 14. The list shown
    // stays Try-Its, so Edit Reqs remains visible and the next add goes to Try-Its.
    choose(window, "Permission Slip Information Section");
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_EQ(frmLists::ListNumber(), 14);
    EXPECT_TRUE(window.cmdEditReqs.Visible());
    add(window, "New Try-It");
    // The new Try-It row has a non-empty ID.
    EXPECT_EQ(rows("SELECT ID FROM [Try-Its] WHERE Name = 'New Try-It'").front().empty(), false);
}

TEST_F(ListManagement, EditReqsOpensTheRequirementTextsOfTheSelectedAward) {
    std::vector<std::string> seen;
    // The handler records the caption, the ReqCatalogueMode value while the window is open, and
    // whether Add is showing, which appears only in catalogue mode.
    ui().onModal<quill::frmReqs>("frmReqs", [&seen](quill::frmReqs& reqs) {
        seen.push_back(reqs.Caption() + "|" + std::to_string(static_cast<int>(shared().ReqCatalogueMode)) +
                       "|" + (reqs.cmdAdd.Visible() ? "catalogue" : "scout"));
    });
    frmLists& window = open(1);
    choose(window, "Patches");
    window.cmdEditReqs.userClick();
    // With no entry selected, Edit Reqs opens nothing.
    EXPECT_TRUE(seen.empty()) << "no entry selected";
    window.lstList.userClick("Aerospace");
    window.cmdEditReqs.userClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"Patch Requirements for Aerospace|5005|catalogue"}));
    // Once the texts window is closed the mode is back to None, and ReqBadgeType is left at 4, the
    // patch value.
    EXPECT_EQ(shared().ReqCatalogueMode, quill::ReqCatalogueMode::None);
    EXPECT_EQ(shared().ReqBadgeType, 4);
}

TEST_F(ListManagement, CloseLetsAnOpenLedgerReadItsCategoriesAgainTheCloseBoxDoesNot) {
    standInFor("frmFinEntry");
    int refreshed = 0;
    // Loading frmFinEntry stands for an open ledger.
    forms::Forms::Get("frmFinEntry");
    quill::SetLedgerCategoryRefresh([&refreshed] { ++refreshed; });
    // The Close button runs the refresh, but the window's close box does not. Once the ledger is
    // unloaded, Close has nothing to refresh.
    open(6).cmdClose.userClick();
    EXPECT_EQ(refreshed, 1);
    open(6).userClose();
    EXPECT_EQ(refreshed, 1);
    forms::Forms::Find("frmFinEntry")->Unload();
    open(6).cmdClose.userClick();
    EXPECT_EQ(refreshed, 1) << "no ledger open";
}

TEST_F(ListManagement, AListOfThousandsOfEntriesAddsAndRemovesInPlace) {
    {
        // The 3000 names are written through a separate handle. The handle is closed and the
        // pending writes committed before the window opens, so that the window reads them.
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("DELETE FROM ShotNames");
        for (int i = 0; i < 3000; ++i) {
            database.Execute("INSERT INTO ShotNames (Name) VALUES (?)",
                             {"Shot " + std::to_string(10000 + i)});
        }
        database.Close();
        db::commitPendingWrites();
    }
    frmLists& window = open(1);
    choose(window, "Medical (Shot Names)");
    // A list of 3000 entries fills fully. Adding "Shot 20000" gives 3001 entries, and removing
    // "Shot 10000" moves "Shot 10001" to the top. "Shot 20000" ends at index 2999, which shows the
    // list keeps its sorted order as it changes in place.
    EXPECT_EQ(window.lstList.ListCount(), 3000);
    add(window, "Shot 20000");
    EXPECT_EQ(window.lstList.ListCount(), 3001);
    window.lstList.userClick("Shot 10000");
    ui().answerBox(forms::vbYes);
    window.cmdRemove.userClick();
    EXPECT_EQ(window.lstList.ListCount(), 3000);
    EXPECT_EQ(window.lstList.List(0), "Shot 10001");
    EXPECT_EQ(window.lstList.List(2999), "Shot 20000");
}

}  // namespace
