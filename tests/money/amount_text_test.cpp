// Typed amounts: the ledger takes plain numbers only; the item catalogue also takes the currency form the
// windows show, with thousands separators only between groups of three digits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "money/amount_text.h"

namespace {

TEST(AmountText, PlainNumbersAndTheCurrencyFormAreReadExactly) {
    const struct {
        const char* text;
        std::optional<const char*> plain;  // ParseAmount, as plain decimal text
        std::optional<const char*> money;  // ParseMoneyText
    } cases[] = {
        {"0.10", "0.1", "0.1"},
        {" -3 ", "-3", "-3"},
        {"12.5", "12.5", "12.5"},
        {"$2.50", {}, "2.5"},
        {"$1,234.50", {}, "1234.5"},
        {"($5.00)", {}, "-5"},
        {"1,2,3", {}, {}},
        {"12,34", {}, {}},
        {"$", {}, {}},
        {"(5", {}, {}},
        {"", {}, {}},
        {"abc", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto plain = quill::ParseAmount(c.text);
        const auto money = quill::ParseMoneyText(c.text);
        EXPECT_EQ(plain ? std::optional<std::string>(plain->toPlainText()) : std::nullopt,
                  c.plain ? std::optional<std::string>(*c.plain) : std::nullopt);
        EXPECT_EQ(money ? std::optional<std::string>(money->toPlainText()) : std::nullopt,
                  c.money ? std::optional<std::string>(*c.money) : std::nullopt);
    }
    EXPECT_EQ(quill::CurrencyText("12.5"), "$12.50");
    EXPECT_EQ(quill::CurrencyText(""), "");
}

}  // namespace
