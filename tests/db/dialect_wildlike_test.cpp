// The dialect's LIKE patterns, as the registered function wildlike() applies them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/wildlike.h"

namespace {

// One table row: the text, the pattern applied to it, and whether wildlikeMatches is expected to
// accept it.
struct Match {
    const char* text;
    const char* pattern;
    bool matches;
};

TEST(DialectWildlikeTest, AppliesTheDialectsWildcards) {
    // Each wildcard is paired with a near miss. * takes any run, even an empty one, and ? takes
    // exactly one character, so "Rall" fails "Rall?". # takes one digit. [..] takes one character
    // from a set or a range, and ! negates it. A * or # inside brackets stands for itself.
    const std::vector<Match> cases = {
        {"Cookie Rally", "*Rally*", true},
        {"Cookie Rally", "*rally", true},  // letter case is ignored
        {"Cookie Rally", "Rally*", false},
        {"Rally", "Rall?", true},
        {"Rally", "Rall", false},
        {"Rall", "Rall?", false},
        {"Room 5", "Room #", true},
        {"Room A", "Room #", false},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"d", "[!abc]", true},
        {"A", "[!abc]", false},
        {"M", "[a-z]", true},
        {"5", "[a-z]", false},
        {"5*", "5[*]", true},
        {"55", "5[*]", false},
        {"Tickets #5", "*Tickets [#]5*", true},
        {"Tickets 55", "*Tickets [#]5*", false},
        {"[x]", "[[]x]", true},
        {"50%", "50%", true},  // % and _ are plain characters
        {"500", "50%", false},
        {"a_c", "a_c", true},
        {"abc", "a_c", false},
        {"ÉCOLE d'été", "école D'ÉTÉ", true},  // Latin-1 letters fold too
        {"", "*", true},
        {"", "?", false},
        {"aXbXc", "*X*X*", true},
        {"aXb", "*X*X*", false},
        {"open [", "*[", true},  // a [ that nothing closes is itself
    };
    for (const Match& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        // Every row is checked even after one fails, and the trace names the text and pattern of
        // each failure.
        EXPECT_EQ(db::wildlikeMatches(c.text, c.pattern), c.matches);
    }
}

// The test has no timer. A matcher that tried every way of splitting the 20000 a's among the eight
// stars would not finish, so it could only show up as a run that hangs.
TEST(DialectWildlikeTest, ManyRunsOverALongTextStayFast) {
    const std::string text(20000, 'a');
    // The text holds no b, so every split fails and the answer must be false.
    EXPECT_FALSE(db::wildlikeMatches(text, "*a*a*a*a*a*a*a*a*b"));
    // Once one b is appended, the last pattern character matches it and the eight a's can come
    // from anywhere in the run.
    EXPECT_TRUE(db::wildlikeMatches(text + "b", "*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
