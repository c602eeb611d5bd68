#pragma once
// The positions a scout or an adult has held, each with the date it began and, when it ended, the date it
// ended. Serves the scout and the adult window alike (PersonKind tells which opened it); the names offered
// are the troop's scout positions or its adult positions. Its grid alone lets the Del key delete the rows
// picked by their record selectors, even before editing opens.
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

class frmPositions : public HistoryWindow {
  public:
    frmPositions();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcPositions{this, "dcPositions"};
    forms::DBGrid grdPositions{this, "grdPositions"};
    forms::CommandButton cmdAddPosition{this, "cmdAddPosition"};
    forms::CommandButton cmdRemovePosition{this, "cmdRemovePosition"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox txtPosName{this, "txtPosName"};
    forms::Label Label3{this, "Label3"};
    forms::DateCombo txtPosDF{this, "txtPosDF"};
    forms::Label Label4{this, "Label4"};
    forms::DateCombo txtPosDT{this, "txtPosDT"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddPosition_Click();
    void cmdRemovePosition_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcPositions; }
    forms::DBGrid& Grid() override { return grdPositions; }
    std::vector<forms::Control*> EditingControls() override;
    forms::ComboBox* PickList() override { return &txtPosName; }
};

}  // namespace quill
