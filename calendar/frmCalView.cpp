/*
 * The day view takes its date from the year view's selection and its row from the month window's
 * data control. It fills a locked text box and the alarm box once at load, and nothing is written
 * back. The year view opens it only after finding that date's row.
 */
#include "calendar/frmCalView.h"

#include "calendar/calendar_days.h"
#include "calendar/frmCalMonth.h"
#include "calendar/frmCalYear.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmCalView);

frmCalView::frmCalView() : Form("frmCalView") {
    SetCaption("Calendar View");
    designClientSize(6690, 5835);
    Label1.at(120, 120, 6375, 615).caption("Entry for").centred().font("MS Sans Serif", 13.5, true);
    // Locked, so the text can be read and scrolled in both directions but not changed.
    Entry.at(120, 960, 6375, 4095).multiLine(forms::vbBoth).locked().tab(0);
    chkAlarm.at(120, 5160, 975, 495).caption("&Alarm").tab(1);
    cmdClose.at(2520, 5160, 1815, 495).caption("&Close").tab(2);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmCalView::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] {
        const runtime::Date day = forms::Forms::Get<frmCalYear>().CalYear.SelectedDate();
        Label1.SetCaption(EntryHeading(day));
        auto& calendar = forms::Forms::Get<frmCalMonth>().dcCalendar.Recordset();
        // The result is not checked here. The year view found the same day just before opening
        // this window, so FindDay makes that row current again before its fields are read.
        FindDay(calendar, day);
        Entry.SetText(calendar.Fields("entry").text());
        chkAlarm.SetValue(calendar.Fields("alarm").Value().toBool() ? forms::vbChecked : forms::vbUnchecked);
        Entry.Refresh();
        chkAlarm.Refresh();
    });
    ReportErrorEncountered(steps);
}

void frmCalView::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmCalView::cmdClose_Click() {
    Unload();
}

}  // namespace quill
