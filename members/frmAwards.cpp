/*
 * Builds the awards window on HistoryWindow for the adult window. The row query is split around
 * the adult's ID and sorted by DateAward, and the AdultAwards pick list is named for the name box
 * that PickList exposes. Add requires a date and then a name, passes both to AddRow, and through
 * its lambda resets the date to today and clears the name. Remove deletes the current row.
 */
#include "members/frmAwards.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmAwards);

frmAwards::frmAwards()
    : HistoryWindow("frmAwards", {.owner = OwnerWindow::Adult,
                                  .captionPrefix = "Award Information for ",
                                  .adultRows = {"Select * from [Adult - Awards] WHERE ID = ",
                                                " ORDER BY [Adult - Awards].DateAward"},
                                  .adultPickList = "AdultAwards"}) {
    SetCaption("Awards");
    designClientSize(5400, 5700);
    Label1.at(120, 60, 5160, 375).caption("Awards").font("MS Sans Serif", 13.5, true).centred();
    dcAwards.at(3480, 3900, 1800, 330).hidden();
    // DateAward and Name are the same keys that cmdAddAward_Click hands to AddRow, so renaming a
    // column means changing both places.
    grdAwards.at(120, 540, 5160, 2775)
        .bind(dcAwards)
        .caption("Awards")
        .columns({{"ID", "ID", false, ""}, {"Date", "DateAward", true, ""}, {"Name", "Name", true, ""}})
        .allowRowSizing();
    cmdAddAward.at(120, 3405, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveAward.at(3465, 3405, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3945, 1215, 255).caption("Date");
    txtAwardDate.at(1380, 3900, 1935, 315).disabled();
    Label3.at(120, 4365, 1215, 255).caption("Award Name");
    txtAwardName.at(1380, 4320, 3900, 315).disabled();
    cmdClose.at(120, 5205, 5160, 375).caption("&Close");

    cmdAddAward.Click = [this] { cmdAddAward_Click(); };
    cmdRemoveAward.Click = [this] { cmdRemoveAward_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmAwards::EditingControls() {
    return {&cmdAddAward, &cmdRemoveAward, &txtAwardDate, &txtAwardName};
}

void frmAwards::cmdAddAward_Click() {
    if (txtAwardDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtAwardDate);
        return;
    }
    // The date is checked first, so when both boxes are empty only the date message appears.
    if (txtAwardName.Text().empty()) {
        RefuseEntry("You need to enter an award name", "Missing Field", txtAwardName);
        return;
    }
    AddRow({{"DateAward", txtAwardDate.Text()}, {"Name", txtAwardName.Text()}}, [this] {
        txtAwardDate.SetText(TodayDateText());
        txtAwardName.SetText("");
    });
}

void frmAwards::cmdRemoveAward_Click() {
    RemoveCurrentRow();
}

void frmAwards::cmdClose_Click() {
    Unload();
}

}  // namespace quill
