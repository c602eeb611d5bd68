/*
 * Lays out and runs the groups window, which serves whichever person window opened it.
 * ByPersonKind, together with scoutRows and adultRows, lets HistoryWindow choose between the scout
 * and the adult group tables, both ordered by name. Both kinds fill the name combo from the same
 * Groups pick list, which the header's PickList override hands to the base. A new row needs a
 * group name, but the position may be left empty.
 */
#include "members/frmGroups.h"

#include "platform/forms/forms_registry.h"

namespace quill {

QUILL_REGISTER_FORM(frmGroups);

frmGroups::frmGroups()
    : HistoryWindow("frmGroups",
                    {.owner = OwnerWindow::ByPersonKind,
                     .captionPrefix = "Group/Project Information for ",
                     .scoutRows = {"Select * from [Scout - Groups] WHERE ID = ", " ORDER BY NAME"},
                     .adultRows = {"Select * from [Adult - Groups] WHERE ID = ", " ORDER BY NAME"},
                     .scoutPickList = "Groups",
                     .adultPickList = "Groups"}) {
    SetCaption("Groups");
    designClientSize(6915, 5535);
    Label1.at(120, 60, 6675, 375).caption("Groups/Projects").font("MS Sans Serif", 13.5, true).centred();
    dcGroups.at(120, 4560, 2415, 330).hidden();
    grdGroups.at(120, 540, 6675, 2895)
        .bind(dcGroups)
        .caption("Groups/Projects")
        .columns({{"ID", "ID", false, ""}, {"Name", "Name", true, ""}, {"Position", "Position", true, ""}})
        .allowRowSizing();
    cmdAddGroup.at(120, 3525, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveGroup.at(4980, 3525, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label2.at(120, 4065, 1215, 255).caption("Group Name");
    txtGroupName.at(1380, 4020, 5415, 315).disabled();
    Label3.at(120, 4485, 1215, 255).caption("Position");
    txtGroupPos.at(1380, 4440, 5415, 285).maxLength(50).disabled();
    // In this window the close button is named Command1, and it is wired to Command1_Click below.
    // It is not in EditingControls, so it starts enabled.
    Command1.at(120, 5040, 6675, 375).caption("&Close");

    cmdAddGroup.Click = [this] { cmdAddGroup_Click(); };
    cmdRemoveGroup.Click = [this] { cmdRemoveGroup_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

std::vector<forms::Control*> frmGroups::EditingControls() {
    return {&cmdAddGroup, &cmdRemoveGroup, &txtGroupPos, &txtGroupName};
}

void frmGroups::cmdAddGroup_Click() {
    // Only the group name is required. The position is passed through as it stands, even when
    // empty.
    if (txtGroupName.Text().empty()) {
        RefuseEntry("You need to enter a group name", "Missing Field", txtGroupName);
        return;
    }
    // Neither box holds a date, so the lambda only clears both rather than setting either one to
    // today's text.
    AddRow({{"Name", txtGroupName.Text()}, {"Position", txtGroupPos.Text()}}, [this] {
        txtGroupName.SetText("");
        txtGroupPos.SetText("");
    });
}

void frmGroups::cmdRemoveGroup_Click() {
    RemoveCurrentRow();
}

void frmGroups::Command1_Click() {
    Unload();
}

}  // namespace quill
