/*
 * Lays out and runs the scout's non-dues money window. A grid over a hidden data control lists the
 * scout's rows from the non-dues money table in date order. Four boxes below it feed new rows:
 * date, check number, amount and comments. HistoryWindow loads, adds and removes the rows. This
 * class checks the date and the amount, maps the boxes to their columns and wires the buttons. The
 * owner is always the scout window, and there is no pick list.
 */
#include "members/frmNonDuesMoney.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/numbers.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmNonDuesMoney);

frmNonDuesMoney::frmNonDuesMoney()
    : HistoryWindow("frmNonDuesMoney", {.owner = OwnerWindow::Scout,
                                        .captionPrefix = "Non-Dues Money Information for ",
                                        .scoutRows = {"Select * from [Scout - NonDuesMoney] WHERE ID = ",
                                                      " ORDER BY [Scout - NonDuesMoney].DateNDM"}}) {
    SetCaption("Non-Dues Money");
    designSize(6705, 6675);
    Label1.at(120, 60, 6345, 375).caption("Non-Dues Money").font("MS Sans Serif", 13.5, true).centred();
    // The data control stays hidden; the grid bound to it below is the only view of its rows.
    dcNonDuesMoney.at(4050, 3690, 2415, 330).hidden();
    // Amount is the only column shown with the Currency format. Comments becomes the fifth column
    // after the same ID, date, check and amount columns that the dues grid shows.
    grdNonDuesMoney.at(120, 540, 6345, 2535)
        .bind(dcNonDuesMoney)
        .caption("Non-Dues Money")
        .columns({{"ID", "ID", false, ""},
                  {"Date", "DateNDM", true, ""},
                  {"CheckNum", "CheckNum", true, ""},
                  {"Amount", "Amount", true, "Currency"},
                  {"Comments", "Comments", true, ""}})
        .allowRowSizing();
    // Both buttons and all four boxes start disabled; EditingControls returns exactly these six.
    // cmdClose stays enabled.
    cmdAddNonDues.at(120, 3165, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveNonDues.at(4650, 3165, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3705, 1335, 255).caption("Date");
    txtNonDuesDate.at(1500, 3660, 1935, 315).disabled();
    Label3.at(120, 4095, 1335, 255).caption("Check Number");
    txtNonDuesCheckNum.at(1500, 4065, 2415, 285).maxLength(50).disabled();
    Label4.at(120, 4470, 1335, 255).caption("Amount");
    txtNonDuesAmount.at(1500, 4440, 1455, 285).maxLength(10).disabled();
    Label5.at(120, 4845, 1335, 255).caption("Comments");
    // Comments may span several lines, up to 100 characters, with a vertical scroll bar. It is the
    // only optional box that can wrap.
    txtNonDuesComments.at(1500, 4815, 4965, 825).multiLine(forms::vbVertical).maxLength(100).disabled();
    cmdClose.at(120, 5775, 6345, 375).caption("&Close");

    cmdAddNonDues.Click = [this] { cmdAddNonDues_Click(); };
    cmdRemoveNonDues.Click = [this] { cmdRemoveNonDues_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmNonDuesMoney::EditingControls() {
    return {&cmdAddNonDues,      &cmdRemoveNonDues, &txtNonDuesDate,
            &txtNonDuesCheckNum, &txtNonDuesAmount, &txtNonDuesComments};
}

void frmNonDuesMoney::cmdAddNonDues_Click() {
    // A refused entry returns at once, so the amount check is reached only when a date is present.
    if (txtNonDuesDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtNonDuesDate);
        return;
    }
    // The amount must pass isNumericText, while the check number and comments may be left empty.
    // The limit of 10 on the amount box bounds what reaches this check.
    if (!runtime::isNumericText(txtNonDuesAmount.Text())) {
        RefuseEntry("You entered an invalid amount", "Invalid Entry", txtNonDuesAmount);
        return;
    }
    // The keys are column names of the non-dues money table. The lambda sets the date back to
    // today's text and clears the other three boxes.
    AddRow({{"DateNDM", txtNonDuesDate.Text()},
            {"CheckNum", txtNonDuesCheckNum.Text()},
            {"Amount", txtNonDuesAmount.Text()},
            {"Comments", txtNonDuesComments.Text()}},
           [this] {
               txtNonDuesDate.SetText(TodayDateText());
               txtNonDuesCheckNum.SetText("");
               txtNonDuesAmount.SetText("");
               txtNonDuesComments.SetText("");
           });
}

void frmNonDuesMoney::cmdRemoveNonDues_Click() {
    RemoveCurrentRow();
}

void frmNonDuesMoney::cmdClose_Click() {
    Unload();
}

}  // namespace quill
