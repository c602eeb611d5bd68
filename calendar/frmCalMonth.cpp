/*
 * The month window owns the data control over Calendar that the other calendar windows read and
 * write through, and keeps its two views in step with it. showSelectedDay puts the selected day's
 * entry in the display box, and markEntryDays colours every day that has a row. Load selects today
 * and deletes rows whose entry is empty. Activate and each change of selection refresh the box and
 * the marks. Commands open the entry editor, year view, alarm check and date selection modally,
 * run reports, or run the birthday update, after which the window reloads itself. Each handler
 * collects its work as CarryOn steps and reports any failure once at its end.
 */
#include "calendar/frmCalMonth.h"

#include <string>

#include "calendar/birthday_update.h"
#include "calendar/calendar_days.h"
#include "calendar/calendar_reports.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/program_database_names.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmCalMonth);

namespace {

// Days with an entry take the "appointment" style set, coloured yellow in Form_Activate; the
// "normal" set is coloured red.
constexpr long kYellow = forms::RGB(255, 255, 0);
constexpr long kRed = forms::RGB(255, 0, 0);

}  // namespace

frmCalMonth::frmCalMonth() : Form("frmCalMonth") {
    SetCaption("Month");
    designClientSize(7995, 6405);
    CalMonth.at(120, 120, 7695, 3975);
    DisplayBox.at(1800, 4200, 6015, 2055).multiLine(forms::vbBoth).locked().tab(5);
    cmdAdd.at(120, 4320, 1215, 375).caption("&Add Entry").tab(1);
    cmdDelete.at(120, 4800, 1215, 375).caption("&Delete Entry").tab(2);
    cmdYearView.at(120, 5280, 1215, 375).caption("&Year View").tab(3);
    cmdPrint.at(120, 5760, 1215, 375).caption("&Print Calendar").tab(4);
    dcCalendar.database("QUILRY.MDB").source("Calendar").hidden();

    CalMonth.SelChange = [this] { CalMonth_SelChange(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdYearView.Click = [this] { cmdYearView_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Help.Click = [this] { Help_Click(); };
    UpdCal.Click = [this] { UpdCal_Click(); };
    CheckCal.Click = [this] { CheckCal_Click(); };
    SetAlarm.Click = [this] { SetAlarm_Click(); };
    AllEntries.Click = [this] { AllEntries_Click(); };
    EntriesAlarms.Click = [this] { EntriesAlarms_Click(); };
    EntriesSelected.Click = [this] { EntriesSelected_Click(); };
    CurrentMonth.Click = [this] { CurrentMonth_Click(); };
}

void frmCalMonth::Form_Load() {
    sizeWindowOnLoad(*this);
    // Today is selected before the window first shows, so the first Activate displays today's
    // entry.
    CalMonth.SetSelectedDate(runtime::Date::today());
    forms::Screen::SetMousePointer(forms::vbDefault);
    PurgeEmptyEntries();
}

// A day whose entry was emptied has nothing left to show: its row goes before the data control reads the
// table.
void frmCalMonth::PurgeEmptyEntries() {
    runtime::CarryOn steps;
    steps.step([] {
        db::Database database = db::OpenDatabase(LiveDatabase);
        // Runs on a separate connection to the live database. Only entries equal to the empty
        // string are removed; a Null entry does not match = '' and stays.
        database.Execute("DELETE * FROM Calendar WHERE entry = ''");
        database.Close();
    });
    ReportErrorEncountered(steps);
}

void frmCalMonth::Form_Activate() {
    runtime::CarryOn steps;
    steps.step([this] { showSelectedDay(); });
    steps.step([this] {
        CalMonth.StyleSet("appointment").SetBackColor(kYellow);
        // The marks only name the "appointment" set; its colour comes from this step.
        CalMonth.StyleSet("normal").SetBackColor(kRed);
    });
    markEntryDays(steps);
    ReportErrorEncountered(steps);
}

void frmCalMonth::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmCalMonth::showSelectedDay() {
    auto& calendar = dcCalendar.Recordset();
    // A day without a row empties the box instead of keeping the previous day's text.
    DisplayBox.SetText(FindDay(calendar, CalMonth.SelectedDate()) ? calendar.Fields("entry").text() : "");
    DisplayBox.Refresh();
}

void frmCalMonth::markEntryDays(runtime::CarryOn& steps) {
    steps.step([this] { MarkEntryDays(dcCalendar.Recordset(), CalMonth); });
}

void frmCalMonth::CalMonth_SelChange() {
    runtime::CarryOn steps;
    steps.step([this] { showSelectedDay(); });
    // MarkEntryDays never removes a mark, so running it on each selection only adds days that
    // gained a row, such as one just saved in the entry editor.
    markEntryDays(steps);
    ReportErrorEncountered(steps);
}

void frmCalMonth::cmdAdd_Click() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmCalEntry", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmCalMonth::cmdDelete_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        auto& calendar = dcCalendar.Recordset();
        const runtime::Date day = CalMonth.SelectedDate();
        // Finding the row also makes it current, and that is the row Delete removes below.
        if (!FindDay(calendar, day)) {
            Ask("No Entry on This Date", forms::vbOKOnly, "Delete Entry");
            return;
        }
        if (Ask("Are You Sure?", forms::vbYesNo, "Delete Entry") != forms::vbYes) {
            return;
        }
        // The day's mark is reset here by hand, because marking again never takes one away.
        CalMonth.SetDayStyleSet(day, "");
        calendar.Delete();
        DisplayBox.SetText("");
        DisplayBox.Refresh();
    });
    markEntryDays(steps);
    ReportErrorEncountered(steps);
}

void frmCalMonth::cmdYearView_Click() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmCalYear", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmCalMonth::Exit_Click() {
    Unload();
}

void frmCalMonth::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

// The run replaces this window by a freshly loaded one, which drops the days the run emptied and marks the
// days anew; also after Cancel.
void frmCalMonth::UpdCal_Click() {
    runtime::CarryOn steps;
    const int answer =
        Ask("This will update the calendar with scout and adult birthdays.  Choose 'OK' to Continue or "
            "'Cancel' to Cancel.",
            forms::vbOKCancel, "Confirmation");
    // Stays false on Cancel or when the update raises, so the leap day note follows only a
    // completed run that moved someone.
    bool movedFromLeapDay = false;
    if (answer == forms::vbOK) {
        steps.step([&] { movedFromLeapDay = UpdateCalendarWithBirthdays(); });
    }
    if (movedFromLeapDay) {
        Ask("There were one or more scouts/adults that had a birthday on a leap year.  Their birthday was "
            "put on February 28th.",
            forms::vbOKCancel, "Leap Year Birthday");
    }
    steps.step([this] {
        Unload();
        forms::Forms::Show("frmCalMonth", forms::vbModeless);
    });
    ReportErrorEncountered(steps);
}

void frmCalMonth::CheckCal_Click() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmCalAlarm", forms::vbModal); });
    ReportErrorEncountered(steps);
}

// The setting always equals what quilry.ini holds: a file that cannot be written leaves both as they were.
void frmCalMonth::SetAlarm_Click() {
    const bool wasOn = shared().AlarmOn;
    // Any answer other than Yes turns the start-up check off.
    shared().AlarmOn =
        Ask("Should Calendar Alarm Be Activated?", forms::vbYesNo, "Set Alarm On/Off") == forms::vbYes;
    runtime::CarryOn steps;
    if (!steps.step([] { WriteSettings(); })) {
        shared().AlarmOn = wasOn;
    }
    ReportErrorEncountered(steps);
}

void frmCalMonth::AllEntries_Click() {
    // The empty formula selects every entry.
    RunCalendarReport("Calendar", "");
}

void frmCalMonth::EntriesAlarms_Click() {
    // Selects the rows by the Alarm field alone, so only entries with the flag set are printed.
    RunCalendarReport("Calendar (Entries with Alarm Set)", "{Calendar.Alarm}");
}

void frmCalMonth::EntriesSelected_Click() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmSelectDate", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmCalMonth::CurrentMonth_Click() {
    PrintCalendarWindow(*this);
}

// Prints the same window image as the Current Month menu item.
void frmCalMonth::cmdPrint_Click() {
    PrintCalendarWindow(*this);
}

}  // namespace quill
