/*
 * Checks the numeric text rules and number printing. isNumericText accepts only plain decimal
 * numbers with optional blanks, sign and exponent, and textToNumber converts exactly those. Val
 * reads whatever number leads the text, and toWholeNumber rounds to a 32-bit integer. numberText
 * and printForm write doubles with at most fifteen significant digits.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace {

using runtime::RuntimeError;

TEST(NumericTextTest, AcceptsOnlyPlainDecimalNumbers) {
    struct Case {
        const char* text;
        bool numeric;
    };
    // Blanks around the number may include tabs, but blanks inside it may not. Thousands commas,
    // money signs, parentheses and hexadecimal prefixes are refused, and an exponent needs digits
    // on both sides.
    const Case cases[] = {
        {"500", true},    {" 500 ", true}, {"-5", true},     {"+5", true},     {"2.5", true},
        {".5", true},     {"5.", true},    {"1E3", true},    {"1.5e-3", true}, {"-1E+20", true},
        {"\t7\t", true},  {"", false},     {" ", false},     {".", false},     {"-", false},
        {"1,000", false}, {"$5", false},   {"(5)", false},   {"5 5", false},   {"- 5", false},
        {"1E", false},    {"E3", false},   {"12abc", false}, {"&H10", false},  {"1.2.3", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::isNumericText(c.text), c.numeric) << '"' << c.text << '"';
    }
}

TEST(NumericTextTest, EveryTextThatPassesConverts) {
    for (const char* text : {" 500 ", "-5", "+5", ".5", "5.", "1.5e-3", "\t7\t"}) {
        EXPECT_NO_THROW(runtime::textToNumber(text)) << text;
    }
    EXPECT_DOUBLE_EQ(runtime::textToNumber(" -2.5E2 "), -250);
    EXPECT_THROW(runtime::textToNumber("1,000"), RuntimeError);
}

TEST(ValTest, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Val skips blanks even between digits, so "1 000" reads as 1000. It stops at the first
    // character that cannot continue a number: the comma in "1,000", or an "e" with no digits
    // after it. Text with no leading number gives 0.
    const Case cases[] = {
        {"12abc", 12},   {"abc", 0}, {"", 0},      {"  -3.5", -3.5}, {"1 000", 1000},
        {"2.5e2x", 250}, {"7e", 7},  {"1,000", 1}, {".25", 0.25},    {"-", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(runtime::Val(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(WholeNumberTest, RoundsHalvesToEven) {
    struct Case {
        double value;
        std::int32_t whole;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 1.5 gives 2. The last two cases are the
    // ends of the 32-bit range.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {40000.5, 40000},  // sizes are not limited to 16 bits
        {2147483647.0, 2147483647},
        {-2147483648.0, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::toWholeNumber(c.value), c.whole) << c.value;
    }
}

TEST(WholeNumberTest, OverflowsOutside32Bits) {
    // Values just outside the 32-bit range, and NaN, raise Overflow rather than wrapping.
    for (double value : {2147483648.0, -2147483649.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            runtime::toWholeNumber(value);
            ADD_FAILURE() << value;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), runtime::err::Overflow);
        }
    }
}

TEST(NumberTextTest, ShortestTextAndPrintForm) {
    struct Case {
        double value;
        const char* text;
        const char* printed;
    };
    // numberText drops a negative zero's sign, and for very large or small values it switches to E
    // notation with a signed exponent of at least two digits. printForm puts a leading blank
    // before a non-negative number and drops the zero before the point. It also ends with a blank.
    const Case cases[] = {
        {500, "500", " 500 "},
        {-5, "-5", "-5 "},
        {12.5, "12.5", " 12.5 "},
        {0, "0", " 0 "},
        {-0.0, "0", " 0 "},
        {0.5, "0.5", " .5 "},
        {-0.25, "-0.25", "-.25 "},
        {1e20, "1E+20", " 1E+20 "},
        {1e-5, "1E-05", " 1E-05 "},
        {0.0001, "0.0001", " .0001 "},
        {0.1 + 0.2, "0.3", " .3 "},  // fifteen significant digits, as the text boxes show sums
        {123456789012345, "123456789012345", " 123456789012345 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::numberText(c.value), c.text);
        EXPECT_EQ(runtime::printForm(c.value), c.printed);
    }
}

TEST(NumberTextTest, PrintFormReadsBackAsTheSameNumber) {
    for (double value : {500.0, -5.0, 0.5, 12.25}) {
        const std::string printed = runtime::printForm(value);
        ASSERT_TRUE(runtime::isNumericText(printed)) << printed;
        EXPECT_DOUBLE_EQ(runtime::textToNumber(printed), value);
    }
}

}  // namespace
