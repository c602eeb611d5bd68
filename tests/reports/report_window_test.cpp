// The report window: its five modes, the record list and its filters, the three ways of selecting, the
// selection formula, the report run's error handling, closing and help.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "query/frmQuery.h"
#include "reports/frmReports.h"
#include "shell/frmMainMenu.h"
#include "tests/reports/reports_fixture.h"

namespace reportstest {
namespace {

using quill::frmReports;
using quill::ReportMode;
using quill::shared;

// Only the exact text "No" in InactivePrint hides inactive people: the lowercase "no" case still
// lists Brown. Ticking All Troops brings in Cole from troop 12. Entries read "Last, First M (ID)",
// where M is the first letter of the middle name ("Mary" gives "M"), and are sorted by last name.
TEST_F(ReportWindowTest, PersonListFollowsTheTroopAndInactiveRules) {
    struct Case {
        std::string inactivePrint;
        bool allTroops;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"No", false, {"Adams, Jo (1)", "O'Brien, Ann Marie M (2)"}},
        {"No", true, {"Adams, Jo (1)", "Cole, Kim (4)", "O'Brien, Ann Marie M (2)"}},
        {"Yes", false, {"Adams, Jo (1)", "Brown, Amy L (3)", "O'Brien, Ann Marie M (2)"}},
        {"no", true, {"Adams, Jo (1)", "Brown, Amy L (3)", "Cole, Kim (4)", "O'Brien, Ann Marie M (2)"}},
    };
    // Both the troop name and O'Brien contain apostrophes, and people from that troop must still
    // be listed.
    shared().CurrentTroop = "St. Mary's";
    addPerson({.last = "Adams", .first = "Jo", .troop = "St. Mary's"});
    addPerson({.last = "O'Brien", .first = "Ann Marie", .middle = "Mary", .troop = "St. Mary's"});
    addPerson({.last = "Brown", .first = "Amy", .middle = "Lou", .troop = "St. Mary's", .inactive = true});
    addPerson({.last = "Cole", .first = "Kim", .troop = "12"});
    for (const Case& c : cases) {
        shared().InactivePrint = c.inactivePrint;
        frmReports& window = openWindow(ReportMode::Scouts);
        if (c.allTroops) {
            // The first entry is selected before All Troops is ticked, so the test can see that
            // refilling the list clears the selection.
            window.lstNames.userClick(0);
            window.chkAll.userClick();
            EXPECT_EQ(window.lstNames.SelCount(), 0) << "the refill drops the selection";
        }
        EXPECT_EQ(entries(window), c.expected) << c.inactivePrint << " " << c.allTroops;
        // The window is closed after each case, so the next case opens a new window with the new
        // InactivePrint.
        window.cmdClose.userClick();
    }
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

// Adult mode lists only adults of the current troop (123), so Jones of troop 9 is left out. Record
// modes list every row by Name whatever its Marked value. The sort is by text, so "Troop 12" comes
// before "Troop 9".
TEST_F(ReportWindowTest, AdultModeListsAdultsAndRecordModesListEveryRowByName) {
    addPerson({.last = "Smith", .first = "Pat", .middle = "Q"}, "Adult - Personal");
    addPerson({.last = "Jones", .first = "Lee", .troop = "9"}, "Adult - Personal");
    execute("INSERT INTO [Troop Information] (Name, Marked) VALUES ('Troop 9', -1)");
    execute("INSERT INTO [Troop Information] (Name, Marked) VALUES ('Troop 12', 0)");
    execute("INSERT INTO Inventory (Name) VALUES ('Tent')");
    execute("INSERT INTO Inventory (Name) VALUES ('Lantern')");
    execute("INSERT INTO Library (Name) VALUES ('Knots')");
    const std::vector<std::pair<ReportMode, std::vector<std::string>>> cases = {
        {ReportMode::Adults, {"Smith, Pat Q (1)"}},
        {ReportMode::TroopInformation, {"Troop 12 (2)", "Troop 9 (1)"}},
        {ReportMode::Inventory, {"Lantern (2)", "Tent (1)"}},
        {ReportMode::Library, {"Knots (1)"}},
    };
    for (const auto& [mode, expected] : cases) {
        frmReports& window = openWindow(mode);
        EXPECT_EQ(entries(window), expected) << static_cast<int>(mode);
        window.cmdClose.userClick();
    }
}

// For each mode, the window and heading captions, the visible Reports menu items in order, the
// birthday item's caption and whether All Troops and Query are shown. Exit must also close the
// window, so Find finds nothing after it.
TEST_F(ReportWindowTest, EachModeShowsItsCaptionsMenusAndButtons) {
    struct Case {
        ReportMode mode;
        std::string caption;
        std::string heading;
        std::vector<std::string> menu;  // the visible items of the Reports menu, in order
        bool allTroops;
        bool query;
    };
    const std::vector<Case> cases = {
        {ReportMode::Scouts,
         "Scout Reports",
         "Scout Records",
         {"&Birthday List", "Email Addresses", "&Labels (Address)", "&Permission Slips",
          "P&hone/Address List", "Pr&ogress Reports", "&Roster", "&Scout Information", "&Unawarded Awards",
          "&Vehicle Information"},
         true,
         true},
        {ReportMode::Adults,
         "Adult Reports",
         "Adult Records",
         {"&Adult Information", "&Birthday List", "Email Addresses", "&Labels (Address)",
          "P&hone/Address List", "&Vehicle Information"},
         true,
         true},
        {ReportMode::TroopInformation,
         "Troop Information Reports",
         "Troop Records",
         {"&Full Information", "&Checklist"},
         false,
         true},
        {ReportMode::Inventory,
         "Inventory Reports",
         "Inventory Records",
         {"Full Inventory Printout", "Inventory Checklist", "Inventory Items Lent Out",
          "Inventory Items Overdue", "&History"},
         false,
         false},
        {ReportMode::Library,
         "Library Reports",
         "Library Records",
         {"Full Library Printout", "Library Checklist", "Library Items Lent Out", "Library Items Overdue",
          "&History"},
         false,
         false},
    };
    for (const Case& c : cases) {
        frmReports& window = openWindow(c.mode);
        EXPECT_EQ(window.Caption(), c.caption);
        EXPECT_EQ(window.Label1.Caption(), c.caption);
        EXPECT_EQ(window.Label2.Caption(), c.heading);
        std::vector<std::string> shown;
        for (const forms::MenuItem* item : window.Reports.Items()) {
            if (item->Visible()) {
                shown.push_back(item->Caption());
            }
        }
        EXPECT_EQ(shown, c.menu) << c.caption;
        EXPECT_EQ(window.BirthdayByScout.Caption(), c.mode == ReportMode::Adults ? "By Adult" : "By Scout");
        EXPECT_EQ(window.chkAll.Visible(), c.allTroops) << c.caption;
        EXPECT_EQ(window.chkAll.Value(), 0);
        EXPECT_EQ(window.cmdQuery.Visible(), c.query) << c.caption;
        EXPECT_FALSE(window.Label6.Visible());
        window.Exit.userClick();
        EXPECT_EQ(forms::Forms::Find<frmReports>(), nullptr);
    }
}

// The formula follows list order, not click order. Brown is clicked first, but Adams (ID 2) is
// listed above Brown (ID 1), which gives "=2 OR =1". With a vehicle selection set, each ID is
// ANDed with the vehicle filter inside its own brackets.
TEST_F(ReportWindowTest, SelectionFormulaNamesTheSelectedIdsInListOrderForEachMode) {
    addPerson({.last = "Brown", .first = "Amy", .middle = "L"});
    addPerson({.last = "Adams", .first = "Jo"});
    addPerson({.last = "Cole", .first = "Kim"});
    execute("INSERT INTO Inventory (Name) VALUES ('Tent')");
    execute("INSERT INTO Inventory (Name) VALUES ('Axe')");
    frmReports& scouts = openWindow(ReportMode::Scouts);
    scouts.lstNames.userClick("Brown, Amy L (1)");
    scouts.lstNames.userClick("Adams, Jo (2)");
    scouts.BuildSelectionFormula();
    EXPECT_TRUE(scouts.SelectionOK);
    EXPECT_EQ(scouts.SelectionFormula, "{scout - personal.id}=2 OR {scout - personal.id}=1");
    scouts.VehicleSelection = quill::kVehicleFormula;
    scouts.BuildSelectionFormula();
    EXPECT_EQ(
        scouts.SelectionFormula,
        "({scout - personal.id}=2 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) "
        "OR ({scout - personal.id}=1 AND (({scout - personal.vtype1}<>'') OR "
        "({scout - personal.vtype2}<>'')))");
    scouts.cmdClose.userClick();

    frmReports& inventory = openWindow(ReportMode::Inventory);
    inventory.cmdSelectAll.userClick();
    inventory.BuildSelectionFormula();
    EXPECT_EQ(inventory.SelectionFormula, "{Inventory.id}=2 OR {Inventory.id}=1");
    inventory.cmdDeselectAll.userClick();
    // The answer is queued before the box appears. Building with nothing selected shows the box
    // once, leaves SelectionOK false and the formula empty, and stores the Cancel answer in
    // MsgAnswer.
    ui().expectBox("You have not selected any records", "Error Box", forms::vbCancel);
    inventory.BuildSelectionFormula();
    EXPECT_FALSE(inventory.SelectionOK);
    EXPECT_EQ(inventory.SelectionFormula, "");
    EXPECT_EQ(shared().MsgAnswer, forms::vbCancel);
}

// The 3000 surnames run from Name10000 to Name12999, all the same width, so text order matches
// insert order. The list therefore runs from ID 1 to ID 3000: the formula starts "=1 OR =2" and
// ends "=3000". The timing covers opening the window, selecting all and building the formula.
TEST_F(ReportWindowTest, ThousandsOfPeopleListAndSelectQuickly) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    for (int i = 0; i < 3000; ++i) {
        database.Execute("INSERT INTO [Scout - Personal] (LastName, FirstName, Troop) VALUES (?, ?, '123')",
                         {"Name" + std::to_string(10000 + i), "Scout"});
    }
    database.Close();
    // The rows are written and committed through a separate connection before the window opens and
    // reads the table.
    db::commitPendingWrites();
    const auto start = std::chrono::steady_clock::now();
    frmReports& window = openWindow(ReportMode::Scouts);
    window.cmdSelectAll.userClick();
    window.BuildSelectionFormula();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(window.lstNames.ListCount(), 3000);
    EXPECT_TRUE(window.SelectionFormula.starts_with("{scout - personal.id}=1 OR {scout - personal.id}=2 OR"));
    EXPECT_TRUE(window.SelectionFormula.ends_with(" OR {scout - personal.id}=3000"));
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

// The statement adds to the hand selection and does not replace it: Adams (index 0) stays selected
// and Cole (ID 3, index 2) is added. Dunn (ID 4) is in troop 12, so he is not in the list and is
// skipped, which leaves two selected.
TEST_F(ReportWindowTest, SelectByStatementAddsToTheHandSelection) {
    addPerson({.last = "Adams", .first = "Jo"});
    addPerson({.last = "Brown", .first = "Amy"});
    addPerson({.last = "Cole", .first = "Kim"});
    addPerson({.last = "Dunn", .first = "Sue", .troop = "12"});
    frmReports& window = openWindow(ReportMode::Scouts);
    window.lstNames.userClick("Adams, Jo (1)");
    window.SelectByStatement("SELECT ID, LastName AS Name FROM [Scout - Personal] WHERE ID IN (3, 4)");
    EXPECT_TRUE(window.lstNames.Selected(0));
    EXPECT_FALSE(window.lstNames.Selected(1));
    EXPECT_TRUE(window.lstNames.Selected(2));
    EXPECT_EQ(window.lstNames.SelCount(), 2) << "Dunn of another troop is not listed";
}

TEST_F(ReportWindowTest, SelectByQueryAddsTheQueriedPeopleOnlyWhenAQueryRan) {
    addPerson({.last = "Adams", .first = "Jo", .patrol = "Bluebirds"});
    addPerson({.last = "Brown", .first = "Amy"});
    addPerson({.last = "Cole", .first = "Kim", .patrol = "Bluebirds"});
    frmReports& window = openWindow(ReportMode::Scouts);
    window.chkAll.userClick();
    window.lstNames.userClick("Brown, Amy (2)");
    // The builder opens modally inside the Query click, so its handler must be registered before
    // the click; the handler fills in "Patrol = Bluebirds" and then either runs the query or
    // closes without running it.
    const auto query = [&](bool run) {
        ui().onModal<quill::frmQuery>("frmQuery", [&](quill::frmQuery& builder) {
            EXPECT_EQ(builder.chkAll.Value(), forms::vbChecked) << "the builder takes the All Troops box";
            builder.cmbQueryOn.userPick("Patrol");
            builder.cmbQuantifier.userPick("=");
            builder.cmbValue.userTypeOver("Bluebirds");
            builder.cmdAdd.userClick();
            (run ? builder.cmdRunQuery : builder.cmdClose).userClick();
        });
        window.cmdQuery.userClick();
    };
    // Closing the builder without running it leaves only Brown selected. Running the query adds
    // Adams and Cole, giving three.
    query(false);
    EXPECT_EQ(window.lstNames.SelCount(), 1);
    query(true);
    EXPECT_EQ(window.lstNames.SelCount(), 3);
    EXPECT_EQ(shared().QueryMode, quill::QueryMode::Scouts);
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

// With nothing selected, each scout report shows the error box exactly once and previews nothing.
// The pre-existing rptAwards row is left untouched, and the main menu's report control gets no
// file name.
TEST_F(ReportWindowTest, EveryReportWithNothingSelectedSaysSoOnceAndRunsNothing) {
    addPerson({.last = "Adams", .first = "Jo"});
    execute("INSERT INTO rptAwards (ID, FullName) VALUES (9, 'Earlier, Run')");
    frmReports& window = openWindow(ReportMode::Scouts);
    std::vector<forms::MenuItem*> items = {
        &window.BirthdayByScout,   &window.BirthdayByDate, &window.EmailAddresses,   &window.Avery5160,
        &window.Avery5161,         &window.PhoneAlpha,     &window.PhoneAlphaComp,   &window.PhoneByPatrol,
        &window.PhoneByPatrolComp, &window.PhoneByTroop,   &window.PhoneByTroopComp, &window.VehicleInfo,
        &window.RosterAlpha,       &window.RosterByPatrol, &window.RosterByTroop};
    for (forms::MenuItem* item : items) {
        std::vector<bool> waitShown;
        // This records whether the wait label was showing at the moment each error box appeared.
        ui().answerBoxWith([&](const forms::MessageBoxRequest&) {
            waitShown.push_back(window.Label6.Visible());
            return forms::vbOK;
        });
        item->userClick();
        // Only the Roster sub-items show the wait label before they find the empty selection;
        // every other item shows the box with the label hidden.
        const bool roster = item->ParentItem() == &window.Roster;
        EXPECT_EQ(waitShown, std::vector<bool>{roster}) << item->Name();
        EXPECT_FALSE(window.Label6.Visible()) << item->Name();
    }
    EXPECT_EQ(boxesShown(),
              std::vector<std::string>(items.size(), "You have not selected any records | Error Box"));
    EXPECT_TRUE(ui().previews().empty());
    EXPECT_EQ(rows("SELECT FullName FROM rptAwards"), std::vector<std::string>{"Earlier, Run"});
    EXPECT_EQ(forms::Forms::Get<quill::frmMainMenu>().Report.ReportFileName(), "");
}

TEST_F(ReportWindowTest, ARefusedRunReportsItsNumberAndHidesTheWaitLabel) {
    addPerson({.last = "Adams", .first = "Jo"});
    // Without phone1.rpt, the PhoneAlpha run is refused with error 29001.
    std::filesystem::remove(sandbox.file("phone1.rpt"));
    frmReports& window = openWindow(ReportMode::Scouts);
    window.cmdSelectAll.userClick();
    bool waitShownAtRun = false;
    // This captures whether the wait label was visible during the run, before the error box
    // appears.
    ui().atNextDoEvents([&] { waitShownAtRun = window.Label6.Visible(); });
    ui().expectBox("Report Error - 29001", "Report Error", forms::vbOK);
    window.PhoneAlpha.userClick();
    EXPECT_TRUE(waitShownAtRun);
    EXPECT_FALSE(window.Label6.Visible());
    EXPECT_EQ(window.lstNames.SelCount(), 1) << "the selection stays";
    EXPECT_EQ(shared().MsgAnswer, forms::vbOK);
}

// The shared connection is closed and the database file is moved away, so reading the adult list
// fails with error 3024. The window must still open with its caption and an empty list.
TEST_F(ReportWindowTest, AListThatCannotBeReadIsReportedAndTheWindowOpensAllTheSame) {
    db::closeSharedConnection("QUILRY.MDB");
    std::filesystem::rename(sandbox.file("QUILRY.MDB"), sandbox.file("elsewhere.mdb"));
    ui().expectBox("Error Encountered - 3024", "Error", forms::vbOK);
    frmReports& window = openWindow(ReportMode::Adults);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Caption(), "Adult Reports");
    EXPECT_EQ(window.lstNames.ListCount(), 0);
}

// With SaveWindowSize on, closing the window writes REPORTSH and REPORTSW to scrsizes.ini. Help
// must show a single help request whose second value is 3.
TEST_F(ReportWindowTest, CloseStoresTheSizeAndHelpShowsTheContents) {
    shared().SaveWindowSize = true;
    frmReports& window = openWindow(ReportMode::TroopInformation);
    window.Help.userClick();
    ASSERT_EQ(ui().helpShown().size(), 1u);
    EXPECT_EQ(ui().helpShown()[0].second, 3);
    window.cmdClose.userClick();
    EXPECT_EQ(forms::Forms::Find<frmReports>(), nullptr);
    const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
    EXPECT_NE(sizes.find("REPORTSH="), std::string::npos);
    EXPECT_NE(sizes.find("REPORTSW="), std::string::npos);
}

}  // namespace
}  // namespace reportstest
