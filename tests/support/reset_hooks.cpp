/*
 * Keeps every registered reset function in order of registration and runs them all, in that order,
 * on each call.
 */
#include "tests/support/reset_hooks.h"

#include <vector>

namespace testsupport {
namespace {

std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

}  // namespace

void addResetHook(std::function<void()> reset) {
    hooks().push_back(std::move(reset));
}

void runResetHooks() {
    for (const auto& reset : hooks()) {
        reset();
    }
}

}  // namespace testsupport
