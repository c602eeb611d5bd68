/*
 * Declares the adult events window as a HistoryWindow. Its controls are members, each built with
 * the window and its name. The protected overrides give the base the data control, the grid and
 * the controls to enable for editing. Unlike the groups, medical and positions windows, it does
 * not override PickList.
 */
#pragma once
// The events an adult has attended, each with its date.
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

class frmEvents : public HistoryWindow {
  public:
    frmEvents();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::DataControl dcEvents{this, "dcEvents"};
    forms::DBGrid grdEvents{this, "grdEvents"};
    forms::CommandButton cmdAddEvent{this, "cmdAddEvent"};
    forms::CommandButton cmdRemoveEvent{this, "cmdRemoveEvent"};
    forms::Label Label2{this, "Label2"};
    forms::DateCombo txtEventDate{this, "txtEventDate"};
    forms::Label Label3{this, "Label3"};
    // txtEventName is a plain TextBox, so event names are typed freely rather than picked from a
    // list.
    forms::TextBox txtEventName{this, "txtEventName"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddEvent_Click();
    void cmdRemoveEvent_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcEvents; }
    forms::DBGrid& Grid() override { return grdEvents; }
    std::vector<forms::Control*> EditingControls() override;
};

}  // namespace quill
