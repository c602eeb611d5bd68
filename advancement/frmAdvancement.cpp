/*
 * Builds the advancement window, a five-page tab control. The Bridges page holds five fixed slots
 * bound to the scout's single [Scout - Bridges] row, and the other pages are AwardTab objects that
 * share one AdvancementSession. Form_Load takes the scout from the scout window, opens or makes
 * her bridge row, selects each tab's rows, fills the catalogues, and opens editing when EditMode
 * is on. Enter or Ctrl+E switches EditMode on later. Unloading stores the window size and turns
 * EditMode back off if it was off at opening.
 */
#include "advancement/frmAdvancement.h"

#include <string>

#include "members/history_owner.h"
#include "members/person_title.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmAdvancement);

namespace {

// In ASCII, 13 is Enter and 5 is Ctrl+E.
constexpr int kEnter = 13;
constexpr int kCtrlE = 5;

// The pages of SSTab1.
enum Page { kBridges, kTryIts, kBadges, kPatches, kOtherAwards };

constexpr double kFirstBridgeTop = 1380;
constexpr double kBridgeRowHeight = 540;

// Bridge 1 sits at 1380 and each next slot 540 lower, so bridge 3 sits at 2460.
double BridgeRowTop(int number) {
    return kFirstBridgeTop + (number - 1) * kBridgeRowHeight;
}

}  // namespace

BridgeSlot::BridgeSlot(forms::Form* form, forms::TabControl& tabs, forms::DataControl& bridges, int number)
    : lblBridge(form, "lblBridge" + std::to_string(number)),
      dteBridgeDate(form, "dteBridgeDate" + std::to_string(number)),
      cmbBridgeStatus(form, "cmbBridgeStatus" + std::to_string(number)),
      txtBridgeUnawarded(form, "txtBridgeUnawarded" + std::to_string(number)) {
    const std::string slot = std::to_string(number);
    const double top = BridgeRowTop(number);
    // The label shows BridgeName(number), which raises outside 1 to 5.
    lblBridge.at(420, top + 45, 2160, 255).caption(std::string(BridgeName(number))).onPage(tabs, kBridges);
    // The slot number suffixes the bound columns, so slot 2 binds DateEarned2, Status2 and
    // Unawarded2 of the same row.
    dteBridgeDate.at(2700, top, 1800, 315)
        .bind(bridges, "DateEarned" + slot)
        .disabled()
        .onPage(tabs, kBridges);
    cmbBridgeStatus.at(4620, top, 1560, 315)
        .items({"Complete", "Incomplete"})
        .bind(bridges, "Status" + slot)
        .disabled()
        .onPage(tabs, kBridges);
    txtBridgeUnawarded.at(6540, top + 15, 255, 285)
        .bind(bridges, "Unawarded" + slot)
        .disabled()
        .onPage(tabs, kBridges);
}

// Other Awards has stem and plural OA, so its controls are named like dcOA, listOAE and cmdAddOA.
frmAdvancement::frmAdvancement()
    : Form("frmAdvancement"),
      Bridge1(this, SSTab1, dcBridges, 1),
      Bridge2(this, SSTab1, dcBridges, 2),
      Bridge3(this, SSTab1, dcBridges, 3),
      Bridge4(this, SSTab1, dcBridges, 4),
      Bridge5(this, SSTab1, dcBridges, 5),
      TryIts(this, SSTab1, kTryIts, AwardKind::TryIt,
             {"TryIt", "TryIts", "Try-Its List", "Try-Its Earned", "Remove Try-It"}, session),
      Badges(this, SSTab1, kBadges, AwardKind::Badge,
             {"Badge", "Badges", "Badge List", "Badges Earned", "Remove Badge"}, session),
      Patches(this, SSTab1, kPatches, AwardKind::Patch,
              {"Patch", "Patches", "Patch List", "Patches Earned", "Remove Patch"}, session),
      OtherAwards(this, SSTab1, kOtherAwards, AwardKind::OtherAward,
                  {"OA", "OA", "Other Awards", "Other Awards Earned", "Delete Record"}, session) {
    SetCaption("Advancement");
    designClientSize(8415, 6375);
    // With key preview on, Form_KeyPress sees Enter and Ctrl+E whichever control has focus.
    SetKeyPreview(true);
    SSTab1.at(60, 60, 8295, 5775).pages({"Bridges", "Try-Its", "Badges", "Patches", "Other Awards"});

    lblBridges.at(180, 480, 8055, 375)
        .caption("Bridges")
        .font("MS Sans Serif", 13.5, true)
        .centred()
        .onPage(SSTab1, kBridges);
    lblBridgeDate.at(2700, 1020, 1800, 255).caption("Date").centred().onPage(SSTab1, kBridges);
    lblBridgeStatus.at(4620, 1020, 1560, 255).caption("Status").centred().onPage(SSTab1, kBridges);
    lblBridgeUnawarded.at(6180, 1020, 975, 255).caption("Unawarded").centred().onPage(SSTab1, kBridges);
    dcBridges.at(180, 5400, 1800, 285).hidden();
    // The bridge Cancel button sits level with the third slot, 30 above its top.
    cmdCancelBridge.at(7200, BridgeRowTop(3) - 30, 975, 375)
        .caption("C&ancel")
        .disabled()
        .onPage(SSTab1, kBridges);
    cmdReqBridge.at(1500, 4380, 5355, 495).caption("&Click to View Requirements").onPage(SSTab1, kBridges);
    cmdClose.at(60, 5925, 8295, 375).caption("&Close");

    cmdCancelBridge.Click = [this] { cmdCancelBridge_Click(); };
    cmdReqBridge.Click = [this] { cmdReqBridge_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// --- load ---

void frmAdvancement::Form_Load() {
    SharedState& state = shared();
    // Kept so that Form_Unload turns off only an EditMode switched on while this window was open.
    state.EditModeAtOpen = state.EditMode;
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    // Without the scout's ID no row may be read or made: it would belong to nobody.
    if (steps.step([this] { TakeScout(); })) {
        steps.step([this] { OpenBridgeRow(); });
        for (AwardTab* tab : awardTabs()) {
            steps.step([tab] { tab->SelectScoutRows(); });
        }
    }
    // Catalogues are filled even when the scout could not be taken, because the lists do not
    // depend on her.
    FillCatalogueLists(steps);
    steps.step([this] { EnableSubRecordEditing(); });
    ReportErrorEncountered(steps);
}

void frmAdvancement::TakeScout() {
    const PersonBoxes scout = OwnerBoxes(OwnerWindow::Scout);
    SetCaption(PersonBaseTitle("Advancement for ", scout.FirstName.Text(), scout.MiddleName.Text(),
                               scout.LastName.Text()));
    session.ScoutIdText = scout.ID.Text();
    session.NewRecordFlag = 0;
    session.ScoutId = OwnerIdNumber(session.ScoutIdText);
}

// The scout's one bridge row, made with empty slots the first time her advancement is opened.
void frmAdvancement::OpenBridgeRow() {
    dcBridges.SetRecordSource("Select * from [Scout - Bridges] WHERE ID = " +
                              std::to_string(session.ScoutId));
    dcBridges.Refresh();
    forms::DataRecordset& row = dcBridges.Recordset();
    // BOF and EOF together mean she has no row yet. A row holding only her ID is stored, and the
    // second Refresh reselects it so the slots show it.
    if (row.isBOF() && row.isEOF()) {
        row.AddNew();
        row.Fields("ID").setValue(session.ScoutId);
        dcBridges.UpdateRecord();
    }
    dcBridges.Refresh();
}

// Each catalogue fills its list on its own: one that cannot be read leaves its list empty and is reported.
void frmAdvancement::FillCatalogueLists(runtime::CarryOn& steps) {
    db::Database database;
    // One database is opened and shared by every tab's fill.
    steps.step([&database] { database = db::OpenDatabase("QUILRY.MDB"); });
    for (AwardTab* tab : awardTabs()) {
        steps.step([tab, &database] { tab->FillCatalogueList(database); });
    }
    steps.step([&database] { database.Close(); });
}

// --- edit gating ---

void frmAdvancement::EnableSubRecordEditing() {
    // Outside EditMode nothing opens; Form_KeyPress calls this again after switching EditMode on.
    if (!shared().EditMode) {
        return;
    }
    BeginBridgeEdit();
    for (AwardTab* tab : awardTabs()) {
        tab->EnableAdd();
    }
}

void frmAdvancement::Form_KeyPress(int& KeyAscii) {
    // Either key switches EditMode on in shared state, for the whole program and not just this
    // window.
    if (KeyAscii == kEnter || KeyAscii == kCtrlE) {
        shared().EditMode = true;
        EnableSubRecordEditing();
    }
}

void frmAdvancement::BeginBridgeEdit() {
    runtime::CarryOn steps;
    // Each step runs on its own, so the slots and Cancel are enabled even if Edit fails.
    steps.step([this] { dcBridges.Recordset().Edit(); });
    cmdCancelBridge.SetEnabled(true);
    for (BridgeSlot* slot : bridgeSlots()) {
        slot->dteBridgeDate.SetEnabled(true);
        slot->cmbBridgeStatus.SetEnabled(true);
        slot->txtBridgeUnawarded.SetEnabled(true);
    }
    ReportErrorEncountered(steps);
}

// Cancel drops the pending edit and shows the stored slots again, so that nothing cancelled is stored later.
void frmAdvancement::cmdCancelBridge_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        if (dcBridges.Recordset().EditMode() != db::EditMode::None) {
            dcBridges.Recordset().CancelUpdate();
        }
    });
    // Redraws the slots from the stored row, so nothing cancelled is shown or stored later.
    steps.step([this] { dcBridges.UpdateControls(); });
    ReportErrorEncountered(steps);
}

void frmAdvancement::cmdReqBridge_Click() {
    showWhenRegistered("frmBridgeSelect", forms::vbModal);
}

// --- closing ---

void frmAdvancement::cmdClose_Click() {
    Unload();
}

// Closing is never refused and reports nothing: a size that cannot be stored is passed over.
void frmAdvancement::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
    // An EditMode switched on here is switched off again on closing; one already on at opening
    // stays on.
    if (!shared().EditModeAtOpen) {
        shared().EditMode = false;
    }
}

}  // namespace quill
