#pragma once
// List box (and the data-bound list): single select, or multi-select where each click toggles one entry. A
// click or an arrow key is the list's Click; a double click adds DblClick.
#include <QListWidget>

#include "platform/forms/list_box.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class ListBoxMirror : public ControlMirror {
  public:
    ListBoxMirror(forms::ListBox& list, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void showEntries();
    void showSelection();
    void sendSelectionChange();
    void sendDoubleClick();

    forms::ListBox& list_;
    QListWidget* view_;
};

}  // namespace qtui
