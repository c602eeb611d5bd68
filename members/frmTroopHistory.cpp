/*
 * Builds the adult troop history window and handles its buttons. The constructor gives the base
 * class an adult-only table description, places and binds the controls, and connects each button's
 * Click to its handler. Add refuses an empty troop name and otherwise passes the four entries to
 * AddRow. Only after a stored row does it clear the two texts and set both dates back to today.
 * Remove and Close pass straight to the base class and to Unload.
 */
#include "members/frmTroopHistory.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmTroopHistory);

frmTroopHistory::frmTroopHistory()
    : HistoryWindow("frmTroopHistory", {.owner = OwnerWindow::Adult,
                                        .captionPrefix = "Troop History Information for ",
                                        .adultRows = {"Select * from [Adult - TroopHistory] WHERE ID = ",
                                                      " ORDER BY [Adult - TroopHistory].Name"}}) {
    SetCaption("Troop History");
    designClientSize(6600, 6000);
    Label1.at(120, 60, 6360, 375).caption("Troop History").font("MS Sans Serif", 13.5, true).centred();
    dcTroopHistory.at(120, 5040, 2415, 330).hidden();
    grdTroopHistory.at(120, 540, 6360, 2775)
        .bind(dcTroopHistory)
        .caption("Troop History")
        .columns({{"ID", "ID", false, ""},
                  {"Troop Name", "Name", true, ""},
                  {"Troop Type", "TroopType", true, ""},
                  {"Date From", "DateFrom", true, ""},
                  {"Date To", "DateTo", true, ""}})
        .allowRowSizing();
    // The buttons and entry boxes start disabled; the base enables them through EditingControls
    // when editing opens.
    cmdAddTroop.at(120, 3405, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveTroop.at(4665, 3405, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3945, 1215, 255).caption("Troop Name");
    txtTroopName.at(1380, 3915, 5100, 285).maxLength(50).disabled();
    Label3.at(120, 4335, 1215, 255).caption("Type");
    txtTroopType.at(1380, 4305, 5100, 285).maxLength(50).disabled();
    Label4.at(120, 4740, 1215, 255).caption("Date From");
    txtTroopDF.at(1380, 4695, 1935, 315).disabled();
    Label5.at(3480, 4740, 1005, 255).caption("Date To");
    txtTroopDT.at(4545, 4695, 1935, 315).disabled();
    cmdClose.at(120, 5505, 6360, 375).caption("&Close");

    cmdAddTroop.Click = [this] { cmdAddTroop_Click(); };
    cmdRemoveTroop.Click = [this] { cmdRemoveTroop_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmTroopHistory::EditingControls() {
    // Close is left out because it is never disabled.
    return {&cmdAddTroop, &cmdRemoveTroop, &txtTroopName, &txtTroopType, &txtTroopDF, &txtTroopDT};
}

// The dates are not required: an empty date box leaves its date empty.
void frmTroopHistory::cmdAddTroop_Click() {
    if (txtTroopName.Text().empty()) {
        RefuseEntry("You need to enter a troop name", "Missing Field", txtTroopName);
        return;
    }
    // AddRow adds the ID itself, and ColumnValue turns an empty text into Null for a date column.
    AddRow({{"Name", txtTroopName.Text()},
            {"TroopType", txtTroopType.Text()},
            {"DateFrom", txtTroopDF.Text()},
            {"DateTo", txtTroopDT.Text()}},
           [this] {
               txtTroopName.SetText("");
               txtTroopType.SetText("");
               txtTroopDF.SetText(TodayDateText());
               txtTroopDT.SetText(TodayDateText());
           });
}

void frmTroopHistory::cmdRemoveTroop_Click() {
    RemoveCurrentRow();
}

void frmTroopHistory::cmdClose_Click() {
    Unload();
}

}  // namespace quill
