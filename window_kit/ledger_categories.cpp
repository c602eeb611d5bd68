#include "window_kit/ledger_categories.h"

#include <utility>

#include "platform/forms/forms_registry.h"

namespace quill {
namespace {

std::function<void()>& ledgerRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

}  // namespace

void SetLedgerCategoryRefresh(std::function<void()> refresh) {
    ledgerRefresh() = std::move(refresh);
}

// The ledger's own step runs only while a ledger is loaded: one that was closed without its closing steps
// (the program ending) has left a step that must not run.
void RefreshLedgerCategories() {
    if (ledgerRefresh() && forms::Forms::Find("frmFinEntry") != nullptr) {
        ledgerRefresh()();
    }
}

}  // namespace quill
