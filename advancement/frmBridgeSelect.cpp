/*
 * Builds the bridge picker, which lists every name of kBridgeNames in order. Select or a double
 * click passes the choice to the requirements window through the shared state and then opens that
 * window modally. The picker unloads itself first, so it is gone by the time the requirements
 * window shows.
 */
#include "advancement/frmBridgeSelect.h"

#include <string>

#include "advancement/award_kind.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmBridgeSelect);

frmBridgeSelect::frmBridgeSelect() : Form("frmBridgeSelect") {
    SetCaption("Select Bridge");
    designSize(3645, 2400);
    Label1.at(120, 60, 3285, 375).caption("Select Bridge").font("MS Sans Serif", 13.5, true).centred();
    lstBridges.at(120, 480, 3285, 1035);
    for (std::string_view bridge : kBridgeNames) {
        lstBridges.AddItem(std::string(bridge));
    }
    cmdSelect.at(120, 1560, 1500, 375).caption("&Select");
    cmdCancel.at(1905, 1560, 1500, 375).caption("&Cancel");

    lstBridges.DblClick = [this] { lstBridges_DblClick(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// The picker shows no message of its own: a size it cannot take leaves it at its designed size.
void frmBridgeSelect::Form_Load() {
    runtime::CarryOn quietly;
    quietly.step([this] { sizeWindowOnLoad(*this); });
}

void frmBridgeSelect::cmdSelect_Click() {
    SharedState& state = shared();
    state.ReqBadgeType = BadgeType(AwardKind::Bridge);
    state.ReqAwardName = lstBridges.Text();
    // With nothing selected the picker stays open and no window is opened.
    if (state.ReqAwardName.empty()) {
        return;
    }
    // ListIndex counts from zero, so the third bridge in the list gets award ID 3. The IDs follow
    // the order of kBridgeNames.
    state.ReqAwardID = lstBridges.ListIndex() + 1;
    Unload();
    forms::Forms::Show("frmReqs", forms::vbModal);
}

void frmBridgeSelect::lstBridges_DblClick() {
    cmdSelect_Click();
}

void frmBridgeSelect::cmdCancel_Click() {
    Unload();
}

}  // namespace quill
