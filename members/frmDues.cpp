/*
 * Lays out and runs the scout dues window. A grid bound to a hidden data control lists the scout's
 * rows from the dues table in date order, and three boxes below it feed new rows. HistoryWindow is
 * given the owner kind, the caption prefix and the query split in two. With these it loads, adds
 * and removes rows. This class only checks the boxes, names the column each box fills and wires
 * the buttons to their handlers.
 */
#include "members/frmDues.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/numbers.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

// Registers the window with the forms registry, as each of the other history windows does in its
// own file.
QUILL_REGISTER_FORM(frmDues);

frmDues::frmDues()
    : HistoryWindow("frmDues", {.owner = OwnerWindow::Scout,
                                .captionPrefix = "Dues Information for ",
                                .scoutRows = {"Select * from [Scout - Dues] WHERE ID = ",
                                              " ORDER BY [Scout - Dues].DateDues"}}) {
    SetCaption("Dues");
    designSize(6690, 6270);
    Label1.at(120, 60, 6330, 375).caption("Dues").font("MS Sans Serif", 13.5, true).centred();
    dcDues.at(4035, 3780, 2415, 330).hidden();
    // The grid reads its rows through dcDues, which stays hidden. Each column entry gives a header
    // and the field it shows. ID is the only entry whose flag is false, and Amount alone carries
    // the Currency format.
    grdDues.at(120, 540, 6330, 2655)
        .bind(dcDues)
        .caption("Dues")
        .columns({{"ID", "ID", false, ""},
                  {"Date", "DateDues", true, ""},
                  {"CheckNum", "CheckNum", true, ""},
                  {"Amount", "Amount", true, "Currency"}})
        .allowRowSizing();
    // The escaped backslashes draw arrow marks around the caption, and & makes the next letter the
    // access key. These two buttons and the three boxes start disabled; they are exactly the set
    // EditingControls returns, and cmdClose is not in it.
    cmdAddDues.at(120, 3285, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveDues.at(4635, 3285, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3825, 1335, 255).caption("Date");
    txtDuesDate.at(1500, 3780, 1935, 315).disabled();
    Label3.at(120, 4215, 1335, 255).caption("Check Number");
    txtDuesCheckNum.at(1500, 4185, 2415, 285).maxLength(50).disabled();
    Label4.at(120, 4590, 1335, 255).caption("Amount");
    txtDuesAmount.at(1500, 4560, 1455, 285).maxLength(10).disabled();
    cmdClose.at(120, 5370, 6330, 375).caption("&Close");

    cmdAddDues.Click = [this] { cmdAddDues_Click(); };
    cmdRemoveDues.Click = [this] { cmdRemoveDues_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmDues::EditingControls() {
    return {&cmdAddDues, &cmdRemoveDues, &txtDuesDate, &txtDuesCheckNum, &txtDuesAmount};
}

void frmDues::cmdAddDues_Click() {
    // The date is checked only for being empty, not for its form. A refused entry returns before
    // AddRow, so nothing is added.
    if (txtDuesDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtDuesDate);
        return;
    }
    // The amount must pass isNumericText. The check number is not checked at all, so it may be
    // left empty, for example when paying in cash.
    if (!runtime::isNumericText(txtDuesAmount.Text())) {
        RefuseEntry("You entered an invalid amount", "Invalid Entry", txtDuesAmount);
        return;
    }
    // The keys are the dues table's column names. The lambda handed in with them resets the boxes:
    // the date goes back to today's text, and the check number and amount are cleared.
    AddRow({{"DateDues", txtDuesDate.Text()},
            {"CheckNum", txtDuesCheckNum.Text()},
            {"Amount", txtDuesAmount.Text()}},
           [this] {
               txtDuesDate.SetText(TodayDateText());
               txtDuesCheckNum.SetText("");
               txtDuesAmount.SetText("");
           });
}

void frmDues::cmdRemoveDues_Click() {
    RemoveCurrentRow();
}

void frmDues::cmdClose_Click() {
    Unload();
}

}  // namespace quill
