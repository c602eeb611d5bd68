/*
 * Checks Variant: the kind each constructor gives, conversions with the error numbers for
 * failures, the isNumeric test, equality and compareVariants ordering. The conversions cover text,
 * numbers, Currency, Date and Boolean. 64-bit and size_t integers become Long only when they fit
 * in 32 bits. Null raises InvalidUseOfNull in every conversion and never compares equal under ==,
 * yet orders first and is equivalent to itself under compareVariants. Empty acts as 0 against
 * numbers and as empty text against text.
 */
#include "platform/runtime/variant.h"

#include <gtest/gtest.h>

#include "tests/support/error_number.h"

namespace {

using runtime::Currency;
using runtime::Date;
using runtime::Variant;
using runtime::VarKind;

using testsupport::errorOf;

TEST(VariantTest, KindsOfConstruction) {
    EXPECT_EQ(Variant().kind(), VarKind::Empty);
    EXPECT_EQ(Variant::null().kind(), VarKind::Null);
    EXPECT_EQ(Variant(true).kind(), VarKind::Boolean);
    EXPECT_EQ(Variant(std::int16_t{3}).kind(), VarKind::Integer);
    EXPECT_EQ(Variant(3).kind(), VarKind::Long);
    EXPECT_EQ(Variant(std::int64_t{3}).kind(), VarKind::Long);
    EXPECT_EQ(Variant(3LL).kind(), VarKind::Long);  // the database engine's 64-bit integers
    EXPECT_EQ(Variant(std::size_t{3}).kind(), VarKind::Long);
    EXPECT_EQ(Variant(2.5).kind(), VarKind::Double);
    EXPECT_EQ(Variant(Currency::fromCents(5)).kind(), VarKind::Currency);
    EXPECT_EQ(Variant(Date::fromSerial(1)).kind(), VarKind::Date);
    EXPECT_EQ(Variant("a").kind(), VarKind::String);
    EXPECT_EQ(Variant(std::string_view("a")).kind(), VarKind::String);
}

TEST(VariantTest, LongOverflowsOutside32Bits) {
    // 1 << 31 is one past the largest 32-bit value and -(1 << 31) - 1 is one below the smallest,
    // while -(1 << 31) itself fits.
    EXPECT_EQ(errorOf([] { Variant(std::int64_t{1} << 31); }), runtime::err::Overflow);
    EXPECT_EQ(errorOf([] { Variant(-(1LL << 31) - 1); }), runtime::err::Overflow);
    EXPECT_EQ(errorOf([] { Variant(std::size_t{1} << 40); }), runtime::err::Overflow);
    EXPECT_EQ(Variant(-(1LL << 31)).toLong(), -2147483647 - 1);
}

TEST(VariantTest, TextAsABoundBoxShowsIt) {
    struct Case {
        Variant value;
        const char* text;
    };
    // Booleans show as -1 and 0, and Empty and Null as empty text. Currency drops trailing zeros,
    // and dates use the unpadded US form.
    const Case cases[] = {
        {Variant(), ""},
        {Variant::null(), ""},
        {Variant(true), "-1"},
        {Variant(false), "0"},
        {Variant(std::int16_t{-7}), "-7"},
        {Variant(42), "42"},
        {Variant(12.5), "12.5"},
        {Variant(0.0), "0"},
        {Variant(1e20), "1E+20"},
        {Variant(*Currency::parse("12.50")), "12.5"},
        {Variant(Currency()), "0"},
        {Variant(Date::fromYmd(2026, 3, 5)), "3/5/2026"},
        {Variant("O'Brien"), "O'Brien"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
    }
}

TEST(VariantTest, ConversionsOfText) {
    // Text is trimmed and read as a number, then rounded half to even, so "2.5" gives 2 and "3.5"
    // gives 4.
    EXPECT_EQ(Variant(" 7 ").toLong(), 7);
    EXPECT_EQ(Variant("2.5").toLong(), 2);  // half to even
    EXPECT_EQ(Variant("3.5").toLong(), 4);
    EXPECT_DOUBLE_EQ(Variant("-1E3").toDouble(), -1000);
    EXPECT_EQ(Variant("$1,234.50").toCurrency(), *Currency::parse("1234.5"));
    EXPECT_EQ(Variant("(2.50)").toCurrency(), Currency::fromCents(-250));
    EXPECT_EQ(Variant("3/15/24").toDate(), Date::fromYmd(2024, 3, 15));
    EXPECT_EQ(Variant("2024-03-15").toDate(), Date::fromYmd(2024, 3, 15));
    // Yes and No words match without regard to case, and numeric text counts as true when it is
    // non-zero, with blanks around it allowed.
    for (const char* yes : {"True", "yes", "-1", "5"}) {
        EXPECT_TRUE(Variant(yes).toBool()) << yes;
    }
    for (const char* no : {"FALSE", "No", "0", " 0 "}) {
        EXPECT_FALSE(Variant(no).toBool()) << no;
    }
}

TEST(VariantTest, ConversionsOfNumbersAndDates) {
    EXPECT_EQ(Variant(true).toLong(), -1);
    EXPECT_EQ(Variant(2.5).toLong(), 2);
    EXPECT_EQ(Variant(*Currency::parse("3.5")).toLong(), 4);
    EXPECT_EQ(Variant(40000.0).toLong(), 40000);
    EXPECT_EQ(Variant(Date::fromSerial(45366)).toLong(), 45366);
    // 12.345678 is 123456.78 ten-thousandths, rounded to 123457. True becomes -1, which is -100
    // cents.
    EXPECT_EQ(Variant(12.345678).toCurrency().raw(), 123457);
    EXPECT_EQ(Variant(true).toCurrency(), Currency::fromCents(-100));
    // The fractional part of a day serial is dropped, so .75 does not move the date.
    EXPECT_EQ(Variant(45366.75).toDate(), Date::fromYmd(2024, 3, 15));
    EXPECT_TRUE(Variant(Currency::fromCents(1)).toBool());
    EXPECT_FALSE(Variant(0.0).toBool());
    EXPECT_EQ(Variant().toLong(), 0);
    EXPECT_EQ(Variant().toText(), "");
}

TEST(VariantTest, FailedConversionsRaiseTheirNumbers) {
    using runtime::err::InvalidUseOfNull;
    using runtime::err::TypeMismatch;
    const Variant null = Variant::null();
    EXPECT_EQ(errorOf([&] { null.toLong(); }), InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { null.toBool(); }), InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { null.toDate(); }), InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { null.toCurrency(); }), InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { null.toDouble(); }), InvalidUseOfNull);
    // Empty text is no number, so it is a type mismatch rather than the 0 that Empty gives.
    EXPECT_EQ(errorOf([] { Variant("").toLong(); }), TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("abc").toDouble(); }), TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("$5").toDouble(); }),
              TypeMismatch);  // money text is for Currency only
    EXPECT_EQ(errorOf([] { Variant("").toDate(); }), TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("2/30/2024").toDate(); }), TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("maybe").toBool(); }), TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("abc").toCurrency(); }), TypeMismatch);
    // "3000000000" is a valid number beyond 32 bits, so it raises Overflow rather than
    // TypeMismatch.
    EXPECT_EQ(errorOf([] { Variant("3000000000").toLong(); }), runtime::err::Overflow);
}

TEST(VariantTest, NumericTest) {
    EXPECT_TRUE(Variant(3).isNumeric());
    EXPECT_TRUE(Variant(Currency()).isNumeric());
    EXPECT_TRUE(Variant(" 500 ").isNumeric());
    EXPECT_FALSE(Variant("$5").isNumeric());
    EXPECT_FALSE(Variant("").isNumeric());
    EXPECT_FALSE(Variant::null().isNumeric());
    // A Date does not count as numeric, even though it converts to a Long.
    EXPECT_FALSE(Variant(Date::fromSerial(3)).isNumeric());
}

TEST(VariantTest, EqualityAsTheWindowsTestIt) {
    // Numbers of different kinds compare by value, and a double 0.1 equals parsed Currency 0.1.
    // Text that reads as a number compares numerically against a number, and text that does not is
    // simply unequal.
    EXPECT_EQ(Variant(5), Variant(5.0));
    EXPECT_EQ(Variant(std::int16_t{5}), Variant(Currency::fromCents(500)));
    EXPECT_EQ(Variant(true), Variant(-1));
    EXPECT_EQ(Variant(0.1), Variant(*Currency::parse("0.1")));
    EXPECT_EQ(Variant("-1"), Variant(-1));  // a hidden Yes/No box tested against -1
    EXPECT_EQ(Variant(" 500 "), Variant(500));
    EXPECT_NE(Variant("abc"), Variant(0));
    EXPECT_EQ(Variant("Smith"), Variant("Smith"));
    // Text against text is compared byte for byte, so case matters here, unlike in
    // compareVariants.
    EXPECT_NE(Variant("Smith"), Variant("smith"));
    EXPECT_EQ(Variant("3/15/2024"), Variant(Date::fromYmd(2024, 3, 15)));
    // Empty equals both empty text and 0, yet not "0", since against text it counts as empty text.
    EXPECT_EQ(Variant(), Variant(""));
    EXPECT_EQ(Variant(), Variant(0));
    EXPECT_EQ(Variant(), Variant());
    EXPECT_NE(Variant(), Variant("0"));
    // Under ==, Null is unequal to everything, itself included.
    EXPECT_NE(Variant::null(), Variant::null());
    EXPECT_NE(Variant::null(), Variant());
    EXPECT_NE(Variant(""), Variant::null());
}

TEST(VariantTest, OrderingPutsNullFirstAndFoldsCase) {
    using runtime::compareVariants;
    using std::partial_ordering;
    EXPECT_EQ(compareVariants(Variant::null(), Variant(0)), partial_ordering::less);
    EXPECT_EQ(compareVariants(Variant("a"), Variant::null()), partial_ordering::greater);
    EXPECT_EQ(compareVariants(Variant::null(), Variant::null()), partial_ordering::equivalent);
    EXPECT_EQ(compareVariants(Variant(2), Variant(10.5)), partial_ordering::less);
    EXPECT_EQ(compareVariants(Variant(Currency::fromCents(1050)), Variant(10)), partial_ordering::greater);
    EXPECT_EQ(compareVariants(Variant(Date::fromYmd(2024, 1, 2)), Variant(Date::fromYmd(2023, 12, 31))),
              partial_ordering::greater);
    EXPECT_EQ(compareVariants(Variant("apple"), Variant("Banana")), partial_ordering::less);
    EXPECT_EQ(compareVariants(Variant("TROOP"), Variant("troop")), partial_ordering::equivalent);
    // Any number orders before any text, so 99 comes before "1".
    EXPECT_EQ(compareVariants(Variant(99), Variant("1")), partial_ordering::less);  // numbers before text
    EXPECT_EQ(compareVariants(Variant(), Variant("a")), partial_ordering::less);
    // Empty orders as 0 against a number, so above -1, and as empty text against text.
    EXPECT_EQ(compareVariants(Variant(), Variant(-1)), partial_ordering::greater);
}

}  // namespace
