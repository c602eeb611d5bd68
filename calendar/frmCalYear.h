#pragma once
// The year view: a whole year with every day that has an entry highlighted; a double-click on such a day
// opens the day view. Reads the calendar through the month window's record set.
#include "platform/forms/calendar_view.h"
#include "platform/forms/form.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmCalYear : public forms::Form {
  public:
    frmCalYear();

    forms::YearView CalYear{this, "CalYear"};  // its selected date is the day double-clicked
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void CalYear_DblClick();
};

}  // namespace quill
