#pragma once
// Every call from Qt into the window model goes through here: Qt's event loop must never see an exception. A
// handler failure that no window caught is shown to the person (the program carries on).
#include <functional>

namespace qtui {

void guarded(const std::function<void()>& action);

}  // namespace qtui
