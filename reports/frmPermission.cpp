/*
 * Builds the permission-slip window and wires its menus and buttons to handlers that mostly pass
 * straight on to record_, the RecordWindow that handles browsing, editing, saving, cancelling,
 * deleting and the window title. The constructor gives record_ the data control, the find list,
 * the hidden Marked box, the two command groups and three callbacks: the base title, the find-list
 * refill and the entry check. Form_Load starts record_ first, then points dcPermission at
 * kPermissionSlipsByActivity and fills the find list. Add, Modify, the find-list fill and Help run
 * as steps under a CarryOn, and ReportErrorEncountered is called with those steps afterwards.
 */
#include "reports/frmPermission.h"

#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "reports/permission_slips.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"

namespace quill {

QUILL_REGISTER_FORM(frmPermission);

namespace {

// Layout columns: a caption at 120 that is 1815 wide leaves a 45 gap before the boxes at 1980. A
// wide box of 5640 then ends at 7620, the same right edge reached by MoneyFor (4620 + 3000), the
// time boxes (6120 + 1500), EmergencyPhone (5640 + 1980) and Close (5970 + 1650).
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1815;
constexpr int kBoxLeft = 1980;
constexpr int kBoxWidth = 5640;
constexpr int kTimeLabelLeft = 5580;
constexpr int kTimeBoxLeft = 6120;
constexpr int kTimeBoxWidth = 1500;

}  // namespace

// record_ is built here from controls declared before it. Browse mode shows Add, Modify, Delete
// and Close, and edit mode shows Save and Cancel. fillFindList lets record_ rebuild cmbNames after
// it changes a row, and entriesPass is the ActivityEntered check.
frmPermission::frmPermission()
    : Form("frmPermission"),
      record_(*this,
              {.rows = dcPermission,
               .findList = &cmbNames,
               .marked = Marked,
               .deleteCommand = cmdDelete,
               .browseCommands = {&cmdAdd, &cmdModify, &cmdDelete, &cmdClose},
               .editCommands = {&cmdSave, &cmdCancel},
               .swap = CommandSwap::Show,
               .deleteBoxTitle = "Delete Record"},
              {.baseTitle = [] { return std::string("Permission Slips"); },
               .fillFindList = [this] { FillActivityList(); },
               .entriesPass = [this] { return ActivityEntered(); }}) {
    SetCaption("Permission Slips");
    // The inside size: the navigation bar closes its foot.
    designClientSize(7740, 6120);
    Label1.at(120, 60, 4500, 465).caption("Permission Slips").font("MS Sans Serif", 18, true);
    // Tab index 21 is one past Cancel's 20, so the find list comes last in the tab order.
    cmbNames.at(4800, 120, 2820, 315).sorted().tab(21);

    lblActivity.at(kLabelLeft, 690, kLabelWidth, 255).caption("Activity:");
    // Each data box is bound to a column of dcPermission and starts disabled. Its tab index, 0 to
    // 14, follows the top-to-bottom order of the window.
    Activity.at(kBoxLeft, 660, kBoxWidth, 285)
        .maxLength(200)
        .bind(dcPermission, "Activity")
        .disabled()
        .tab(0);
    lblDateFrom.at(kLabelLeft, 1050, kLabelWidth, 255).caption("Date From:");
    DateFrom.at(kBoxLeft, 1020, 1695, 315).bind(dcPermission, "DateFrom").disabled().tab(1);
    lblDateTo.at(3900, 1050, 1000, 255).caption("Date To:");
    DateTo.at(4920, 1020, 1695, 315).bind(dcPermission, "DateTo").disabled().tab(2);
    lblDestination.at(kLabelLeft, 1440, kLabelWidth, 255).caption("Destination:");
    Destination.at(kBoxLeft, 1410, kBoxWidth, 285)
        .maxLength(200)
        .bind(dcPermission, "Destination")
        .disabled()
        .tab(3);
    lblDepartingFrom.at(kLabelLeft, 1800, kLabelWidth, 255).caption("Departing From:");
    // Height 495 against 285 for single-line boxes gives the two place boxes room for a second
    // line under their vertical scroll bar.
    DepartingFrom.at(kBoxLeft, 1770, 3480, 495)
        .multiLine(forms::vbVertical)
        .maxLength(150)
        .bind(dcPermission, "DepartureFrom")
        .disabled()
        .tab(4);
    lblDepartTime.at(kTimeLabelLeft, 1800, 540, 255).caption("Time:");
    DepartTime.at(kTimeBoxLeft, 1770, kTimeBoxWidth, 285)
        .maxLength(30)
        .bind(dcPermission, "DepartureTime")
        .disabled()
        .tab(5);
    lblReturningTo.at(kLabelLeft, 2370, kLabelWidth, 255).caption("Returning To:");
    ReturningTo.at(kBoxLeft, 2340, 3480, 495)
        .multiLine(forms::vbVertical)
        .maxLength(150)
        .bind(dcPermission, "ReturnTo")
        .disabled()
        .tab(6);
    lblReturnTime.at(kTimeLabelLeft, 2370, 540, 255).caption("Time:");
    ReturnTime.at(kTimeBoxLeft, 2340, kTimeBoxWidth, 285)
        .maxLength(30)
        .bind(dcPermission, "ReturnTime")
        .disabled()
        .tab(7);
    lblAdults.at(kLabelLeft, 2940, kLabelWidth, 255).caption("Accompanying Adults:");
    Adults.at(kBoxLeft, 2910, kBoxWidth, 285).maxLength(200).bind(dcPermission, "Adults").disabled().tab(8);
    lblCost.at(kLabelLeft, 3300, kLabelWidth, 255).caption("Cost:");
    Cost.at(kBoxLeft, 3270, 1500, 285)
        .multiLine(forms::vbSBNone)
        .maxLength(20)
        .bind(dcPermission, "Cost")
        .disabled()
        .tab(9);
    lblMoneyFor.at(3600, 3300, 1000, 255).caption("Money For:");
    MoneyFor.at(4620, 3270, 3000, 285).maxLength(150).bind(dcPermission, "MoneyFor").disabled().tab(10);
    lblEquipment.at(kLabelLeft, 3660, kLabelWidth, 255).caption("Equipment Needed:");
    EquipmentNeeded.at(kBoxLeft, 3630, kBoxWidth, 495)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcPermission, "Equipment")
        .disabled()
        .tab(11);
    lblEmergencyContact.at(kLabelLeft, 4230, 3600, 255)
        .caption("In case of emergency, leaders will contact:");
    EmergencyContact.at(kLabelLeft, 4500, 4800, 285)
        .maxLength(150)
        .bind(dcPermission, "EmergencyAdult")
        .disabled()
        .tab(12);
    lblEmergencyPhone.at(5040, 4530, 600, 255).caption("Phone:");
    EmergencyPhone.at(5640, 4500, 1980, 285)
        .maxLength(100)
        .bind(dcPermission, "EmergencyPhone")
        .disabled()
        .tab(13);
    lblLeadersPhone.at(kLabelLeft, 4890, kLabelWidth, 255).caption("Leader's Phone #:");
    LeadersPhone.at(kBoxLeft, 4860, 2700, 285)
        .maxLength(100)
        .bind(dcPermission, "LeaderPhone")
        .disabled()
        .tab(14);
    // Marked is bound to the slip's Marked column but is hidden and skipped by Tab. It is handed
    // to record_ as .marked, and Delete works through it.
    Marked.at(7000, 4860, 615, 285).bind(dcPermission, "Marked").hidden().noTabStop();

    // The button row sits at 5250. Save spans 120 to 3870, covering Add (120 to 1920) and Modify
    // (2070 to 3870). Cancel spans 4020 to 7620, covering Delete (4020 to 5820) and Close (5970 to
    // 7620).
    cmdAdd.at(120, 5250, 1800, 375).caption("&Add").tab(15);
    cmdModify.at(2070, 5250, 1800, 375).caption("&Modify").tab(16);
    cmdDelete.at(4020, 5250, 1800, 375).caption("&Delete").tab(17);
    cmdClose.at(5970, 5250, 1650, 375).caption("&Close").tab(18);
    // In edit mode Save stands over Add and Modify, Cancel over Delete and Close.
    cmdSave.at(120, 5250, 3750, 375).caption("&Save").hidden().tab(19);
    cmdCancel.at(4020, 5250, 3600, 375).caption("&Cancel").hidden().tab(20);
    // The navigator spans 5760 to 6120 across the full 7740 width, so its lower edge meets the
    // inside height given to designClientSize. The 65 leading spaces push its caption along the
    // bar.
    dcPermission.at(0, 5760, 7740, 360).caption(std::string(65, ' ') + "Navigator");

    // The menu items are connected here along with the buttons; Refresh goes to record_.Refresh
    // and Exit unloads like Close.
    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Help.Click = [this] { Help_Click(); };
    cmbNames.Click = [this] { cmbNames_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    dcPermission.Reposition = [this] { dcPermission_Reposition(); };
}

// record_ starts before the record source is set, and the find list is filled only once the source
// is in place.
void frmPermission::Form_Load() {
    record_.Load();
    dcPermission.SetRecordSource(kPermissionSlipsByActivity);
    FillActivityList();
}

// Runs the reposition handler again, so record_ redraws the title each time the window is
// activated, not only when the navigator moves.
void frmPermission::Form_Activate() {
    dcPermission_Reposition();
}

void frmPermission::Form_Unload(int& /*Cancel*/) {
    record_.Unload();
}

// The clear happens outside the step, so the list is emptied even when reading the entries fails.
// A failure partway leaves only the entries added before it. The same routine serves Form_Load and
// record_'s fillFindList callback.
void frmPermission::FillActivityList() {
    runtime::CarryOn steps;
    cmbNames.Clear();
    steps.step([this] {
        for (const std::string& entry : PermissionSlipEntries()) {
            cmbNames.AddItem(entry);
        }
    });
    ReportErrorEncountered(steps);
}

// Only the empty activity is refused: one of blanks is a text the user chose to store.
bool frmPermission::ActivityEntered() {
    if (Activity.Text().empty()) {
        // The entry is refused whichever button the user presses.
        Ask("You Must Enter an Activity", forms::vbOKCancel, "Error Box");
        return false;
    }
    return true;
}

void frmPermission::cmbNames_Click() {
    record_.FindListClick();
}

// Add and Modify run under steps, so a failure inside record_ comes out through
// ReportErrorEncountered. Save, Cancel and Delete call record_ directly with no steps around them.
void frmPermission::cmdAdd_Click() {
    runtime::CarryOn steps;
    record_.Add(steps);
    ReportErrorEncountered(steps);
}

void frmPermission::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    ReportErrorEncountered(steps);
}

void frmPermission::cmdSave_Click() {
    record_.Save();
}

void frmPermission::cmdCancel_Click() {
    record_.Cancel();
}

void frmPermission::cmdDelete_Click() {
    record_.Delete();
}

// Close and Exit both unload the window, which reaches Form_Unload and record_.Unload.
void frmPermission::cmdClose_Click() {
    Unload();
}

void frmPermission::Exit_Click() {
    Unload();
}

void frmPermission::dcPermission_Reposition() {
    record_.ShowTitle();
}

void frmPermission::RefreshRecords_Click() {
    record_.Refresh();
}

// Unlike frmReports, opening help here goes through steps, so a failure is reported instead of
// ending the handler.
void frmPermission::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
