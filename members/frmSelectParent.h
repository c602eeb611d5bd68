#pragma once
// The parent picker: which of a scout's two parents or guardians a parent command works on. It hands the
// answer back in ParentChoice: 1 or 2, 0 when the person chose neither (Cancel or the close box).
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/option_button.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmSelectParent : public forms::Form {
  public:
    frmSelectParent();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Frame Frame1{this, "Frame1"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    // --- handlers ---
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void cmdSelect_Click();
    void cmdCancel_Click();
};

// Shows the picker modally and gives the parent chosen: 1 or 2, 0 for neither (also when it could not open).
int AskWhichParent();

}  // namespace quill
