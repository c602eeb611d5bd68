#pragma once
// The text of a money amount as the ledger and the fundraiser windows take it and show it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/currency.h"

namespace quill {

// A typed amount: a plain number ("12.5", " -3 ", "0.10"), read exactly to the ten-thousandth; nothing for
// an empty text or one that is no number (thousands separators and currency signs included).
std::optional<runtime::Currency> ParseAmount(std::string_view text);

// A typed amount as ParseAmount reads it, or one in the program's currency form, as the windows show amounts
// ("$1,234.50", "($5.00)"): thousands separators only between groups of three digits.
std::optional<runtime::Currency> ParseMoneyText(std::string_view text);

// The amount in the program's currency form ("$12.50", "($5.00)"); a text that is no amount as it stands.
std::string CurrencyText(const std::string& amountText);

}  // namespace quill
