// The main window's own life: its size on each screen and from scrsizes.ini, its caption, the report
// preview's geometry, the background picture, and ending the program by the close box or File > Exit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/forms/msgbox.h"
#include "platform/forms/picture.h"
#include "tests/shell/main_menu_fixture.h"

namespace {

using shelltest::MainMenuTest;

constexpr double kDesignHeight = 5985;  // the designed inside 5280 with frame, title and menu bar
constexpr double kDesignWidth = 9720;   // the designed inside 9600 with the frame

// One screen size, an optional stored line, whether sizes are kept, and the height and width in
// twips that the main window must open at.
struct SizingCase {
    int screenWidthPx;
    int screenHeightPx;
    std::optional<std::string> stored;  // scrsizes.ini lines after the header
    bool saveWindowSize;
    double height;
    double width;
    // Names a case, for example "1024x768 stored MAINMENUH=6000 not kept".
    friend void PrintTo(const SizingCase& c, std::ostream* out) {
        *out << c.screenWidthPx << "x" << c.screenHeightPx << " stored " << c.stored.value_or("nothing")
             << (c.saveWindowSize ? "" : " not kept");
    }
};

class MainMenuSizing : public MainMenuTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(MainMenuSizing, OpensAtTheStoredSizeOrByItsRule) {
    const SizingCase& c = GetParam();
    onScreen(c.screenWidthPx, c.screenHeightPx);
    quill::shared().SaveWindowSize = c.saveWindowSize;
    if (c.stored) {
        // The width line is written in every stored case, yet from the cases below it is only
        // applied together with a usable height.
        writeFile("scrsizes.ini", {"[Screen Sizes]", *c.stored, "MAINMENUW=9500"});
    }

    const auto& main = showMainWindow();

    EXPECT_DOUBLE_EQ(main.Height(), c.height);
    EXPECT_DOUBLE_EQ(main.Width(), c.width);
}

// 800x600 gives the design size. 1024x768 scales it by 1.28: 5985×1.28=7660.8 gives 7661, and
// 9720×1.28=12441.6 gives 12442. 640x480 opens at a fixed 5700 by 9030. A stored height is used in
// any letter case, but not when sizes are not kept or the height is 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, MainMenuSizing,
    ::testing::Values(SizingCase{640, 480, std::nullopt, true, 5700, 9030},
                      SizingCase{800, 600, std::nullopt, true, kDesignHeight, kDesignWidth},
                      SizingCase{1024, 768, std::nullopt, true, 7661, 12442},  // once by 1.28, to whole twips
                      SizingCase{640, 480, "mainmenuh=6000", true, 6000, 9500},
                      SizingCase{1024, 768, "MAINMENUH=6000", true, 6000, 9500},
                      SizingCase{1024, 768, "MAINMENUH=6000", false, 7661, 12442},
                      SizingCase{1024, 768, "MAINMENUH=0", true, 7661, 12442}));

TEST_F(MainMenuTest, ClosingStoresTheSizeAndEndsTheProgramAndTheNextStartRestoresIt) {
    onScreen(1024, 768);
    auto& main = showMainWindow();
    // Showing the window already creates the file with its header line.
    ASSERT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\n") << "the first look-up creates the file";

    main.userClose();

    EXPECT_TRUE(ui().programEnded());
    // Closing writes both keys with the scaled size, and the program ends.
    EXPECT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\nMAINMENUH=7661\r\nMAINMENUW=12442\r\n");

    // resetProgram starts the program anew, so the stored 7661 must be used as it stands and not
    // be scaled by 1.28 again.
    forms::resetProgram();
    auto& again = showMainWindow();
    EXPECT_DOUBLE_EQ(again.Height(), 7661) << "restored, not scaled a second time";
    again.userClose();
    // A second close rewrites the same two keys with no duplicate lines.
    EXPECT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\nMAINMENUH=7661\r\nMAINMENUW=12442\r\n");
}

TEST_F(MainMenuTest, ClosingWithSizesNotRememberedWritesNothing) {
    quill::shared().SaveWindowSize = false;
    showMainWindow().userClose();

    EXPECT_TRUE(ui().programEnded());
    EXPECT_FALSE(fileThere("scrsizes.ini"));
}

// A window open beside the main window, noting whether its closing steps ran.
class frmBeside : public forms::Form {
  public:
    frmBeside() : Form("frmBeside") {}
    void Form_Unload(int& /*Cancel*/) override { closingStepsRan = true; }
    static inline bool closingStepsRan = false;
};

// After a resize to 8000 by 5000, Exit ends the program, unloads every form without running
// frmBeside's Form_Unload, and leaves scrsizes.ini with only its header.
TEST_F(MainMenuTest, ExitEndsTheProgramAtOnceWithoutStoringTheSize) {
    auto& main = showMainWindow();
    main.userResize(8000, 5000);
    frmBeside::closingStepsRan = false;
    forms::Forms::Get<frmBeside>().Show();

    main.Exit.userClick();

    EXPECT_TRUE(ui().programEnded());
    EXPECT_TRUE(forms::Forms::Loaded().empty());
    EXPECT_FALSE(frmBeside::closingStepsRan) << "other windows close without their closing steps";
    EXPECT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\n");
}

TEST_F(MainMenuTest, CaptionNamesTheCurrentTroop) {
    quill::shared().CurrentTroop = "Troop 7 O'Brien";
    EXPECT_EQ(showMainWindow().Caption(), "Main Menu - Current Troop: Troop 7 O'Brien");
}

TEST_F(MainMenuTest, TheReportPreviewTakesItsGeometryFromTheSettings) {
    quill::SharedState& state = quill::shared();
    state.ReportHeight = runtime::Variant(" 480 ");  // as read back from quilry.ini
    state.ReportWidth = 640.5;                       // halves go to the even number
    state.ReportTop = runtime::Variant("12.5");
    state.ReportLeft = runtime::Variant("99999");  // more than the preview can take: the default stays

    const auto& main = showMainWindow();

    EXPECT_EQ(main.Report.WindowHeight(), 480);
    EXPECT_EQ(main.Report.WindowWidth(), 640);
    EXPECT_EQ(main.Report.WindowTop(), 12);
    EXPECT_EQ(main.Report.WindowLeft(), 50);
}

// The file is Back.BMP and the setting says back.bmp, so the file is found whatever the letter
// case.
TEST_F(MainMenuTest, TheBackgroundPictureIsLoadedWhenItsFileIsThere) {
    writeBitmap("Back.BMP");
    quill::shared().MainMenuPicture = "back.bmp";

    const auto& main = showMainWindow();

    EXPECT_EQ(main.Image1.Picture().Format(), forms::PictureFormat::Bitmap);
    EXPECT_TRUE(main.Image1.Stretch());
    EXPECT_TRUE(main.Image1.Visible());
}

TEST_F(MainMenuTest, AMissingOrUnreadableBackgroundPictureIsSilent) {
    runtime::writeWholeFile(sandbox.file("notes.bmp"), "not a picture");
    // Three failing cases: no name, a file that is not there, and a file that is no picture. Each
    // runs after a fresh program start.
    for (const std::string picture : {"", "missing.bmp", "notes.bmp"}) {
        SCOPED_TRACE(picture);
        forms::resetProgram();
        quill::shared().MainMenuPicture = picture;

        const auto& main = showMainWindow();

        EXPECT_TRUE(main.Visible());
        EXPECT_TRUE(main.Image1.Picture().IsEmpty());
    }
    // None of the three failures shows a message box.
    EXPECT_TRUE(ui().boxes().empty());
}

}  // namespace
