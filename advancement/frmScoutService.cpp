/*
 * Runs the service and activities window through its nine ServiceTab objects. The constructor
 * titles the pages from ServiceTabSpecs and wires each button to a handler that forwards to its
 * tab. Loading records whether EditMode was already on, takes the scout from the scout window,
 * points each tab at that scout's rows and opens editing if EditMode is on. Enter or Ctrl+E later
 * switch EditMode on and open editing, and unloading undoes that unless it was on at load.
 */
#include "advancement/frmScoutService.h"

#include <string>
#include <vector>

#include "members/history_owner.h"
#include "members/person_title.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {
namespace {

constexpr int kEnter = 13;
constexpr int kCtrlE = 5;

}  // namespace

QUILL_REGISTER_FORM(frmScoutService);

frmScoutService::frmScoutService() : Form("frmScoutService") {
    SetCaption("Service and Events");
    designClientSize(9000, 6855);
    // Key preview lets Form_KeyPress see keys typed while any control has focus, which is how
    // Enter or Ctrl+E work anywhere in the window.
    SetKeyPreview(true);
    std::vector<std::string> captions;
    for (const ServiceTabSpec& spec : ServiceTabSpecs()) {
        captions.push_back(spec.caption);
    }
    // Page i takes the caption of ServiceTabSpecs()[i], the same spec the tab on page i was built
    // from, so captions and contents line up.
    SSTab1.at(120, 120, 8760, 6015).pages(captions);
    cmdClose.at(120, 6300, 8760, 435).caption("&Close");

    cmdAddCadSvc.Click = [this] { cmdAddCadSvc_Click(); };
    cmdAddCadTraining.Click = [this] { cmdAddCadTraining_Click(); };
    cmdAddCadLeadership.Click = [this] { cmdAddCadLeadership_Click(); };
    cmdAddSenSvc.Click = [this] { cmdAddSenSvc_Click(); };
    cmdAddSenTraining.Click = [this] { cmdAddSenTraining_Click(); };
    cmdAddSenLeadership.Click = [this] { cmdAddSenLeadership_Click(); };
    cmdAddEvent.Click = [this] { cmdAddEvent_Click(); };
    cmdAddCamp.Click = [this] { cmdAddCamp_Click(); };
    cmdAddHiking.Click = [this] { cmdAddHiking_Click(); };
    cmdRemoveCadSvc.Click = [this] { cmdRemoveCadSvc_Click(); };
    cmdRemoveCadTraining.Click = [this] { cmdRemoveCadTraining_Click(); };
    cmdRemoveCadLeadership.Click = [this] { cmdRemoveCadLeadership_Click(); };
    cmdRemoveSenSvc.Click = [this] { cmdRemoveSenSvc_Click(); };
    cmdRemoveSenTraining.Click = [this] { cmdRemoveSenTraining_Click(); };
    cmdRemoveSenLeadership.Click = [this] { cmdRemoveSenLeadership_Click(); };
    cmdRemoveEvent.Click = [this] { cmdRemoveEvent_Click(); };
    cmdRemoveCamp.Click = [this] { cmdRemoveCamp_Click(); };
    cmdRemoveHiking.Click = [this] { cmdRemoveHiking_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmScoutService::Form_Load() {
    SharedState& state = shared();
    // Saved before any step so that Form_Unload can tell whether this window switched EditMode on.
    state.EditModeAtOpen = state.EditMode;
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    // TakeScout is queued before the tabs' steps because SelectScoutRows reads the ScoutIdText it
    // sets.
    steps.step([this] { TakeScout(); });
    for (ServiceTab* tab : Tabs()) {
        // The tab pointer is captured by value, so each step keeps its own tab.
        steps.step([this, tab] { tab->SelectScoutRows(ScoutIdText); });
    }
    steps.step([this] { EnableSubRecordEditing(); });
    ReportErrorEncountered(steps);
}

// The caption and the ID come from the scout window's boxes as they stand now; nothing reads them again.
void frmScoutService::TakeScout() {
    const PersonBoxes scout = OwnerBoxes(OwnerWindow::Scout);
    SetCaption(PersonBaseTitle("Service and Activities for ", scout.FirstName.Text(), scout.MiddleName.Text(),
                               scout.LastName.Text()));
    ScoutIdText = scout.ID.Text();
}

// Nothing closes editing again while the window is open.
void frmScoutService::EnableSubRecordEditing() {
    if (!shared().EditMode) {
        return;
    }
    for (ServiceTab* tab : Tabs()) {
        tab->OpenEditing();
    }
}

void frmScoutService::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == kEnter || KeyAscii == kCtrlE) {
        // EditMode lives in the shared state, so it stays on beyond this window until Form_Unload
        // resets it.
        shared().EditMode = true;
        EnableSubRecordEditing();
    }
}

void frmScoutService::cmdClose_Click() {
    Unload();
}

// Closing reports nothing: a failing size store is passed over so that the window always closes.
void frmScoutService::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
    // Only an EditMode this window switched on is switched off; one already on at load stays on.
    if (!shared().EditModeAtOpen) {
        shared().EditMode = false;
    }
}

}  // namespace quill
