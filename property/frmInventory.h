#pragma once
// The inventory window: the troop's property, one item at a time, with its value and its lending fields;
// returned loans go into inventhi.txt. The lending design it shares with the library window is
// LendingWindow; this window adds the value, typed in Value and shown in the currency form in dispValue.
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "property/lending_window.h"

namespace quill {

class frmInventory : public LendingWindow {
  public:
    frmInventory();

    // --- controls of this register (the shared ones under their own names) ---
    forms::TextBox& TroopName = ItemName;
    forms::DataControl& dcInventory = Rows;
    forms::Label Label3{this, "Label3"};
    forms::TextBox Value{this, "Value"};
    forms::TextBox dispValue{this, "dispValue"};

    // --- handlers ---
    void Value_Change();

  protected:
    // Edit mode types the value in Value; browse mode shows it in the currency form.
    void ValueShown(bool editing) override;
};

}  // namespace quill
