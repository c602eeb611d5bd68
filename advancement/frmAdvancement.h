#pragma once
// The advancement of one scout: her five bridges, and the Try-Its, badges, patches and other awards she
// holds, each with the date it was last updated, its status, comments and unawarded mark. The scout window's
// Go opens it modally for the scout it shows; her ID and names are read from that window once, at load.
//
// It changes records only while EditMode is on: when the scout window was editing at opening, or after Enter
// or Ctrl+E typed anywhere in it. Then the bridge row is in edit with its slots open and the four Add buttons
// work; on an award tab a click on an earned award opens the editors for it. There is no Save button: Add and
// Remove act at once, completing an award can date its requirements (award_tab.h), and every other change is
// stored by the binding when a data control moves to another row or the window closes. Closing turns EditMode
// off again unless it was on at opening.
#include <array>

#include "advancement/award_tab.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/tab_control.h"

namespace quill {

// One row of the Bridges tab: bridge n's date, status and unawarded mark, bound to slot n of the bridge row.
struct BridgeSlot {
    BridgeSlot(forms::Form* form, forms::TabControl& tabs, forms::DataControl& bridges, int number);

    forms::Label lblBridge;
    forms::DateCombo dteBridgeDate;
    forms::ComboBox cmbBridgeStatus;
    forms::CheckBox txtBridgeUnawarded;
};

class frmAdvancement : public forms::Form {
  public:
    frmAdvancement();

    AdvancementSession session;

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::TabControl SSTab1{this, "SSTab1"};

    // Page "Bridges"
    forms::Label lblBridges{this, "lblBridges"};
    forms::Label lblBridgeDate{this, "lblBridgeDate"};
    forms::Label lblBridgeStatus{this, "lblBridgeStatus"};
    forms::Label lblBridgeUnawarded{this, "lblBridgeUnawarded"};
    forms::DataControl dcBridges{this, "dcBridges"};
    BridgeSlot Bridge1;
    BridgeSlot Bridge2;
    BridgeSlot Bridge3;
    BridgeSlot Bridge4;
    BridgeSlot Bridge5;
    forms::CommandButton cmdCancelBridge{this, "cmdCancelBridge"};
    forms::CommandButton cmdReqBridge{this, "cmdReqBridge"};

    // Pages "Try-Its", "Badges", "Patches", "Other Awards"
    AwardTab TryIts;
    AwardTab Badges;
    AwardTab Patches;
    AwardTab OtherAwards;

    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    void cmdCancelBridge_Click();
    void cmdReqBridge_Click();
    void cmdClose_Click();

    // --- procedures of the window ---
    void EnableSubRecordEditing();
    void BeginBridgeEdit();
    std::array<AwardTab*, 4> awardTabs() { return {&TryIts, &Badges, &Patches, &OtherAwards}; }
    std::array<BridgeSlot*, 5> bridgeSlots() { return {&Bridge1, &Bridge2, &Bridge3, &Bridge4, &Bridge5}; }

  private:
    void TakeScout();
    void OpenBridgeRow();
    void FillCatalogueLists(runtime::CarryOn& steps);
};

}  // namespace quill
