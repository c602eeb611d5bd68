#pragma once
// The information section printed on every permission slip: the one free text of PermissionInfoSection,
// edited in one box and stored by Save (which adds the row when there is none yet). Opened modally by list
// management.
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmPermInfoSection : public forms::Form {
  public:
    frmPermInfoSection();

    // --- controls ---
    forms::Label Label1{this, "Label1"};  // heading
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::DataControl dcPerm{this, "dcPerm"};

    // --- handlers ---
    void Form_Load() override;
    void cmdSave_Click();
    void cmdClose_Click();
};

}  // namespace quill
