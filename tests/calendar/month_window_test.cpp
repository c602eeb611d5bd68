// The month window: its marks and day display, adding, changing and deleting a day's entry through the entry
// editor, the year and day views, and the start-up alarm setting.
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/frmCalEntry.h"
#include "calendar/frmCalView.h"
#include "calendar/frmCalYear.h"
#include "platform/db/database.h"
#include "platform/runtime/files.h"
#include "tests/calendar/calendar_fixture.h"

namespace calendartest {
namespace {

using MonthWindow = CalendarTest;

// Checks two things: which stored days get the "appointment" style when the window loads, and that
// selecting a day shows its text or clears the box.
TEST_F(MonthWindow, MarksEveryDayWithAnEntryAndShowsTheSelectedDaysText) {
    const Date lastYear = Date::fromYmd(2025, 7, 4);
    // The entry keeps its CRLF line break, and DisplayBox shows it unchanged.
    addEntry(today, "Meeting\r\nBring cookies", true);
    addEntry(lastYear, "Parade");
    addEntry(Date::fromYmd(2026, 3, 9), "");      // emptied earlier: gone when the window loads
    addEntry(Date::fromYmd(2026, 3, 10), "   ");  // blanks only: stays
    quill::frmCalMonth& month = monthWindow();

    EXPECT_EQ(month.DisplayBox.Text(), "Meeting\r\nBring cookies");
    EXPECT_EQ(month.CalMonth.DayStyleSet(today), "appointment");
    EXPECT_EQ(month.CalMonth.DayStyleSet(lastYear), "appointment");
    EXPECT_EQ(month.CalMonth.DayStyleSet(Date::fromYmd(2026, 3, 10)), "appointment");
    EXPECT_EQ(month.CalMonth.DayStyleSet(Date::fromYmd(2026, 3, 9)), "");
    EXPECT_EQ(month.CalMonth.StyleBackColor("appointment"), forms::RGB(255, 255, 0));
    EXPECT_EQ(month.CalMonth.StyleBackColor("normal"), forms::RGB(255, 0, 0));
    // Three rows remain: today, lastYear and the blanks-only day. The empty row was deleted on
    // load.
    EXPECT_EQ(entries().size(), 3U);

    month.CalMonth.userSelectDay(today + 1);
    EXPECT_EQ(month.DisplayBox.Text(), "");
    // A day a year back is still found and shown, so lookups are not limited to the displayed
    // month.
    month.CalMonth.userSelectDay(lastYear);
    EXPECT_EQ(month.DisplayBox.Text(), "Parade");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MonthWindow, TheEntryEditorAddsOneRowPerDayChangesItInPlaceAndDontSaveWritesNothing) {
    quill::frmCalMonth& month = monthWindow();
    // Registers the editor handler, then clicks cmdAdd on today. tickAlarm clicks the checkbox,
    // which toggles whatever state the editor opened with.
    auto edit = [&](const std::string& typed, bool tickAlarm, bool save) {
        ui().onModal<quill::frmCalEntry>("frmCalEntry", [&](quill::frmCalEntry& editor) {
            EXPECT_EQ(editor.Label1.Caption(), "Entry for Thursday, March 5, 2026");
            editor.Entry.userTypeOver(typed);
            if (tickAlarm) {
                editor.chkAlarm.userClick();
            }
            (save ? editor.cmdSave : editor.cmdDontSave).userClick();
        });
        month.cmdAdd.userClick();
    };
    edit("Meeting", true, true);
    // Rows read as date|text|alarm, and a set alarm is stored as -1.
    EXPECT_EQ(entries(), std::vector<std::string>{"3/5/2026|Meeting|-1"});
    EXPECT_EQ(month.DisplayBox.Text(), "Meeting");
    EXPECT_EQ(month.CalMonth.DayStyleSet(today), "appointment");

    // The existing row is rewritten rather than a second one added. Clicking the already-checked
    // box clears it, so the stored flag becomes 0.
    edit("Meeting at six", true, true);  // the flag was ticked: the editor opened on it
    EXPECT_EQ(entries(), std::vector<std::string>{"3/5/2026|Meeting at six|0"});

    // Don't Save leaves the stored row as it was, even though text was typed and the box clicked.
    edit("Something else", true, false);
    EXPECT_EQ(entries(), std::vector<std::string>{"3/5/2026|Meeting at six|0"});
    EXPECT_TRUE(boxes().empty());
}

// Closing the shared connection under the open editor makes Save fail. Error 3420 is reported in a
// box, and the editor stays open with its typed text and alarm state.
TEST_F(MonthWindow, AFailedStoreKeepsTheEditorOpenWithWhatWasTyped) {
    quill::frmCalMonth& month = monthWindow();
    std::string keptText;
    bool keptAlarm = false;
    ui().onModal<quill::frmCalEntry>("frmCalEntry", [&](quill::frmCalEntry& editor) {
        editor.Entry.userType("Picnic");
        editor.chkAlarm.userClick();
        db::closeSharedConnection("QUILRY.MDB");
        ui().expectBox("Error Encountered - 3420", "Error", forms::vbOK);
        editor.cmdSave.userClick();
        keptText = editor.Entry.Text();
        keptAlarm = editor.chkAlarm.Value() == forms::vbChecked;
        EXPECT_TRUE(editor.Visible());
        // A second box, queued here, is answered OK when the month window gets control back after
        // Don't Save.
        ui().answerBox(forms::vbOK);  // the month window's own report on its return
        editor.cmdDontSave.userClick();
    });
    month.cmdAdd.userClick();
    EXPECT_EQ(keptText, "Picnic");
    EXPECT_TRUE(keptAlarm);
    EXPECT_TRUE(entries().empty());
}

TEST_F(MonthWindow, DeleteAsksFirstAndTakesOnlyThatDaysRowAndHighlight) {
    addEntry(today, "Meeting");
    addEntry(today + 1, "Hike");
    quill::frmCalMonth& month = monthWindow();

    // Two days ahead has no entry, so Delete only reports that and asks nothing.
    month.CalMonth.userSelectDay(today + 2);
    ui().expectBox("No Entry on This Date", "Delete Entry", forms::vbOK);
    month.cmdDelete.userClick();

    month.CalMonth.userSelectDay(today);
    // Answering No keeps both rows.
    ui().expectBox("Are You Sure?", "Delete Entry", forms::vbNo);
    month.cmdDelete.userClick();
    EXPECT_EQ(entries().size(), 2U);

    ui().expectBox("Are You Sure?", "Delete Entry", forms::vbYes);
    month.cmdDelete.userClick();
    // Only today's row goes. Tomorrow's row and highlight stay, and DisplayBox is cleared.
    EXPECT_EQ(entries(), std::vector<std::string>{"3/6/2026|Hike|0"});
    EXPECT_EQ(month.DisplayBox.Text(), "");
    EXPECT_EQ(month.CalMonth.DayStyleSet(today), "");
    EXPECT_EQ(month.CalMonth.DayStyleSet(today + 1), "appointment");
    // The last box answer is kept in the shared state.
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbYes);
}

TEST_F(MonthWindow, TheYearViewMarksTheDaysAndADoubleClickOpensTheDayViewOfADayWithAnEntry) {
    const Date nextYear = Date::fromYmd(2027, 1, 2);
    addEntry(today, "Meeting\r\nBring cookies", true);
    addEntry(nextYear, "Parade");
    quill::frmCalMonth& month = monthWindow();
    std::vector<std::string> seen;
    // Inside the year view, the day view handler is registered before the double click. A day
    // without an entry gets a "View Entry" box instead of a view.
    ui().onModal<quill::frmCalYear>("frmCalYear", [&](quill::frmCalYear& year) {
        EXPECT_EQ(year.CalYear.DayStyleSet(today), "appointment");
        EXPECT_EQ(year.CalYear.DayStyleSet(nextYear), "appointment");
        EXPECT_EQ(year.CalYear.StyleBackColor("appointment"), forms::RGB(255, 255, 0));
        ui().onModal<quill::frmCalView>("frmCalView", [&](quill::frmCalView& view) {
            seen = {view.Label1.Caption(), view.Entry.Text(), std::to_string(view.chkAlarm.Value())};
            EXPECT_TRUE(view.Entry.Locked());
            // The checkbox click in the read-only view is never stored; the row still holds -1 at
            // the end.
            view.chkAlarm.userClick();  // shown only, never stored
            view.cmdClose.userClick();
        });
        year.CalYear.userDblClickDay(today);
        ui().expectBox("No Entry on This Date", "View Entry", forms::vbOK);
        year.CalYear.userDblClickDay(today + 1);
        year.userClose();
    });
    month.cmdYearView.userClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"Entry for Thursday, March 5, 2026", "Meeting\r\nBring cookies",
                                              std::to_string(forms::vbChecked)}));
    EXPECT_EQ(entries().front(), "3/5/2026|Meeting\r\nBring cookies|-1");
    // Only one day view opened, because the double click on the empty day showed a box instead.
    EXPECT_EQ(ui().modalShows(), (std::vector<std::string>{"frmCalYear", "frmCalView"}));
}

TEST_F(MonthWindow, TheStartupAlarmSettingFollowsTheSettingsFileOrStaysWhenItCannotBeWritten) {
    quill::frmCalMonth& month = monthWindow();
    // Starts from an alarm-on state, so answering No must switch it off and write Alarm=False into
    // quilry.ini.
    quill::shared().AlarmOn = true;
    ui().expectBox("Should Calendar Alarm Be Activated?", "Set Alarm On/Off", forms::vbNo);
    month.SetAlarm.userClick();
    EXPECT_FALSE(quill::shared().AlarmOn);
    EXPECT_NE(runtime::readWholeFile(sandbox.file("quilry.ini")).find("Alarm=False\r\n"), std::string::npos);

    std::filesystem::remove(sandbox.file("quilry.ini"));
    // A directory named like the settings file makes the write fail.
    std::filesystem::create_directory(sandbox.file("quilry.ini"));
    ui().expectBox("Should Calendar Alarm Be Activated?", "Set Alarm On/Off", forms::vbYes);
    // Queued OK for the error box that follows the failed write. AlarmOn must then stay as it was,
    // false.
    ui().answerBox(forms::vbOK);
    month.SetAlarm.userClick();
    EXPECT_FALSE(quill::shared().AlarmOn);
    // Three boxes: the two alarm questions and the write error.
    ASSERT_EQ(ui().boxes().size(), 3U);
    // rfind at position 0 is a prefix test, so any error number after "Error Encountered - "
    // passes.
    EXPECT_EQ(ui().boxes().back().prompt.rfind("Error Encountered - ", 0), 0U);
    EXPECT_EQ(ui().boxes().back().title, "Error");
}

}  // namespace
}  // namespace calendartest
