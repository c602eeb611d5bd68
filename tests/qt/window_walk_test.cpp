// The walk over the program's ways between windows, with every window library linked: each main-window
// command and each Go entry of the person windows opens the window it names, modal or modeless as it should.
// That every name a window is opened by is a registered window is windows_by_name_test's part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "tests/shell/main_menu_fixture.h"
#include "tests/support/table_rows.h"

namespace {

enum class Shows { Modal, Modeless };

struct Opening {
    std::string how;
    std::string window;
    Shows shows;
};

class WindowWalk : public shelltest::MainMenuTest {
  protected:
    // Runs the step and checks the window it opened, then closes every window but the ones kept.
    void expectOpens(const Opening& opening, const std::function<void()>& step) {
        SCOPED_TRACE(opening.how + " -> " + opening.window);
        bool shownModal = false;
        ui().onModal(opening.window, [&shownModal](forms::Form&) { shownModal = true; });
        const std::size_t modalsBefore = ui().modalShows().size();
        step();
        const forms::Form* window = forms::Forms::Find(opening.window);
        if (opening.shows == Shows::Modal) {
            EXPECT_TRUE(shownModal);
        } else {
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->Visible());
            EXPECT_FALSE(window->IsModal());
            EXPECT_EQ(ui().modalShows().size(), modalsBefore);
        }
    }
};

using M = quill::frmMainMenu;

TEST_F(WindowWalk, EveryMainWindowCommandOpensItsWindowInItsMode) {
    const struct {
        const char* item;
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
    auto& main = showMainWindow();
    for (const auto& command : commands) {
        expectOpens({command.item, command.window, command.shows},
                    [&] { (main.*command.menuItem).userClick(); });
        for (forms::Form* window : forms::Forms::Loaded()) {
            if (window != &main) {
                window->Unload();
            }
        }
    }
}

TEST_F(WindowWalk, EveryGoEntryOfThePersonWindowsOpensItsWindowModal) {
    testsupport::addRow("Scout - Personal", {{"Troop", "512"}, {"FirstName", "Jane"}, {"LastName", "Smith"}});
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
        EXPECT_EQ(person.go.ListCount(), static_cast<int>(person.entries.size()))
            << "an entry the walk misses";
        for (const auto& [entry, window] : person.entries) {
            expectOpens({entry, window, Shows::Modal}, [&] {
                person.go.userPick(entry);
                person.button.userClick();
            });
        }
    }
}

}  // namespace
