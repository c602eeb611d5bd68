#pragma once
// The award picker of the global update: an award kind, then one award of that kind. Closing hands the
// chosen award's name, its place in the list and its kind back through GUAwardName, GUAwardIndex and
// ReqBadgeType; a window closed without a choice hands back an empty name and -1.
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmGUAdvancement : public forms::Form {
  public:
    frmGUAdvancement();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label2{this, "Label2"};
    forms::ListBox lstAwards{this, "lstAwards"};
    forms::Label Label1{this, "Label1"};
    forms::ComboBox cmbAward{this, "cmbAward"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmbAward_Click();
    void cmdClose_Click();
    void lstAwards_DblClick();

  private:
    void ListAwardsOfKind();
};

}  // namespace quill
