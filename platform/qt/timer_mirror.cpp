/*
 * Ticks the timer control from a Qt clock: each timeout runs elapsed() as a user action, and
 * update follows Interval and Enabled.
 */
#include "platform/qt/timer_mirror.h"

namespace qtui {

TimerMirror::TimerMirror(forms::TimerControl& timer) : ControlMirror(timer, nullptr), timer_(timer) {
    QObject::connect(&clock_, &QTimer::timeout, context(),
                     [this] { fromUser([this] { timer_.elapsed(); }); });
}

void TimerMirror::update(forms::Prop prop) {
    if (prop != forms::Prop::Interval && prop != forms::Prop::Enabled) {
        return;
    }
    if (timer_.IsRunning()) {
        // Restarting only on a change keeps a repeated update from resetting the countdown.
        if (!clock_.isActive() || clock_.interval() != timer_.Interval()) {
            clock_.start(timer_.Interval());
        }
    } else {
        clock_.stop();
    }
}

}  // namespace qtui
