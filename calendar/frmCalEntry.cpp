/*
 * The editor never opens a data control of its own: it works through the month window's record set
 * and the month view's selected date. Form_Load finds that day's row to fill the text and the
 * alarm box. Save finds the row again, then either edits it or adds a new row with that caldate,
 * writes entry and alarm, and updates. Save closes the window only after the store succeeds.
 */
#include "calendar/frmCalEntry.h"

#include "calendar/calendar_days.h"
#include "calendar/frmCalMonth.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmCalEntry);

frmCalEntry::frmCalEntry() : Form("frmCalEntry") {
    SetCaption("Calendar Entry");
    designClientSize(6690, 5835);
    Label1.at(120, 120, 6375, 615).caption("Entry for").centred().font("MS Sans Serif", 13.5, true);
    Entry.at(120, 960, 6375, 4095).multiLine(forms::vbVertical).tab(0);
    chkAlarm.at(3000, 5160, 975, 495).caption("&Alarm").tab(2);
    cmdSave.at(120, 5160, 2175, 495).caption("&Save").tab(1);
    cmdDontSave.at(4680, 5160, 1815, 495).caption("&Don't Save").tab(3);

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdDontSave.Click = [this] { cmdDontSave_Click(); };
}

void frmCalEntry::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] {
        frmCalMonth& month = forms::Forms::Get<frmCalMonth>();
        const runtime::Date day = month.CalMonth.SelectedDate();
        Label1.SetCaption(EntryHeading(day));
        auto& calendar = month.dcCalendar.Recordset();
        // A day with no row leaves both controls as they start, and Save will then add the row.
        if (FindDay(calendar, day)) {
            Entry.SetText(calendar.Fields("entry").text());
            chkAlarm.SetValue(calendar.Fields("alarm").Value().toBool() ? forms::vbChecked
                                                                        : forms::vbUnchecked);
        }
        Entry.Refresh();
        chkAlarm.Refresh();
    });
    ReportErrorEncountered(steps);
}

void frmCalEntry::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// A store that fails keeps the editor open with what was typed, so nothing is lost.
void frmCalEntry::cmdSave_Click() {
    runtime::CarryOn steps;
    frmCalMonth& month = forms::Forms::Get<frmCalMonth>();
    auto& calendar = month.dcCalendar.Recordset();
    const bool stored = steps.step([&] {
        const runtime::Date day = month.CalMonth.SelectedDate();
        // Searching again instead of trusting the row found at load makes the selected day's row
        // current however the shared set has moved since.
        if (FindDay(calendar, day)) {
            calendar.Edit();
        } else {
            calendar.AddNew();
            calendar.Fields("caldate").setValue(runtime::Variant(day));
        }
        calendar.Fields("entry").setValue(runtime::Variant(Entry.Text()));
        // Stored as a boolean: true only for a checked box, and false for any other box state.
        calendar.Fields("alarm").setValue(runtime::Variant(chkAlarm.Value() == forms::vbChecked));
        calendar.Update();
    });
    if (stored) {
        Unload();
        return;
    }
    // The store's own failure is the one reported; dropping the pending row only tidies up.
    runtime::CarryOn tidyUp;
    tidyUp.step([&] {
        // Only a pending edit or add is cancelled. A failure before Edit or AddNew leaves the set
        // as it was, while the typed text stays in the editor.
        if (calendar.EditMode() != db::EditMode::None) {
            calendar.CancelUpdate();
        }
    });
    ReportErrorEncountered(steps);
}

void frmCalEntry::cmdDontSave_Click() {
    Unload();
}

}  // namespace quill
