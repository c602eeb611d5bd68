#pragma once
// The groups or projects a scout or an adult belongs to, with the position held in each. Serves the scout and
// the adult window alike; the names offered come from the troop's list of groups.
#include <vector>

#include "members/history_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmGroups : public HistoryWindow {
  public:
    frmGroups();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcGroups{this, "dcGroups"};
    forms::DBGrid grdGroups{this, "grdGroups"};
    forms::CommandButton cmdAddGroup{this, "cmdAddGroup"};
    forms::CommandButton cmdRemoveGroup{this, "cmdRemoveGroup"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox txtGroupName{this, "txtGroupName"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox txtGroupPos{this, "txtGroupPos"};
    forms::CommandButton Command1{this, "Command1"};  // Close

    // --- handlers ---
    void cmdAddGroup_Click();
    void cmdRemoveGroup_Click();
    void Command1_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcGroups; }
    forms::DBGrid& Grid() override { return grdGroups; }
    std::vector<forms::Control*> EditingControls() override;
    forms::ComboBox* PickList() override { return &txtGroupName; }
};

}  // namespace quill
