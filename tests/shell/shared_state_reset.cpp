// Every sandbox starts with the shell's shared state as at process start.
#include "shell/shared_state.h"
#include "tests/support/reset_hooks.h"

namespace {

[[maybe_unused]] const bool registered = testsupport::registerResetHook([] { quill::resetSharedState(); });

}  // namespace
