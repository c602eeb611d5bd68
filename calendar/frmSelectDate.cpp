/*
 * Builds the date-range dialog and prints the calendar report from it. The constructor lays out
 * two date boxes with OK and Cancel, and Form_Load sizes the window. OK turns both dates into a
 * request for calend.rpt and prints only when building that request succeeded. Cancel unloads the
 * dialog.
 */
#include "calendar/frmSelectDate.h"

#include <string>

#include "calendar/calendar_reports.h"
#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"
#include "window_kit/report_run.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmSelectDate);

frmSelectDate::frmSelectDate() : Form("frmSelectDate") {
    SetCaption("Select Dates to Print");
    designClientSize(7500, 1650);
    Label2.at(120, 0, 7335, 375).caption("Print Entries Between").centred().font("MS Sans Serif", 18, true);
    dFrom.at(120, 600, 2760, 405).tab(0);
    Label1.at(3120, 720, 1335, 255).caption("and").centred().font("MS Sans Serif", 12, true);
    dTo.at(4680, 600, 2775, 390).tab(1);
    cmdOK.at(1920, 1200, 1335, 375).caption("&OK").tab(2);
    cmdCancel.at(4200, 1200, 1335, 375).caption("&Cancel").tab(3);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmSelectDate::Form_Load() {
    sizeWindowOnLoad(*this);
}

// The dialog stays open, so further ranges can be printed.
void frmSelectDate::cmdOK_Click() {
    ReportRun run;
    ReportRequest request{.file = "calend.rpt"};
    // The formula and title are filled inside run.step, so built is false if normalizing a date or
    // building the formula fails, and then nothing is printed. The failure report below is called
    // on both paths. With normalized texts A and B, the title reads "Calendar Entries Between A
    // and B".
    const bool built = run.step([&] {
        const std::string from = NormalizeDateText(dFrom.Text());
        const std::string to = NormalizeDateText(dTo.Text());
        request.formula = CalendarRangeFormula(from, to);
        request.title = "Calendar Entries Between " + from + " and " + to;
    });
    if (built) {
        run.print(request);
    }
    run.reportFailureWithoutNumber();
}

void frmSelectDate::cmdCancel_Click() {
    Unload();
}

}  // namespace quill
