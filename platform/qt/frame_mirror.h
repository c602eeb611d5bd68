#pragma once
// Frame: a titled box around the controls placed in it.
#include <QGroupBox>

#include "platform/forms/frame.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class FrameMirror : public ControlMirror {
  public:
    FrameMirror(forms::Frame& frame, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::Frame& frame_;
    QGroupBox* view_;
};

}  // namespace qtui
