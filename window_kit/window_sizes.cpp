/*
 * Holds the one fixed table of window sizings and looks rows up by class name. Each row pairs a
 * window class with its caption, its window key and a SizeRule. Only FixedAt640 rows carry the two
 * twip sizes; the rest leave them at zero. The sizing code calls windowSizing with a form's class
 * name on load and on unload, so every window that takes those steps needs a row here. The table
 * is constexpr data in an unnamed namespace, reachable only through the two functions, and its
 * string views point at literals that live for the whole run.
 */
#include "window_kit/window_sizes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quill {
namespace {

using enum SizeRule;

// Each row holds the class name, caption, key and rule, then the height and width in twips for
// FixedAt640. An empty key means the window is never restored from or stored to the size file and
// always follows its rule. For example, frmMainMenu on a screen exactly 640 pixels wide opens at
// 5700 by 9030 twips whatever its designed size, while frmQuery keeps its designed size up to 800
// pixels wide.
constexpr WindowSizing kWindows[] = {
    {"frmMainMenu", "Main Menu", "MainMenu", FixedAt640, 5700, 9030},
    {"frmCalMonth", "Month", "CalendarMonth", FixedAt640, 6500, 7590},
    {"frmImport", "Import Records", "Import", FixedAt640, 6225, 6585},
    {"frmScoutInfo", "Scout Information", "ScoutInfo", FixedAt640, 6645, 8670},
    {"frmScoutService", "Service and Events", "Service", FixedAt640, 6615, 9060},
    {"frmAdultInfo", "Adult Information", "AdultInfo", FixedAt640, 6645, 8595},
    {"frmLibrary", "Library", "Library", FixedAt640, 6405, 5505},
    {"frmTroopInfo", "Troop Information", "TroopInformation", FixedAt640, 6405, 5505},
    {"frmGlobalUpdate", "Global Update", "GlobalUpdate", FixedAt640, 6960, 6795},
    {"frmCalYear", "Calendar", "CalendarYear", FixedAt640, 6945, 8775},
    {"frmReports", "Scout Reports", "Reports", FixedAt640, 6225, 6585},
    {"frmExport", "Export Records", "Export", FixedAt640, 6225, 6585},
    {"frmInventory", "Inventory", "Inventory", FixedAt640, 6405, 5505},
    {"frmQuery", "Query", "Query", ScaledAbove800},
    {"frmQueryResults", "Query Results", "QueryResults", ScaledAbove800},
    {"frmAdvancement", "Advancement", "Advancement", ScaledAbove800},
    {"frmReqs", "Requirements", "Requirements", ScaledAbove800},
    {"frmLists", "List Management", "Lists", ScaledAbove800},
    {"frmPositions", "Positions", "Positions", ScaledAbove800},
    {"frmMedical", "Medical Information", "Medical", ScaledAbove800},
    {"frmGroups", "Groups", "Groups", ScaledAbove800},
    {"frmNonDuesMoney", "Non-Dues Money", "NonDues", ScaledAbove800},
    {"frmAttendance", "Attendance", "Attendance", ScaledAbove800},
    {"frmDues", "Dues", "Dues", ScaledAbove800},
    {"frmTroopHistory", "Troop History", "TroopHistory", ScaledAbove800},
    {"frmTraining", "Training", "Training", ScaledAbove800},
    {"frmEvents", "Events", "Events", ScaledAbove800},
    {"frmAwards", "Awards", "Awards", ScaledAbove800},
    {"frmFinEntry", "Finance", "FinanceEntry", ScaledAbove800},
    {"frmFundraiser", "Fundraiser", "Fundraiser", ScaledAbove800},
    {"frmFundItem", "Item Maintenance", "FundItem", ScaledAbove800},
    {"frmFundGiveStock", "Give to Stock", "FundGiveStock", ScaledAbove800},
    {"frmFundGiveScout", "Give to Scout", "FundGiveScout", ScaledAbove800},
    {"frmFundRecScout", "Receive From Scout", "FundRecScout", ScaledAbove800},
    {"frmPermission", "Permission Slips", "Permission", ScaledAbove800},
    {"frmMaintenance", "Finance Account Maintenance", "Maintenance", ScaledAbove800},
    {"frmSelectPages", "Scout Information Report", "SelectPageScout", ScaledAbove800},
    {"frmTitleScreen", "Welcome.....", "", ScaledAbove800},
    {"frmSelectAccount", "Select Account", "", ScaledAbove800},
    {"frmFind", "Find", "", ScaledAbove800},
    {"frmBridgeSelect", "Select Bridge", "", ScaledAbove800},
    {"frmConfiguration", "Miscellaneous Configuration", "", ScaledAbove800},
    {"frmAboutBox", "About Box", "", ScaledAbove800},
    {"frmSelectPagesA", "Adult Information Report", "", ScaledAbove800},
    {"frmPermInfoSection", "Permission Slip Information Section", "", ScaledAbove800},
    {"frmPermSlipChoice", "Permission Slip Information", "PermChoice", NeverScaled},
    {"frmGUAdvancement", "Select Advancement", "GUAdvancement", NeverScaled},
    {"frmCalEntry", "Calendar Entry", "CalendarEntry", AlwaysScaled},
    {"frmCalView", "Calendar View", "CalendarView", AlwaysScaled},
    {"frmEditor", "Text Editor: Untitled", "", AlwaysScaled},
    {"frmBackupRestore", "Backup/Restore", "", AlwaysScaled},
    {"frmSelectDate", "Select Dates to Print", "", AlwaysScaled},
    {"frmCalAlarm", "Calendar Alarm", "", AlwaysScaled},
    {"frmSelectParent", "Select Parent", "", AlwaysScaled},
    {"frmTroopNumber", "Enter Troop Number", "", AlwaysScaled},
};

}  // namespace

// The span covers the whole static table, so it stays valid for the life of the process.
std::span<const WindowSizing> windowSizings() {
    return kWindows;
}

const WindowSizing& windowSizing(std::string_view window) {
    // The search is linear with an exact, case-sensitive comparison; if a class name appeared
    // twice, the first row would win.
    const auto found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                    [window](const WindowSizing& sizing) { return sizing.window == window; });
    // An unknown class is a programming error, so this throws rather than guessing a rule, and the
    // message names the class.
    if (found == std::end(kWindows)) {
        throw std::logic_error("no size rule for window " + std::string(window));
    }
    // The reference points into the static table and never dangles.
    return *found;
}

}  // namespace quill
