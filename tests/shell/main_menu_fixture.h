#pragma once
// The main window as the start sequence leaves it: settings at their defaults with a current troop, the
// screen measured, no quilry.ini or scrsizes.ini yet.
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/runtime/files.h"
#include "shell/frmMainMenu.h"
#include "shell/screen_metrics.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {

class MainMenuTest : public ShellTest {
  protected:
    MainMenuTest() {
        quill::setDefaultSettings(quill::shared());
        quill::shared().CurrentTroop = "512";
        onScreen(800, 600);
    }

    void onScreen(int widthPx, int heightPx) {
        ui().setScreen(widthPx, heightPx);
        quill::measureScreen();
    }

    quill::frmMainMenu& showMainWindow() {
        auto& main = forms::Forms::Get<quill::frmMainMenu>();
        main.Show();
        return main;
    }

    // A small bitmap file in the working folder.
    void writeBitmap(const std::string& name) {
        std::string bitmap = "BM";
        bitmap.resize(54, '\0');
        bitmap[14] = 40;  // info header size
        bitmap[18] = 4;   // width
        bitmap[22] = 3;   // height
        runtime::writeWholeFile(sandbox.file(name), bitmap);
    }
};

}  // namespace shelltest
