/*
 * Lays out and runs the medical window for a scout or an adult. HistoryWindow takes the shots grid
 * from the scout or the adult shots table, chosen by PersonKind and ordered by shot date. It fills
 * the shot name combo from the ShotNames pick list. The physician, phone, allergies and
 * other-information boxes are not bound to the shot rows. CopyFromOwner and CopyToOwner move their
 * texts between this window and the owner's boxes. Adding a shot needs both a date and a name.
 */
#include "members/frmMedical.h"

#include "platform/forms/forms_registry.h"
#include "window_kit/normalize_date_text.h"

namespace quill {

QUILL_REGISTER_FORM(frmMedical);

frmMedical::frmMedical()
    : HistoryWindow(
          "frmMedical",
          {.owner = OwnerWindow::ByPersonKind,
           .captionPrefix = "Medical Information for ",
           .scoutRows = {"Select * from [Scout - Shots] WHERE ID = ", " ORDER BY [Scout - Shots].DateShot"},
           .adultRows = {"Select * from [Adult - Shots] WHERE ID = ", " ORDER BY [Adult - Shots].DateShot"},
           .scoutPickList = "ShotNames",
           .adultPickList = "ShotNames"}) {
    SetCaption("Medical Information");
    designClientSize(5610, 6690);
    Label1.at(120, 60, 5370, 375).caption("Medical Information").font("MS Sans Serif", 13.5, true).centred();
    Label2.at(120, 555, 2295, 255).caption("Physician's Name");
    // The two physician boxes are not bound to dcShots. Their text comes only from CopyFromOwner,
    // and it leaves only through CopyToOwner.
    PhysicianName.at(2460, 510, 3030, 285).maxLength(50).disabled();
    Label3.at(120, 915, 2295, 255).caption("Physician's Phone Number");
    PhysicianPhone.at(2460, 870, 1935, 285).maxLength(20).disabled();
    dcShots.at(120, 6240, 2415, 330).hidden();
    grdShots.at(120, 1275, 5370, 2055)
        .bind(dcShots)
        .caption("Shot Information")
        .columns({{"ID", "ID", false, ""}, {"Date", "DateShot", true, ""}, {"Shot Name", "Name", true, ""}})
        .allowRowSizing();
    cmdAddShot.at(120, 3420, 1815, 375).caption("/\\ &Add /\\").disabled();
    cmdRemoveShot.at(3675, 3420, 1815, 375).caption("\\/ &Remove \\/").disabled();
    Label4.at(120, 3945, 975, 255).caption("Date");
    ShotDate.at(1140, 3900, 1935, 315).disabled();
    Label5.at(120, 4365, 975, 255).caption("Shot Name");
    ShotName.at(1140, 4320, 4350, 315).disabled();
    Label6.at(120, 4770, 2625, 255).caption("Allergies");
    // Allergies and OtherInfo each take up to 200 characters with a vertical scroll bar. Like the
    // physician boxes, they are listed in EditingControls, so all four start disabled along with
    // the shot entry controls.
    Allergies.at(120, 5025, 2625, 1020).multiLine(forms::vbVertical).maxLength(200).disabled();
    Label7.at(2865, 4770, 2625, 255).caption("Other Information/Comments");
    OtherInfo.at(2865, 5025, 2625, 1020).multiLine(forms::vbVertical).maxLength(200).disabled();
    cmdClose.at(120, 6195, 5370, 375).caption("&Close");

    cmdAddShot.Click = [this] { cmdAddShot_Click(); };
    cmdRemoveShot.Click = [this] { cmdRemoveShot_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<forms::Control*> frmMedical::EditingControls() {
    return {&cmdAddShot, &cmdRemoveShot, &PhysicianName, &PhysicianPhone,
            &ShotDate,   &ShotName,      &Allergies,     &OtherInfo};
}

// Each of the four boxes takes the owner's text as it is, so an empty owner box clears the
// matching box here.
void frmMedical::CopyFromOwner(const PersonBoxes& owner) {
    PhysicianName.SetText(owner.PhysicianName.Text());
    PhysicianPhone.SetText(owner.PhysicianPhone.Text());
    Allergies.SetText(owner.Allergies.Text());
    OtherInfo.SetText(owner.OtherInfo.Text());
}

// Writes back only these four texts. Shots never pass through here, because they are added and
// removed as rows of their own table.
void frmMedical::CopyToOwner(PersonBoxes& owner) {
    owner.PhysicianName.SetText(PhysicianName.Text());
    owner.PhysicianPhone.SetText(PhysicianPhone.Text());
    owner.Allergies.SetText(Allergies.Text());
    owner.OtherInfo.SetText(OtherInfo.Text());
}

void frmMedical::cmdAddShot_Click() {
    // The date is checked before the name, so when both are empty the refusal names the date.
    if (ShotDate.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", ShotDate);
        return;
    }
    if (ShotName.Text().empty()) {
        RefuseEntry("You need to enter a shot name", "Missing Field", ShotName);
        return;
    }
    // The lambda resets the date to today's text and clears the shot name. The four boxes copied
    // from the owner are left as they are.
    AddRow({{"Name", ShotName.Text()}, {"DateShot", ShotDate.Text()}}, [this] {
        ShotDate.SetText(TodayDateText());
        ShotName.SetText("");
    });
}

void frmMedical::cmdRemoveShot_Click() {
    RemoveCurrentRow();
}

void frmMedical::cmdClose_Click() {
    Unload();
}

}  // namespace quill
