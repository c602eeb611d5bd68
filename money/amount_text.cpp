/*
 * Reads typed amounts into Currency and formats them back. ParseMoneyText accepts everything
 * ParseAmount does plus the currency form the windows show, while CurrencyText formats plain
 * numbers only.
 */
#include "money/amount_text.h"

#include <regex>
#include <string>

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace quill {

std::optional<runtime::Currency> ParseAmount(std::string_view text) {
    if (!runtime::isNumericText(text)) {
        return std::nullopt;
    }
    return runtime::Currency::parse(text);
}

std::optional<runtime::Currency> ParseMoneyText(std::string_view text) {
    if (const std::optional<runtime::Currency> plain = ParseAmount(text)) {
        return plain;
    }
    // Allows a leading "(", "($", "$", "-$" or "$-". Digits are either comma-grouped in threes or
    // ungrouped, followed by an optional fraction and ")", with spaces around. "1,23" fails.
    static const std::regex moneyForm(R"(^ *(\(\$?|-?\$-?)?(\d{1,3}(,\d{3})*|\d+)(\.\d*)?\)? *$)");
    if (!std::regex_match(std::string(text), moneyForm)) {
        return std::nullopt;
    }
    return runtime::Currency::parse(text);
}

std::string CurrencyText(const std::string& amountText) {
    const std::optional<runtime::Currency> amount = ParseAmount(amountText);
    // Text that is not a plain number, "$12.50" included, comes back unchanged.
    return amount ? runtime::Format(runtime::Variant(*amount), "Currency") : amountText;
}

}  // namespace quill
