#pragma once
// The awards an adult has received, each with its date; the names offered come from the troop's list of
// adult awards, and any other name may be typed.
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

class frmAwards : public HistoryWindow {
  public:
    frmAwards();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcAwards{this, "dcAwards"};
    forms::DBGrid grdAwards{this, "grdAwards"};
    forms::CommandButton cmdAddAward{this, "cmdAddAward"};
    forms::CommandButton cmdRemoveAward{this, "cmdRemoveAward"};
    forms::Label Label2{this, "Label2"};
    forms::DateCombo txtAwardDate{this, "txtAwardDate"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox txtAwardName{this, "txtAwardName"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddAward_Click();
    void cmdRemoveAward_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcAwards; }
    forms::DBGrid& Grid() override { return grdAwards; }
    std::vector<forms::Control*> EditingControls() override;
    forms::ComboBox* PickList() override { return &txtAwardName; }
};

}  // namespace quill
