#include "money/amount_text.h"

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

std::string CurrencyText(const std::string& amountText) {
    const std::optional<runtime::Currency> amount = ParseAmount(amountText);
    return amount ? runtime::Format(runtime::Variant(*amount), "Currency") : amountText;
}

}  // namespace quill
