/*
 * Declares the scout dues window as a HistoryWindow. Each control is a member built with this
 * window and its own name. The three protected overrides are how the base reaches this window's
 * data control, its grid and its editing controls.
 */
#pragma once
// The dues a scout has paid: the date paid, the check number and the amount.
#include <vector>

#include "members/history_window.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmDues : public HistoryWindow {
  public:
    frmDues();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcDues{this, "dcDues"};
    forms::DBGrid grdDues{this, "grdDues"};
    forms::CommandButton cmdAddDues{this, "cmdAddDues"};
    forms::CommandButton cmdRemoveDues{this, "cmdRemoveDues"};
    forms::Label Label2{this, "Label2"};
    // txtDuesDate is a DateCombo, not a text box, although its name starts with txt.
    forms::DateCombo txtDuesDate{this, "txtDuesDate"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox txtDuesCheckNum{this, "txtDuesCheckNum"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox txtDuesAmount{this, "txtDuesAmount"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddDues_Click();
    void cmdRemoveDues_Click();
    void cmdClose_Click();

  protected:
    // RowsControl and Grid must return the pair bound together in the constructor, dcDues and
    // grdDues.
    forms::DataControl& RowsControl() override { return dcDues; }
    forms::DBGrid& Grid() override { return grdDues; }
    std::vector<forms::Control*> EditingControls() override;
};

}  // namespace quill
