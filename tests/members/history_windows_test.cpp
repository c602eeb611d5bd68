// Every history window opens from its person window's Go list for the person shown, titled with her names,
// and keeps its size under its own key.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/form.h"
#include "platform/runtime/files.h"
#include "window_kit/normalize_date_text.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

// Each entry gives the person window that opens the history window, the Go entry to pick, the
// window's class name, the title it should show, and the key its size is stored under.
struct Opening {
    bool fromScout;
    std::string section;
    std::string window;
    std::string title;
    std::string sizeKey;
};

class HistoryWindows : public HistoryTest {};

// With SaveWindowSize on, each history window is resized and then closed, and its size must appear
// in scrsizes.ini under its key. A scout window and an adult window of the same kind share one
// key.
TEST_F(HistoryWindows, EachOpensFromItsGoEntryTitledForThePersonAndStoresItsSizeUnderItsKey) {
    quill::shared().SaveWindowSize = true;
    const Opening openings[] = {
        {true, "Positions", "frmPositions", "Positions for Jane Ann Smith", "POSITIONS"},
        {true, "Medical", "frmMedical", "Medical Information for Jane Ann Smith", "MEDICAL"},
        {true, "Groups", "frmGroups", "Group/Project Information for Jane Ann Smith", "GROUPS"},
        {true, "Non-Dues Money", "frmNonDuesMoney", "Non-Dues Money Information for Jane Ann Smith",
         "NONDUES"},
        {true, "Attendance", "frmAttendance", "Attendance Information for Jane Ann Smith", "ATTENDANCE"},
        {true, "Dues", "frmDues", "Dues Information for Jane Ann Smith", "DUES"},
        {false, "Positions", "frmPositions", "Positions for Mary Jones", "POSITIONS"},
        {false, "Medical", "frmMedical", "Medical Information for Mary Jones", "MEDICAL"},
        {false, "Groups", "frmGroups", "Group/Project Information for Mary Jones", "GROUPS"},
        {false, "Troop History", "frmTroopHistory", "Troop History Information for Mary Jones",
         "TROOPHISTORY"},
        {false, "Training", "frmTraining", "Training Information for Mary Jones", "TRAINING"},
        {false, "Events", "frmEvents", "Event Information for Mary Jones", "EVENTS"},
        {false, "Awards", "frmAwards", "Award Information for Mary Jones", "AWARDS"},
    };
    auto& scouts = scoutWindow();
    auto& adults = adultWindow();
    for (const Opening& opening : openings) {
        std::string title;
        // The class name alone picks out the window; the driver records its caption and resizes
        // it.
        ui().onModal(opening.window, [&title](forms::Form& w) {
            title = w.Caption();
            w.userResize(7200, 6600);
        });
        if (opening.fromScout) {
            scouts.cmbGo.userPick(opening.section);
            scouts.cmdGo.userClick();
        } else {
            adults.cmbGo.userPick(opening.section);
            adults.cmdGo.userClick();
        }
        EXPECT_EQ(title, opening.title) << opening.window;
        // PersonKind records which of the two person windows opened the history window.
        EXPECT_EQ(quill::shared().PersonKind,
                  opening.fromScout ? quill::PersonWindowKind::Scout : quill::PersonWindowKind::Adult);
        const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
        // Each key is followed directly by H= or W= and the value, for example POSITIONSH=6600.
        EXPECT_NE(sizes.find(opening.sizeKey + "H=6600"), std::string::npos) << opening.window;
        EXPECT_NE(sizes.find(opening.sizeKey + "W=7200"), std::string::npos) << opening.window;
        // Neither person window is hidden by opening or closing a history window.
        EXPECT_TRUE(scouts.Visible() && adults.Visible());
    }
}

// A one-digit month or day gets a leading zero and the year is left as it is; text without slashes
// is unchanged, and an empty part stays empty, so "/5/2026" gives "/05/2026".
TEST(NormalizeDateText, GivesTheMonthAndTheDayTwoDigitsAndLeavesTheYear) {
    const std::pair<std::string, std::string> cases[] = {
        {"1/5/2026", "01/05/2026"},
        {"12/5/2026", "12/05/2026"},
        {"1/15/2026", "01/15/2026"},
        {"10/15/26", "10/15/26"},
        {"3/7/26", "03/07/26"},
        {"2026", "2026"},
        {"", ""},
        {"1/", "01/"},
        {"/5/2026", "/05/2026"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(quill::NormalizeDateText(given), expected) << given;
    }
}

}  // namespace
}  // namespace historytest
