// The conditions of every record kind: item, quantifier and value give the exact SQL and list line, and the
// finished statement, run on a database of awkward names, returns exactly the expected rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "query/query_condition.h"
#include "query/query_kinds.h"
#include "query/query_statement.h"
#include "tests/query/query_records.h"
#include "tests/support/sandbox.h"

namespace querytest {
namespace {

// One condition to check. item, quantifier and value are what a person picks in the builder; sql
// and line are the exact texts buildCondition must give. rows are the labels expected back once
// the condition runs inside a full statement under the kind's filters.
struct Case {
    std::string item;
    std::string quantifier;
    std::string value;  // the date text for date items
    std::string sql;
    std::string line;
    std::vector<std::string> rows;  // the label column of the rows found
};

// Each test gets a fresh sandbox with the query records added by the constructor. Members are
// built before the constructor body runs, so sandbox is in place before addQueryRecords.
class ConditionCases : public ::testing::Test {
  protected:
    ConditionCases() { addQueryRecords(); }

    // Runs each case under the filters of an ordinary query of the kind: inactive people left out, the
    // current troop or the active account only.
    static void check(query::QueryMode queryMode, const std::vector<Case>& cases, const std::string& label) {
        // The last field depends on the kind: kAccount for finance queries, kFundraiser for all
        // the others. The Fundraiser condition test below shows that kFundraiser's text is "Mom's
        // Pies", so fundraiser queries keep only that account's rows.
        const query::QueryFilters filters{"No", false, kCurrentTroop,
                                          queryMode == query::FinanceQuery ? kAccount : kFundraiser};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item + " " + c.quantifier + " " + c.value);
            // The same value text fills both value fields of the choice. Date and non-date items
            // are built through one call.
            const auto condition =
                query::buildCondition(queryMode, {c.item, c.quantifier, c.value, c.value}, "Race");
            // A case whose choice builds nothing stops here; the SQL and the rows are not checked.
            ASSERT_TRUE(condition.has_value());
            EXPECT_EQ(condition->sql, c.sql);
            EXPECT_EQ(condition->line, c.line);
            // The statement is assembled from this one condition and its list line. The rows then
            // show both the condition and the kind's own filters at work.
            const std::string sql =
                query::assembleQuery(queryMode, {condition->sql}, {condition->line}, filters).sql;
            std::vector<std::string> expected = c.rows;
            // Sorting lets each case write its rows in any order.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(columnOfRows(sql, label), expected) << sql;
        }
    }

    testsupport::Sandbox sandbox;
};

// Quoting follows the item: some items put the value in double quotes and others in single quotes,
// doubling only the quote that closes the string. For example, Girls' "Can Do" becomes "Girls'
// ""Can Do""" and O'Brien's Rally becomes 'O''Brien''s Rally'. The award items treat Contains as
// "<>", so "Can" matches no award exactly and all three scouts come back.
TEST_F(ConditionCases, Scouts) {
    // Bridge values become a status column of [Scout - Bridges]: "to Cadette" gives Status3 and
    // "to Adult" gives Status5. Dates lose leading zeros (05/20/2012 gives #5/20/2012#), and their
    // list line has no spaces around the quantifier. In LIKE, [, * and # are bracketed while % and
    // _ pass as they are. Vehicle capacity trims " 4 " to 4 in the SQL but keeps it in the line.
    // Troop 7 yields nothing because the current-troop filter still applies.
    check(
        query::ScoutQuery,
        {
            {"Try-It",
             "=",
             "Girls' \"Can Do\"",
             R"(([Scout - Personal].ID IN (SELECT [Scout - TryIts].ID FROM [Scout - TryIts] WHERE ([Scout - TryIts].Name)="Girls' ""Can Do""" AND ([Scout - TryIts].Status)='Complete')))",
             "Try-It = Girls' \"Can Do\"",
             {kMary}},
            // Not held, or held but not complete.
            {"Try-It",
             "<>",
             "Girls' \"Can Do\"",
             R"(([Scout - Personal].ID NOT IN (SELECT [Scout - TryIts].ID FROM [Scout - TryIts] WHERE ([Scout - TryIts].Name)="Girls' ""Can Do""" AND ([Scout - TryIts].Status)='Complete')))",
             "Try-It <> Girls' \"Can Do\"",
             {kJane, kRosa}},
            // An award has no contains form: Contains tests as "<>".
            {"Try-It",
             "Contains",
             "Can",
             R"(([Scout - Personal].ID NOT IN (SELECT [Scout - TryIts].ID FROM [Scout - TryIts] WHERE ([Scout - TryIts].Name)="Can" AND ([Scout - TryIts].Status)='Complete')))",
             "Try-It Contains Can",
             {kMary, kJane, kRosa}},
            {"Proficiency Badge",
             "=",
             "Women's \"Firsts\"",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Badges].ID FROM [Scout - Badges] WHERE ([Scout - Badges].Name)="Women's ""Firsts""" AND ([Scout - Badges].Status)='Complete')))",
             "Proficiency Badge = Women's \"Firsts\"",
             {kJane}},
            {"Interest Project Patch",
             "=",
             "Girls' \"Go Green\"",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Patches].ID FROM [Scout - Patches] WHERE ([Scout - Patches].Name)="Girls' ""Go Green""" AND ([Scout - Patches].Status)='Complete')))",
             "Interest Project Patch = Girls' \"Go Green\"",
             {kMary}},
            {"Other Award",
             "=",
             "Leader's \"Helper\" Pin",
             R"(([Scout - Personal].ID IN (SELECT [Scout - OtherAwards].ID FROM [Scout - OtherAwards] WHERE ([Scout - OtherAwards].Name)="Leader's ""Helper"" Pin" AND ([Scout - OtherAwards].Status)='Complete')))",
             "Other Award = Leader's \"Helper\" Pin",
             {kRosa}},
            {"Bridge",
             "=",
             "Bridge to Cadette",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Bridges].ID FROM [Scout - Bridges] WHERE (([Scout - Bridges].Status3)='Complete'))))",
             "Bridge = Bridge to Cadette",
             {kMary}},
            {"Bridge",
             "<>",
             "Bridge to Adult",
             R"(NOT([Scout - Personal].ID IN (SELECT [Scout - Bridges].ID FROM [Scout - Bridges] WHERE (([Scout - Bridges].Status5)='Complete'))))",
             "Bridge <> Bridge to Adult",
             {kMary, kRosa}},
            {"Birthday",
             ">",
             "1/1/2012",
             R"((([Scout - Personal].Birthday)>#1/1/2012#))",
             "Birthday>1/1/2012",
             {kMary}},
            {"Birthday",
             "=",
             "05/20/2012",
             R"((([Scout - Personal].Birthday)=#5/20/2012#))",
             "Birthday=5/20/2012",
             {kMary}},
            {"Event Name",
             "=",
             "O'Brien's Rally",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Events].ID FROM [Scout - Events] WHERE ([Scout - Events].Name)='O''Brien''s Rally')))",
             "Event Name = O'Brien's Rally",
             {kMary}},
            {"Event Name",
             "<>",
             "O'Brien's Rally",
             R"(([Scout - Personal].ID NOT IN (SELECT [Scout - Events].ID FROM [Scout - Events] WHERE ([Scout - Events].Name)='O''Brien''s Rally')))",
             "Event Name <> O'Brien's Rally",
             {kJane, kRosa}},
            {"Event Name",
             "Contains",
             "rally",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Events].ID FROM [Scout - Events] WHERE ([Scout - Events].Name) LIKE '*rally*')))",
             "Event Name Contains rally",
             {kMary, kJane}},
            {"Camp Name",
             "=",
             "Camp O'Brien",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Camping].ID FROM [Scout - Camping] WHERE ([Scout - Camping].Name)='Camp O''Brien')))",
             "Camp Name = Camp O'Brien",
             {kJane}},
            {"Hike Name",
             "Contains",
             "Devil's",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Hiking].ID FROM [Scout - Hiking] WHERE ([Scout - Hiking].Name) LIKE '*Devil''s*')))",
             "Hike Name Contains Devil's",
             {kMary}},
            {"Position Held",
             "=",
             "Leader's Aide",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Positions].ID FROM [Scout - Positions] WHERE ([Scout - Positions].Name)='Leader''s Aide')))",
             "Position Held = Leader's Aide",
             {kRosa}},
            {"Patrol",
             "=",
             "Daisy's \"Bees\"",
             R"(([Scout - Personal].Patrol="Daisy's ""Bees"""))",
             "Patrol = Daisy's \"Bees\"",
             {kMary}},
            {"Patrol",
             "<>",
             "Daisy",
             R"(NOT([Scout - Personal].Patrol="Daisy"))",
             "Patrol <> Daisy",
             {kMary, kRosa}},
            // Text that reads like SQL is a patrol name like any other.
            {"Patrol",
             "=",
             "0) OR (1=1",
             R"(([Scout - Personal].Patrol="0) OR (1=1"))",
             "Patrol = 0) OR (1=1",
             {kRosa}},
            {"Patrol",
             "=",
             "x'; DROP TABLE [Troops]; --",
             R"(([Scout - Personal].Patrol="x'; DROP TABLE [Troops]; --"))",
             "Patrol = x'; DROP TABLE [Troops]; --",
             {}},
            {"Group/Project",
             "=",
             "Moms' \"Helpers\"",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Groups].ID FROM [Scout - Groups] WHERE ([Scout - Groups].Name)="Moms' ""Helpers""")))",
             "Group/Project = Moms' \"Helpers\"",
             {kMary}},
            {"Group/Project",
             "Contains",
             "[!a]%_ ;",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Groups].ID FROM [Scout - Groups] WHERE ([Scout - Groups].Name) LIKE "*[[]!a]%_ ;*")))",
             "Group/Project Contains [!a]%_ ;",
             {}},
            {"Group/Project",
             "Contains",
             "Moms' \"Help",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Groups].ID FROM [Scout - Groups] WHERE ([Scout - Groups].Name) LIKE "*Moms' ""Help*")))",
             "Group/Project Contains Moms' \"Help",
             {kMary}},
            {"Non-Dues Money",
             "=",
             "50% off all",
             R"(([Scout - Personal].ID IN (SELECT [Scout - NonDuesMoney].ID FROM [Scout - NonDuesMoney] WHERE ([Scout - NonDuesMoney].Comments) = '50% off all')))",
             "Non-Dues Money = 50% off all",
             {kJane}},
            // The wildcard characters match only themselves.
            {"Non-Dues Money",
             "Contains",
             "[*] #2",
             R"(([Scout - Personal].ID IN (SELECT [Scout - NonDuesMoney].ID FROM [Scout - NonDuesMoney] WHERE ([Scout - NonDuesMoney].Comments) LIKE '*[[][*]] [#]2*')))",
             "Non-Dues Money Contains [*] #2",
             {kMary}},
            {"Attendance",
             "=",
             "3/15/2024",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Attendance].ID FROM [Scout - Attendance] WHERE ([Scout - Attendance].DateAtt)=#3/15/2024#)))",
             "Attendance=3/15/2024",
             {kMary}},
            {"Attendance",
             "<>",
             "3/15/2024",
             R"(([Scout - Personal].ID NOT IN (SELECT [Scout - Attendance].ID FROM [Scout - Attendance] WHERE ([Scout - Attendance].DateAtt)=#3/15/2024#)))",
             "Attendance<>3/15/2024",
             {kJane, kRosa}},
            {"Dues Date",
             "=",
             "3/15/2024",
             R"(([Scout - Personal].ID IN (SELECT [Scout - Dues].ID FROM [Scout - Dues] WHERE ([Scout - Dues].DateDues)=#3/15/2024#)))",
             "Dues Date=3/15/2024",
             {kJane}},
            {"Race", "=", "Hispanic", R"(([Scout - Personal].Race="Hispanic"))", "Race = Hispanic", {kMary}},
            {"Race",
             "Contains",
             "Grandma's \"",
             R"(([Scout - Personal].Race LIKE "*Grandma's ""*"))",
             "Race Contains Grandma's \"",
             {kJane}},
            {"Vehicle (Capacity)",
             ">",
             "5",
             R"((([Scout - Personal].VType1<>'' AND [Scout - Personal].VCapacity1>5) OR ([Scout - Personal].VType2<>'' AND [Scout - Personal].VCapacity2>5)))",
             "Vehicle (Capacity) > 5",
             {kMary}},
            {"Vehicle (Capacity)",
             "=",
             " 4 ",
             R"((([Scout - Personal].VType1<>'' AND [Scout - Personal].VCapacity1=4) OR ([Scout - Personal].VType2<>'' AND [Scout - Personal].VCapacity2=4)))",
             "Vehicle (Capacity) =  4 ",
             {kJane}},
            {"Troop",
             "=",
             "St. Mary's Troop",
             R"(([Scout - Personal].Troop="St. Mary's Troop"))",
             "Troop = St. Mary's Troop",
             {kMary, kJane, kRosa}},
            // Another troop's scouts stay out: the statement keeps its own filter on the current troop.
            {"Troop", "=", "Troop 7", R"(([Scout - Personal].Troop="Troop 7"))", "Troop = Troop 7", {}},
        },
        "Name");
}

// The position, training, award and event items use single quotes with a space around "=". The
// group and troop-history items use double quotes with none. Numbers pass as typed, so "5.0" stays
// 5.0.
TEST_F(ConditionCases, Adults) {
    // "Troop <> St. Mary's Troop" returns no one: every adult under the current-troop filter has
    // that troop name, as the scout Troop case also shows.
    check(
        query::AdultQuery,
        {
            {"Position",
             "=",
             "Troop Leader",
             R"(([Adult - Personal].ID IN (SELECT [Adult - Positions].ID FROM [Adult - Positions] WHERE ([Adult - Positions].Name) = 'Troop Leader')))",
             "Position = Troop Leader",
             {kPat}},
            {"Position",
             "Contains",
             "Leader's",
             R"(([Adult - Personal].ID IN (SELECT [Adult - Positions].ID FROM [Adult - Positions] WHERE ([Adult - Positions].Name) LIKE '*Leader''s*')))",
             "Position Contains Leader's",
             {kLee}},
            {"Training Name",
             "<>",
             "Basic Leadership",
             R"(([Adult - Personal].ID NOT IN (SELECT [Adult - Training].ID FROM [Adult - Training] WHERE ([Adult - Training].Name) = 'Basic Leadership')))",
             "Training Name <> Basic Leadership",
             {kLee}},
            {"Award",
             "Contains",
             "Thanks",
             R"(([Adult - Personal].ID IN (SELECT [Adult - Awards].ID FROM [Adult - Awards] WHERE ([Adult - Awards].Name) LIKE '*Thanks*')))",
             "Award Contains Thanks",
             {kLee}},
            {"Birthday",
             "<",
             "1/1/1980",
             R"((([Adult - Personal].Birthday)<#1/1/1980#))",
             "Birthday<1/1/1980",
             {kLee}},
            {"Years in Scouting (Consecutive)",
             ">",
             "10",
             R"(([Adult - Personal].YISC>10))",
             "Years in Scouting (Consecutive) > 10",
             {kLee}},
            {"Years in Scouting (Total)",
             "<>",
             "12",
             R"(([Adult - Personal].YIST<>12))",
             "Years in Scouting (Total) <> 12",
             {kPat}},
            {"Years as a Leader", "<", "5", R"(([Adult - Personal].YAL<5))", "Years as a Leader < 5", {kLee}},
            {"Years as a Leader",
             "=",
             "5.0",
             R"(([Adult - Personal].YAL=5.0))",
             "Years as a Leader = 5.0",
             {kPat}},
            {"Last Fingerprint Date",
             "<",
             "1/1/2021",
             R"(([Adult - Personal].LastFingerprintDate<#1/1/2021#))",
             "Last Fingerprint Date<1/1/2021",
             {kPat}},
            {"Event Name",
             "=",
             "Jamboree",
             R"(([Adult - Personal].ID IN (SELECT [Adult - Events].ID FROM [Adult - Events] WHERE ([Adult - Events].Name) = 'Jamboree')))",
             "Event Name = Jamboree",
             {kPat}},
            {"Group/Project",
             "=",
             "Moms' \"Helpers\"",
             R"(([Adult - Personal].ID IN (SELECT [Adult - Groups].ID FROM [Adult - Groups] WHERE ([Adult - Groups].Name)="Moms' ""Helpers""")))",
             "Group/Project = Moms' \"Helpers\"",
             {kLee}},
            {"Troop (History)",
             "=",
             "Troop 7",
             R"(([Adult - Personal].ID IN (SELECT [Adult - TroopHistory].ID FROM [Adult - TroopHistory] WHERE ([Adult - TroopHistory].Name)="Troop 7")))",
             "Troop (History) = Troop 7",
             {kPat}},
            // No contains form: Contains tests as "<>".
            {"Troop (History)",
             "Contains",
             "Troop 7",
             R"(([Adult - Personal].ID NOT IN (SELECT [Adult - TroopHistory].ID FROM [Adult - TroopHistory] WHERE ([Adult - TroopHistory].Name)="Troop 7")))",
             "Troop (History) Contains Troop 7",
             {kLee}},
            {"Vehicle (Capacity)",
             ">",
             "6",
             R"((([Adult - Personal].VType1<>'' AND [Adult - Personal].VCapacity1>6) OR ([Adult - Personal].VType2<>'' AND [Adult - Personal].VCapacity2>6)))",
             "Vehicle (Capacity) > 6",
             {kPat}},
            {"Troop",
             "<>",
             "St. Mary's Troop",
             R"(NOT([Adult - Personal].Troop="St. Mary's Troop"))",
             "Troop <> St. Mary's Troop",
             {}},
        },
        "Name");
}

// Troop information rows are labelled by their Name column. The Yes/No item keeps the case the
// person typed: Financial=Yes, and NOT(Financial=yes) for "<>". Location and Comments use single
// quotes, while Meeting Day uses double quotes.
TEST_F(ConditionCases, TroopInformation) {
    // The Location and Comments cases check that a comma inside the value stays within the quoted
    // text.
    check(query::TroopInformationQuery,
          {
              {"Meeting Day",
               "=",
               "Tuesday",
               R"(([Troop Information].MeetingDay="Tuesday"))",
               "Meeting Day = Tuesday",
               {"St. Mary's Meeting"}},
              {"Annual Financial Report",
               "=",
               "Yes",
               R"(([Troop Information].Financial=Yes))",
               "Annual Financial Report = Yes",
               {"St. Mary's Meeting"}},
              {"Annual Financial Report",
               "<>",
               "yes",
               R"(NOT([Troop Information].Financial=yes))",
               "Annual Financial Report <> yes",
               {"\"Big\" Day"}},
              {"Location",
               "=",
               "O'Neil Park",
               R"(([Troop Information].Location = 'O''Neil Park'))",
               "Location = O'Neil Park",
               {"\"Big\" Day"}},
              {"Location",
               "Contains",
               "hall",
               R"(([Troop Information].Location LIKE '*hall*'))",
               "Location Contains hall",
               {"St. Mary's Meeting"}},
              {"Comments",
               "Contains",
               "O'Brien, Mary",
               R"(([Troop Information].Comments LIKE '*O''Brien, Mary*'))",
               "Comments Contains O'Brien, Mary",
               {"\"Big\" Day"}},
              {"Comments",
               "<>",
               "Call O'Brien, Mary",
               R"(NOT([Troop Information].Comments = 'Call O''Brien, Mary'))",
               "Comments <> Call O'Brien, Mary",
               {"St. Mary's Meeting"}},
          },
          "Name");
}

// Amount tests both the deposit and the withdrawal column. "<>" negates the whole OR, so "Amount
// <> 0" finds nothing: each record holds 0 in the column it doesn't use. The check number is
// compared as text ('101'), while Cleared compares to the bare word No.
TEST_F(ConditionCases, FinanceRecords) {
    // The rows are labelled by payee. The Memo case "%" stays '*%*' unbracketed, like the % in the
    // scouts' non-dues case.
    check(query::FinanceQuery,
          {
              {"Check Number",
               "=",
               "101",
               R"(([Finance-Records].finNumber='101'))",
               "Check Number = 101",
               {"O'Brien, Mary"}},
              {"Cleared",
               "=",
               "No",
               R"(([Finance-Records].finCleared=No))",
               "Cleared = No",
               {"Sam's \"Supplies\""}},
              {"Deposit/Withdrawal",
               "<>",
               "Deposit",
               R"(NOT([Finance-Records].finDepWith='Deposit'))",
               "Deposit/Withdrawal <> Deposit",
               {"Sam's \"Supplies\""}},
              {"Payee",
               "=",
               "Sam's \"Supplies\"",
               R"(([Finance-Records].finPayee="Sam's ""Supplies"""))",
               "Payee = Sam's \"Supplies\"",
               {"Sam's \"Supplies\""}},
              {"Payee",
               "Contains",
               "O'Brien",
               R"(([Finance-Records].finPayee LIKE "*O'Brien*"))",
               "Payee Contains O'Brien",
               {"O'Brien, Mary"}},
              {"Category",
               "Contains",
               "Sup",
               R"(([Finance-Records].finCategory LIKE "*Sup*"))",
               "Category Contains Sup",
               {"Sam's \"Supplies\""}},
              {"Category",
               "=",
               "Dues",
               R"(([Finance-Records].finCategory="Dues"))",
               "Category = Dues",
               {"O'Brien, Mary"}},
              {"Amount",
               "=",
               "12.50",
               R"((([Finance-Records].finAmountD=12.50) OR ([Finance-Records].finAmountW=12.50)))",
               "Amount = 12.50",
               {"Sam's \"Supplies\""}},
              // Each record holds 0 in the amount it does not use.
              {"Amount",
               "=",
               "0",
               R"((([Finance-Records].finAmountD=0) OR ([Finance-Records].finAmountW=0)))",
               "Amount = 0",
               {"O'Brien, Mary", "Sam's \"Supplies\""}},
              {"Amount",
               "<>",
               "0",
               R"(NOT(([Finance-Records].finAmountD=0) OR ([Finance-Records].finAmountW=0)))",
               "Amount <> 0",
               {}},
              {"Amount",
               "<>",
               "25",
               R"(NOT(([Finance-Records].finAmountD=25) OR ([Finance-Records].finAmountW=25)))",
               "Amount <> 25",
               {"Sam's \"Supplies\""}},
              {"Memo",
               "=",
               "Mom's Pies",
               R"(([Finance-Records].finMemo = 'Mom''s Pies'))",
               "Memo = Mom's Pies",
               {"O'Brien, Mary"}},
              {"Memo",
               "Contains",
               "%",
               R"(([Finance-Records].finMemo LIKE '*%*'))",
               "Memo Contains %",
               {"Sam's \"Supplies\""}},
              {"Account",
               "=",
               "Girls' Fund",
               R"(([Finance-Records].finAccount='Girls'' Fund'))",
               "Account = Girls' Fund",
               {"O'Brien, Mary", "Sam's \"Supplies\""}},
              {"Date",
               "<",
               "4/1/2024",
               R"(([Finance-Records].finDate<#4/1/2024#))",
               "Date<4/1/2024",
               {"O'Brien, Mary"}},
          },
          "finPayee");
}

// The label column here is Comment. The Name and Comment items quote with single quotes, and the
// Item column with double quotes. "?" and "#" are bracketed inside LIKE, for example "#5" gives
// "*[#]5*".
TEST_F(ConditionCases, ItemsGivenToScouts) {
    // "Account = Mom's Pies" returns both rows: the filter already keeps only that account, so the
    // condition adds nothing.
    check(query::GiveScoutQuery,
          {
              {"Name (of Scout)",
               "=",
               "O'Brien, Mary",
               R"(([Fundraiser-GiveScout].Name = 'O''Brien, Mary'))",
               "Name (of Scout) = O'Brien, Mary",
               {"first box"}},
              {"Name (of Scout)",
               "Contains",
               "Smith",
               R"(([Fundraiser-GiveScout].Name LIKE '*Smith*'))",
               "Name (of Scout) Contains Smith",
               {"Paid? no"}},
              {"Item",
               "=",
               "\"Thin\" Mints",
               R"(([Fundraiser-GiveScout].Item="""Thin"" Mints"))",
               "Item = \"Thin\" Mints",
               {"first box"}},
              {"Item",
               "Contains",
               "#5",
               R"(([Fundraiser-GiveScout].Item LIKE "*[#]5*"))",
               "Item Contains #5",
               {"Paid? no"}},
              {"Comment",
               "=",
               "first box",
               R"(([Fundraiser-GiveScout].Comment = 'first box'))",
               "Comment = first box",
               {"first box"}},
              {"Comment",
               "Contains",
               "?",
               R"(([Fundraiser-GiveScout].Comment LIKE '*[?]*'))",
               "Comment Contains ?",
               {"Paid? no"}},
              {"Account",
               "=",
               "Mom's Pies",
               R"(([Fundraiser-GiveScout].Account='Mom''s Pies'))",
               "Account = Mom's Pies",
               {"first box", "Paid? no"}},
              {"Date",
               ">",
               "3/5/2024",
               R"(([Fundraiser-GiveScout].DateGiveScout>#3/5/2024#))",
               "Date>3/5/2024",
               {"Paid? no"}},
          },
          "Comment");
}

// "Account <> Mom's Pies" returns nothing. The filter keeps only Mom's Pies rows, and the
// condition then excludes each of them.
TEST_F(ConditionCases, ItemsGivenToStock) {
    // "[large]" shows that only the opening bracket is escaped: "[" becomes "[[]" and "]" is left
    // as it is.
    check(query::GiveStockQuery,
          {
              {"Item",
               "Contains",
               "[large]",
               R"(([Fundraiser-GiveStock].Item LIKE "*[[]large]*"))",
               "Item Contains [large]",
               {"back room"}},
              {"Comment",
               "=",
               "Mom's stock",
               R"(([Fundraiser-GiveStock].Comment = 'Mom''s stock'))",
               "Comment = Mom's stock",
               {"Mom's stock"}},
              {"Comment",
               "<>",
               "Mom's stock",
               R"(NOT([Fundraiser-GiveStock].Comment = 'Mom''s stock'))",
               "Comment <> Mom's stock",
               {"back room"}},
              {"Comment",
               "Contains",
               "room",
               R"(([Fundraiser-GiveStock].Comment LIKE '*room*'))",
               "Comment Contains room",
               {"back room"}},
              {"Account",
               "<>",
               "Mom's Pies",
               R"(NOT([Fundraiser-GiveStock].Account='Mom''s Pies'))",
               "Account <> Mom's Pies",
               {}},
              {"Date",
               "=",
               "3/2/2024",
               R"(([Fundraiser-GiveStock].DateGiveStock=#3/2/2024#))",
               "Date=3/2/2024",
               {"back room"}},
          },
          "Comment");
}

// The receive table quotes every text item in double quotes, the scout's name included. Dates use
// a plain "<>" against DateReceiveScout, not a NOT( ) around "=".
TEST_F(ConditionCases, ItemsReceivedFromScouts) {
    // "Item <> Pie" returns nothing, so every receive row under the fundraiser filter holds Pie.
    check(query::ReceiveScoutQuery,
          {
              {"Name (of Scout)",
               "=",
               "O'Brien, Mary",
               R"(([Fundraiser-ReceiveScout].Name="O'Brien, Mary"))",
               "Name (of Scout) = O'Brien, Mary",
               {"cash"}},
              {"Name (of Scout)",
               "Contains",
               "Smith",
               R"(([Fundraiser-ReceiveScout].Name LIKE "*Smith*"))",
               "Name (of Scout) Contains Smith",
               {"Said \"thanks\""}},
              {"Item", "<>", "Pie", R"(NOT([Fundraiser-ReceiveScout].Item="Pie"))", "Item <> Pie", {}},
              {"Comment",
               "Contains",
               "\"thanks\"",
               R"(([Fundraiser-ReceiveScout].Comment LIKE "*""thanks""*"))",
               "Comment Contains \"thanks\"",
               {"Said \"thanks\""}},
              {"Account",
               "=",
               "Mom's Pies",
               R"(([Fundraiser-ReceiveScout].Account='Mom''s Pies'))",
               "Account = Mom's Pies",
               {"Said \"thanks\"", "cash"}},
              {"Date",
               "<>",
               "3/20/2024",
               R"(([Fundraiser-ReceiveScout].DateReceiveScout<>#3/20/2024#))",
               "Date<>3/20/2024",
               {"cash"}},
          },
          "Comment");
}

// Kind 8 is a bare condition on Account that the fundraiser window appends to a SELECT of each of its three
// tables.
TEST_F(ConditionCases, FundraiserConditionFitsEveryTransactionTable) {
    // The expected Comment values of each transaction table, for one quantifier.
    struct FundraiserCase {
        std::string quantifier;
        std::string sql;
        std::vector<std::string> giveScout, giveStock, receive;
    };
    // With the account filter lifted, "=" finds the Mom's Pies rows of each table. "<>" finds one
    // give-to-scout row, "cookies", and nothing in the other two tables.
    const std::vector<FundraiserCase> cases = {
        {"=",
         "(Account='Mom''s Pies')",
         {"Paid? no", "first box"},
         {"Mom's stock", "back room"},
         {"Said \"thanks\"", "cash"}},
        {"<>", "NOT(Account='Mom''s Pies')", {"cookies"}, {}, {}},
    };
    for (const FundraiserCase& c : cases) {
        SCOPED_TRACE(c.quantifier);
        // kFundraiser is the value. The expected line at 1337 shows its text is "Mom's Pies".
        const auto condition = query::buildCondition(query::FundraiserConditionQuery,
                                                     {"Account", c.quantifier, kFundraiser, ""}, "Race");
        ASSERT_TRUE(condition.has_value());
        // The column is bare (Account, with no table name), which is what lets one clause follow a
        // SELECT of any of the three tables.
        EXPECT_EQ(condition->sql, c.sql);
        EXPECT_EQ(condition->line, "Account " + c.quantifier + " Mom's Pies");
        // The second field set to true lifts the account filter. The "<>" case can then find rows
        // of another account.
        const query::QueryFilters allAccounts{"No", true, kCurrentTroop, kFundraiser};
        const std::string clause = query::assembleQuery(query::FundraiserConditionQuery, {condition->sql},
                                                        {condition->line}, allAccounts)
                                       .sql;
        // For this kind, assembleQuery gives only a WHERE clause with a leading space, ready to
        // append to a SELECT.
        EXPECT_EQ(clause, " WHERE " + c.sql);
        EXPECT_EQ(columnOfRows("SELECT * FROM [Fundraiser-GiveScout] " + clause, "Comment"), c.giveScout);
        EXPECT_EQ(columnOfRows("SELECT * FROM [Fundraiser-GiveStock] " + clause, "Comment"), c.giveStock);
        EXPECT_EQ(columnOfRows("SELECT * FROM [Fundraiser-ReceiveScout] " + clause, "Comment"), c.receive);
    }
}

// Several conditions hold together, and the filters pick the troop's active scouts unless lifted.
TEST_F(ConditionCases, ConditionsAndFiltersTogether) {
    // Two scout conditions built alone. Passed together, both must hold: the Try-It alone matched
    // only kMary.
    std::vector<std::string> conditions;
    for (const query::ConditionChoice& choice : std::vector<query::ConditionChoice>{
             {"Try-It", "=", "Girls' \"Can Do\"", ""}, {"Event Name", "Contains", "O'Brien", ""}}) {
        // Only the SQL is kept. assembleQuery below gets an empty list of lines.
        conditions.push_back(query::buildCondition(query::ScoutQuery, choice, "Race")->sql);
    }
    struct Filtered {
        query::QueryFilters filters;
        std::vector<std::string> rows;
    };
    // Each row starts from kMary under the ordinary filters. "Yes" in the first field brings in
    // Lee, Kim, and true in the second brings in Jones, Ann; with both set, all three come back.
    const Filtered cases[] = {
        {{"No", false, kCurrentTroop, ""}, {kMary}},
        {{"Yes", false, kCurrentTroop, ""}, {"Lee, Kim", kMary}},
        {{"No", true, kCurrentTroop, ""}, {"Jones, Ann", kMary}},
        {{"Yes", true, kCurrentTroop, ""}, {"Jones, Ann", "Lee, Kim", kMary}},
    };
    for (const Filtered& c : cases) {
        const std::string sql = query::assembleQuery(query::ScoutQuery, conditions, {}, c.filters).sql;
        EXPECT_EQ(columnOfRows(sql, "Name"), c.rows) << sql;
    }
    // With no condition, the ordinary filters alone give the same three scouts the Troop = St.
    // Mary's Troop case found.
    const query::QueryFilters noCondition{"No", false, kCurrentTroop, ""};
    EXPECT_EQ(columnOfRows(query::assembleQuery(query::ScoutQuery, {}, {}, noCondition).sql, "Name"),
              (std::vector<std::string>{kMary, kJane, kRosa}));
}

}  // namespace
}  // namespace querytest
