/*
 * The year view has no data control of its own. It marks days, and finds the double-clicked day,
 * through the month window's record set, which it shares with the entry editor and the day view.
 */
#include "calendar/frmCalYear.h"

#include "calendar/calendar_days.h"
#include "calendar/frmCalMonth.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmCalYear);

frmCalYear::frmCalYear() : Form("frmCalYear") {
    SetCaption("Calendar");
    designClientSize(8655, 6495);
    CalYear.at(0, 0, 8655, 6495);
    CalYear.DblClick = [this] { CalYear_DblClick(); };
}

void frmCalYear::Form_Load() {
    sizeWindowOnLoad(*this);
    CalYear.SetSelectedDate(runtime::Date::today());
}

void frmCalYear::Form_Activate() {
    runtime::CarryOn steps;
    // Only the appointment colour is set here; unlike the month window, the normal style set keeps
    // its own colour.
    steps.step([this] { CalYear.StyleSet("appointment").SetBackColor(forms::RGB(255, 255, 0)); });
    // Marking leaves the shared record set past its last row; the windows that read a row
    // afterwards find it again first.
    steps.step([this] { MarkEntryDays(forms::Forms::Get<frmCalMonth>().dcCalendar.Recordset(), CalYear); });
    ReportErrorEncountered(steps);
}

void frmCalYear::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmCalYear::CalYear_DblClick() {
    runtime::CarryOn steps;
    steps.step([this] {
        // Finding the row here makes it current for the day view, which reads its fields at load.
        if (FindDay(forms::Forms::Get<frmCalMonth>().dcCalendar.Recordset(), CalYear.SelectedDate())) {
            forms::Forms::Show("frmCalView", forms::vbModal);
        } else {
            Ask("No Entry on This Date", forms::vbOKOnly, "View Entry");
        }
    });
    ReportErrorEncountered(steps);
}

}  // namespace quill
