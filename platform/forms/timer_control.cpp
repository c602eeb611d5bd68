/*
 * Checks IsRunning at each tick, so disabling the timer, setting Interval to 0 or unloading the
 * window stops the Timer event without the backend stopping its clock.
 */
#include "platform/forms/timer_control.h"

#include "platform/forms/form.h"
#include "platform/runtime/error.h"

namespace forms {

void TimerControl::SetInterval(int milliseconds) {
    if (milliseconds < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    interval_ = milliseconds;
    notify(Prop::Interval);
}

bool TimerControl::IsRunning() const {
    return Enabled() && interval_ > 0 && Parent().IsLoaded();
}

void TimerControl::elapsed() {
    if (!IsRunning()) {
        return;
    }
    // The Timer handler runs through runAction, as one user action.
    runAction([this] {
        if (Timer) {
            Timer();
        }
    });
}

}  // namespace forms
