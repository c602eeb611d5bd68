#pragma once
// The bridge picker: the five bridges; Select (or a double click) closes the picker and opens the
// requirements window for the bridge chosen, so that closing that window returns to the advancement window.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmBridgeSelect : public forms::Form {
  public:
    frmBridgeSelect();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::ListBox lstBridges{this, "lstBridges"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    // --- handlers ---
    void Form_Load() override;
    void cmdSelect_Click();
    void lstBridges_DblClick();
    void cmdCancel_Click();
};

}  // namespace quill
