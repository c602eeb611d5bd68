#pragma once
// Quillfix's one window: it explains the update and runs it over QUILRY.MDB in the current folder when the
// user starts it; Exit ends the program.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace quillfix {

class frmUpdate : public forms::Form {
  public:
    frmUpdate();

    forms::Label Label1{this, "Label1"};
    forms::CommandButton cmdStart{this, "cmdStart"};
    forms::CommandButton Command1{this, "Command1"};

    void Form_Load() override;
    void cmdStart_Click();
    void Command1_Click();

  private:
    void setButtonsEnabled(bool enabled);
};

}  // namespace quillfix
