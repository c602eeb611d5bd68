// The statement of a query: base, conditions, Inactive filter, troop or account filter; and its description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query/condition_store.h"
#include "query/query_kinds.h"
#include "query/query_statement.h"

namespace {

// This select part is shared by every scout statement. The name column joins last name and first
// name with ", ".
const std::string kScoutBase =
    "Select DISTINCTROW [Scout - Personal].ID, [Scout - Personal].LastName & ', ' & [Scout - "
    "Personal].FirstName "
    "AS Name FROM [Scout - Personal]";
// A condition as the builder writes it: parenthesised, with the table-qualified column.
const std::string kPatrol = R"(([Scout - Personal].Patrol="Daisy"))";

TEST(QueryStatement, FiltersFollowTheConditions) {
    struct Assembly {
        const char* what;
        query::QueryMode queryMode;
        std::vector<std::string> conditions;
        query::QueryFilters filters;
        std::string sql;
    };
    // A first field of "Yes" also takes inactive people. The true flag drops the troop filter and
    // the account filter. The troop and account names hold apostrophes, which the SQL literal must
    // double.
    const query::QueryFilters ordinary{"No", false, "St. Mary's Troop", "Girls' Fund"};
    const query::QueryFilters everything{"Yes", true, "St. Mary's Troop", "Girls' Fund"};
    // People kinds add the Inactive and Troop filters after the conditions. Troop information
    // takes neither. Finance filters on finAccount, while the three fundraiser tables filter on
    // Account. FundraiserConditionQuery and an unknown kind give only the WHERE clause, with a
    // leading blank, for a caller to append to its own SELECT. When there is no condition, the
    // first filter opens the WHERE. When there is neither a condition nor a filter, the statement
    // has no WHERE.
    const Assembly cases[] = {
        {"scouts, inactive left out, current troop",
         query::ScoutQuery,
         {kPatrol},
         ordinary,
         kScoutBase + " WHERE " + kPatrol +
             " AND [Scout - Personal].Inactive=No AND Troop='St. Mary''s Troop'"},
        {"scouts of all troops, inactive ones too",
         query::ScoutQuery,
         {kPatrol},
         everything,
         kScoutBase + " WHERE " + kPatrol},
        {"no condition: the filters open the WHERE",
         query::ScoutQuery,
         {},
         ordinary,
         kScoutBase + " WHERE [Scout - Personal].Inactive=No AND Troop='St. Mary''s Troop'"},
        {"no condition, inactive ones too",
         query::ScoutQuery,
         {},
         {"Yes", false, "Troop 12", ""},
         kScoutBase + " WHERE Troop='Troop 12'"},
        {"adults",
         query::AdultQuery,
         {"(A)", "(B)"},
         ordinary,
         "Select DISTINCTROW [Adult - Personal].ID, [Adult - Personal].LastName & ', ' & "
         "[Adult - Personal].FirstName AS Name FROM [Adult - Personal] WHERE (A) AND (B) AND "
         "[Adult - Personal].Inactive=No AND Troop='St. Mary''s Troop'"},
        {"troop information takes no filter",
         query::TroopInformationQuery,
         {"(A)"},
         ordinary,
         "Select DISTINCTROW [Troop Information].ID, [Troop Information].Name FROM [Troop Information] WHERE "
         "(A)"},
        {"finance: the active account",
         query::FinanceQuery,
         {"(A)"},
         ordinary,
         "Select * FROM [Finance-Records] WHERE (A) AND finAccount='Girls'' Fund'"},
        {"finance without condition",
         query::FinanceQuery,
         {},
         ordinary,
         "Select * FROM [Finance-Records] WHERE finAccount='Girls'' Fund'"},
        {"finance, all accounts",
         query::FinanceQuery,
         {"(A)"},
         everything,
         "Select * FROM [Finance-Records] WHERE (A)"},
        {"given to scouts",
         query::GiveScoutQuery,
         {"(A)"},
         ordinary,
         "Select * FROM [Fundraiser-GiveScout] WHERE (A) AND Account='Girls'' Fund'"},
        {"given to stock",
         query::GiveStockQuery,
         {"(A)"},
         ordinary,
         "Select * FROM [Fundraiser-GiveStock] WHERE (A) AND Account='Girls'' Fund'"},
        {"received from scouts",
         query::ReceiveScoutQuery,
         {"(A)"},
         ordinary,
         "Select * FROM [Fundraiser-ReceiveScout] WHERE (A) AND Account='Girls'' Fund'"},
        {"fundraiser condition, all accounts: the clause begins with a blank",
         query::FundraiserConditionQuery,
         {"(A)"},
         everything,
         " WHERE (A)"},
        {"fundraiser condition, one fundraiser",
         query::FundraiserConditionQuery,
         {"(A)"},
         ordinary,
         " WHERE (A) AND Account='Girls'' Fund'"},
        {"no such kind", query::QueryMode::None, {"(A)"}, ordinary, " WHERE (A)"},
    };
    for (const Assembly& c : cases) {
        // Empty description lines: only the SQL is checked here.
        EXPECT_EQ(query::assembleQuery(c.queryMode, c.conditions, {}, c.filters).sql, c.sql) << c.what;
    }
}

// The statement takes the conditions in the order they were added; the description takes the list's lines
// in the order the list shows them.
TEST(QueryStatement, DescriptionJoinsTheListedLines) {
    // Conditions are given as (B) then (A), and listed lines as A then B, so the two orders can be
    // told apart.
    const query::QueryStatement statement =
        query::assembleQuery(query::TroopInformationQuery, {"(B)", "(A)"}, {"A = 1", "B = 2"}, {});
    EXPECT_TRUE(statement.sql.ends_with(" WHERE (B) AND (A)"));
    EXPECT_EQ(statement.description, "A = 1, B = 2");
    // No listed lines give an empty description, not a separator alone.
    EXPECT_EQ(query::assembleQuery(query::ScoutQuery, {}, {}, {}).description, "");
}

TEST(ConditionStore, HoldsFiftyConditions) {
    // An empty store reports lastIndex -1, so lastIndex is the count minus one.
    query::ConditionStore store;
    EXPECT_EQ(store.lastIndex(), -1);
    for (int i = 0; i < query::ConditionStore::Capacity; ++i) {
        EXPECT_FALSE(store.isFull());
        EXPECT_TRUE(store.add("(" + std::to_string(i) + ")"));
    }
    EXPECT_TRUE(store.isFull());
    EXPECT_EQ(store.lastIndex(), 49);
    // A 51st add is refused and leaves the 50th condition in place rather than replacing it.
    EXPECT_FALSE(store.add("(50)"));
    EXPECT_EQ(store.conditions().back(), "(49)");
    // After clear, the store takes conditions again from index 0.
    store.clear();
    EXPECT_EQ(store.lastIndex(), -1);
    EXPECT_TRUE(store.add("(again)"));
}

}  // namespace
