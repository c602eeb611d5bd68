#pragma once
// The day view: the entry text and alarm flag of the day double-clicked in the year view, to read only.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmCalView : public forms::Form {
  public:
    frmCalView();

    forms::Label Label1{this, "Label1"};
    forms::TextBox Entry{this, "Entry"};
    forms::ThreeDCheckBox chkAlarm{this, "chkAlarm"};  // shows the flag; a click here is never stored
    forms::ThreeDButton cmdClose{this, "cmdClose"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdClose_Click();
};

}  // namespace quill
