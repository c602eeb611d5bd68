// The walk over the program's ways between windows, with every window library linked: each main-window
// command, each Go entry of the person windows and each menu item or button of a window that opens another
// opens the window it names, modal or modeless as it should, with the title of the mode handed over.
// That every name a window is opened by is a registered window is windows_by_name_test's part.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "advancement/frmAdvancement.h"
#include "advancement/frmBridgeSelect.h"
#include "advancement/frmLists.h"
#include "calendar/frmCalMonth.h"
#include "calendar/frmCalYear.h"
#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "money/frmFinEntry.h"
#include "money/frmFundraiser.h"
#include "money/fund_transaction_window.h"
#include "property/frmInventory.h"
#include "property/frmLibrary.h"
#include "query/frmGlobalUpdate.h"
#include "query/frmQuery.h"
#include "reports/frmReports.h"
#include "shell/frmSelectAccount.h"
#include "shell/frmTroopInfo.h"
#include "tests/shell/main_menu_fixture.h"
#include "tests/support/table_rows.h"

namespace {

// Tells expectOpens which check to make. A modal window only counts if the backend's modal run
// reached the onModal handler. A modeless window must be found loaded and visible after the
// action, with no modal show counted while the action ran.
enum class Shows { Modal, Modeless };

// One step of a walk. how names the step in the failure trace, act performs the user's action,
// window is the class name expected to open, and shows is the mode it must open in. Openings are
// brace-initialized in field order, so an entry that needs whileOpen must write out an empty
// caption ("") first.
struct Opening {
    std::string how;
    std::function<void()> act;
    std::string window;
    Shows shows;
    std::string caption = {};              // when given, the title the opened window must have
    std::function<void()> whileOpen = {};  // runs while the opened window is shown (a walk of its own)
};

// Looks the window up in the registry each time it is called. The lambdas in the walks below call
// it when they run, not when the list is built.
template <class T>
T& window() {
    return forms::Forms::Get<T>();
}

// Builds on the main-menu fixture. Every test here starts with its setup plus one scout record,
// Jane Smith of troop 512, in "Scout - Personal".
class WindowWalk : public shelltest::MainMenuTest {
  protected:
    // Added before any test body runs, so the person windows and the queries over scouts have a
    // row to work with.
    WindowWalk() {
        testsupport::addRow("Scout - Personal",
                            {{"Troop", "512"}, {"FirstName", "Jane"}, {"LastName", "Smith"}});
    }

    // Each opening in turn; the windows an opening loads are unloaded before the next.
    void walk(const std::vector<Opening>& openings) {
        // Loaded() is read before each opening and again after it; any form loaded in between is
        // unloaded. The next opening then meets the same set of loaded windows, and the nested
        // walks in whileOpen clean up their own windows before the outer walk does.
        for (const Opening& opening : openings) {
            // This is copied by value, so later loads and unloads do not change what is compared
            // against.
            const std::vector<forms::Form*> before = forms::Forms::Loaded();
            expectOpens(opening);
            for (forms::Form* loaded : forms::Forms::Loaded()) {
                // A window that was already loaded before the opening stays, even if the opening
                // showed it again.
                if (std::find(before.begin(), before.end(), loaded) == before.end()) {
                    loaded->Unload();
                }
            }
        }
    }

    // Acts, then checks that the window opened modal (the backend ran it modally) or modeless (shown beside
    // the others, no modal show), with the title given; whileOpen runs while it is shown.
    void expectOpens(const Opening& opening) {
        // Nested walks stack these traces, so a failure deep in a walk names the whole path, for
        // example "Scout Records, Reports -> frmReports" above "Select by Query -> frmQuery".
        SCOPED_TRACE(opening.how + " -> " + opening.window);
        bool shownModal = false;
        // For a modal window, the handler runs while the backend holds the window up. The title
        // check and whileOpen therefore happen with it shown, before act() returns.
        ui().onModal(opening.window, [&](forms::Form& shown) {
            shownModal = true;
            whileShown(opening, shown);
        });
        // Only the modeless check uses this count. The action must not add any modal show.
        const std::size_t modalsBefore = ui().modalShows().size();
        opening.act();
        // Replaces the handler with one that does nothing once the action is over. The old lambda
        // refers to shownModal and opening, which are locals of this call.
        ui().onModal(opening.window, [](forms::Form&) {});
        // A modal opening is judged only by whether the handler ran. Its title and whileOpen were
        // already handled inside the handler.
        if (opening.shows == Shows::Modal) {
            EXPECT_TRUE(shownModal);
            return;
        }
        // A modeless window is looked up by name after the action returns; it must be loaded,
        // visible and not modal.
        forms::Form* shown = forms::Forms::Find(opening.window);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->Visible());
        EXPECT_FALSE(shown->IsModal());
        EXPECT_EQ(ui().modalShows().size(), modalsBefore);
        whileShown(opening, *shown);
    }

    // Shared by both modes. An empty caption skips the title check, and an empty whileOpen
    // std::function is skipped.
    static void whileShown(const Opening& opening, forms::Form& shown) {
        if (!opening.caption.empty()) {
            EXPECT_EQ(shown.Caption(), opening.caption);
        }
        if (opening.whileOpen) {
            opening.whileOpen();
        }
    }
};

using M = quill::frmMainMenu;

// Each item of the main window's menus is clicked in turn through a pointer to its member.
// frmGlobalUpdate, frmQuery, frmReports, frmSelectAccount, frmMaintenance and frmLists each appear
// twice. Because walk unloads between steps, each of those clicks opens its window afresh.
TEST_F(WindowWalk, EveryMainWindowCommandOpensItsWindowInItsMode) {
    const struct {
        const char* item;
        // A pointer to a MenuItem member of frmMainMenu. main.*menuItem picks that item on the
        // shown main window.
        forms::MenuItem M::*menuItem;
        const char* window;
        Shows shows;
    } commands[] = {
        {"SAdd", &M::SAdd, "frmScoutInfo", Shows::Modeless},
        {"SGlobal", &M::SGlobal, "frmGlobalUpdate", Shows::Modeless},
        {"SQuery", &M::SQuery, "frmQuery", Shows::Modeless},
        {"SReports", &M::SReports, "frmReports", Shows::Modal},
        {"AAdd", &M::AAdd, "frmAdultInfo", Shows::Modeless},
        {"AGlobal", &M::AGlobal, "frmGlobalUpdate", Shows::Modeless},
        {"AQuery", &M::AQuery, "frmQuery", Shows::Modeless},
        {"AReports", &M::AReports, "frmReports", Shows::Modal},
        {"FinSelect", &M::FinSelect, "frmSelectAccount", Shows::Modeless},
        {"FinMaint", &M::FinMaint, "frmMaintenance", Shows::Modal},
        {"Category", &M::Category, "frmLists", Shows::Modal},
        {"Calendar", &M::Calendar, "frmCalMonth", Shows::Modeless},
        {"SelTroop", &M::SelTroop, "frmSelectAccount", Shows::Modeless},
        {"TroopMaintenance", &M::TroopMaintenance, "frmMaintenance", Shows::Modal},
        {"Import", &M::Import, "frmImport", Shows::Modeless},
        {"Export", &M::Export, "frmExport", Shows::Modeless},
        {"BackupRestore", &M::BackupRestore, "frmBackupRestore", Shows::Modeless},
        {"List", &M::List, "frmLists", Shows::Modal},
        {"MoreConfiguration", &M::MoreConfiguration, "frmConfiguration", Shows::Modal},
        {"Fundraiser", &M::Fundraiser, "frmFundraiser", Shows::Modeless},
        {"Inventory", &M::Inventory, "frmInventory", Shows::Modeless},
        {"Library", &M::Library, "frmLibrary", Shows::Modeless},
        {"notepad", &M::notepad, "frmEditor", Shows::Modeless},
        {"TroopInfo", &M::TroopInfo, "frmTroopInfo", Shows::Modeless},
        {"About", &M::About, "frmAboutBox", Shows::Modal},
    };
    // The main window must be shown before any of its menu items are clicked.
    auto& main = showMainWindow();
    std::vector<Opening> openings;
    // The lambda keeps references to main and to the array element. Both live until walk(openings)
    // below has returned.
    for (const auto& command : commands) {
        openings.push_back({command.item, [&main, &command] { (main.*command.menuItem).userClick(); },
                            command.window, command.shows});
    }
    walk(openings);
}

// A second record, an adult, is added so that both person windows have someone to show. Both
// windows are shown before their Go boxes are read.
TEST_F(WindowWalk, EveryGoEntryOfThePersonWindowsOpensItsWindowModal) {
    testsupport::addRow("Adult - Personal", {{"Troop", "512"}, {"FirstName", "Mary"}, {"LastName", "Jones"}});
    auto& scouts = forms::Forms::Get<quill::frmScoutInfo>();
    scouts.Show();
    auto& adults = forms::Forms::Get<quill::frmAdultInfo>();
    adults.Show();
    const struct {
        forms::ComboBox& go;
        forms::CommandButton& button;
        std::vector<std::pair<const char*, const char*>> entries;
    } persons[] = {
        {scouts.cmbGo,
         scouts.cmdGo,
         {{"Advancement", "frmAdvancement"},
          {"Attendance", "frmAttendance"},
          {"Dues", "frmDues"},
          {"Groups", "frmGroups"},
          {"Non-Dues Money", "frmNonDuesMoney"},
          {"Medical", "frmMedical"},
          {"Positions", "frmPositions"},
          {"Service 'n Activities", "frmScoutService"}}},
        {adults.cmbGo,
         adults.cmdGo,
         {{"Awards", "frmAwards"},
          {"Groups", "frmGroups"},
          {"Events", "frmEvents"},
          {"Medical", "frmMedical"},
          {"Positions", "frmPositions"},
          {"Training", "frmTraining"},
          {"Troop History", "frmTroopHistory"}}},
    };
    for (const auto& person : persons) {
        // The count ties the list below to the combo box: an entry added to a Go box without a
        // line here fails this check.
        EXPECT_EQ(person.go.ListCount(), static_cast<int>(person.entries.size()))
            << "an entry the walk misses";
        // expectOpens is called directly, not through walk. A window an entry loads is not
        // unloaded before the next entry, and both person windows keep their windows open.
        // frmGroups, frmMedical and frmPositions are each reached from both windows.
        for (const auto& [entry, window] : person.entries) {
            expectOpens({entry,
                         [&person, entry] {
                             person.go.userPick(entry);
                             person.button.userClick();
                         },
                         window, Shows::Modal});
        }
    }
}

// --- the windows' own menus and buttons ---

TEST_F(WindowWalk, TheRecordWindowsQueryAndReportsItemsOpenTheBuilderAndTheReportWindowInTheirMode) {
    // The three record windows are shown outside any walk, so they stay loaded across every step,
    // and their menu items can be clicked.
    showMainWindow();
    forms::Forms::Show("frmTroopInfo");
    forms::Forms::Show("frmInventory");
    forms::Forms::Show("frmLibrary");
    // The same builder opens modeless from the troop window but modal from the report window. Both
    // ways carry the title "Query - Troop".
    walk({
        {"Troop information, Query", [] { window<quill::frmTroopInfo>().Query.userClick(); }, "frmQuery",
         Shows::Modeless, "Query - Troop"},
        {"Troop information, Reports", [] { window<quill::frmTroopInfo>().Reports.userClick(); },
         "frmReports", Shows::Modal, "Troop Information Reports",
         [this] {
             // This runs inside the modal report window's handler, so the builder opens while the
             // report window is still up. The inner walk unloads the builder before the outer step
             // ends.
             walk({{"Select by Query", [] { window<quill::frmReports>().cmdQuery.userClick(); }, "frmQuery",
                    Shows::Modal, "Query - Troop"}});
         }},
        {"Inventory, Reports", [] { window<quill::frmInventory>().Reports.userClick(); }, "frmReports",
         Shows::Modal, "Inventory Reports"},
        {"Library, Reports", [] { window<quill::frmLibrary>().Reports.userClick(); }, "frmReports",
         Shows::Modal, "Library Reports"},
    });
}

// One adult record is added beside the fixture's scout, so both the scout and the adult report
// windows have a person to report on.
TEST_F(WindowWalk, TheReportWindowOpensTheBuilderTheInformationBooksAndThePermissionSlipWindowsModal) {
    testsupport::addRow("Adult - Personal", {{"Troop", "512"}, {"FirstName", "Mary"}, {"LastName", "Jones"}});
    auto& main = showMainWindow();
    walk({
        {"Scout Records, Reports", [&main] { main.SReports.userClick(); }, "frmReports", Shows::Modal,
         "Scout Reports",
         [&] {
             // Every item in the report window is selected before its buttons are walked. The
             // buttons are pressed while the report window itself is modal.
             window<quill::frmReports>().cmdSelectAll.userClick();
             walk({
                 {"Select by Query", [&] { window<quill::frmReports>().cmdQuery.userClick(); }, "frmQuery",
                  Shows::Modal, "Query - Scout"},
                 {"Scout Information", [&] { window<quill::frmReports>().ScoutInfo.userClick(); },
                  "frmSelectPages", Shows::Modal},
                 {"Permission Slip Database",
                  [&] { window<quill::frmReports>().PermSlipDatabase.userClick(); }, "frmPermission",
                  Shows::Modal},
                 {"Print Permission Slips", [&] { window<quill::frmReports>().PermSlipRpt.userClick(); },
                  "frmPermSlipChoice", Shows::Modal},
             });
         }},
        {"Adult Records, Reports", [&main] { main.AReports.userClick(); }, "frmReports", Shows::Modal,
         "Adult Reports",
         [&] {
             // The adult report window reaches its own page picker, frmSelectPagesA, in place of
             // the scout one.
             window<quill::frmReports>().cmdSelectAll.userClick();
             walk({
                 {"Select by Query", [&] { window<quill::frmReports>().cmdQuery.userClick(); }, "frmQuery",
                  Shows::Modal, "Query - Adult"},
                 {"Adult Information", [&] { window<quill::frmReports>().AdultInfo.userClick(); },
                  "frmSelectPagesA", Shows::Modal},
             });
         }},
    });
}

// The accounts picker is opened outside the walk and stays loaded. The walk checks only that a
// double-click on the account opens the ledger beside the other windows, titled with the account's
// name.
TEST_F(WindowWalk, TheLedgerOpensFromThePickerBesideTheOtherWindowsAndItsMenusOpenTheirWindowsModal) {
    testsupport::addRow("Finance-Accounts", {{"Name", "Troop Checking"}});
    auto& main = showMainWindow();
    main.FinSelect.userClick();
    walk({{"Select Account, a double-click on the account",
           [] { window<quill::frmSelectAccount>().lstAccNames.userDblClick("Troop Checking"); },
           "frmFinEntry", Shows::Modeless, "Account: Troop Checking",
           [&] {
               // These menus are clicked on the ledger while it is shown modeless. Each window
               // they open must be modal, and both query entries carry the same "Query - Finance"
               // title.
               walk({
                   {"Find", [&] { window<quill::frmFinEntry>().Find.userClick(); }, "frmFind", Shows::Modal},
                   {"Categories", [&] { window<quill::frmFinEntry>().Categories.userClick(); }, "frmLists",
                    Shows::Modal},
                   {"Select Transactions", [&] { window<quill::frmFinEntry>().Select.userClick(); },
                    "frmQuery", Shows::Modal, "Query - Finance"},
                   {"Category Totals, Select Records",
                    [&] { window<quill::frmFinEntry>().CatSelRecords.userClick(); }, "frmQuery", Shows::Modal,
                    "Query - Finance"},
               });
           }}});
}

// The first walk checks only that Open Fundraiser shows the picker modeless with its title, and it
// unloads the picker afterwards.
TEST_F(WindowWalk, TheFundraiserWindowOpensThePickerBesideItAndTheWindowsOfTheOpenFundraiserModal) {
    testsupport::addRow("Fundraiser-Accounts", {{"Name", "Cookie Sale"}});
    showMainWindow();
    forms::Forms::Show("frmFundraiser");
    auto& fundraiser = window<quill::frmFundraiser>();
    walk({{"Open Fundraiser", [&] { fundraiser.OpenFund.userClick(); }, "frmSelectAccount", Shows::Modeless,
           "Fundraiser Account Selection"}});
    // The picker is opened again outside a walk so that a double-click on "Cookie Sale" can open
    // that fundraiser before its menu items are walked.
    fundraiser.OpenFund.userClick();
    window<quill::frmSelectAccount>().lstAccNames.userDblClick("Cookie Sale");
    // Turns a pointer to a MenuItem member of frmFundraiser into an action. The window is held by
    // reference and the pointer by value.
    const auto item = [&fundraiser](forms::MenuItem quill::frmFundraiser::*menuItem) {
        return [&fundraiser, menuItem] { (fundraiser.*menuItem).userClick(); };
    };
    using F = quill::frmFundraiser;
    // A transaction window's Find opens the find dialog over its rows.
    const auto itsFind = [this](const char* transactions) {
        return [this, transactions] {
            walk({{"Find",
                   [transactions] {
                       dynamic_cast<quill::FundTransactionWindow&>(forms::Forms::Get(transactions))
                           .Find.userClick();
                   },
                   "frmFind", Shows::Modal}});
        };
    };
    // The three transaction windows pass "" for their titles so that they can give itsFind as
    // whileOpen. Every query entry must carry the title of the table it selects from.
    walk({
        {"Give Items to Scout", item(&F::GiveScout), "frmFundGiveScout", Shows::Modal, "",
         itsFind("frmFundGiveScout")},
        {"Give Items to Stock", item(&F::GiveStock), "frmFundGiveStock", Shows::Modal, "",
         itsFind("frmFundGiveStock")},
        {"Receive Items from Scout", item(&F::ReceiveScout), "frmFundRecScout", Shows::Modal, "",
         itsFind("frmFundRecScout")},
        {"Item Maintenance", item(&F::ItemMaint), "frmFundItem", Shows::Modal},
        {"Account Maintenance", item(&F::AccountMaint), "frmMaintenance", Shows::Modal,
         "Fundraiser Account Maintenance"},
        {"Select Transactions, Give (to Scout)", item(&F::GiveScoutSelect), "frmQuery", Shows::Modal,
         "Query - Fundraiser - Give (to Scout)"},
        {"Select Transactions, Give (to Stock)", item(&F::GiveStockSelect), "frmQuery", Shows::Modal,
         "Query - Fundraiser - Give (to Stock)"},
        {"Select Transactions, Receive", item(&F::ReceiveSelect), "frmQuery", Shows::Modal,
         "Query - Fundraiser - Receive (from Scout)"},
        {"Item Totals, Select Records", item(&F::ItemTotalsSelect), "frmQuery", Shows::Modal,
         "Query - Fundraiser"},
        {"Name Totals, Select Records", item(&F::NameTotalsSelect), "frmQuery", Shows::Modal,
         "Query - Fundraiser"},
        {"Current Stock Quantities, Select Records", item(&F::StockQuantitiesSelect), "frmQuery",
         Shows::Modal, "Query - Fundraiser"},
    });
}

TEST_F(WindowWalk, TheCalendarWindowsOpenTheEditorTheYearAndDayViewsTheAlarmAndTheDateRangeModal) {
    // The entry is dated today, so the year view's double-click below lands on a day that holds
    // it. The alarm flag is set on the same entry.
    const runtime::Date today = runtime::Date::today();
    testsupport::addRow("Calendar",
                        {{"caldate", runtime::Variant(today)}, {"entry", "Meeting"}, {"alarm", true}});
    showMainWindow();
    forms::Forms::Show("frmCalMonth");
    auto& month = window<quill::frmCalMonth>();
    walk({
        {"Add Entry", [&] { month.cmdAdd.userClick(); }, "frmCalEntry", Shows::Modal},
        {"Year View", [&] { month.cmdYearView.userClick(); }, "frmCalYear", Shows::Modal, "Calendar",
         [&] {
             // Runs while the modal year view is up. The day view opens from that modal window,
             // not from the month window.
             walk({{"a double-click on a day with an entry",
                    [today] { window<quill::frmCalYear>().CalYear.userDblClickDay(today); }, "frmCalView",
                    Shows::Modal}});
         }},
        {"Check Calendar for Alarms", [&] { month.CheckCal.userClick(); }, "frmCalAlarm", Shows::Modal},
        {"Entries (Selected Dates)", [&] { month.EntriesSelected.userClick(); }, "frmSelectDate",
         Shows::Modal},
    });
}

// A condition (Camp Name = Camp Lakeview) is built and added before Run Query is pressed. The
// builder and the Global Update window are opened by the main menu outside the walk, so both stay
// loaded throughout.
TEST_F(WindowWalk, TheQueryBuilderAndTheGlobalUpdateOpenTheResultsAndTheAwardPickerModal) {
    auto& main = showMainWindow();
    main.SQuery.userClick();
    auto& builder = window<quill::frmQuery>();
    builder.cmbQueryOn.userPick("Camp Name");
    builder.cmbQuantifier.userPick("=");
    builder.cmbValue.userTypeOver("Camp Lakeview");
    builder.cmdAdd.userClick();
    main.SGlobal.userClick();
    // Picking the type "Requirement" in the Global Update window is itself the action. No button
    // follows it.
    walk({
        {"Run Query", [&] { builder.cmdRunQuery.userClick(); }, "frmQueryResults", Shows::Modal},
        {"Global Update, the type Requirement",
         [] { window<quill::frmGlobalUpdate>().cmbType.userPick("Requirement"); }, "frmGUAdvancement",
         Shows::Modal},
    });
}

TEST_F(WindowWalk, TheAdvancementAndListWindowsOpenTheBridgePickerAndTheRequirementsModal) {
    // The scout window is shown first so that its ID box holds the scout's ID. The patch row is
    // keyed on that ID, which ties the Aerospace patch to the scout being shown.
    auto& scouts = window<quill::frmScoutInfo>();
    scouts.Show();
    testsupport::addRow("Scout - Patches", {{"ID", scouts.ID.Text()},
                                            {"Name", "Aerospace"},
                                            {"DateEarned", "2025-04-01"},
                                            {"Status", "Incomplete"},
                                            {"Comments", ""}});
    auto& main = showMainWindow();
    // Two chains of modal windows, each walked inside the one before. The first chain runs from
    // the advancement window through the bridge picker to the requirements. The second runs from
    // list management to the requirements.
    walk({
        {"Scout, Go Advancement",
         [&] {
             scouts.cmbGo.userPick("Advancement");
             scouts.cmdGo.userClick();
         },
         "frmAdvancement", Shows::Modal, "",
         [&] {
             walk({
                 {"Click to View Requirements",
                  [&] { window<quill::frmAdvancement>().cmdReqBridge.userClick(); }, "frmBridgeSelect",
                  Shows::Modal, "",
                  [this] {
                      walk({{"Select",
                             [] {
                                 window<quill::frmBridgeSelect>().lstBridges.userDblClick("Bridge to Junior");
                             },
                             "frmReqs", Shows::Modal}});
                  }},
                 {"Patches, See Requirements",
                  [&] {
                      // Tab index 3 is picked before the patch is clicked, so the Patches page's
                      // list and Req button are the ones in use.
                      window<quill::frmAdvancement>().SSTab1.userSelectTab(3);
                      window<quill::frmAdvancement>().Patches.listEarned.userClick("Aerospace");
                      // cmdReq is reached through a pointer, unlike the other buttons here.
                      window<quill::frmAdvancement>().Patches.cmdReq->userClick();
                  },
                  "frmReqs", Shows::Modal},
             });
         }},
        {"Utilities, List Management", [&main] { main.List.userClick(); }, "frmLists", Shows::Modal, "",
         [&] {
             walk({
                 {"the list Permission Slip Information Section",
                  [&] { window<quill::frmLists>().cmbList.userPick("Permission Slip Information Section"); },
                  "frmPermInfoSection", Shows::Modal},
                 {"Patches, Edit Reqs",
                  [&] {
                      // The list is switched to Patches first; the same Aerospace row added above
                      // is then clicked and its requirements opened.
                      window<quill::frmLists>().cmbList.userPick("Patches");
                      window<quill::frmLists>().lstList.userClick("Aerospace");
                      window<quill::frmLists>().cmdEditReqs.userClick();
                  },
                  "frmReqs", Shows::Modal},
             });
         }},
    });
}

TEST_F(WindowWalk, TheScoutWindowsParentCommandsAskWhichParentModal) {
    // The scout window is put into modify mode and turned to the parents page before the walk.
    // Both buttons are pressed there, and each must ask which parent in a modal window.
    auto& scouts = window<quill::frmScoutInfo>();
    scouts.Show();
    scouts.cmdModify.userClick();
    scouts.SSTab1.userSelectTab(2);  // the parents
    walk({
        {"Copy Address", [&] { scouts.cmdCopyAddress.userClick(); }, "frmSelectParent", Shows::Modal},
        {"Move to Adult", [&] { scouts.cmdMoveAdult.userClick(); }, "frmSelectParent", Shows::Modal},
    });
}

}  // namespace
