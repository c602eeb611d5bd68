/*
 * Implements the main window. Most menu items first store a mode in shared state (such as the
 * account list, query, report, global update or editor start mode) and then show another window by
 * class name. The order matters: one window class serves several items, and the mode tells it
 * which one was chosen. ApplyBackgroundPicture and ApplyReportGeometry run when this window loads,
 * and the configuration window calls them again after its Save. Compacting and mark erasing
 * receive two hidden labels and the background image. Closing or exiting this window ends the
 * program.
 */
#include "shell/frmMainMenu.h"

#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/picture.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "shell/report_geometry.h"
#include "shell/upkeep_compact.h"
#include "shell/upkeep_erase_marks.h"
#include "window_kit/help_contents.h"
#include "window_kit/report_run.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmMainMenu);

namespace {

// The person windows put the normal pointer back at the end of their load; one that was open already does
// not load again, so the pointer goes back here once it is in front.
void showPersonWindow(const std::string& className) {
    // When the window class is not registered, the item does nothing, and the pointer is not
    // changed.
    if (!forms::Forms::IsRegistered(className)) {
        return;
    }
    forms::Screen::SetMousePointer(forms::vbHourglass);
    forms::Forms::Show(className, forms::vbModeless);
    forms::Screen::SetMousePointer(forms::vbDefault);
}

}  // namespace

frmMainMenu::frmMainMenu() : Form("frmMainMenu") {
    SetCaption("Main Menu");
    designClientSize(9600, 5280);
    // The image covers the whole inside of the window and stretches the background picture to fill
    // it.
    Image1.at(0, 0, 9615, 5295).stretch();
    // Label1 and the later Label2 start hidden; they are handed, together with Image1, to
    // compacting and mark erasing.
    Label1.at(240, 1800, 9135, 615)
        .caption("Now Compacting.....  Please Wait.")
        .centred()
        .font("MS Sans Serif", 24, true)
        .hidden();
    Label2.at(120, 2760, 9372, 612).caption("Label2").centred().font("MS Sans Serif", 13.5, true).hidden();
    // Each handler is a lambda that captures this; the menus are members of this window, so no
    // handler outlives it.
    wireMenus();
}

void frmMainMenu::wireMenus() {
    Exit.Click = [this] { Exit_Click(); };
    SAdd.Click = [this] { SAdd_Click(); };
    SGlobal.Click = [this] { SGlobal_Click(); };
    SQuery.Click = [this] { SQuery_Click(); };
    SReports.Click = [this] { SReports_Click(); };
    AAdd.Click = [this] { AAdd_Click(); };
    AGlobal.Click = [this] { AGlobal_Click(); };
    AQuery.Click = [this] { AQuery_Click(); };
    AReports.Click = [this] { AReports_Click(); };
    tryitwr.Click = [this] { tryitwr_Click(); };
    tryitwor.Click = [this] { tryitwor_Click(); };
    badgewr.Click = [this] { badgewr_Click(); };
    badgewor.Click = [this] { badgewor_Click(); };
    patchwr.Click = [this] { patchwr_Click(); };
    patchwor.Click = [this] { patchwor_Click(); };
    notepadrpt.Click = [this] { notepadrpt_Click(); };
    FinSelect.Click = [this] { FinSelect_Click(); };
    FinMaint.Click = [this] { FinMaint_Click(); };
    Category.Click = [this] { Category_Click(); };
    Calendar.Click = [this] { Calendar_Click(); };
    SelTroop.Click = [this] { SelTroop_Click(); };
    TroopMaintenance.Click = [this] { TroopMaintenance_Click(); };
    Compact.Click = [this] { Compact_Click(); };
    Import.Click = [this] { Import_Click(); };
    Export.Click = [this] { Export_Click(); };
    BackupRestore.Click = [this] { BackupRestore_Click(); };
    List.Click = [this] { List_Click(); };
    EraseUnawarded.Click = [this] { EraseUnawarded_Click(); };
    MoreConfiguration.Click = [this] { MoreConfiguration_Click(); };
    Fundraiser.Click = [this] { Fundraiser_Click(); };
    Inventory.Click = [this] { Inventory_Click(); };
    Library.Click = [this] { Library_Click(); };
    notepad.Click = [this] { notepad_Click(); };
    TroopInfo.Click = [this] { TroopInfo_Click(); };
    Contents.Click = [this] { Contents_Click(); };
    About.Click = [this] { About_Click(); };
}

// --- life cycle ---

void frmMainMenu::Form_Load() {
    sizeWindowOnLoad(*this);
    // In this file, the troop name is put into the caption only at load.
    SetCaption("Main Menu - Current Troop: " + shared().CurrentTroop);
    // The stored report geometry is applied at load, so the first report opens at the saved size
    // and place.
    ApplyReportGeometry();
    ApplyBackgroundPicture(shared().MainMenuPicture);
}

void frmMainMenu::Form_Unload(int& /*Cancel*/) {
    // The window size is stored before End, because End ends the whole program.
    storeWindowSizeOnUnload(*this);
    forms::End();
}

void frmMainMenu::Exit_Click() {
    // Exit calls End directly, without unloading this window first.
    forms::End();
}

// --- services ---

void frmMainMenu::ApplyBackgroundPicture(const std::string& file) {
    // An empty setting removes any picture that is shown.
    if (file.empty()) {
        Image1.SetPicture(forms::LoadPicture(""));
        return;
    }
    // When the file is missing, the current picture stays and no message is shown; the name is
    // resolved against the current folder.
    if (!runtime::fileExists(runtime::resolveInCurrentFolder(file))) {
        return;
    }
    try {
        Image1.SetPicture(forms::LoadPicture(file));
    } catch (const runtime::RuntimeError&) {
        // A file that is no picture leaves the window as it is; the window must open all the same.
    }
}

void frmMainMenu::ApplyReportGeometry() {
    const SharedState& state = shared();
    // Each of the four values is applied only when previewPixels converts it, so one bad value
    // does not block the others. For example, a height of "abc" with a width of "7000" changes
    // only the width.
    if (const auto height = previewPixels(state.ReportHeight)) {
        Report.SetWindowHeight(*height);
    }
    if (const auto width = previewPixels(state.ReportWidth)) {
        Report.SetWindowWidth(*width);
    }
    if (const auto top = previewPixels(state.ReportTop)) {
        Report.SetWindowTop(*top);
    }
    if (const auto left = previewPixels(state.ReportLeft)) {
        Report.SetWindowLeft(*left);
    }
}

// --- Scout Records and Adult Records ---

void frmMainMenu::SAdd_Click() {
    showPersonWindow("frmScoutInfo");
}

void frmMainMenu::SGlobal_Click() {
    // The mode is stored before the window is shown; AGlobal_Click opens the same window with
    // Adults.
    shared().GlobalUpdateKind = GlobalUpdateKind::Scouts;
    showWhenRegistered("frmGlobalUpdate", forms::vbModeless);
}

void frmMainMenu::SQuery_Click() {
    // The two Query items both clear QueryForReport and differ only in QueryMode.
    shared().QueryForReport = false;
    shared().QueryMode = QueryMode::Scouts;
    showWhenRegistered("frmQuery", forms::vbModeless);
}

void frmMainMenu::SReports_Click() {
    shared().ReportMode = ReportMode::Scouts;
    // Shown modal, so the menu waits until the reports window closes.
    showWhenRegistered("frmReports", forms::vbModal);
}

void frmMainMenu::AAdd_Click() {
    showPersonWindow("frmAdultInfo");
}

void frmMainMenu::AGlobal_Click() {
    shared().GlobalUpdateKind = GlobalUpdateKind::Adults;
    showWhenRegistered("frmGlobalUpdate", forms::vbModeless);
}

void frmMainMenu::AQuery_Click() {
    shared().QueryForReport = false;
    shared().QueryMode = QueryMode::Adults;
    showWhenRegistered("frmQuery", forms::vbModeless);
}

void frmMainMenu::AReports_Click() {
    shared().ReportMode = ReportMode::Adults;
    showWhenRegistered("frmReports", forms::vbModal);
}

// --- Reports: the award catalogues and the notepad ---

void frmMainMenu::tryitwr_Click() {
    // The seven catalogue items differ only in the report template they pass.
    RunCatalogueReport("tryitreq.rpt");
}

void frmMainMenu::tryitwor_Click() {
    RunCatalogueReport("tryitwor.rpt");
}

void frmMainMenu::badgewr_Click() {
    RunCatalogueReport("badgereq.rpt");
}

void frmMainMenu::badgewor_Click() {
    RunCatalogueReport("badgewor.rpt");
}

void frmMainMenu::patchwr_Click() {
    RunCatalogueReport("patchreq.rpt");
}

void frmMainMenu::patchwor_Click() {
    RunCatalogueReport("patchwor.rpt");
}

void frmMainMenu::notepadrpt_Click() {
    RunCatalogueReport("notepad.rpt");
}

void frmMainMenu::RunCatalogueReport(const std::string& templateFile) {
    // The print is attempted first, and any failure it records is reported once afterwards by
    // reportFailure.
    ReportRun run;
    run.print({.file = templateFile, .formula = ""});
    run.reportFailure();
}

// --- Finance ---

void frmMainMenu::FinSelect_Click() {
    // frmSelectAccount and frmMaintenance serve both finance accounts and troops; AccountListMode
    // tells them which list to use.
    shared().AccountListMode = AccountListMode::FinanceAccounts;
    showWhenRegistered("frmSelectAccount", forms::vbModeless);
}

void frmMainMenu::FinMaint_Click() {
    shared().AccountListMode = AccountListMode::FinanceAccounts;
    showWhenRegistered("frmMaintenance", forms::vbModal);
}

void frmMainMenu::Category_Click() {
    // frmLists opens on finance categories here, while List_Click opens it on its first list.
    shared().AccountListMode = AccountListMode::ListsFinanceCategories;
    showWhenRegistered("frmLists", forms::vbModal);
}

// --- Calendar ---

void frmMainMenu::Calendar_Click() {
    showWhenRegistered("frmCalMonth", forms::vbModeless);
}

// --- Utilities ---

void frmMainMenu::SelTroop_Click() {
    shared().AccountListMode = AccountListMode::Troops;
    showWhenRegistered("frmSelectAccount", forms::vbModeless);
}

void frmMainMenu::TroopMaintenance_Click() {
    shared().AccountListMode = AccountListMode::Troops;
    showWhenRegistered("frmMaintenance", forms::vbModal);
}

void frmMainMenu::Compact_Click() {
    // Compacting receives the hidden labels and the background image, which are the controls it
    // may use while it runs.
    RunCompactDatabase({Label1, Label2, Image1});
}

void frmMainMenu::Import_Click() {
    showWhenRegistered("frmImport", forms::vbModeless);
}

void frmMainMenu::Export_Click() {
    showWhenRegistered("frmExport", forms::vbModeless);
}

void frmMainMenu::BackupRestore_Click() {
    showWhenRegistered("frmBackupRestore", forms::vbModeless);
}

void frmMainMenu::List_Click() {
    shared().AccountListMode = AccountListMode::ListsFirstList;
    showWhenRegistered("frmLists", forms::vbModal);
}

void frmMainMenu::EraseUnawarded_Click() {
    RunEraseUnawardedBadgeMarks({Label1, Label2, Image1});
}

void frmMainMenu::MoreConfiguration_Click() {
    showWhenRegistered("frmConfiguration", forms::vbModal);
}

// --- Other Modules ---

void frmMainMenu::Fundraiser_Click() {
    showWhenRegistered("frmFundraiser", forms::vbModeless);
}

void frmMainMenu::Inventory_Click() {
    showWhenRegistered("frmInventory", forms::vbModeless);
}

void frmMainMenu::Library_Click() {
    showWhenRegistered("frmLibrary", forms::vbModeless);
}

void frmMainMenu::notepad_Click() {
    // Form_Load reads this mode, so notes.txt is opened only when the notepad loads; a notepad
    // that is already open keeps its current document.
    shared().EditorStartMode = EditorStartMode::NotesFile;
    showWhenRegistered("frmEditor", forms::vbModeless);
}

void frmMainMenu::TroopInfo_Click() {
    showWhenRegistered("frmTroopInfo", forms::vbModeless);
}

// --- Help ---

void frmMainMenu::Contents_Click() {
    ShowHelpContents();
}

void frmMainMenu::About_Click() {
    // The About box is modal, so the menu waits until it is closed.
    showWhenRegistered("frmAboutBox", forms::vbModal);
}

}  // namespace quill
