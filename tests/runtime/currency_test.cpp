/*
 * Checks Currency as a signed 64-bit count of ten-thousandths, so "12.5" expects raw 125000. The
 * cases cover parsing plain and money text, rounding from doubles, printing, exact arithmetic and
 * multiplication by a quantity. Parsing and fromDouble round half to even at the fourth decimal,
 * while timesQuantity cuts toward zero. Both rules show in the half-ten-thousandth cases.
 */
#include "platform/runtime/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/runtime/error.h"

namespace {

using runtime::Currency;

TEST(CurrencyTest, ParsesPlainAndMoneyText) {
    struct Case {
        const char* text;
        std::int64_t raw;
    };
    // Parentheses, or a minus on either side of the dollar sign, make the amount negative, and
    // commas must group whole digits. Past the fourth decimal, "0.00005" is half a unit and goes
    // to the even 0, "0.00015" is one and a half and goes to 2, and "0.000151" is simply nearer 2.
    const Case cases[] = {
        {"12.5", 125000},        {"-3", -30000},      {" 7 ", 70000},
        {"$1,234.50", 12345000}, {"($5.00)", -50000}, {"(2.50)", -25000},
        {"-$5.00", -50000},      {"$-5", -50000},     {".5", 5000},
        {"5.", 50000},           {"+2", 20000},       {"1234567.8912", 12345678912},
        {"0.00005", 0},          {"0.00015", 2},      {"0.000151", 2},
        {"2.5E3", 25000000},     {"$0.01", 100},      {"1,000,000", 10000000000},
    };
    for (const Case& c : cases) {
        const auto amount = Currency::parse(c.text);
        ASSERT_TRUE(amount.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(amount->raw(), c.raw) << '"' << c.text << '"';
    }
}

TEST(CurrencyTest, RefusesOtherText) {
    // Refused texts include empty and blank input, lone or misplaced commas, an unclosed
    // parenthesis, a blank after the dollar sign, a doubled sign and a value too large for 64
    // bits.
    for (const char* text : {"", " ", "$", "abc", "12abc", "1,,000", ",5", "5,", "(5", "5)", "1.2.3", "$ 5",
                             "--5", "99999999999999999999"}) {
        EXPECT_FALSE(Currency::parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(CurrencyTest, FromDoubleRoundsHalfToEvenAtTheFourthDecimal) {
    EXPECT_EQ(Currency::fromDouble(12.5).raw(), 125000);
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).raw(), 3000);  // a REAL sum becomes exact again
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);
    EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Currency::fromDouble(-19.99).raw(), -199900);
    EXPECT_EQ(Currency::fromDouble(-0.00015).raw(), -2);
    EXPECT_EQ(Currency::fromDouble(-0.0).raw(), 0);
    // Values whose ten-thousandths fall outside 64 bits, and NaN or infinity, raise a RuntimeError
    // instead of wrapping.
    for (double bad :
         {1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Currency::fromDouble(bad), runtime::RuntimeError) << bad;
    }
}

TEST(CurrencyTest, PlainTextHasNoTrailingZeros) {
    struct Case {
        std::int64_t raw;
        const char* text;
    };
    // The smallest raw value has no positive counterpart in 64 bits, so the last case checks
    // printing at the one value whose negation does not fit.
    const Case cases[] = {{125000, "12.5"},
                          {0, "0"},
                          {-32500, "-3.25"},
                          {1, "0.0001"},
                          {-1, "-0.0001"},
                          {10000, "1"},
                          {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::fromRaw(c.raw).toPlainText(), c.text);
    }
}

TEST(CurrencyTest, ArithmeticIsExact) {
    Currency total;
    for (int i = 0; i < 10; ++i) {
        // Each parsed 0.10 adds exactly 1000 raw, so ten of them land on one unit with no drift.
        total += *Currency::parse("0.10");
    }
    EXPECT_EQ(total, Currency::fromCents(100));
    EXPECT_EQ(Currency::fromCents(250) * 3 - Currency::fromCents(50), Currency::fromCents(700));
    EXPECT_EQ(-Currency::fromCents(5), *Currency::parse("(0.05)"));
    EXPECT_LT(Currency::fromCents(-1), Currency());
    EXPECT_DOUBLE_EQ(Currency::fromCents(1250).toDouble(), 12.5);
}

// The exact product, cut toward zero at the ten-thousandth (not rounded, not floored), also where the amount
// times the quantity's ten-thousandths would not fit 64 bits although the product does.
TEST(CurrencyTest, TimesQuantityIsExactAndCutsTowardZero) {
    const struct {
        std::int64_t amount;
        const char* quantity;
        std::int64_t product;
    } cases[] = {
        {25000, "3", 75000},
        {25000, "0.5", 12500},
        {3, "0.5", 1},    // 0.00015
        {3, "-0.5", -1},  // -0.00015
        {-199900, "1.3333", -266526},
        {9'000'000'000'000'000'000, "0.5", 4'500'000'000'000'000'000},
        {-4'000'000'000'000'000'003, "2.25", -9'000'000'000'000'000'006},
    };
    for (const auto& c : cases) {
        // Traced: -199900 times 13333 is -2665266700, and dividing by 10000 gives -266526.67, cut
        // to -266526. In the two large cases the intermediate product exceeds 64 bits, yet the
        // quotient fits.
        EXPECT_EQ(Currency::fromRaw(c.amount).timesQuantity(*Currency::parse(c.quantity)).raw(), c.product)
            << c.amount << " x " << c.quantity;
    }
    // These products lie outside 64 bits even after the division, so timesQuantity raises. The
    // minimum times -1 is one past the maximum.
    for (const auto& [amount, quantity] :
         {std::pair{5'000'000'000'000'000'000, "2"}, std::pair{4'000'000'000'000'000'000, "2.5"},
          std::pair{std::numeric_limits<std::int64_t>::min(), "-1"}}) {
        EXPECT_THROW(Currency::fromRaw(amount).timesQuantity(*Currency::parse(quantity)),
                     runtime::RuntimeError)
            << amount << " x " << quantity;
    }
}

}  // namespace
