/*
 * Builds the attendance window on HistoryWindow. The options tie it to the scout window and split
 * the row query around the scout's ID, ordered by DateAtt. The four editing controls start
 * disabled and are handed to HistoryWindow through EditingControls. Add checks the date and passes
 * column–value pairs to AddRow; Remove deletes the current row.
 */
#include "members/frmAttendance.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmAttendance);

frmAttendance::frmAttendance()
    : HistoryWindow("frmAttendance", {.owner = OwnerWindow::Scout,
                                      .captionPrefix = "Attendance Information for ",
                                      .scoutRows = {"Select * from [Scout - Attendance] WHERE ID = ",
                                                    " ORDER BY [Scout - Attendance].DateAtt"}}) {
    SetCaption("Attendance");
    designSize(5055, 6525);
    Label1.at(120, 60, 4695, 375).caption("Attendance").font("MS Sans Serif", 13.5, true).centred();
    dcAttendance.at(3360, 4500, 1455, 330).hidden();
    // The ID column's flag is false, while Date and Uniform have true. Their fields, DateAtt and
    // Uniform, are the same keys that AddRow is given.
    grdAttendance.at(120, 540, 4695, 3375)
        .bind(dcAttendance)
        .caption("Attendance")
        .columns({{"ID", "ID", false, ""}, {"Date", "DateAtt", true, ""}, {"Uniform", "Uniform", true, ""}})
        .allowRowSizing();
    cmdAddAtt.at(120, 4005, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveAtt.at(3000, 4005, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 4545, 1215, 255).caption("Date");
    txtAttDate.at(1380, 4500, 1935, 315).disabled();
    Label3.at(120, 4965, 1215, 255).caption("In Uniform");
    txtAttUniform.at(1380, 4920, 1335, 315).items({"Yes", "No"}).disabled();
    cmdClose.at(120, 5625, 4695, 375).caption("&Close");

    cmdAddAtt.Click = [this] { cmdAddAtt_Click(); };
    cmdRemoveAtt.Click = [this] { cmdRemoveAtt_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmAttendance::EditingControls() {
    return {&cmdAddAtt, &cmdRemoveAtt, &txtAttDate, &txtAttUniform};
}

void frmAttendance::cmdAddAtt_Click() {
    if (txtAttDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtAttDate);
        return;
    }
    // Only the date is checked, so an empty uniform is stored as it is. The lambda resets the date
    // to today and blanks the uniform.
    AddRow({{"DateAtt", txtAttDate.Text()}, {"Uniform", txtAttUniform.Text()}}, [this] {
        txtAttDate.SetText(TodayDateText());
        txtAttUniform.SetText("");
    });
}

void frmAttendance::cmdRemoveAtt_Click() {
    RemoveCurrentRow();
}

void frmAttendance::cmdClose_Click() {
    Unload();
}

}  // namespace quill
