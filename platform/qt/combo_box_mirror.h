#pragma once
// Combo box (and the data-bound combo): an editable drop-down (style 0) or a drop-down list (style 2).
// Picking an entry from the list is the combo's pick (Click); typing is an edit (Change, no Click) and
// completes nothing.
#include "platform/forms/combo_box.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/shown_entries.h"

namespace qtui {

class ComboWidget;

class ComboBoxMirror : public ControlMirror {
  public:
    ComboBoxMirror(forms::ComboBox& combo, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;
    // The entries changed in a burst reach the widget as one change, then the current entry and text.
    void showHeldBack() override;

  private:
    void showCurrent();

    forms::ComboBox& combo_;
    ComboWidget* view_;
    ShownEntries shown_;
};

}  // namespace qtui
