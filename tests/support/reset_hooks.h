#pragma once
// Program state that lives outside the window layer (the shell's settings and hand-over values, ...)
// registers a hook here that puts it back to its start; every new sandbox runs them all.
#include <functional>

namespace testsupport {

void addResetHook(std::function<void()> reset);
void runResetHooks();

// Registers at static initialisation: static const bool registered = testsupport::registerResetHook(...);
inline bool registerResetHook(std::function<void()> reset) {
    addResetHook(std::move(reset));
    return true;
}

}  // namespace testsupport
