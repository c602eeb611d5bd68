/*
 * Sets up the adult training window on top of HistoryWindow. The options name the adult's rows in
 * [Adult - Training], ordered by date, and the grid shows them through the hidden dcTraining. Add
 * and Remove pass rows to the base's AddRow and RemoveCurrentRow once the entry checks here
 * succeed.
 */
#include "members/frmTraining.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/numbers.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmTraining);

// adultRows holds the query's text before and after the adult's ID, so an ID of 7 gives ... WHERE
// ID = 7 ORDER BY [Adult - Training].DateTraining.
frmTraining::frmTraining()
    : HistoryWindow("frmTraining", {.owner = OwnerWindow::Adult,
                                    .captionPrefix = "Training Information for ",
                                    .adultRows = {"Select * from [Adult - Training] WHERE ID = ",
                                                  " ORDER BY [Adult - Training].DateTraining"},
                                    .adultPickList = "AdultTraining"}) {
    SetCaption("Training");
    designClientSize(6600, 6300);
    Label1.at(120, 60, 6360, 375).caption("Training Information").font("MS Sans Serif", 13.5, true).centred();
    dcTraining.at(3960, 3900, 2415, 330).hidden();
    grdTraining.at(120, 540, 6360, 2775)
        .bind(dcTraining)
        .caption("Training Information")
        .columns({{"ID", "ID", false, ""},
                  {"Date", "DateTraining", true, ""},
                  {"Name", "Name", true, ""},
                  {"Hours", "Hours", true, ""},
                  {"UsedTowards", "UsedTowards", true, ""}})
        .allowRowSizing();
    // The two buttons and four boxes start disabled; they are exactly the six controls
    // EditingControls hands to HistoryWindow.
    cmdAddTraining.at(120, 3405, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveTraining.at(4665, 3405, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3945, 1620, 255).caption("Date");
    txtTrainingDate.at(1800, 3900, 1935, 315).disabled();
    Label3.at(120, 4365, 1620, 255).caption("Type of Training");
    txtTrainingName.at(1800, 4320, 4680, 315).disabled();
    Label4.at(120, 4770, 1620, 255).caption("Hours");
    txtTrainingHours.at(1800, 4740, 1095, 285).maxLength(10).disabled();
    Label5.at(120, 5160, 1620, 255).caption("Used Towards");
    txtTrainingUsedTowards.at(1800, 5130, 4680, 285).maxLength(50).disabled();
    cmdClose.at(120, 5805, 6360, 375).caption("&Close");

    cmdAddTraining.Click = [this] { cmdAddTraining_Click(); };
    cmdRemoveTraining.Click = [this] { cmdRemoveTraining_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// cmdClose and the grid are left out of this list.
std::vector<forms::Control*> frmTraining::EditingControls() {
    return {&cmdAddTraining,  &cmdRemoveTraining, &txtTrainingDate,
            &txtTrainingName, &txtTrainingHours,  &txtTrainingUsedTowards};
}

// Only the first missing or wrong entry is reported. After an Add the hours read "0", ready for the next.
void frmTraining::cmdAddTraining_Click() {
    if (txtTrainingDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtTrainingDate);
        return;
    }
    if (txtTrainingName.Text().empty()) {
        RefuseEntry("You need to enter a type", "Missing Field", txtTrainingName);
        return;
    }
    // UsedTowards is not checked at all and may be stored empty.
    if (!runtime::isNumericText(txtTrainingHours.Text())) {
        RefuseEntry("You entered an invalid hour amount", "Invalid Entry", txtTrainingHours);
        return;
    }
    // The field names match the grid's column fields, so a new row shows under Date, Name, Hours
    // and UsedTowards; the second argument resets the boxes for the next entry.
    AddRow({{"DateTraining", txtTrainingDate.Text()},
            {"Name", txtTrainingName.Text()},
            {"Hours", txtTrainingHours.Text()},
            {"UsedTowards", txtTrainingUsedTowards.Text()}},
           [this] {
               // The date goes back to today rather than blank, so the date check passes on the
               // next entry unless someone clears it.
               txtTrainingDate.SetText(TodayDateText());
               txtTrainingName.SetText("");
               txtTrainingHours.SetText("0");
               txtTrainingUsedTowards.SetText("");
           });
}

void frmTraining::cmdRemoveTraining_Click() {
    // No check here: the row removed is whichever one RemoveCurrentRow takes as current.
    RemoveCurrentRow();
}

void frmTraining::cmdClose_Click() {
    Unload();
}

}  // namespace quill
