#pragma once
// Timer: raises Timer every Interval milliseconds while Enabled, from the window's load to its unload, also
// under modal windows and message boxes. The backend keeps the clock and calls elapsed() when one is due.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class TimerControl : public Designed<TimerControl> {
  public:
    TimerControl(Form* form, std::string name, int index = -1)
        : Designed<TimerControl>(form, ControlKind::Timer, std::move(name), index) {}

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);  // 380 when negative; 0 stops the timer
    // Running: enabled, an interval above 0, and its window loaded.
    bool IsRunning() const;

    std::function<void()> Timer;

    // The backend's clock says an interval has passed: raises Timer as one user action.
    void elapsed();

    bool VisibleAtRunTime() const override { return false; }

    TimerControl& interval(int milliseconds) {
        interval_ = milliseconds;
        return *this;
    }

  private:
    int interval_ = 0;
};

}  // namespace forms
