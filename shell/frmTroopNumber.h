#pragma once
// The first-troop prompt: shown by the start sequence while no troop is defined. OK makes the typed text the
// current troop, rewrites the settings file, lists the troop and shows the main window; Cancel ends the
// program.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmTroopNumber : public forms::Form {
  public:
    frmTroopNumber();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox TroopNum{this, "TroopNum"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
};

}  // namespace quill
