#pragma once
// An account's balance as the ledger reports it: the amounts of its Deposit rows less those of its
// Withdrawal rows, as stored, marked rows included, summed exactly.
#include <string>

#include "platform/runtime/currency.h"

namespace quill {

runtime::Currency AccountBalance(const std::string& account);

// "The Account Balance Is $1,234.50." and, on the next line, the note that marked rows count.
std::string BalanceMessage(runtime::Currency balance);

}  // namespace quill
