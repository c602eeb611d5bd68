/*
 * Declares the scout's non-dues money window as a HistoryWindow. Its controls are members, each
 * built with the window and a name. The protected overrides hand the base the data control, the
 * grid and the controls to enable while editing. There is no PickList override, so the comments
 * and the other boxes are typed freely.
 */
#pragma once
// Money a scout has paid other than dues (trips, uniforms, books): the date received, the check number, the
// amount and a comment.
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

class frmNonDuesMoney : public HistoryWindow {
  public:
    frmNonDuesMoney();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcNonDuesMoney{this, "dcNonDuesMoney"};
    forms::DBGrid grdNonDuesMoney{this, "grdNonDuesMoney"};
    forms::CommandButton cmdAddNonDues{this, "cmdAddNonDues"};
    forms::CommandButton cmdRemoveNonDues{this, "cmdRemoveNonDues"};
    forms::Label Label2{this, "Label2"};
    // The date entry is a DateCombo, although its name starts with txt like the text boxes that
    // follow.
    forms::DateCombo txtNonDuesDate{this, "txtNonDuesDate"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox txtNonDuesCheckNum{this, "txtNonDuesCheckNum"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox txtNonDuesAmount{this, "txtNonDuesAmount"};
    forms::Label Label5{this, "Label5"};
    // txtNonDuesComments is declared last among the entry boxes, and it is also the last one
    // EditingControls returns.
    forms::TextBox txtNonDuesComments{this, "txtNonDuesComments"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddNonDues_Click();
    void cmdRemoveNonDues_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcNonDuesMoney; }
    forms::DBGrid& Grid() override { return grdNonDuesMoney; }
    std::vector<forms::Control*> EditingControls() override;
};

}  // namespace quill
