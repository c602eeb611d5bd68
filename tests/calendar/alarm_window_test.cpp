// The calendar alarm window: the due entries it finds, Find Next, and its sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/frmCalAlarm.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/date.h"
#include "shell/screen_metrics.h"
#include "tests/support/sandbox.h"

namespace {

using runtime::Date;

class AlarmWindow : public ::testing::Test {
  protected:
    // measureScreen runs before any window opens, so each window is sized for the sandbox screen.
    AlarmWindow() { quill::measureScreen(); }

    // Each call opens the database and adds one "Meeting" row with the given day and alarm flag.
    void addEntry(Date day, bool alarm) {
        db::OpenDatabase("QUILRY.MDB")
            .Execute("INSERT INTO Calendar (caldate, entry, alarm) VALUES (?, ?, ?)",
                     {runtime::Variant(day), runtime::Variant("Meeting"), runtime::Variant(alarm)});
    }
    quill::frmCalAlarm& open() {
        // Get fetches the registered window or creates it, and Show opens it.
        auto& alarm = forms::Forms::Get<quill::frmCalAlarm>();
        alarm.Show();
        return alarm;
    }
    // Counts every sound played since the sandbox started.
    std::size_t sounds() { return sandbox.ui().soundsPlayed().size(); }
    static std::string alarmFor(Date day) { return "Alarm for Entry On " + day.toUs(); }

    testsupport::Sandbox sandbox;
    const Date today = Date::today();
};

TEST_F(AlarmWindow, WithoutADueEntryItSaysSoAndStaysSilent) {
    addEntry(today + 1, true);   // tomorrow: not yet due
    addEntry(today - 3, false);  // no alarm set
    auto& alarm = open();

    EXPECT_EQ(alarm.Label1.Caption(), "No Alarms Found");
    EXPECT_FALSE(alarm.cmdFind.Enabled());
    // 15000 passes three five-second periods, and no sound plays in any of them.
    sandbox.ui().advanceTime(15000);
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(AlarmWindow, EmptyCalendarFindsNothing) {
    auto& alarm = open();
    EXPECT_EQ(alarm.Label1.Caption(), "No Alarms Found");
    EXPECT_FALSE(alarm.AlarmFound);
}

TEST_F(AlarmWindow, DueEntriesShowInTurnWhileTheSoundRepeatsEveryFiveSeconds) {
    // Due means an alarm set on today or an earlier day. Tomorrow's entry and yesterday's entry
    // without an alarm are passed over, and the oldest due entry is shown first.
    const Date yearAgo = today - 365;
    addEntry(today + 1, true);
    addEntry(yearAgo, true);
    addEntry(today - 1, false);
    addEntry(today, true);
    auto& alarm = open();

    EXPECT_EQ(alarm.Label1.Caption(), alarmFor(yearAgo));
    EXPECT_TRUE(alarm.cmdFind.Enabled());
    EXPECT_EQ(sounds(), 1u) << "once on opening";
    EXPECT_EQ(sandbox.ui().soundsPlayed().back().filename(), "ALARM.WAV");
    // 10000 adds two five-second sounds to the first, making 3.
    sandbox.ui().advanceTime(10000);
    EXPECT_EQ(sounds(), 3u);

    alarm.cmdFind.userClick();
    EXPECT_EQ(alarm.Label1.Caption(), alarmFor(today));
    EXPECT_EQ(sounds(), 3u) << "no sound of its own on Find Next";
    sandbox.ui().advanceTime(5000);
    EXPECT_EQ(sounds(), 4u);

    // Today's entry was the last due one, so Find Next has nothing left to show.
    alarm.cmdFind.userClick();
    EXPECT_EQ(alarm.Label1.Caption(), "No Alarms Found");
    EXPECT_FALSE(alarm.cmdFind.Enabled());
    sandbox.ui().advanceTime(15000);
    EXPECT_EQ(sounds(), 4u) << "silent once nothing is shown";
}

TEST_F(AlarmWindow, ClosingAndOpeningAgainStartsFromTheFirstDueEntry) {
    addEntry(today - 2, true);
    addEntry(today - 1, true);
    auto& alarm = open();
    alarm.cmdFind.userClick();
    alarm.cmdClose.userClick();
    // Find returns nullptr once the close button has unloaded the window.
    EXPECT_EQ(forms::Forms::Find<quill::frmCalAlarm>(), nullptr);
    sandbox.ui().advanceTime(5000);
    EXPECT_EQ(sounds(), 1u) << "the timer ends with the window";

    // The new window starts from the oldest due entry again, not from the one Find Next reached.
    EXPECT_EQ(open().Label1.Caption(), alarmFor(today - 2));
    EXPECT_EQ(sounds(), 2u);
}

TEST_F(AlarmWindow, ScalesAlwaysAndOnlyReadsTheCalendar) {
    sandbox.ui().setScreen(640, 480);
    quill::measureScreen();
    addEntry(today, true);
    auto& alarm = open();
    // On a 640-wide screen the window is scaled by 0.8: 6720 gives 5376 and 2400 gives 1920.
    EXPECT_EQ(alarm.Width(), 6720 * 0.8);
    EXPECT_EQ(alarm.Height(), 2400 * 0.8);
    alarm.cmdClose.userClick();

    // After the alarm is shown and closed, its flag is still true.
    db::Recordset rows = db::OpenDatabase("QUILRY.MDB").OpenRecordset("SELECT alarm FROM Calendar");
    EXPECT_EQ(rows.Fields("alarm").Value(), runtime::Variant(true));
}

}  // namespace
