/*
 * Lays out and runs the adult events window. A grid over a hidden data control lists the adult's
 * rows from the events table, ordered by date, and a date box and a name box below it feed new
 * rows. The owner is always the adult window. HistoryWindow loads, adds and removes the rows. This
 * class checks that both boxes hold text, maps them to the DateEvent and Name columns, and wires
 * the buttons.
 */
#include "members/frmEvents.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmEvents);

frmEvents::frmEvents()
    : HistoryWindow("frmEvents", {.owner = OwnerWindow::Adult,
                                  .captionPrefix = "Event Information for ",
                                  .adultRows = {"Select * from [Adult - Events] WHERE ID = ",
                                                " ORDER BY [Adult - Events].DateEvent"}}) {
    SetCaption("Events");
    designClientSize(5400, 5700);
    Label1.at(120, 60, 5160, 375).caption("Events").font("MS Sans Serif", 13.5, true).centred();
    dcEvents.at(3480, 3900, 1800, 330).hidden();
    grdEvents.at(120, 540, 5160, 2775)
        .bind(dcEvents)
        .caption("Events")
        .columns({{"ID", "ID", false, ""}, {"Date", "DateEvent", true, ""}, {"Name", "Name", true, ""}})
        .allowRowSizing();
    // Both command buttons start disabled together with the two boxes, which is the set
    // EditingControls returns. cmdClose is left out of that set, so it stays usable.
    cmdAddEvent.at(120, 3405, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveEvent.at(3465, 3405, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 3945, 1215, 255).caption("Date");
    txtEventDate.at(1380, 3900, 1935, 315).disabled();
    Label3.at(120, 4365, 1215, 255).caption("Event Name");
    txtEventName.at(1380, 4335, 3900, 285).maxLength(50).disabled();
    cmdClose.at(120, 5205, 5160, 375).caption("&Close");

    cmdAddEvent.Click = [this] { cmdAddEvent_Click(); };
    cmdRemoveEvent.Click = [this] { cmdRemoveEvent_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmEvents::EditingControls() {
    return {&cmdAddEvent, &cmdRemoveEvent, &txtEventDate, &txtEventName};
}

void frmEvents::cmdAddEvent_Click() {
    // Each refusal returns before AddRow, so a row is never added with an empty date or an empty
    // name. The name is typed into a plain text box, with no pick list.
    if (txtEventDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", txtEventDate);
        return;
    }
    if (txtEventName.Text().empty()) {
        RefuseEntry("You need to enter an event name", "Missing Field", txtEventName);
        return;
    }
    // The lambda sets the date back to today's text and clears the name, ready for the next event.
    AddRow({{"DateEvent", txtEventDate.Text()}, {"Name", txtEventName.Text()}}, [this] {
        txtEventDate.SetText(TodayDateText());
        txtEventName.SetText("");
    });
}

void frmEvents::cmdRemoveEvent_Click() {
    RemoveCurrentRow();
}

void frmEvents::cmdClose_Click() {
    Unload();
}

}  // namespace quill
