// Miscellaneous Configuration, opened from the main window as a person does: what it shows, what Save keeps,
// applies and writes to quilry.ini, what Close drops, and the picture file dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/msgbox.h"
#include "platform/forms/picture.h"
#include "shell/frmConfiguration.h"
#include "tests/shell/main_menu_fixture.h"

namespace {

using Configuration = quill::frmConfiguration;

// Every test opens the configuration window the way a person does, from the main window's menu.
class ConfigurationTest : public shelltest::MainMenuTest {
  protected:
    // Opens the window from the main window's menu; the person does what `use` says there.
    void configure(const std::function<void(Configuration&)>& use) {
        // The handler is registered before the click because the window is modal. The click
        // returns only after `use` has finished with it.
        ui().onModal<Configuration>("frmConfiguration", use);
        mainWindow().MoreConfiguration.userClick();
    }
    // Reuses the main window if it is already open; otherwise it is shown first.
    quill::frmMainMenu& mainWindow() {
        if (auto* main = forms::Forms::Find<quill::frmMainMenu>()) {
            return *main;
        }
        return showMainWindow();
    }
    static void retype(forms::TextBox& box, const std::string& text) {
        // Everything is selected first, so typing replaces the old text instead of adding to it.
        box.userSelect(0, static_cast<int>(box.Text().size()));
        box.userTypeOver(text);
    }
    // Resets to the defaults and then applies the written file, as a fresh start would.
    void readSettingsFileAnew() {
        quill::setDefaultSettings(quill::shared());
        quill::applySettingsLines(runtime::readLines(sandbox.file("quilry.ini")), quill::shared());
    }
};

TEST_F(ConfigurationTest, LoadShowsTheSettings) {
    quill::SharedState& state = quill::shared();
    state.SpareField = "Favourite Colour";
    state.InactivePrint = "yes";  // any letter case ticks the box
    state.SaveWindowSize = false;
    state.ReqAllAsk = true;
    state.ReportHeight = runtime::Variant(" 480 ");  // a text as read from the file is shown unchanged
    state.MainMenuPicture = "back.bmp";

    configure([](Configuration& window) {
        EXPECT_EQ(window.Caption(), "Miscellaneous Configuration");
        EXPECT_EQ(window.Spare.Text(), "Favourite Colour");
        EXPECT_EQ(window.chkInactive.Value(), forms::vbChecked);
        EXPECT_EQ(window.chkWindowSize.Value(), forms::vbUnchecked);
        EXPECT_EQ(window.chkReqAllAsk.Value(), forms::vbChecked);
        EXPECT_EQ(window.RHeight.Text(), " 480 ");
        // Settings not given above keep their defaults: 700 for the width, 50 for top and left.
        EXPECT_EQ(window.RWidth.Text(), "700");  // a number without blanks
        EXPECT_EQ(window.RTop.Text(), "50");
        EXPECT_EQ(window.RLeft.Text(), "50");
        EXPECT_EQ(window.MainMenuPic.Text(), "back.bmp");
    });
}

TEST_F(ConfigurationTest, SaveKeepsAppliesAndWritesTheSettingsWhichReadBackTheSame) {
    writeBitmap("back.bmp");
    configure([](Configuration& window) {
        retype(window.Spare, "Patrol Colour");
        window.chkInactive.userClick();
        window.chkWindowSize.userClick();
        window.chkReqAllAsk.userClick();
        window.MainMenuPic.userType("back.bmp");
        retype(window.RHeight, " 400 ");
        retype(window.RWidth, "800");
        retype(window.RTop, "abc");     // not a number: the setting keeps its value
        retype(window.RLeft, "70000");  // more than the preview can take: likewise
        window.cmdSave.userClick();
        EXPECT_FALSE(window.IsLoaded());
    });

    const std::string folder = runtime::currentFolder().string();
    // CurTroop and Alarm are written from their defaults even though the window does not show
    // them. The refused top and left keep 50, which is written as " 50 ". The typed " 400 " and
    // "800" are written exactly as typed.
    EXPECT_EQ(fileText("quilry.ini"),
              "[Configuration]\r\nProgramPath=" + folder +
                  "\r\nCurTroop=512\r\nSpareField=Patrol Colour\r\nInactivePrint=Yes\r\nAlarm=True\r\n"
                  "ReportHeight= 400 \r\nReportWidth=800\r\nReportTop= 50 \r\nReportLeft= 50 \r\n"
                  "SaveWindowSize=False\r\nReqAllAsk=True\r\nMainMenuPicture=back.bmp\r\n");
    const quill::frmMainMenu& main = mainWindow();
    EXPECT_EQ(main.Image1.Picture().Format(), forms::PictureFormat::Bitmap) << "applied at once";
    // The report preview takes the accepted numbers at once. Top and left stay at 50.
    EXPECT_EQ(main.Report.WindowHeight(), 400);
    EXPECT_EQ(main.Report.WindowWidth(), 800);
    EXPECT_EQ(main.Report.WindowTop(), 50);
    EXPECT_EQ(main.Report.WindowLeft(), 50);
    // No box is shown, so the refused numbers go unreported.
    EXPECT_TRUE(ui().boxes().empty());

    readSettingsFileAnew();
    configure([](Configuration& window) {
        EXPECT_EQ(window.Spare.Text(), "Patrol Colour");
        EXPECT_EQ(window.chkInactive.Value(), forms::vbChecked);
        EXPECT_EQ(window.chkWindowSize.Value(), forms::vbUnchecked);
        EXPECT_EQ(window.chkReqAllAsk.Value(), forms::vbChecked);
        EXPECT_EQ(window.RHeight.Text(), " 400 ");
        // After the file is read back, the top shows with its blanks, as stored in the file.
        EXPECT_EQ(window.RTop.Text(), " 50 ");
        EXPECT_EQ(window.MainMenuPic.Text(), "back.bmp");
        window.Save.userClick();  // File > Save: the same steps
    });
    // The second save writes the file text back unchanged.
    EXPECT_NE(fileText("quilry.ini").find("ReportWidth=800\r\nReportTop= 50 \r\n"), std::string::npos)
        << "values read from the file are written back unchanged";
}

TEST_F(ConfigurationTest, AnEmptyPictureNameClearsTheBackgroundAndAMissingOneLeavesIt) {
    writeBitmap("back.bmp");
    quill::shared().MainMenuPicture = "back.bmp";
    const auto& main = mainWindow();
    ASSERT_FALSE(main.Image1.Picture().IsEmpty());

    configure([](Configuration& window) {
        // The picture name points to a file that does not exist.
        retype(window.MainMenuPic, "gone.bmp");
        window.cmdSave.userClick();
    });
    EXPECT_FALSE(main.Image1.Picture().IsEmpty()) << "a missing file leaves the picture shown";
    EXPECT_EQ(quill::shared().MainMenuPicture, "gone.bmp") << "the name is kept all the same";

    configure([](Configuration& window) {
        retype(window.MainMenuPic, "");
        window.cmdSave.userClick();
    });
    EXPECT_TRUE(main.Image1.Picture().IsEmpty());
    EXPECT_EQ(quill::shared().MainMenuPicture, "");
}

TEST_F(ConfigurationTest, CloseExitAndTheCloseBoxKeepNothing) {
    // Each way out is tried in turn, each time after changing two settings.
    const std::function<void(Configuration&)> leaveBy[] = {
        [](Configuration& window) { window.cmdClose.userClick(); },
        [](Configuration& window) { window.Exit.userClick(); },
        [](Configuration& window) { window.userClose(); },
    };
    for (const auto& leave : leaveBy) {
        configure([&](Configuration& window) {
            retype(window.Spare, "Changed");
            window.chkWindowSize.userClick();
            leave(window);
            EXPECT_FALSE(window.IsLoaded());
        });
    }
    // Race and a ticked window-size box are the defaults. Neither was changed, and no file was
    // written.
    EXPECT_EQ(quill::shared().SpareField, "Race");
    EXPECT_TRUE(quill::shared().SaveWindowSize);
    EXPECT_FALSE(fileThere("quilry.ini"));
}

// A settings file that cannot be written must not pass for saved: the settings would be lost at the next
// start without a word.
TEST_F(ConfigurationTest, ASettingsFileThatCannotBeWrittenIsReported) {
    // A folder in place of quilry.ini makes the write fail with error 75.
    std::filesystem::create_directory(sandbox.file("quilry.ini"));
    ui().expectBox("Error Encountered - 75", "Error", forms::vbOK);

    configure([](Configuration& window) {
        retype(window.Spare, "Patrol Colour");
        window.cmdSave.userClick();
        EXPECT_FALSE(window.IsLoaded());
    });

    // Exactly one box is shown. It offers OK and Cancel, and its answer is kept in MsgAnswer.
    ASSERT_EQ(ui().boxes().size(), 1u);
    EXPECT_EQ(ui().boxes()[0].buttons, forms::vbOKCancel);
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbOK);
    // The setting stays in force for this session even though the file was not written.
    EXPECT_EQ(quill::shared().SpareField, "Patrol Colour") << "kept for this session";
}

TEST_F(ConfigurationTest, SelectTakesTheDialogsFileNameAndReturnsToTheProgramFolder) {
    const std::filesystem::path elsewhere = sandbox.file("pictures");
    std::filesystem::create_directory(elsewhere);
    // Dialog answers are used in the order queued: this first click is cancelled, the second is
    // answered.
    ui().cancelFileDialog();
    ui().answerFileDialog((elsewhere / "Sky.bmp").string(), elsewhere);

    configure([&](Configuration& window) {
        window.MainMenuPic.userType("typed.bmp");
        window.cmdSelect.userClick();
        EXPECT_EQ(window.MainMenuPic.Text(), "") << "a first Cancel copies the dialog's empty name";
        window.cmdSelect.userClick();
        EXPECT_EQ(window.MainMenuPic.Text(), (elsewhere / "Sky.bmp").string());
        EXPECT_EQ(runtime::currentFolder(), sandbox.folder());
        window.cmdClose.userClick();
    });

    ASSERT_EQ(ui().fileDialogs().size(), 2u);
    const forms::FileDialogRequest& asked = ui().fileDialogs()[1];
    // The picture is chosen through a Save-kind dialog.
    EXPECT_EQ(asked.kind, forms::FileDialogKind::Save);
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|Graphic Files (*.bmp;*.ico)|*.bmp;*.ico|");
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.title, "Select Main Menu Background File");
    EXPECT_TRUE(ui().boxes().empty());
    // The picture is not applied, because the window was closed rather than saved.
    EXPECT_TRUE(mainWindow().Image1.Picture().IsEmpty()) << "only Save applies the picture";
}

}  // namespace
