/*
 * Checks the string helpers on UTF-8 text. Lengths, slices and positions count characters rather
 * than bytes, are 1-based, and give 0 for a missing match. Case mapping and case-blind comparison
 * also fold the two-byte Latin letters, while bytes that form no character pass through.
 */
#include "platform/runtime/strings.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace {

using namespace runtime;

// "Zoë's Café" has ten characters in twelve bytes.
const std::string kAccented = "Zo\xC3\xAB's Caf\xC3\xA9";

TEST(StringsTest, CountCharactersOfUtf8Text) {
    EXPECT_EQ(Len(""), 0u);
    EXPECT_EQ(Len(kAccented), 10u);
    // Three characters take four bytes here, as the third is a two-byte sequence. Counts beyond
    // the end are clamped to the whole text.
    EXPECT_EQ(Left(kAccented, 3), "Zo\xC3\xAB");
    EXPECT_EQ(Left(kAccented, 99), kAccented);
    EXPECT_EQ(Right(kAccented, 4), "Caf\xC3\xA9");
    EXPECT_EQ(Right(kAccented, 99), kAccented);
    EXPECT_EQ(Mid(kAccented, 3, 1), "\xC3\xAB");
    EXPECT_EQ(Mid(kAccented, 7), "Caf\xC3\xA9");
    // A start past the last character yields empty text, while start 0 raises, as the next test
    // shows.
    EXPECT_EQ(Mid(kAccented, 11), "");
    EXPECT_EQ(Mid("abc", 2, 0), "");
}

TEST(StringsTest, MidFromZeroIsAnInvalidCall) {
    try {
        Mid("abc", 0);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
}

TEST(StringsTest, FindPositionsInCharacters) {
    EXPECT_EQ(InStr(kAccented, "Caf"), 7u);
    // The match that starts at byte 11, counted from 1, is reported as character 10.
    EXPECT_EQ(InStr(kAccented, "\xC3\xA9"), 10u);
    EXPECT_EQ(InStr(kAccented, "x"), 0u);
    EXPECT_EQ(InStr("Smith, Jane (12)", "("), 13u);
    // The start argument is a character position too, so searching from 3 skips the first "(" at
    // 2.
    EXPECT_EQ(InStr(3, "a(b(c", "("), 4u);
    EXPECT_EQ(InStr(6, "a(b(c", "("), 0u);
    EXPECT_EQ(InStr("abc", ""), 1u);
    EXPECT_EQ(InStr("abc", "B"), 0u);  // binary comparison
    EXPECT_EQ(InStrRev("Smith (Jones), Jane (12)", "("), 21u);
    EXPECT_EQ(InStrRev(kAccented + "(", "("), 11u);
    EXPECT_EQ(InStrRev("abc", "x"), 0u);
}

TEST(StringsTest, CaseMappingCoversLatin1Letters) {
    EXPECT_EQ(UCase(kAccented), "ZO\xC3\x8B'S CAF\xC3\x89");
    EXPECT_EQ(LCase("\xC3\x89TOILE \xC3\x97"), "\xC3\xA9toile \xC3\x97");  // the multiplication sign stays
    EXPECT_EQ(UCase("\xC3\xB7\xC3\x9F"), "\xC3\xB7\xC3\x9F");  // division sign and sharp s have no partner
    EXPECT_EQ(UCase("a\xFF"
                    "b"),
              "A\xFF"
              "B");  // a stray byte is kept as it was
}

TEST(StringsTest, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("   "), "");
    // Only spaces are trimmed, so tabs stay.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
}

TEST(StringsTest, ReplaceAndSpace) {
    EXPECT_EQ(Replace("O'Brien's", "'", "''"), "O''Brien''s");
    // Matches are replaced left to right without overlap, and an empty search text changes
    // nothing.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Space(3), "   ");
}

TEST(StringsTest, CaseBlindComparisonFoldsAsciiAndLatin1) {
    EXPECT_TRUE(equalsNoCase("QUILRY.MDB", "quilry.mdb"));
    EXPECT_TRUE(equalsNoCase("Zo\xC3\xAB", "ZO\xC3\x8B"));
    EXPECT_FALSE(equalsNoCase("Zoe", "Zo\xC3\xAB"));
    EXPECT_FALSE(equalsNoCase("abc", "abcd"));
    EXPECT_LT(compareNoCase("apple", "Banana"), 0);
    EXPECT_GT(compareNoCase("b", "A"), 0);
    // A shorter text that matches the start of a longer one sorts first.
    EXPECT_LT(compareNoCase("ab", "AB c"), 0);
    EXPECT_EQ(compareNoCase("Troop 12", "TROOP 12"), 0);
    // Letters beyond ASCII sort after every ASCII letter, in either case, wherever they stand.
    EXPECT_GT(compareNoCase("Zo\xC3\xAB", "ZOZ"), 0);
    EXPECT_GT(compareNoCase("\xC3\x89mile", "fred"), 0);
    EXPECT_LT(compareNoCase("Zoe", "zo\xC3\x8B"), 0);
}

}  // namespace
