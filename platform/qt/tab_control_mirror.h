#pragma once
// Tab control: a strip of page captions over a panel. The controls of every page are children of the whole
// control (their positions count from its top left, the strip included); only the page in front shows them.
#include <QTabBar>

#include "platform/forms/tab_control.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class TabControlMirror : public ControlMirror {
  public:
    TabControlMirror(forms::TabControl& tabs, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void layOut();

    forms::TabControl& tabs_;
    QTabBar* bar_;
    QWidget* panel_;
};

}  // namespace qtui
