/*
 * Declares the troop history window as a HistoryWindow whose controls are members built with the
 * window as parent and their names; the constructor places and binds them. The overrides give the
 * base class the data control, the grid and the controls to enable. With no PickList override, the
 * base's null default leaves the window without a pick list.
 */
#pragma once
// The troops an adult has served: each troop's name and type, and the dates the service began and ended.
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

class frmTroopHistory : public HistoryWindow {
  public:
    frmTroopHistory();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcTroopHistory{this, "dcTroopHistory"};
    forms::DBGrid grdTroopHistory{this, "grdTroopHistory"};
    forms::CommandButton cmdAddTroop{this, "cmdAddTroop"};
    forms::CommandButton cmdRemoveTroop{this, "cmdRemoveTroop"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox txtTroopName{this, "txtTroopName"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox txtTroopType{this, "txtTroopType"};
    forms::Label Label4{this, "Label4"};
    // Date combos rather than text boxes, though their texts go to AddRow as they stand.
    forms::DateCombo txtTroopDF{this, "txtTroopDF"};
    forms::Label Label5{this, "Label5"};
    forms::DateCombo txtTroopDT{this, "txtTroopDT"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddTroop_Click();
    void cmdRemoveTroop_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcTroopHistory; }
    forms::DBGrid& Grid() override { return grdTroopHistory; }
    std::vector<forms::Control*> EditingControls() override;
};

}  // namespace quill
