#pragma once
// The date-range dialog of the calendar report: prints the entries between two dates, as often as OK is
// pressed, until Cancel closes it.
#include "platform/forms/command_button.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmSelectDate : public forms::Form {
  public:
    frmSelectDate();

    forms::Label Label2{this, "Label2"};
    forms::DateCombo dFrom{this, "dFrom"};
    forms::Label Label1{this, "Label1"};
    forms::DateCombo dTo{this, "dTo"};
    forms::ThreeDButton cmdOK{this, "cmdOK"};
    forms::ThreeDButton cmdCancel{this, "cmdCancel"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
};

}  // namespace quill
