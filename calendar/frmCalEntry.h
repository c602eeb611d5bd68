#pragma once
// The entry editor: the text and the alarm flag of the day selected in the month window, read and written
// through the month window's record set. Save stores them (adding the day's row when it has none) and
// closes; Don't Save closes without writing.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmCalEntry : public forms::Form {
  public:
    frmCalEntry();

    forms::Label Label1{this, "Label1"};
    forms::TextBox Entry{this, "Entry"};
    forms::ThreeDCheckBox chkAlarm{this, "chkAlarm"};
    forms::ThreeDButton cmdSave{this, "cmdSave"};
    forms::ThreeDButton cmdDontSave{this, "cmdDontSave"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdSave_Click();
    void cmdDontSave_Click();
};

}  // namespace quill
