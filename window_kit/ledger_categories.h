#pragma once
// List management changes the finance categories that the open ledger offers in its category combo. The
// ledger, while it is loaded, leaves here the step that reads its categories again; list management calls it
// when it closes by its Close button.
#include <functional>

namespace quill {

// Set by the ledger when it loads (nullptr when it unloads).
void SetLedgerCategoryRefresh(std::function<void()> refresh);

// Reads the open ledger's categories again; nothing when no ledger is open.
void RefreshLedgerCategories();

}  // namespace quill
