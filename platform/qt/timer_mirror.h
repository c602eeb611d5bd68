#pragma once
// Timer: a Qt timer that ticks the control while it runs, under modal windows and message boxes too.
#include <QTimer>

#include "platform/forms/timer_control.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class TimerMirror : public ControlMirror {
  public:
    explicit TimerMirror(forms::TimerControl& timer);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::TimerControl& timer_;
    QTimer clock_;
};

}  // namespace qtui
