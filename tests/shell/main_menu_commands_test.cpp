// The main window's menus: the tree with its captions, what each command hands over and how it shows its
// window, the seven catalogue reports and Help.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/menu.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "window_kit/help_contents.h"
#include "tests/shell/main_menu_fixture.h"

namespace {

using shelltest::MainMenuTest;
using Strings = std::vector<std::string>;

// Appends one "Name Caption" line per item, depth first, adding two blanks of indent per level, so
// each item's subitems follow it directly, as in the expected list below.
void listMenu(const forms::MenuItem& item, const std::string& indent, Strings& lines) {
    lines.push_back(indent + item.Name() + " " + item.Caption());
    for (const forms::MenuItem* sub : item.Items()) {
        listMenu(*sub, indent + "  ", lines);
    }
}

// The "F1" in the Contents caption is only caption text: every item, Contents included, must
// report ShortcutKey::None.
void expectEveryItemUsableWithoutShortcut(const forms::MenuItem& item) {
    EXPECT_TRUE(item.Visible() && item.Enabled()) << item.Name();
    EXPECT_EQ(item.Shortcut(), forms::ShortcutKey::None) << item.Name();
    for (const forms::MenuItem* sub : item.Items()) {
        expectEveryItemUsableWithoutShortcut(*sub);
    }
}

TEST_F(MainMenuTest, MenuTreeAndCaptions) {
    const auto& main = showMainWindow();
    Strings lines;
    for (const forms::MenuItem* item : main.Menus()) {
        listMenu(*item, "", lines);
        expectEveryItemUsableWithoutShortcut(*item);
    }
    const Strings expected{
        "File &File",
        "  Exit &Exit",
        "Scout &Scout Records",
        "  SAdd &Add/Modify",
        "  SGlobal &Global Update",
        "  SQuery &Query",
        "  SReports &Reports",
        "Adult &Adult Records",
        "  AAdd &Add/Modify",
        "  AGlobal &Global Update",
        "  AQuery &Query",
        "  AReports &Reports",
        "Reports &Reports",
        "  Tryitlist Try-It List",
        "    tryitwr With Requirements",
        "    tryitwor Without Requirements",
        "  pblist Proficiency Badge List",
        "    badgewr With Requirements",
        "    badgewor Without Requirements",
        "  ipp Interest Project Patch",
        "    patchwr With Requirements",
        "    patchwor Without Requirements",
        "  notepadrpt Notepad",
        "Finance F&inance",
        "  FinSelect &Select Account",
        "  FinMaint &Account Maintenance",
        "  Category &Category Maintenance",
        "Calendar &Calendar",
        "Utilities &Utilities",
        "  SelTroop &Select Troop",
        "  TroopMaintenance &Troop Maintenance",
        "  Compact &Compact Database",
        "  Import &Import Records",
        "  Export &Export Records",
        "  BackupRestore &Backup/Restore",
        "  List &List Management",
        "  EraseUnawarded E&rase Unawarded Badge Marks",
        "  MoreConfiguration &Miscellaneous Configuration",
        "OtherModules &Other Modules",
        "  Fundraiser &Fundraiser",
        "  Inventory &Inventory",
        "  Library &Library",
        "  notepad &Notepad",
        "  TroopInfo &Troop Information",
        "  Sep1 -",
        "Help &Help",
        "  Contents &Contents                    F1",
        "  About &About Quillery",
    };
    // Comparing the whole vector checks order and count as well, so an added, dropped or moved
    // item fails here.
    EXPECT_EQ(lines, expected);
    // The check above only shows that Sep1's caption is "-"; this checks that the item really is a
    // separator.
    EXPECT_TRUE(main.Sep1.IsSeparator());
}

// --- commands that open windows ---

// The hand-over values a command sets; every other one must stay as it was.
struct Handover {
    // An empty field means the command must leave that value exactly as fillWithUntouched set it.
    std::optional<quill::GlobalUpdateKind> GlobalUpdateKind{};
    // A bool has no spare value, so true is its untouched value; only the two Query commands set
    // it to false.
    std::optional<bool> QueryForReport{};
    std::optional<quill::QueryMode> QueryMode{};
    std::optional<quill::ReportMode> ReportMode{};
    std::optional<quill::AccountListMode> AccountListMode{};
    std::optional<quill::EditorStartMode> EditorStartMode{};
};

// A modal window is caught by the ui().onModal callback while it is up; a modeless one is looked
// up in the form registry after the click.
enum class Shows { Modal, Modeless };

struct CommandCase {
    const char* item;
    // Member pointer to the item on frmMainMenu, so one test body can click any command.
    forms::MenuItem quill::frmMainMenu::*menuItem;
    // Registered form name, used both as the onModal key and for the look-up after the click.
    const char* window;
    Shows shows;
    Handover sets;
};

// Lets gtest print the item name when a case fails.
std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << c.item;
}

// Cast into each mode type, this value stands apart from anything a command sets, so any write by
// a command shows as a change.
constexpr int kUntouched = -99;

// A value no command sets, of each mode's type.
template <class Mode>
constexpr Mode untouched() {
    return static_cast<Mode>(kUntouched);
}

// Runs before the click, so expectHandedOver can tell a value the command set from one it left
// alone.
void fillWithUntouched(quill::SharedState& state) {
    state.GlobalUpdateKind = untouched<quill::GlobalUpdateKind>();
    state.QueryForReport = true;
    state.QueryMode = untouched<quill::QueryMode>();
    state.ReportMode = untouched<quill::ReportMode>();
    state.AccountListMode = untouched<quill::AccountListMode>();
    state.EditorStartMode = untouched<quill::EditorStartMode>();
}

// For each field the expected value is the case's own if given, otherwise the untouched one; for
// SGlobal that is GlobalUpdateKind Scouts, -99 for the four other modes and true for
// QueryForReport.
void expectHandedOver(const quill::SharedState& seen, const Handover& sets) {
    EXPECT_EQ(seen.GlobalUpdateKind, sets.GlobalUpdateKind.value_or(untouched<quill::GlobalUpdateKind>()));
    EXPECT_EQ(seen.QueryForReport, sets.QueryForReport.value_or(true));
    EXPECT_EQ(seen.QueryMode, sets.QueryMode.value_or(untouched<quill::QueryMode>()));
    EXPECT_EQ(seen.ReportMode, sets.ReportMode.value_or(untouched<quill::ReportMode>()));
    EXPECT_EQ(seen.AccountListMode, sets.AccountListMode.value_or(untouched<quill::AccountListMode>()));
    EXPECT_EQ(seen.EditorStartMode, sets.EditorStartMode.value_or(untouched<quill::EditorStartMode>()));
}

class MainMenuCommand : public MainMenuTest, public ::testing::WithParamInterface<CommandCase> {};

// A window that is not part of the program yet is not opened: its command does nothing for now.
TEST_P(MainMenuCommand, SetsItsHandOverValuesThenShowsItsWindow) {
    const CommandCase& c = GetParam();
    auto& main = showMainWindow();
    fillWithUntouched(quill::shared());
    // The snapshot is taken inside the callback, so the check sees the values as they stood while
    // the modal window was up.
    std::optional<quill::SharedState> seenByModalWindow;
    ui().onModal(c.window, [&](forms::Form&) { seenByModalWindow = quill::shared(); });

    (main.*c.menuItem).userClick();

    // Looked up before the branch, because both the unregistered and the modeless cases need it.
    const forms::Form* window = forms::Forms::Find(c.window);
    // For an unregistered window nothing may be created or shown modally, yet the hand-over values
    // are still checked.
    if (!forms::Forms::IsRegistered(c.window)) {
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(ui().modalShows().empty());
        expectHandedOver(quill::shared(), c.sets);
    } else if (c.shows == Shows::Modal) {
        // Exactly one modal show, and of this window.
        EXPECT_EQ(ui().modalShows(), Strings{c.window});
        ASSERT_TRUE(seenByModalWindow.has_value());
        expectHandedOver(*seenByModalWindow, c.sets);
    } else {
        // A modeless window stays loaded after the click, visible and not modal.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->Visible());
        EXPECT_FALSE(window->IsModal());
        EXPECT_TRUE(ui().modalShows().empty());
        expectHandedOver(quill::shared(), c.sets);
    }
    // Whatever the command, the mouse pointer is back to its default afterwards and the program is
    // still running.
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
    EXPECT_FALSE(ui().programEnded());
}

using M = quill::frmMainMenu;

// One case per menu command that opens a window; the last lambda names each case after its item,
// such as SAdd. SGlobal and AGlobal open the same window and differ only in GlobalUpdateKind.
INSTANTIATE_TEST_SUITE_P(
    EveryWindowCommand, MainMenuCommand,
    ::testing::Values(
        CommandCase{"SAdd", &M::SAdd, "frmScoutInfo", Shows::Modeless, {}},
        CommandCase{"SGlobal",
                    &M::SGlobal,
                    "frmGlobalUpdate",
                    Shows::Modeless,
                    {.GlobalUpdateKind = quill::GlobalUpdateKind::Scouts}},
        CommandCase{"SQuery",
                    &M::SQuery,
                    "frmQuery",
                    Shows::Modeless,
                    {.QueryForReport = false, .QueryMode = quill::QueryMode::Scouts}},
        CommandCase{
            "SReports", &M::SReports, "frmReports", Shows::Modal, {.ReportMode = quill::ReportMode::Scouts}},
        CommandCase{"AAdd", &M::AAdd, "frmAdultInfo", Shows::Modeless, {}},
        CommandCase{"AGlobal",
                    &M::AGlobal,
                    "frmGlobalUpdate",
                    Shows::Modeless,
                    {.GlobalUpdateKind = quill::GlobalUpdateKind::Adults}},
        CommandCase{"AQuery",
                    &M::AQuery,
                    "frmQuery",
                    Shows::Modeless,
                    {.QueryForReport = false, .QueryMode = quill::QueryMode::Adults}},
        CommandCase{
            "AReports", &M::AReports, "frmReports", Shows::Modal, {.ReportMode = quill::ReportMode::Adults}},
        CommandCase{"FinSelect",
                    &M::FinSelect,
                    "frmSelectAccount",
                    Shows::Modeless,
                    {.AccountListMode = quill::AccountListMode::FinanceAccounts}},
        CommandCase{"FinMaint",
                    &M::FinMaint,
                    "frmMaintenance",
                    Shows::Modal,
                    {.AccountListMode = quill::AccountListMode::FinanceAccounts}},
        CommandCase{"Category",
                    &M::Category,
                    "frmLists",
                    Shows::Modal,
                    {.AccountListMode = quill::AccountListMode::ListsFinanceCategories}},
        CommandCase{"Calendar", &M::Calendar, "frmCalMonth", Shows::Modeless, {}},
        CommandCase{"SelTroop",
                    &M::SelTroop,
                    "frmSelectAccount",
                    Shows::Modeless,
                    {.AccountListMode = quill::AccountListMode::Troops}},
        CommandCase{"TroopMaintenance",
                    &M::TroopMaintenance,
                    "frmMaintenance",
                    Shows::Modal,
                    {.AccountListMode = quill::AccountListMode::Troops}},
        CommandCase{"Import", &M::Import, "frmImport", Shows::Modeless, {}},
        CommandCase{"Export", &M::Export, "frmExport", Shows::Modeless, {}},
        CommandCase{"BackupRestore", &M::BackupRestore, "frmBackupRestore", Shows::Modeless, {}},
        CommandCase{"List",
                    &M::List,
                    "frmLists",
                    Shows::Modal,
                    {.AccountListMode = quill::AccountListMode::ListsFirstList}},
        CommandCase{"MoreConfiguration", &M::MoreConfiguration, "frmConfiguration", Shows::Modal, {}},
        CommandCase{"Fundraiser", &M::Fundraiser, "frmFundraiser", Shows::Modeless, {}},
        CommandCase{"Inventory", &M::Inventory, "frmInventory", Shows::Modeless, {}},
        CommandCase{"Library", &M::Library, "frmLibrary", Shows::Modeless, {}},
        CommandCase{"notepad",
                    &M::notepad,
                    "frmEditor",
                    Shows::Modeless,
                    {.EditorStartMode = quill::EditorStartMode::NotesFile}},
        CommandCase{"TroopInfo", &M::TroopInfo, "frmTroopInfo", Shows::Modeless, {}},
        CommandCase{"About", &M::About, "frmAboutBox", Shows::Modal, {}}),
    [](const auto& test) { return std::string(test.param.item); });

// The upkeep commands show their progress on the main window; each first asks, and a refusal ends it.
TEST_F(MainMenuTest, CompactAndEraseUnawardedRunTheirUpkeepProcedures) {
    // Both questions are refused: Cancel for Compact, No for Erase.
    auto& main = showMainWindow();
    ui().expectBox(
        "This will compact the database.  All records marked for deletion will be deleted.  Choose 'OK' to "
        "Compact or 'Cancel' to Cancel.",
        "Compact Confirmation", forms::vbCancel);
    ui().expectBox("Are You Sure?", "Erase Unawarded Badge Marks", forms::vbNo);

    main.Compact.userClick();
    main.EraseUnawarded.userClick();

    // Only the two queued boxes appear, so a refusal is followed by no further message.
    EXPECT_EQ(ui().boxes().size(), 2u);
    // The file QUILRY.CDB is absent afterwards, so the cancelled compact left no such file.
    EXPECT_FALSE(fileThere("QUILRY.CDB"));
}

// --- the catalogue reports ---

struct CatalogueCase {
    // Item name, used for the case name and in failure messages.
    const char* item;
    // Member pointer to the catalogue item to click.
    forms::MenuItem quill::frmMainMenu::*menuItem;
    // Template file name that the report run must be given.
    const char* templateFile;
};

std::ostream& operator<<(std::ostream& out, const CatalogueCase& c) {
    return out << c.item;
}

// Parameterised fixture; each of the seven cases runs both catalogue tests.
class CatalogueReport : public MainMenuTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueReport, RunsItsTemplateOnEveryRowWithNoOtherSetting) {
    const CatalogueCase& c = GetParam();
    auto& main = showMainWindow();
    // The check of run.formula below fails if the command does not clear this formula.
    main.Report.SetSelectionFormula("{scout - personal.id}=1");  // left over from an earlier run

    (main.*c.menuItem).userClick();

    // One click gives exactly one preview.
    ASSERT_EQ(ui().previews().size(), 1u);
    const report::RunSettings& run = ui().previews()[0].settings;
    EXPECT_EQ(run.fileName, c.templateFile);
    EXPECT_EQ(run.formula, "");
    EXPECT_TRUE(run.sortFields.empty());
    EXPECT_TRUE(run.parameterFields.empty());
    EXPECT_EQ(run.windowTitle, "");
    // With the fixture's default settings the preview is at left 50 and top 50, 700 wide and 500
    // high.
    EXPECT_EQ((std::vector<int>{run.left, run.top, run.width, run.height}),
              (std::vector<int>{50, 50, 700, 500}));
    EXPECT_TRUE(ui().boxes().empty());
}

TEST_P(CatalogueReport, AMissingTemplateIsReportedWithItsNumber) {
    const CatalogueCase& c = GetParam();
    // Removing the template before the window shows makes the report run fail.
    std::filesystem::remove(sandbox.file(c.templateFile));
    auto& main = showMainWindow();
    // The error number 29001 appears in the box text, and the user answers Cancel.
    ui().expectBox("Report Error - 29001", "Report Error", forms::vbCancel);

    (main.*c.menuItem).userClick();

    ASSERT_EQ(ui().boxes().size(), 1u);
    // The box offers OK and Cancel with no icon.
    EXPECT_EQ(ui().boxes()[0].buttons, forms::vbOKCancel);
    EXPECT_EQ(ui().boxes()[0].icon, 0);
    // The user's answer is kept in the shared state.
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbCancel);
    EXPECT_TRUE(ui().previews().empty());
    // A failed report opens no preview and leaves the main window visible.
    EXPECT_TRUE(main.Visible());
}

// Seven cases, one per catalogue item, each with the template file its run must use.
INSTANTIATE_TEST_SUITE_P(SevenTemplates, CatalogueReport,
                         ::testing::Values(CatalogueCase{"tryitwr", &M::tryitwr, "tryitreq.rpt"},
                                           CatalogueCase{"tryitwor", &M::tryitwor, "tryitwor.rpt"},
                                           CatalogueCase{"badgewr", &M::badgewr, "badgereq.rpt"},
                                           CatalogueCase{"badgewor", &M::badgewor, "badgewor.rpt"},
                                           CatalogueCase{"patchwr", &M::patchwr, "patchreq.rpt"},
                                           CatalogueCase{"patchwor", &M::patchwor, "patchwor.rpt"},
                                           CatalogueCase{"notepadrpt", &M::notepadrpt, "notepad.rpt"}),
                         [](const auto& test) { return std::string(test.param.item); });

// --- Help ---

TEST_F(MainMenuTest, HelpContentsShowsTheHelpFileAtItsContentsForEveryWindow) {
    auto& main = showMainWindow();

    main.Contents.userClick();
    // Both paths must show the same help, so the two entries below are equal.
    quill::ShowHelpContents();  // as the Help item of another window does

    using Shown = std::pair<std::filesystem::path, int>;
    // The shown help is the sandbox's quilry.hlp at the cdlHelpContents command.
    const Shown contents{sandbox.file("quilry.hlp"), forms::cdlHelpContents};
    EXPECT_EQ(ui().helpShown(), (std::vector<Shown>{contents, contents}));
    // The dialog keeps the bare file name, while the shown path is the full sandbox one.
    EXPECT_EQ(main.HelpDialog.HelpFile(), "quilry.hlp");
    EXPECT_EQ(main.HelpDialog.HelpCommand(), 3);
    EXPECT_EQ(main.HelpDialog.Action(), 6);
}

}  // namespace
