#include "shell/frmTitleScreen.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_crop.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "shell/frmTroopNumber.h"
#include "shell/screen_metrics.h"
#include "window_kit/ask.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmTitleScreen);

namespace {

constexpr int kTitlePictures = 4;

// The settings file's lines, or nothing when it is missing; any other failure to read it reaches the caller.
std::optional<std::vector<std::string>> settingsFileLinesOnDisk() {
    try {
        return runtime::readLines(runtime::resolveInCurrentFolder(SettingsFileName));
    } catch (const runtime::RuntimeError& error) {
        if (error.number() != runtime::err::FileNotFound) {
            throw;
        }
        return std::nullopt;
    }
}

// A settings file that cannot be written now is written again the next time a setting changes.
void writeSettingsQuietly() {
    try {
        WriteSettings();
    } catch (const runtime::RuntimeError&) {
    }
}

}  // namespace

frmTitleScreen::frmTitleScreen() : Form("frmTitleScreen") {
    SetCaption("Welcome.....");
    designSize(7560, 5775);
    Picture1.at(240, 240, 6960, 3480);
    lblThanks.at(240, 3840, 6960, 615)
        .caption("Thank you for using Quillery, the record keeper of your troop.")
        .centred()
        .wordWrap()
        .font("MS Sans Serif", 9.75, true);
    cmdStart.at(3105, 4560, 1335, 495).caption("&Start").tab(0);
    Timer1.interval(5000);

    Timer1.Timer = [this] { Timer1_Timer(); };
    cmdStart.Click = [this] { cmdStart_Click(); };
}

void frmTitleScreen::Form_Load() {
    measureScreen();
    sizeWindowOnLoad(*this);
    TitlePicture = 0;
    // The window has no picture of its own built in: it opens on the last of the rotation, so the turn
    // to picture1.bmp after five seconds continues the round.
    showTitlePicture(kTitlePictures);
}

// The delivered pictures are drawn for the largest frame; the frame shows as much of their middle as it
// holds.
void frmTitleScreen::Form_Resize() {
    const int widthPx = static_cast<int>(Picture1.Width()) / forms::Screen::TwipsPerPixelX();
    const int heightPx = static_cast<int>(Picture1.Height()) / forms::Screen::TwipsPerPixelY();
    Picture1.SetPicture(forms::centredCrop(loadedPicture_, widthPx, heightPx));
}

void frmTitleScreen::Timer1_Timer() {
    TitlePicture = TitlePicture % kTitlePictures + 1;
    showTitlePicture(TitlePicture);
}

void frmTitleScreen::showTitlePicture(int number) {
    try {
        loadedPicture_ = forms::LoadPicture("picture" + std::to_string(number) + ".bmp");
        Form_Resize();
    } catch (const runtime::RuntimeError&) {
        // A missing or unreadable picture leaves the one shown.
    }
}

void frmTitleScreen::cmdStart_Click() {
    SharedState& state = shared();
    runtime::CarryOn steps;
    steps.step([this] { ReadSettings(); });
    if (state.AlarmOn) {
        steps.step([] { showWhenRegistered("frmCalAlarm", forms::vbModal); });
    }
    steps.step([] { showWhenRegistered("frmMainMenu", forms::vbModeless); });
    if (steps.failed() && steps.lastErrorNumber() != runtime::err::FileNotFound) {
        Ask("Initialization Error " + std::to_string(steps.lastErrorNumber()), forms::vbOKCancel,
            "Initialization Error");
    }
    Unload();
}

void frmTitleScreen::ReadSettings() {
    SharedState& state = shared();
    setDefaultSettings(state);
    if (const auto lines = settingsFileLinesOnDisk()) {
        applySettingsLines(*lines, state);
    } else {
        Ask("Missing configuration file (QUILRY.INI).  Quillery probably wasn't installed correctly, however "
            "I will try to run the program.",
            forms::vbOKCancel, "Important File Missing");
        writeSettingsQuietly();
    }
    if (runtime::UCase(state.CurrentTroop) == "NONE") {
        forms::Forms::Get<frmTroopNumber>().Show(forms::vbModal);
    }
}

}  // namespace quill
