#pragma once
// Data control: the navigation bar (first, previous, next, last) with the control's caption in the middle.
// A hidden data control still works; a disabled one's bar does nothing.
#include <QLabel>

#include "platform/forms/data_control.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class DataControlMirror : public ControlMirror {
  public:
    DataControlMirror(forms::DataControl& data, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::DataControl& data_;
    QLabel* caption_;
};

}  // namespace qtui
