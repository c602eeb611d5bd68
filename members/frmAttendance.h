/*
 * Declares the attendance window as a HistoryWindow, with its controls as public members. Three
 * protected overrides hand the base class its data control, its grid and the controls to enable
 * for editing. Unlike the awards window, it overrides no PickList, since the uniform choices are
 * fixed items.
 */
#pragma once
// The meetings a scout attended, each with whether she came in uniform ("Yes", "No", or whatever was typed).
#include <vector>

#include "members/history_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmAttendance : public HistoryWindow {
  public:
    frmAttendance();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcAttendance{this, "dcAttendance"};
    forms::DBGrid grdAttendance{this, "grdAttendance"};
    forms::CommandButton cmdAddAtt{this, "cmdAddAtt"};
    forms::CommandButton cmdRemoveAtt{this, "cmdRemoveAtt"};
    forms::Label Label2{this, "Label2"};
    forms::DateCombo txtAttDate{this, "txtAttDate"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox txtAttUniform{this, "txtAttUniform"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddAtt_Click();
    void cmdRemoveAtt_Click();
    void cmdClose_Click();

  protected:
    // Each override returns a member of this object, so the returned references last as long as
    // the window does.
    forms::DataControl& RowsControl() override { return dcAttendance; }
    forms::DBGrid& Grid() override { return grdAttendance; }
    std::vector<forms::Control*> EditingControls() override;
};

}  // namespace quill
