/*
 * Gives each shell test a sandbox folder from which quilry.ini, scrsizes.ini, scrsizes.tmp,
 * picture1.bmp to picture4.bmp and alarm.wav have been deleted, whatever their letter case, so a
 * test starts only with the files it writes itself. The protected helpers write and read files by
 * name inside that folder, show the title window through the form registry, list the stored troop
 * names and tell whether the main window is up. defaultSettingsFile builds the exact text the
 * tests compare the written settings file against.
 */
#pragma once
// A sandbox for the shell's windows: the files the start-up reads are removed so each test writes its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "shell/frmMainMenu.h"
#include "shell/frmTitleScreen.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        // The sandbox member is constructed before this body runs, so its folder already exists
        // when the names are removed.
        for (const char* name : {"quilry.ini", "scrsizes.ini", "scrsizes.tmp", "picture1.bmp", "picture2.bmp",
                                 "picture3.bmp", "picture4.bmp", "alarm.wav"}) {
            removeAnyCase(name);
        }
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    void writeFile(const std::string& name, const std::vector<std::string>& lines) {
        runtime::writeLines(sandbox.file(name), lines);
    }
    // Names are resolved inside the sandbox folder, so tests never touch the working folder
    // directly.
    std::string fileText(const std::string& name) const { return runtime::readWholeFile(sandbox.file(name)); }
    bool fileThere(const std::string& name) const { return std::filesystem::exists(sandbox.file(name)); }

    quill::frmTitleScreen& showTitleWindow() {
        auto& title = forms::Forms::Get<quill::frmTitleScreen>();
        title.Show();
        return title;
    }

    // Opens its own connection, so it sees what the code under test stored; rows come back in the
    // recordset's order and an empty Troops table gives an empty vector.
    std::vector<std::string> troopNames() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset troops = database.OpenRecordset("SELECT Name FROM Troops");
        std::vector<std::string> names;
        while (!troops.isEOF()) {
            names.push_back(troops.Fields("Name").text());
            troops.MoveNext();
        }
        return names;
    }

    // Find can return null when the main window was never created; that counts as not shown, as
    // does a window that exists but is hidden.
    static bool mainWindowShown() {
        const forms::Form* main = forms::Forms::Find<quill::frmMainMenu>();
        return main != nullptr && main->Visible();
    }

    testsupport::Sandbox sandbox;

  private:
    // Every entry whose name equals name ignoring case is deleted, so Picture1.BMP and
    // picture1.bmp would both go.
    void removeAnyCase(const std::string& name) {
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.folder())) {
            if (runtime::equalsNoCase(entry.path().filename().string(), name)) {
                std::filesystem::remove(entry.path());
            }
        }
    }
};

// The settings file as written from the defaults, with the current troop given.
inline std::string defaultSettingsFile(const std::string& troop) {
    // The comparison against this text is exact: lines end in CRLF, the four Report values keep a
    // space on each side, MainMenuPicture is empty, and ProgramPath is the current folder when
    // this is called. For example, defaultSettingsFile("512") puts the line CurTroop=512 between
    // ProgramPath and SpareField.
    return "[Configuration]\r\n"
           "ProgramPath=" +
           runtime::currentFolder().string() +
           "\r\n"
           "CurTroop=" +
           troop +
           "\r\n"
           "SpareField=Race\r\n"
           "InactivePrint=No\r\n"
           "Alarm=True\r\n"
           "ReportHeight= 500 \r\n"
           "ReportWidth= 700 \r\n"
           "ReportTop= 50 \r\n"
           "ReportLeft= 50 \r\n"
           "SaveWindowSize=True\r\n"
           "ReqAllAsk=False\r\n"
           "MainMenuPicture=\r\n";
}

}  // namespace shelltest
