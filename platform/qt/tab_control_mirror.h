#pragma once
// Tab control: a strip of page captions over a panel. The controls of every page are children of the whole
// control (their positions count from its top left, the strip included); only the page in front shows them.
// Captions too wide for one strip take rows of tabs instead, so none hides behind scroll arrows.
#include <QTabBar>

#include "platform/qt/tab_rows.h"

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
    QStringList captions() const;

    forms::TabControl& tabs_;
    QTabBar* bar_;
    TabRows* rows_;
    QWidget* panel_;
};

}  // namespace qtui
