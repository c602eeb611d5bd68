// Which choices give no condition, and how the spare-field item is recognised.
#include <gtest/gtest.h>

#include <string>

#include "query/query_condition.h"
#include "query/query_kinds.h"

namespace {

// Each case pairs a query kind with a choice that must yield no condition. The spare-field caption
// passed is "Race", and none of these items uses that caption.
TEST(ConditionRules, ChoicesAnItemCannotTakeGiveNoCondition) {
    struct Refused {
        query::QueryMode queryMode;
        query::ConditionChoice choice;
        const char* why;
    };
    // The choice fields are item, quantifier, value and date, in that order. Number and text items
    // carry their value in the third field, while date items carry theirs in the fourth.
    const Refused cases[] = {
        {query::ScoutQuery, {"", "=", "Daisy", ""}, "no item"},
        {query::ScoutQuery, {"Patrol", "", "Daisy", ""}, "no quantifier"},
        {query::ScoutQuery, {"patrol", "=", "Daisy", ""}, "items are matched exactly"},
        {query::ScoutQuery, {"Years as a Leader", "=", "5", ""}, "an adult item on scouts"},
        {query::GiveStockQuery, {"Name (of Scout)", "=", "O'Brien, Mary", ""}, "not an item of kind 6"},
        {static_cast<query::QueryMode>(9), {"Account", "=", "Cookie Sale", ""}, "no such kind"},
        {query::ScoutQuery, {"Bridge", "=", "Bridge to Nowhere", ""}, "names none of the five bridges"},
        {query::ScoutQuery, {"Vehicle (Capacity)", ">", "four", ""}, "not a number"},
        {query::ScoutQuery, {"Vehicle (Capacity)", ">", "4) OR (1=1", ""}, "not a number"},
        {query::AdultQuery, {"Years in Scouting (Total)", "=", "", ""}, "empty number"},
        {query::AdultQuery, {"Years as a Leader", "=", "1,5", ""}, "not a number"},
        {query::FinanceQuery, {"Amount", "=", "$12.50", ""}, "not a plain number"},
        {query::FinanceQuery, {"Cleared", "=", "True", ""}, "only Yes or No"},
        {query::TroopInformationQuery, {"Annual Financial Report", "=", "Yes OR 1=1", ""}, "only Yes or No"},
        {query::TroopInformationQuery, {"Annual Financial Report", "<>", "", ""}, "only Yes or No"},
        {query::ScoutQuery, {"Birthday", "<", "", ""}, "no date"},
        {query::ScoutQuery, {"Attendance", "=", "", "2/30/2024"}, "not a date"},
        {query::FinanceQuery, {"Date", ">", "", "next week"}, "not a date"},
        // A compared column puts the quantifier itself into the statement, so only the four comparisons do.
        {query::ScoutQuery, {"Birthday", "=#1/1/2000# OR 1=1 OR 0", "", "1/1/2012"}, "not a comparison"},
        {query::AdultQuery, {"Years as a Leader", "<=", "5", ""}, "not a comparison"},
        {query::ScoutQuery, {"Vehicle (Capacity)", "Contains", "4", ""}, "not a comparison"},
    };
    for (const Refused& c : cases) {
        // An empty optional means no condition. The streamed reason, item, quantifier and value
        // identify which case failed, since every case shares this one loop.
        EXPECT_FALSE(query::buildCondition(c.queryMode, c.choice, "Race").has_value())
            << c.why << ": " << c.choice.item << " " << c.choice.quantifier << " " << c.choice.value;
    }
}

// The setting holds the caption the user sees. Whatever caption it holds, each expected statement
// still compares the Race column of Scout - Personal.
TEST(ConditionRules, TheSpareFieldItemTakesItsCaptionFromTheSetting) {
    struct Spare {
        query::QueryMode queryMode;
        std::string spareField;
        std::string item;
        const char* sql;  // nullptr: no condition
    };
    // With the caption "Heritage", the item "Race" is refused, so the column is only reachable
    // through its caption. A caption of "Troop" takes over the Troop item.
    const Spare cases[] = {
        {query::ScoutQuery, "Heritage", "Heritage", R"(([Scout - Personal].Race="Irish"))"},
        {query::ScoutQuery, "Heritage", "Race", nullptr},
        // An item recognised before the spare field keeps its own rule; the two after it give way.
        {query::ScoutQuery, "Patrol", "Patrol", R"(([Scout - Personal].Patrol="Irish"))"},
        {query::ScoutQuery, "Troop", "Troop", R"(([Scout - Personal].Race="Irish"))"},
        {query::AdultQuery, "Heritage", "Heritage", nullptr},  // adults have no spare field
    };
    for (const Spare& c : cases) {
        // Each failure inside the loop is tagged with its caption and item.
        SCOPED_TRACE(c.spareField + " / " + c.item);
        // Every case asks for the item equal to "Irish", with no date.
        const auto condition = query::buildCondition(c.queryMode, {c.item, "=", "Irish", ""}, c.spareField);
        if (c.sql == nullptr) {
            EXPECT_FALSE(condition.has_value());
        } else {
            // ASSERT ends this case so the empty optional is never dereferenced below.
            ASSERT_TRUE(condition.has_value());
            EXPECT_EQ(condition->sql, c.sql);
            // The readable line joins item, quantifier and value with single spaces, e.g.
            // "Heritage = Irish".
            EXPECT_EQ(condition->line, c.item + " = Irish");
        }
    }
}

TEST(ConditionRules, AnEmptyTextValueTestsForEmptyText) {
    // An empty text value with "=" gives a comparison against "", not a refusal as empty numbers
    // and dates do.
    const auto condition = query::buildCondition(query::ScoutQuery, {"Patrol", "=", "", ""}, "Race");
    ASSERT_TRUE(condition.has_value());
    EXPECT_EQ(condition->sql, R"(([Scout - Personal].Patrol=""))");
    // The trailing space stays because the empty value is still joined after the quantifier.
    EXPECT_EQ(condition->line, "Patrol = ");
}

}  // namespace
