// The start sequence as a person goes through it: the title window, Start, the first-troop prompt, the alarm
// window and the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "calendar/frmCalAlarm.h"
#include "platform/forms/msgbox.h"
#include "shell/frmTroopNumber.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::defaultSettingsFile;
using shelltest::ShellTest;
using Strings = std::vector<std::string>;

// Compared character for character with the box the start shows when no settings file exists.
constexpr const char* kMissingFileMessage =
    "Missing configuration file (QUILRY.INI).  Quillery probably wasn't installed correctly, however I will "
    "try "
    "to run the program.";

// Each helper registers what happens when a window is shown modally; they must run before Start is
// clicked, because every modal show happens inside that single click.
class StartSequence : public ShellTest {
  protected:
    // Only the troop and alarm keys are written; having any quilry.ini present keeps the
    // missing-file box from appearing.
    void settingsWithTroop(const std::string& troop, const std::string& alarm) {
        writeFile("quilry.ini", {"[Configuration]", "CurTroop=" + troop, "Alarm=" + alarm});
    }
    // The headless backend calls answer with the prompt while it is shown modally; when it
    // returns, the modal show ends.
    void promptAnswers(std::function<void(quill::frmTroopNumber&)> answer) {
        ui().onModal<quill::frmTroopNumber>("frmTroopNumber", std::move(answer));
    }
    // Clicking Close inside the modal show lets the start sequence go on past the alarm window.
    void closeAlarmWindow() {
        ui().onModal<quill::frmCalAlarm>("frmCalAlarm",
                                         [](quill::frmCalAlarm& alarm) { alarm.cmdClose.userClick(); });
    }
};

// With no settings file, the missing-file box is answered Cancel, and the start still goes on.
// Inside the prompt, the defaults file already holds NONE and the main window is not up yet; OK
// with 512 then stores the troop, rewrites the file and shows the main window before the alarm.
TEST_F(StartSequence, FirstStartAsksForATroopThenShowsTheMainWindowThenTheAlarm) {
    ui().expectBox(kMissingFileMessage, "Important File Missing", forms::vbCancel);
    promptAnswers([&](quill::frmTroopNumber& prompt) {
        EXPECT_EQ(fileText("quilry.ini"), defaultSettingsFile("NONE")) << "written before the prompt";
        EXPECT_FALSE(mainWindowShown());
        prompt.TroopNum.userType("512");
        prompt.cmdOK.userClick();
    });
    ui().onModal<quill::frmCalAlarm>("frmCalAlarm", [](quill::frmCalAlarm& alarm) {
        EXPECT_TRUE(mainWindowShown()) << "the prompt's OK shows the main window before the alarm";
        alarm.cmdClose.userClick();
    });

    // All of the handlers queued above run inside this one click; the checks that follow see the
    // finished start.
    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(ui().boxes().size(), 1u);
    // The order is checked as well as the names: the prompt comes before the alarm.
    EXPECT_EQ(ui().modalShows(), (Strings{"frmTroopNumber", "frmCalAlarm"}));
    EXPECT_EQ(fileText("quilry.ini"), defaultSettingsFile("512"));
    EXPECT_EQ(troopNames(), Strings{"512"});
    EXPECT_EQ(quill::shared().CurrentTroop, "512");
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(forms::Forms::Find<quill::frmTitleScreen>(), nullptr);
    EXPECT_FALSE(ui().programEnded());
}

// Cancel ends the program even though text was typed, so the file written before the prompt keeps
// NONE and no troop row is added.
TEST_F(StartSequence, CancelInThePromptEndsTheProgramAndKeepsTheFileOfDefaults) {
    ui().answerBox(forms::vbOK);
    promptAnswers([](quill::frmTroopNumber& prompt) {
        prompt.TroopNum.userType("7");
        prompt.cmdCancel.userClick();
    });

    showTitleWindow().cmdStart.userClick();

    EXPECT_TRUE(ui().programEnded());
    EXPECT_EQ(ui().modalShows(), Strings{"frmTroopNumber"});
    EXPECT_EQ(fileText("quilry.ini"), defaultSettingsFile("NONE"));
    EXPECT_TRUE(troopNames().empty());
}

// The file names the troop as lower-case none and the prompt still appears, so that value is
// matched without regard to case. Closing the prompt stores nothing, leaves the current troop as
// read, and the start goes on to the alarm and the main window.
TEST_F(StartSequence, PromptClosedByItsCloseBoxLeavesNoTroopAndTheStartGoesOn) {
    settingsWithTroop("none", "True");
    const std::string before = fileText("quilry.ini");
    promptAnswers([](quill::frmTroopNumber& prompt) { prompt.userClose(); });
    closeAlarmWindow();

    showTitleWindow().cmdStart.userClick();

    EXPECT_TRUE(ui().boxes().empty());
    EXPECT_EQ(ui().modalShows(), (Strings{"frmTroopNumber", "frmCalAlarm"}));
    EXPECT_EQ(quill::shared().CurrentTroop, "none");
    EXPECT_EQ(fileText("quilry.ini"), before);
    EXPECT_TRUE(troopNames().empty());
    EXPECT_TRUE(mainWindowShown());
}

// The first OK, with an empty field, shows the box and leaves the prompt open. Three spaces then
// count as text and are kept untrimmed in the current troop, the Troops table and the CurTroop
// line.
TEST_F(StartSequence, PromptWantsSomeTextAndTakesItAsTyped) {
    settingsWithTroop("NONE", "False");
    promptAnswers([&](quill::frmTroopNumber& prompt) {
        // The answer is queued before the click that shows the box, as every expectBox here is.
        ui().expectBox("You must enter a troop number.", "Invalid Entry", forms::vbOK);
        prompt.cmdOK.userClick();
        EXPECT_TRUE(prompt.Visible()) << "stays open";
        prompt.TroopNum.userType("   ");
        prompt.cmdOK.userClick();
    });

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(ui().boxes().size(), 1u);
    EXPECT_EQ(quill::shared().CurrentTroop, "   ");
    EXPECT_EQ(troopNames(), Strings{"   "});
    EXPECT_NE(fileText("quilry.ini").find("\r\nCurTroop=   \r\n"), std::string::npos);
}

// A lost settings file brings the prompt back for a troop that is already listed: it must not be listed
// twice.
TEST_F(StartSequence, PromptListsATroopOnlyOnceWhateverTheLetterCase) {
    // The doubled quote is SQL escaping for a single quote. The typed name differs from the stored
    // one only in letter case, so no second row is added, yet the current troop keeps the spelling
    // that was typed.
    db::OpenDatabase("QUILRY.MDB").Execute("INSERT INTO Troops (Name) VALUES ('O''Brien 12')");
    settingsWithTroop("NONE", "False");
    promptAnswers([](quill::frmTroopNumber& prompt) {
        prompt.TroopNum.userType("o'BRIEN 12");
        prompt.cmdOK.userClick();
    });

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(troopNames(), Strings{"O'Brien 12"});
    EXPECT_EQ(quill::shared().CurrentTroop, "o'BRIEN 12");
    EXPECT_TRUE(ui().boxes().empty());
}

// A troop other than none skips the prompt, and the settings file is left byte for byte as it was.
TEST_F(StartSequence, KnownTroopGoesStraightToTheAlarmAndTheMainWindowWithoutRewritingTheFile) {
    settingsWithTroop("12", "True");
    const std::string before = fileText("quilry.ini");
    closeAlarmWindow();

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(ui().modalShows(), Strings{"frmCalAlarm"});
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(fileText("quilry.ini"), before);
}

// With Alarm=False no modal window is shown at all, and the title window is still unloaded.
TEST_F(StartSequence, AlarmCheckOffShowsNoAlarmWindow) {
    settingsWithTroop("12", "False");

    showTitleWindow().cmdStart.userClick();

    EXPECT_TRUE(ui().modalShows().empty());
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(forms::Forms::Find<quill::frmTitleScreen>(), nullptr);
}

// A failure of the alarm or the main window while they load is reported at the end; the start goes on.
TEST_F(StartSequence, FailingWindowIsReportedAsAnInitializationErrorAfterTheOtherSteps) {
    settingsWithTroop("12", "True");
    // The answer queued for the error box is what the start records in MsgAnswer, and the main
    // window still shows afterwards.
    forms::Forms::Get<quill::frmCalAlarm>().Show();  // shown modeless: showing it modally fails with 400
    ui().expectBox("Initialization Error 400", "Initialization Error", forms::vbCancel);

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbCancel);
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(forms::Forms::Find<quill::frmTitleScreen>(), nullptr);
}

// Ending before Start writes neither the settings file nor the size file.
TEST_F(StartSequence, ClosingTheTitleWindowBeforeStartEndsTheProgramHavingTouchedNoFile) {
    showTitleWindow().userClose();

    EXPECT_TRUE(ui().programEnded());
    EXPECT_FALSE(fileThere("quilry.ini"));
    EXPECT_FALSE(fileThere("scrsizes.ini"));
}

// Tiny 1 x 1 bitmaps told apart by their width.
void writeBitmap(const std::filesystem::path& file, int widthPx) {
    std::string bitmap = "BM";
    bitmap.resize(54, '\0');
    bitmap[14] = 40;
    // Only one byte of the width is written, so the helper can only produce widths from 0 to 255;
    // the tests use 1, 3 and 4.
    bitmap[18] = static_cast<char>(widthPx);
    bitmap[22] = 1;
    runtime::writeWholeFile(file, bitmap);
}

// Picture1.BMP, picture3 and picture4 exist and picture2 does not. The title opens on 4, and each
// 5000 ms tick moves the counter on by one, going from 4 back to 1: 4, then 1, then 2 (missing, so
// 1 stays on screen), then 3.
TEST_F(StartSequence, TitlePicturesTurnEveryFiveSecondsAlsoBehindThePrompt) {
    writeBitmap(sandbox.file("Picture1.BMP"), 1);
    writeBitmap(sandbox.file("picture3.bmp"), 3);
    writeBitmap(sandbox.file("picture4.bmp"), 4);
    auto& title = showTitleWindow();
    auto shownPicture = [&] { return title.Picture1.Picture().WidthPx(); };
    EXPECT_EQ(shownPicture(), 4) << "the last picture of the round first";

    ui().advanceTime(5000);
    EXPECT_EQ(shownPicture(), 1);
    ui().advanceTime(5000);
    EXPECT_EQ(shownPicture(), 1) << "picture2.bmp is missing: the picture stays";
    ui().advanceTime(5000);
    EXPECT_EQ(shownPicture(), 3);

    settingsWithTroop("NONE", "False");
    promptAnswers([&](quill::frmTroopNumber& prompt) {
        // The timer keeps running while the prompt is modal: from 3, two ticks give 4 and then 1.
        ui().advanceTime(10000);
        EXPECT_EQ(shownPicture(), 1) << "4, then round to 1";
        prompt.cmdCancel.userClick();
    });
    title.cmdStart.userClick();
    // After Cancel ends the program, the counter keeps the value it reached while the prompt was
    // open.
    EXPECT_EQ(title.TitlePicture, 1);
}

// A 24-bit bitmap of the given size, every pixel grey.
void writeLargeBitmap(const std::filesystem::path& file, int widthPx, int heightPx) {
    // Each row is padded up to a multiple of 4 bytes: width 1200 gives 3600 bytes, already a
    // multiple, while width 5 would give 15 rounded up to 16.
    const std::size_t stride = (static_cast<std::size_t>(widthPx) * 3 + 3) / 4 * 4;
    // Every byte starts as 0x80, which makes every pixel grey; the first 54 bytes are then cleared
    // for the header.
    std::string bitmap(54 + stride * static_cast<std::size_t>(heightPx), '\x80');
    std::fill_n(bitmap.begin(), 54, '\0');
    bitmap[0] = 'B';
    bitmap[1] = 'M';
    bitmap[10] = 54;
    bitmap[14] = 40;
    // Width and height are written low byte first, four bytes each; for example, 1200 becomes B0
    // 04 00 00.
    for (int i = 0; i < 4; ++i) {
        bitmap[18 + i] = static_cast<char>((widthPx >> (8 * i)) & 0xff);
        bitmap[22 + i] = static_cast<char>((heightPx >> (8 * i)) & 0xff);
    }
    bitmap[26] = 1;
    bitmap[28] = 24;
    runtime::writeWholeFile(file, bitmap);
}

// Runs once per screen size. The frame's Width and Height divided by 15 must equal the pixel size
// of the picture shown, and must still match after the window shrinks to 80 percent.
TEST_F(StartSequence, TitlePictureShowsTheMiddleOfALargePictureCutToItsFrameOnEveryScreen) {
    writeLargeBitmap(sandbox.file("picture4.bmp"), 1200, 800);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        ui().setScreen(width, height);
        auto& title = showTitleWindow();
        const auto framePx = [&] {
            return std::pair{static_cast<int>(title.Picture1.Width()) / 15,
                             static_cast<int>(title.Picture1.Height()) / 15};
        };
        const auto shownPx = [&] {
            return std::pair{title.Picture1.Picture().WidthPx(), title.Picture1.Picture().HeightPx()};
        };
        EXPECT_GT(framePx().first, width * 2 / 5) << "the frame grows with the screen";
        EXPECT_EQ(shownPx(), framePx());

        title.userResize(title.Width() * 0.8, title.Height() * 0.8);
        EXPECT_EQ(shownPx(), framePx()) << "cut again when the window is resized";
        // Unloading means the next round shows a newly created title window laid out for the new
        // screen.
        title.Unload();
    }
}

}  // namespace
