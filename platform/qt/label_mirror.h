#pragma once
// Label: a word-wrapped caption at the top of its rectangle, aligned as designed; its "&" key focuses the
// control that follows it in the tab order (its buddy).
#include <QLabel>

#include "platform/forms/label.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class LabelMirror : public ControlMirror {
  public:
    LabelMirror(forms::Label& label, QWidget* parent);
    void setBuddy(QWidget* buddy);

  protected:
    void update(forms::Prop prop) override;

  private:
    void showCaption();

    forms::Label& label_;
    QLabel* view_;
};

}  // namespace qtui
