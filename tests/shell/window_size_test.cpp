// Window sizes: the rules A to D on different screens, the size file scrsizes.ini, and the limit to the
// screen.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/screen_metrics.h"
#include "window_kit/window_sizing.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::ShellTest;
using Strings = std::vector<std::string>;

// A window of the program's table, sized and stored as every window does it.
class SizedWindow : public forms::Form {
  public:
    // designSize takes width before height, the reverse of Size below: the main menu is designed
    // 9600 wide and 6300 high.
    SizedWindow(std::string className, double width, double height) : Form(std::move(className)) {
        designSize(width, height);
    }
    // Loading sizes the window from stored lines or the screen rule, and unloading stores it, so
    // storage is seen only after a window is closed.
    void Form_Load() override { quill::sizeWindowOnLoad(*this); }
    void Form_Unload(int&) override { quill::storeWindowSizeOnUnload(*this); }
};

struct MainMenuWindow : SizedWindow {  // rule A, key "MainMenu"
    MainMenuWindow() : SizedWindow("frmMainMenu", 9600, 6300) {}
};
struct QueryWindow : SizedWindow {  // rule B, key "Query"
    QueryWindow() : SizedWindow("frmQuery", 7000, 5000) {}
};
struct AwardPickerWindow : SizedWindow {  // rule C, key "GUAdvancement"
    AwardPickerWindow() : SizedWindow("frmGUAdvancement", 5000, 4000) {}
};
struct CalendarViewWindow : SizedWindow {  // rule D, key "CalendarView"
    CalendarViewWindow() : SizedWindow("frmCalView", 6000, 4500) {}
};
struct ParentPickerWindow : SizedWindow {  // rule D, no key
    ParentPickerWindow() : SizedWindow("frmSelectParent", 4002, 4006) {}
};
struct LargeDesignWindow : SizedWindow {  // rule C, no key, designed for a larger screen than 640 x 480
    LargeDesignWindow() : SizedWindow("frmPermSlipChoice", 12000, 9000) {}
};

// Height comes first, matching the read-back in open() and the H-before-W order of stored lines;
// every table below is height x width.
struct Size {
    double height;
    double width;
    bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.height << " x " << size.width;
}

class WindowSize : public ShellTest {
  protected:
    // Sets the simulated screen, makes the program measure it again and turns storing on, so a
    // test that wants storing off must clear SaveWindowSize after calling this.
    void screen(int widthPx, int heightPx) {
        ui().setScreen(widthPx, heightPx);
        quill::measureScreen();
        quill::shared().SaveWindowSize = true;
    }
    template <class W>
    Size open() {
        W& window = forms::Forms::Get<W>();
        window.Show();
        // The size is read right after Show, before any resize by the user.
        return {window.Height(), window.Width()};
    }
    template <class W>
    void close() {
        forms::Forms::Get<W>().userClose();
    }
    template <class W>
    Size openAndClose() {
        const Size size = open<W>();
        close<W>();
        return size;
    }
    void sizeFile(const Strings& lines) { writeFile("scrsizes.ini", lines); }
};

TEST_F(WindowSize, RulesOnScreensOf640And800And1024Pixels) {
    struct Case {
        int widthPx, heightPx;
        Size ruleA, ruleB, ruleC, ruleD;
    };
    // At 800 x 600 every rule keeps the design size. At 1024 x 768 rules A, B and D scale by 1024
    // / 800 = 1.28, e.g. 6300 x 1.28 = 8064. Rule D also shrinks by 0.8 at 640 x 480 (4500 to
    // 3600), rule B keeps its design there, and rule C keeps it on all three.
    const Case cases[] = {
        {640, 480, {5700, 9030}, {5000, 7000}, {4000, 5000}, {3600, 4800}},
        {800, 600, {6300, 9600}, {5000, 7000}, {4000, 5000}, {4500, 6000}},
        {1024, 768, {8064, 12288}, {6400, 8960}, {4000, 5000}, {5760, 7680}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPx);
        screen(c.widthPx, c.heightPx);
        EXPECT_EQ(openAndClose<MainMenuWindow>(), c.ruleA);
        EXPECT_EQ(openAndClose<QueryWindow>(), c.ruleB);
        EXPECT_EQ(openAndClose<AwardPickerWindow>(), c.ruleC);
        EXPECT_EQ(openAndClose<CalendarViewWindow>(), c.ruleD);
        runtime::deleteFile(sandbox.file("scrsizes.ini"));  // the next screen starts without stored sizes
    }
}

// Both halves go to the even neighbour: 5007.5 up to 5008 but 5002.5 down to 5002, where rounding
// halves away from zero would give 5003.
TEST_F(WindowSize, ScalingRoundsHalvesToTheEvenTwip) {
    screen(1000, 750);  // 1.25 both ways
    // Designed 4002 wide and 4006 high: 4006 x 1.25 = 5007.5, 4002 x 1.25 = 5002.5.
    EXPECT_EQ(open<ParentPickerWindow>(), (Size{5008, 5002}));
}

TEST_F(WindowSize, NoWindowOpensLargerThanTheScreenNorOverflowsOnAVeryLargeOne) {
    screen(640, 480);
    // The 12000 x 9000 design is cut to the screen itself: 480 x 15 = 7200 high and 640 x 15 =
    // 9600 wide.
    EXPECT_EQ(open<LargeDesignWindow>(), (Size{7200, 9600}));

    screen(7680, 4320);
    // The height is the rule-A height scaled by 7680 / 800 = 9.6, so 6300 x 9.6 = 60480; closing
    // also stores these large values.
    EXPECT_EQ(openAndClose<MainMenuWindow>(), (Size{60480, 69120}));
}

TEST_F(WindowSize, FirstOpeningCreatesTheFileAndClosingStoresTheSizeRestoredNextTime) {
    screen(1024, 768);
    auto& window = forms::Forms::Get<MainMenuWindow>();
    window.Show();
    // Showing a keyed window with storing on creates the file holding only its section line, with
    // lines ending in CR LF.
    EXPECT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\n");
    // Width first here: 11000.5 wide, 7000.25 high.
    window.userResize(11000.5, 7000.25);
    window.userClose();

    // The width is stored rounded half to even, 11000.5 to 11000, while the height keeps its
    // fraction; a scrsizes.tmp with the same text is left beside it.
    EXPECT_EQ(fileText("scrsizes.ini"), "[Screen Sizes]\r\nMAINMENUH=7000.25\r\nMAINMENUW=11000\r\n");
    EXPECT_EQ(fileText("scrsizes.tmp"), fileText("scrsizes.ini"));
    EXPECT_EQ(open<MainMenuWindow>(), (Size{7000.25, 11000})) << "restored, not scaled again";
}

TEST_F(WindowSize, StoredLinesAreReadAsWritten) {
    screen(1024, 768);  // the rule would give 8064 x 12288
    const Size byRule{8064, 12288};
    struct Case {
        const char* what;
        Strings lines;
        Size expected;
    };
    // A case falls back to the rule size unless it yields both a usable height and width; a stored
    // width beyond the screen is cut to 1024 x 15 = 15360, while 0, a negative value or 1E12 is
    // rejected outright.
    const Case cases[] = {
        {"keys in lower case", {"mainmenuh=6000", "mainmenuw=9000"}, {6000, 9000}},
        {"blanks around key and value", {" MainMenuH = 6000 ", "MAINMENUW=9000"}, {6000, 9000}},
        {"the later of two height lines",
         {"MAINMENUH=5000", "MAINMENUW=9000", "MAINMENUH=6000"},
         {6000, 9000}},
        {"an invalid later line keeps the earlier",
         {"MAINMENUH=6000", "MAINMENUH=tall", "MAINMENUW=9000"},
         {6000, 9000}},
        {"a line without = repeats the one before",
         {"MAINMENUH=6000", "", "garbage", "MAINMENUW=9000"},
         {6000, 9000}},
        {"width rounded half to even", {"MAINMENUH=6000", "MAINMENUW=9001.5"}, {6000, 9002}},
        {"other windows' lines", {"MAINMENUHX=1", "QUERYH=1", "QUERYW=1"}, byRule},
        {"height only", {"MAINMENUH=6000"}, byRule},
        {"not numeric", {"MAINMENUH=6000", "MAINMENUW=9,000"}, byRule},
        {"a stored 0", {"MAINMENUH=0", "MAINMENUW=9000"}, byRule},
        {"a negative size", {"MAINMENUH=-6000", "MAINMENUW=9000"}, byRule},
        {"a width beyond whole numbers", {"MAINMENUH=6000", "MAINMENUW=1E12"}, byRule},
        {"a width wider than the screen", {"MAINMENUH=6000", "MAINMENUW=40000"}, {6000, 15360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings lines{"[Screen Sizes]"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        sizeFile(lines);
        // Closing at the end of each case stores the size back into the file, but the next case
        // writes the file anew first.
        forms::Forms::Get<MainMenuWindow>().Show();
        auto& window = forms::Forms::Get<MainMenuWindow>();
        EXPECT_EQ((Size{window.Height(), window.Width()}), c.expected);
        window.userClose();
    }
}

TEST_F(WindowSize, StoringReplacesTheKeysLinesInPlaceAndKeepsEveryOtherLine) {
    screen(800, 600);
    // Key case doesn't matter for matching; each matched line is rewritten in upper case with the
    // new value, while the QUERY lines and the order of all lines stay.
    sizeFile({"[Screen Sizes]", "QUERYH=1", "mainmenuh=5000", "", "MainMenuW=9000", "MAINMENUH=5100", "note",
              "QUERYW=2"});
    auto& window = forms::Forms::Get<MainMenuWindow>();
    window.Show();
    // Width 9500, height 6000.
    window.userResize(9500, 6000);
    window.userClose();

    // The blank line after a height line counts as one: it becomes a second height line.
    EXPECT_EQ(fileText("scrsizes.ini"),
              "[Screen Sizes]\r\nQUERYH=1\r\nMAINMENUH=6000\r\nMAINMENUH=6000\r\n"
              "MAINMENUW=9500\r\nMAINMENUH=6000\r\nMAINMENUH=6000\r\nQUERYW=2\r\n");
    EXPECT_EQ(open<MainMenuWindow>(), (Size{6000, 9500}));
}

TEST_F(WindowSize, EachWindowStoresUnderItsOwnKeyAppendingHeightThenWidth) {
    screen(800, 600);
    // The award picker's key is GUAdvancement, so its two lines are appended after the other key's
    // lines, with its unscaled size at 800 x 600.
    sizeFile({"[Screen Sizes]", "GLOBALUPDATEH=7000", "GLOBALUPDATEW=7000"});
    EXPECT_EQ(openAndClose<AwardPickerWindow>(), (Size{4000, 5000}));

    EXPECT_EQ(fileText("scrsizes.ini"),
              "[Screen Sizes]\r\nGLOBALUPDATEH=7000\r\nGLOBALUPDATEW=7000\r\n"
              "GUADVANCEMENTH=4000\r\nGUADVANCEMENTW=5000\r\n");
}

TEST_F(WindowSize, WithoutSaveWindowSizeOrWithoutAKeyNothingIsReadOrWritten) {
    screen(1024, 768);
    // Cleared after screen(), which turns storing on.
    quill::shared().SaveWindowSize = false;
    sizeFile({"[Screen Sizes]", "MAINMENUH=6000", "MAINMENUW=9000"});
    const std::string before = fileText("scrsizes.ini");

    // With storing off the stored 6000 x 9000 is ignored, the rule gives 8064 x 12288 and the file
    // text is unchanged.
    EXPECT_EQ(openAndClose<MainMenuWindow>(), (Size{8064, 12288}));
    EXPECT_EQ(fileText("scrsizes.ini"), before);

    quill::shared().SaveWindowSize = true;
    runtime::deleteFile(sandbox.file("scrsizes.ini"));
    // The parent picker has no key, so even with storing on it creates no file.
    openAndClose<ParentPickerWindow>();
    EXPECT_FALSE(fileThere("scrsizes.ini"));
}

TEST_F(WindowSize, TitleWindowMeasuresTheScreenAndScalesOnlyAboveEightHundredPixels) {
    // Only the screen is set, with no measureScreen; getting the title window is what fills
    // ScreenWidthPx and ScreenHeightPx.
    ui().setScreen(1024, 768);
    auto& title = forms::Forms::Get<quill::frmTitleScreen>();
    EXPECT_EQ(quill::shared().ScreenWidthPx, 1024);
    EXPECT_EQ(quill::shared().ScreenHeightPx, 768);
    // Above 800 pixels the title window scales by width / 800, 1.28 here, rounded to the nearest
    // twip.
    EXPECT_EQ(title.Height(), std::nearbyint(title.DesignHeight() * 1.28));
    EXPECT_EQ(title.Width(), std::nearbyint(title.DesignWidth() * 1.28));
    title.Unload();

    ui().setScreen(640, 480);
    auto& small = forms::Forms::Get<quill::frmTitleScreen>();
    EXPECT_EQ(quill::shared().ScreenWidthPx, 640);
    // At 640 pixels the title window keeps its design width, and it never creates the size file.
    EXPECT_EQ(small.Width(), small.DesignWidth());
    EXPECT_FALSE(fileThere("scrsizes.ini"));
}

}  // namespace
