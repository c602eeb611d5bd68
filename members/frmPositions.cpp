/*
 * Lays out and runs the positions window for a scout or an adult. By PersonKind, HistoryWindow
 * picks the scout or the adult positions table, each ordered by start date and then end date. It
 * fills the name combo from TroopPositions for scouts and from AdultPositions for adults. A new
 * row needs a name and a start date, while the end date may stay empty. Unlike the other history
 * grids, this one is set with allowDelete.
 */
#include "members/frmPositions.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmPositions);

frmPositions::frmPositions()
    : HistoryWindow(
          "frmPositions",
          {.owner = OwnerWindow::ByPersonKind,
           .captionPrefix = "Positions for ",
           .scoutRows = {"Select * from [Scout - Positions] WHERE ID = ", " ORDER BY DateFrom, DateTo"},
           .adultRows = {"Select * from [Adult - Positions] WHERE ID = ", " ORDER BY DateFrom, DateTo"},
           .scoutPickList = "TroopPositions",
           .adultPickList = "AdultPositions"}) {
    SetCaption("Positions");
    designClientSize(7815, 5985);
    // The heading uses a larger font size than the other history windows do, so it is given a
    // taller box, 465 high rather than 375.
    Label1.at(120, 60, 7575, 465).caption("Positions").font("MS Sans Serif", 18, true).centred();
    dcPositions.at(120, 5040, 2415, 330).hidden();
    grdPositions.at(120, 600, 7575, 2895)
        .bind(dcPositions)
        .caption("Positions")
        .columns({{"ID", "ID", false, ""},
                  {"Position Name", "Name", true, ""},
                  {"Date From", "DateFrom", true, ""},
                  {"Date To", "DateTo", true, ""}})
        .allowRowSizing()
        .allowDelete();
    // These buttons are wider than in the other history windows because their captions read Add
    // Position and Delete Position.
    cmdAddPosition.at(120, 3585, 2415, 375).caption("/\\ &Add Position /\\").disabled();
    cmdRemovePosition.at(5280, 3585, 2415, 375).caption("\\/ &Delete Position \\/").disabled();
    Label2.at(120, 4125, 1455, 255).caption("Position Name");
    txtPosName.at(1620, 4080, 6075, 315).disabled();
    Label3.at(120, 4590, 1455, 255).caption("Date From");
    txtPosDF.at(1620, 4545, 1935, 315).disabled();
    Label4.at(4200, 4590, 1095, 255).caption("Date To");
    txtPosDT.at(5340, 4545, 1935, 315).disabled();
    cmdClose.at(120, 5490, 7575, 375).caption("&Close");

    cmdAddPosition.Click = [this] { cmdAddPosition_Click(); };
    cmdRemovePosition.Click = [this] { cmdRemovePosition_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmPositions::EditingControls() {
    return {&cmdAddPosition, &cmdRemovePosition, &txtPosName, &txtPosDF, &txtPosDT};
}

void frmPositions::cmdAddPosition_Click() {
    // A single message covers both missing boxes, and it is handed the name box even when only the
    // start date is empty.
    if (txtPosName.Text().empty() || txtPosDF.Text().empty()) {
        RefuseEntry("You need to enter a position name and start date", "Missing Field", txtPosName);
        return;
    }
    // An empty Date To leaves the position open (no end date).
    AddRow({{"Name", txtPosName.Text()}, {"DateFrom", txtPosDF.Text()}, {"DateTo", txtPosDT.Text()}}, [this] {
        // After an add, the lambda sets both date combos to today's text. To leave the next
        // position open, its end date has to be cleared again before adding.
        txtPosName.SetText("");
        txtPosDF.SetText(TodayDateText());
        txtPosDT.SetText(TodayDateText());
    });
}

void frmPositions::cmdRemovePosition_Click() {
    RemoveCurrentRow();
}

void frmPositions::cmdClose_Click() {
    Unload();
}

}  // namespace quill
