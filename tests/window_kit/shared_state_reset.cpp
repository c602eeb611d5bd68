// Every sandbox starts with the shell's shared state as at process start, and no ledger's step left behind.
#include "window_kit/ledger_categories.h"
#include "window_kit/shared_state.h"
#include "tests/support/reset_hooks.h"

namespace {

[[maybe_unused]] const bool registered = testsupport::registerResetHook([] {
    quill::resetSharedState();
    quill::SetLedgerCategoryRefresh(nullptr);
});

}  // namespace
