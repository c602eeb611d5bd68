// The About window: its notices follow one another every 5 seconds, round and round, until it is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frmAboutBox.h"
#include "tests/shell/main_menu_fixture.h"

namespace {

using shelltest::MainMenuTest;

TEST_F(MainMenuTest, AboutShowsItsNoticesInTurnEveryFiveSecondsUntilClosed) {
    std::vector<std::string> shown;
    ui().onModal<quill::frmAboutBox>("frmAboutBox", [&](quill::frmAboutBox& about) {
        for (int tick = 0; tick < 4; ++tick) {
            shown.push_back(about.Label1.Caption());
            ui().advanceTime(5000);
        }
        about.cmdClose.userClick();
    });

    showMainWindow().About.userClick();

    EXPECT_EQ(shown, (std::vector<std::string>{quill::AboutNotice1, quill::AboutNotice2, quill::AboutNotice3,
                                               quill::AboutNotice1}));
    EXPECT_EQ(forms::Forms::Find<quill::frmAboutBox>(), nullptr);
    ui().advanceTime(5000);  // its timer went with it
}

}  // namespace
