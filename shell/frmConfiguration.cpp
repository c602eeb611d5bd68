#include "shell/frmConfiguration.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "shell/frmMainMenu.h"
#include "shell/report_geometry.h"
#include "window_kit/error_encountered.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmConfiguration);

namespace {

int tickedWhen(bool condition) {
    return condition ? forms::vbChecked : forms::vbUnchecked;
}

// A report box's text becomes the setting only when it is a number the preview can take; otherwise the
// setting keeps its value.
void takeReportValue(const forms::TextBox& box, runtime::Variant& setting) {
    const runtime::Variant typed(box.Text());
    if (previewPixels(typed)) {
        setting = typed;
    }
}

}  // namespace

frmConfiguration::frmConfiguration() : Form("frmConfiguration") {
    SetCaption("Miscellaneous Configuration");
    designSize(5535, 5265);
    Label1.at(120, 150, 1215, 255).caption("Spare Field");
    Spare.at(1440, 120, 3855, 285);
    chkInactive.at(120, 540, 5175, 255)
        .caption("Should Inactive Scouts/Adults be included in reports/queries?")
        .boxOnRight();
    chkWindowSize.at(120, 900, 5175, 255).caption("Should Window sizes be saved?").boxOnRight();
    chkReqAllAsk.at(120, 1260, 5175, 255)
        .caption("Should \"Put date in all requirements\" question be asked?")
        .boxOnRight();
    Label7.at(120, 1680, 3375, 255).caption("Main Menu Background filename:");
    cmdSelect.at(4800, 1935, 495, 315).caption("&SF");
    MainMenuPic.at(120, 1950, 4575, 285);
    Label2.at(120, 2460, 5175, 255).caption("Report Window Size").font("MS Sans Serif", 8.25, true);
    Label5.at(240, 2850, 735, 255).caption("Height:");
    RHeight.at(1020, 2820, 1215, 285);
    Label3.at(2760, 2850, 735, 255).caption("Width:");
    RWidth.at(3540, 2820, 1215, 285);
    Label6.at(240, 3270, 735, 255).caption("Top:");
    RTop.at(1020, 3240, 1215, 285);
    Label4.at(2760, 3270, 735, 255).caption("Left:");
    RLeft.at(3540, 3240, 1215, 285);
    cmdSave.at(360, 3870, 2055, 420).caption("&Save");
    cmdClose.at(2880, 3870, 2175, 420).caption("&Close (Don't Save)");

    Save.Click = [this] { Save_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmConfiguration::Form_Load() {
    const SharedState& state = shared();
    sizeWindowOnLoad(*this);
    Spare.SetText(state.SpareField);
    RHeight.SetText(state.ReportHeight.toText());
    RWidth.SetText(state.ReportWidth.toText());
    RTop.SetText(state.ReportTop.toText());
    RLeft.SetText(state.ReportLeft.toText());
    chkInactive.SetValue(tickedWhen(runtime::UCase(state.InactivePrint) == "YES"));
    chkWindowSize.SetValue(tickedWhen(state.SaveWindowSize));
    chkReqAllAsk.SetValue(tickedWhen(state.ReqAllAsk));
    MainMenuPic.SetText(state.MainMenuPicture);
}

// Every step is tried; a failing step leaves its setting as it was. Only a settings file that could not be
// written is reported: the settings would otherwise be lost at the next start without a word.
void frmConfiguration::cmdSave_Click() {
    SharedState& state = shared();
    runtime::CarryOn steps;
    steps.step([&] { state.SpareField = Spare.Text(); });
    steps.step([&] { state.InactivePrint = chkInactive.Value() == forms::vbChecked ? "Yes" : "No"; });
    steps.step([&] { state.SaveWindowSize = chkWindowSize.Value() == forms::vbChecked; });
    steps.step([&] { state.ReqAllAsk = chkReqAllAsk.Value() == forms::vbChecked; });
    steps.step([&] {
        state.MainMenuPicture = MainMenuPic.Text();
        forms::Forms::Get<frmMainMenu>().ApplyBackgroundPicture(state.MainMenuPicture);
    });
    steps.step([&] {
        takeReportValue(RHeight, state.ReportHeight);
        takeReportValue(RWidth, state.ReportWidth);
        takeReportValue(RTop, state.ReportTop);
        takeReportValue(RLeft, state.ReportLeft);
        forms::Forms::Get<frmMainMenu>().ApplyReportGeometry();
    });
    runtime::CarryOn writing;
    writing.step([] { WriteSettings(); });
    ReportErrorEncountered(writing);
    Unload();
}

void frmConfiguration::Save_Click() {
    cmdSave_Click();
}

void frmConfiguration::cmdSelect_Click() {
    runtime::CarryOn steps;
    steps.step([&] {
        CDialog.SetFilter("All Files (*.*)|*.*|Graphic Files (*.bmp;*.ico)|*.bmp;*.ico|");
        CDialog.SetFilterIndex(2);
        CDialog.SetDialogTitle("Select Main Menu Background File");
        CDialog.ShowSave();
    });
    // The dialog's name is taken whatever the user did there: after a first Cancel it is still empty.
    steps.step([&] { MainMenuPic.SetText(CDialog.FileName()); });
    // The database and the other files are opened by bare name, so the folder the dialog browsed to must not
    // stay current.
    steps.step([] { runtime::setCurrentFolder(shared().ProgramPath); });
    ReportErrorEncountered(steps);
}

void frmConfiguration::cmdClose_Click() {
    Unload();
}

void frmConfiguration::Exit_Click() {
    Unload();
}

}  // namespace quill
