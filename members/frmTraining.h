/*
 * Declares the training history window as a HistoryWindow. Each control is a member built with the
 * window as its parent and its own name. The protected overrides hand the base class the data
 * control, the grid, the controls to enable and the name combo. Because PickList returns the name
 * combo, the base fills it at load from the owner's pick-list table whenever that table name is
 * not empty.
 */
#pragma once
// The training an adult has taken: the date, the kind of training (from the troop's list or typed), the
// hours and what they count towards.
#include <vector>

#include "members/history_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmTraining : public HistoryWindow {
  public:
    frmTraining();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    // Its record source is set and refreshed by the base at load, so the grid bound to it shows
    // only the owner's rows.
    forms::DataControl dcTraining{this, "dcTraining"};
    forms::DBGrid grdTraining{this, "grdTraining"};
    forms::CommandButton cmdAddTraining{this, "cmdAddTraining"};
    forms::CommandButton cmdRemoveTraining{this, "cmdRemoveTraining"};
    forms::Label Label2{this, "Label2"};
    forms::DateCombo txtTrainingDate{this, "txtTrainingDate"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox txtTrainingName{this, "txtTrainingName"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox txtTrainingHours{this, "txtTrainingHours"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox txtTrainingUsedTowards{this, "txtTrainingUsedTowards"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddTraining_Click();
    void cmdRemoveTraining_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcTraining; }
    forms::DBGrid& Grid() override { return grdTraining; }
    std::vector<forms::Control*> EditingControls() override;
    forms::ComboBox* PickList() override { return &txtTrainingName; }
};

}  // namespace quill
