/*
 * Form_Activate rewinds the window's own data control over Calendar and scans for the first row
 * whose alarm text is "-1" and whose caldate is not after today. Find Next moves one row past the
 * shown entry and resumes the same scan. AlarmFound is set only by showSearchResult, and it ties
 * both the Find Next button and the timer's repeated sound to whether an entry is shown. Each
 * handler runs its work as CarryOn steps and reports any failure at its end.
 */
#include "calendar/frmCalAlarm.h"

#include <optional>
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/sound.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/date.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmCalAlarm);

namespace {

constexpr const char* kAlarmSound = "ALARM.WAV";
// The alarm field is compared as the bound text box's text; only exactly this text counts as set.
constexpr const char* kYes = "-1";

}  // namespace

frmCalAlarm::frmCalAlarm() : Form("frmCalAlarm") {
    SetCaption("Calendar Alarm");
    designSize(6720, 2400);
    Label1.at(60, 60, 6495, 1335).centred().font("MS Sans Serif", 24, true);
    cmdClose.at(240, 1500, 1695, 375).caption("&Close").tab(0);
    cmdFind.at(4740, 1500, 1695, 375).caption("&Find Next").tab(1);
    Timer1.interval(5000);
    dcCalendar.database("QUILRY.MDB").source("Calendar").hidden();
    CalDate.hidden().bind(dcCalendar, "caldate");
    Alarm.hidden().bind(dcCalendar, "alarm");
    MMControl1.device("WaveAudio", "alarm.wav");

    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdFind.Click = [this] { cmdFind_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void frmCalAlarm::Form_Load() {
    sizeWindowOnLoad(*this);
}

void frmCalAlarm::Form_Activate() {
    runtime::CarryOn steps;
    bool found = false;
    // Clearing the flag and the button first means a scan that fails before showing a result
    // leaves the timer silent and Find Next disabled.
    steps.step([this] {
        AlarmFound = false;
        cmdFind.SetEnabled(false);
    });
    steps.step([this, &found] {
        auto& calendar = dcCalendar.Recordset();
        // An empty set has no first row; found stays false and the label shows that no alarm was
        // found.
        if (!(calendar.isBOF() && calendar.isEOF())) {
            calendar.MoveFirst();
            found = searchOnForDueEntry();
        }
        showSearchResult(found);
    });
    // The sound plays once here for a found entry; after that the timer repeats it every 5000 ms
    // while AlarmFound holds.
    if (found) {
        forms::PlaySound(kAlarmSound);
    }
    ReportErrorEncountered(steps);
}

void frmCalAlarm::cmdFind_Click() {
    runtime::CarryOn steps;
    // Stepping past the shown entry first keeps the scan from stopping on the same row again.
    steps.step([this] { dcCalendar.Recordset().MoveNext(); });
    steps.step([this] {
        AlarmFound = false;
        cmdFind.SetEnabled(false);
    });
    steps.step([this] { showSearchResult(searchOnForDueEntry()); });
    ReportErrorEncountered(steps);
}

void frmCalAlarm::Timer1_Timer() {
    if (AlarmFound) {
        forms::PlaySound(kAlarmSound);
    }
}

void frmCalAlarm::cmdClose_Click() {
    Unload();
}

bool frmCalAlarm::searchOnForDueEntry() {
    auto& calendar = dcCalendar.Recordset();
    while (!calendar.isEOF()) {
        if (currentRowIsDue()) {
            return true;
        }
        calendar.MoveNext();
    }
    return false;
}

void frmCalAlarm::showSearchResult(bool found) {
    AlarmFound = found;
    cmdFind.SetEnabled(found);
    Label1.SetCaption(found ? "Alarm for Entry On " + CalDate.Text() : "No Alarms Found");
}

// An entry without a day is never due.
bool frmCalAlarm::currentRowIsDue() const {
    if (Alarm.Text() != kYes) {
        return false;
    }
    const std::optional<runtime::Date> day = runtime::Date::parseUs(CalDate.Text());
    // A caldate text that does not parse gives no day. With the flag set, an entry dated yesterday
    // or today is due, and one dated tomorrow is not.
    return day && *day <= runtime::Date::today();
}

}  // namespace quill
