/*
 * Checks Format on Variants of several kinds against named patterns such as "Currency" and "Long
 * Date" and against digit pictures. Text values are parsed before formatting. Currency puts
 * negatives in parentheses, while the digit pictures use a minus sign. Null, Empty and empty text
 * give empty text, and text that cannot be read comes back unchanged.
 */
#include "platform/runtime/format.h"

#include <gtest/gtest.h>

namespace {

using runtime::Currency;
using runtime::Date;
using runtime::Format;
using runtime::Variant;

TEST(FormatTest, NumberPatterns) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* text;
    };
    // -0.001 rounds to zero cents and loses its sign, and 999.995 carries into a new thousands
    // group. Raw 1234567891234 is 123456789.1234, shown to the cent. A Boolean true formats as -1,
    // and 1e20 is written out in full digits rather than in E notation.
    const Case cases[] = {
        {Variant(1234.5), "Currency", "$1,234.50"},
        {Variant(-5), "Currency", "($5.00)"},
        {Variant(Currency::fromRaw(1234567891234)), "Currency", "$123,456,789.12"},
        {Variant(0.0), "Currency", "$0.00"},
        {Variant(0.125), "Currency", "$0.13"},  // cents round half away from zero
        {Variant(-0.001), "Currency", "$0.00"},
        {Variant(999.995), "Currency", "$1,000.00"},
        {Variant("12.5"), "Currency", "$12.50"},
        {Variant("$1,234.5"), "Currency", "$1,234.50"},  // formatted text stored back formats the same
        {Variant("(2.50)"), "Currency", "($2.50)"},
        {Variant(12.5), "##,##0.00", "12.50"},
        {Variant(-1234567.891), "##,##0.00", "-1,234,567.89"},
        {Variant(0.5), "##,##0.00", "0.50"},
        {Variant(Currency::fromCents(123456)), "0.00", "1234.56"},
        {Variant(2.675), "0.00", "2.68"},  // the decimal the value stands for, not its binary neighbour
        {Variant(-0.5), "0.00", "-0.50"},
        {Variant(7), "0.00", "7.00"},
        {Variant(true), "0.00", "-1.00"},
        {Variant(1e20), "##,##0.00", "100,000,000,000,000,000,000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value.toText() << " as " << c.pattern;
    }
}

TEST(FormatTest, DatePatterns) {
    const Date date = Date::fromYmd(2024, 3, 5);
    EXPECT_EQ(Format(Variant(date), "mm/dd/yyyy"), "03/05/2024");
    EXPECT_EQ(Format(Variant(date), "m/d/yyyy"), "3/5/2024");
    EXPECT_EQ(Format(Variant(date), "Long Date"), "Tuesday, March 5, 2024");
    EXPECT_EQ(Format(Variant("3/5/24"), "mm/dd/yyyy"), "03/05/2024");
    EXPECT_EQ(Format(Variant("2024-03-05"), "m/d/yyyy"), "3/5/2024");
    // A number given to a date pattern is taken as a day serial, and 2 is the serial two days
    // after serial 0.
    EXPECT_EQ(Format(Variant(2), "mm/dd/yyyy"), "01/01/1900");
}

TEST(FormatTest, NothingAndPlainTextStayAsTheyAre) {
    for (const char* pattern : {"Currency", "##,##0.00", "mm/dd/yyyy"}) {
        EXPECT_EQ(Format(Variant::null(), pattern), "");
        EXPECT_EQ(Format(Variant(), pattern), "");
        EXPECT_EQ(Format(Variant(""), pattern), "");
        EXPECT_EQ(Format(Variant("n/a"), pattern), "n/a");
    }
}

TEST(FormatTest, UnknownPatternIsAnInvalidCall) {
    try {
        // "#.###" is not a pattern this Format knows, so it raises InvalidProcedureCall instead of
        // guessing.
        Format(Variant(1), "#.###");
        FAIL();
    } catch (const runtime::RuntimeError& e) {
        EXPECT_EQ(e.number(), runtime::err::InvalidProcedureCall);
    }
}

}  // namespace
