#pragma once
// List box (and the data-bound list): single select, or multi-select where each click toggles one entry. A
// click or an arrow key is the list's Click; a double click adds DblClick.
#include <QListWidget>

#include "platform/forms/list_box.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/shown_entries.h"

namespace qtui {

class ListBoxMirror : public ControlMirror {
  public:
    ListBoxMirror(forms::ListBox& list, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;
    // The entries changed in a burst reach the widget as one change, then the selection.
    void showHeldBack() override;

  private:
    void showSelection();
    void sendSelectionChange();
    void sendDoubleClick();

    forms::ListBox& list_;
    QListWidget* view_;
    ShownEntries shown_;
};

}  // namespace qtui
