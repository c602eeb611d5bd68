// The query builder window: what it offers for each record kind and item, Add, Clear, Close and Run Query.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/check_box.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "query/frmQueryResults.h"
#include "query/query_kinds.h"
#include "shell/frmMainMenu.h"
#include "shell/frmTroopInfo.h"
#include "tests/query/query_window_fixture.h"

namespace querytest {
namespace {

using quill::frmQuery;
using quill::shared;
using Strings = std::vector<std::string>;

// Each case gives the kind, the caption, the items in list order, and the caption, visibility and
// starting value of the "All" box. Every kind starts with the quantifiers "=" and "<>", with no
// conditions stored, the value list shown and the date field hidden. Troop information hides the
// box, and the fundraiser condition kind starts with it ticked. With no kind set, the window is
// captioned "Query" and lists no items.
TEST_F(QueryWindowTest, OpensWithTheTitleItemsAndAllBoxOfItsKind) {
    struct Opening {
        query::QueryMode kind;
        std::string title;
        Strings items;
        std::string allCaption;
        bool allShown;
        int allValue;
    };
    // SpareField supplies the extra scout item, which is listed as "Heritage" between
    // Group/Project and Hike Name.
    shared().SpareField = "Heritage";
    const Opening cases[] = {
        {query::ScoutQuery,
         "Query - Scout",
         {"Attendance", "Birthday", "Bridge", "Camp Name", "Dues Date", "Event Name", "Group/Project",
          "Heritage", "Hike Name", "Interest Project Patch", "Non-Dues Money", "Other Award", "Patrol",
          "Position Held", "Proficiency Badge", "Troop", "Try-It", "Vehicle (Capacity)"},
         "All &Troops",
         true,
         forms::vbUnchecked},
        {query::AdultQuery,
         "Query - Adult",
         {"Award", "Birthday", "Event Name", "Group/Project", "Last Fingerprint Date", "Position",
          "Training Name", "Troop", "Troop (History)", "Vehicle (Capacity)", "Years as a Leader",
          "Years in Scouting (Consecutive)", "Years in Scouting (Total)"},
         "All &Troops",
         true,
         forms::vbUnchecked},
        {query::TroopInformationQuery,
         "Query - Troop",
         {"Annual Financial Report", "Comments", "Location", "Meeting Day"},
         "All &Troops",
         false,
         forms::vbUnchecked},
        {query::FinanceQuery,
         "Query - Finance",
         {"Account", "Amount", "Category", "Check Number", "Cleared", "Date", "Deposit/Withdrawal", "Memo",
          "Payee"},
         "All Accounts",
         true,
         forms::vbUnchecked},
        {query::GiveScoutQuery,
         "Query - Fundraiser - Give (to Scout)",
         {"Account", "Comment", "Date", "Item", "Name (of Scout)"},
         "All Accounts",
         true,
         forms::vbUnchecked},
        {query::GiveStockQuery,
         "Query - Fundraiser - Give (to Stock)",
         {"Account", "Comment", "Date", "Item"},
         "All Accounts",
         true,
         forms::vbUnchecked},
        {query::ReceiveScoutQuery,
         "Query - Fundraiser - Receive (from Scout)",
         {"Account", "Comment", "Date", "Item", "Name (of Scout)"},
         "All Accounts",
         true,
         forms::vbUnchecked},
        {query::FundraiserConditionQuery,
         "Query - Fundraiser",
         {"Account"},
         "All Accounts",
         true,
         forms::vbChecked},
        {query::QueryMode::None, "Query", {}, "All &Troops", true, forms::vbUnchecked},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.title);
        // "stale" is put in before each opening to prove that the opening empties it.
        shared().QuerySQL = "stale";
        frmQuery& builder = openBuilder(c.kind);
        EXPECT_EQ(builder.Caption(), c.title);
        EXPECT_EQ(entries(builder.cmbQueryOn), c.items);
        EXPECT_EQ(builder.chkAll.Caption(), c.allCaption);
        EXPECT_EQ(builder.chkAll.Visible(), c.allShown);
        EXPECT_EQ(builder.chkAll.Value(), c.allValue);
        EXPECT_EQ(entries(builder.cmbQuantifier), (Strings{"=", "<>"}));
        // The count is the index of the last stored condition, so -1 means none. After one Add it
        // is 0.
        EXPECT_EQ(builder.QueryConditionCount(), -1);
        EXPECT_TRUE(builder.cmbValue.Visible());
        EXPECT_FALSE(builder.dteValue.Visible());
        EXPECT_EQ(shared().QuerySQL, "");  // no caller can run a statement left from an earlier query
        builder.cmdClose.userClick();
    }
}

// Each case picks an item and checks the quantifiers and values it offers. There are three
// quantifier sets: equality, contains and compares. A value list of {"<date>"} stands for the date
// field, which replaces the value list.
TEST_F(QueryWindowTest, AnItemOffersItsQuantifiersAndValues) {
    struct Choice {
        query::QueryMode kind;
        std::string item;
        bool allAccounts;
        Strings quantifiers;
        Strings values;  // {"<date>"} for the date field
    };
    const Strings equality{"=", "<>"};
    const Strings contains{"=", "<>", "Contains"};
    const Strings compares{"=", "<>", "<", ">"};
    const Choice cases[] = {
        {query::ScoutQuery,
         "Bridge",
         false,
         equality,
         {"Bridge to Adult", "Bridge to Brownie", "Bridge to Cadette", "Bridge to Junior",
          "Bridge to Senior"}},
        {query::ScoutQuery, "Birthday", false, compares, {"<date>"}},
        {query::ScoutQuery, "Attendance", false, equality, {"<date>"}},
        {query::ScoutQuery, "Patrol", false, equality, {"Bluebirds", "Daisy's \"Bees\""}},
        {query::ScoutQuery, "Race", false, contains, {}},
        {query::ScoutQuery, "Camp Name", false, contains, {}},
        {query::ScoutQuery, "Vehicle (Capacity)", false, compares, {}},
        {query::ScoutQuery, "Troop", false, equality, {}},
        {query::AdultQuery, "Troop (History)", false, equality, {}},
        {query::AdultQuery, "Years as a Leader", false, compares, {}},
        {query::AdultQuery, "Last Fingerprint Date", false, compares, {"<date>"}},
        {query::TroopInformationQuery,
         "Meeting Day",
         false,
         equality,
         {"Friday", "Monday", "Saturday", "Sunday", "Thursday", "Tuesday", "Wednesday"}},
        {query::FinanceQuery, "Amount", false, equality, {}},
        {query::FinanceQuery, "Deposit/Withdrawal", false, equality, {"Deposit", "Withdrawal"}},
        {query::GiveScoutQuery, "Comment", false, contains, {}},
        {query::GiveScoutQuery, "Date", false, compares, {"<date>"}},
        // The items of the active fundraiser, or of every fundraiser with the box ticked, an item name that
        // several fundraisers carry once for each.
        {query::GiveScoutQuery, "Item", false, contains, {"Apple Pie", "Pie #5"}},
        {query::GiveStockQuery,
         "Item",
         true,
         contains,
         {"\"Thin\" Mints", "Apple Pie", "Apple Pie", "Pie #5"}},
        {query::ReceiveScoutQuery,
         "Name (of Scout)",
         false,
         contains,
         {"Jones, Ann", "Lee, Kim", "O'Brien, Mary", "Smith, Jane", "Star*, Rosa \"Ro\""}},
        {query::FundraiserConditionQuery, "Account", true, equality, {"Cookie Sale", "Mom's Pies"}},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.item);
        frmQuery& builder = openBuilder(c.kind);
        // The box is set directly before the item is picked, so the item's values are read under
        // that setting. With the box ticked, Give Stock lists every fundraiser's items, and Apple
        // Pie comes twice.
        builder.chkAll.SetValue(c.allAccounts ? forms::vbChecked : forms::vbUnchecked);
        builder.cmbQueryOn.userPick(c.item);
        EXPECT_EQ(entries(builder.cmbQuantifier), c.quantifiers);
        // Picking an item leaves no quantifier chosen.
        EXPECT_EQ(builder.cmbQuantifier.Text(), "");
        const bool takesDate = c.values == Strings{"<date>"};
        EXPECT_EQ(builder.dteValue.Visible(), takesDate);
        EXPECT_EQ(builder.cmbValue.Visible(), !takesDate);
        EXPECT_EQ(entries(builder.cmbValue), takesDate ? Strings{} : c.values);
        builder.cmdClose.userClick();
    }
    // None of these choices raised a message box.
    EXPECT_EQ(boxes(), Strings{});
}

// Ida's middle name Rose shows only as its initial. Her entry sorts first in the list.
TEST_F(QueryWindowTest, ScoutNamesTakeTheMiddleInitialAsTheFundraiserWindowsStoreThem) {
    testsupport::addRow("Scout - Personal",
                        {{"LastName", "Ames"}, {"FirstName", "Ida"}, {"MiddleName", "Rose"}});
    frmQuery& builder = openBuilder(query::GiveScoutQuery);
    builder.cmbQueryOn.userPick("Name (of Scout)");
    EXPECT_EQ(builder.cmbValue.List(0), "Ames, Ida R");
}

TEST_F(QueryWindowTest, AnEmptyCatalogueLeavesTheListEmptyAndIsReported) {
    // Both catalogue tables are emptied and the writes committed before the builder reads them.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("DELETE * FROM [Try-Its]");
    database.Execute("DELETE * FROM [Patrols]");
    database.Close();
    db::commitPendingWrites();
    frmQuery& builder = openBuilder(query::ScoutQuery);
    builder.cmbQueryOn.userPick("Patrol");
    EXPECT_EQ(boxes(), Strings{});  // an empty pick list is no failure
    // Expected before the pick that raises the 3021 box, so that box is matched.
    sandbox.ui().expectBox("Error Encountered - 3021", "Error", forms::vbOK);
    builder.cmbQueryOn.userPick("Try-It");
    // After the error the value list stays empty, and the quantifiers keep the equality set.
    EXPECT_EQ(builder.cmbValue.ListCount(), 0);
    EXPECT_EQ(entries(builder.cmbQuantifier), (Strings{"=", "<>"}));
}

// Add stores the condition's SQL text and lists a readable line for it in lstQuery, in
// alphabetical order. That is why the Birthday line, added second, is listed first. After the two
// Adds the count, the last index, is 1.
TEST_F(QueryWindowTest, AddStoresTheConditionListsItsLineAndEmptiesTheFields) {
    frmQuery& builder = openBuilder(query::ScoutQuery);
    addCondition(builder, "Patrol", "=", "Daisy's \"Bees\"");
    addCondition(builder, "Birthday", ">", "01/01/2012");
    ASSERT_EQ(builder.QueryConditionCount(), 1);
    // Both double quotes in Daisy's "Bees" are doubled inside the quoted value.
    EXPECT_EQ(builder.QueryConditions.conditions()[0], R"(([Scout - Personal].Patrol="Daisy's ""Bees"""))");
    // The typed 01/01/2012 becomes the date literal #1/1/2012#.
    EXPECT_EQ(builder.QueryConditions.conditions()[1], R"((([Scout - Personal].Birthday)>#1/1/2012#))");
    EXPECT_EQ(entries(builder.lstQuery), (Strings{"Birthday>1/1/2012", "Patrol = Daisy's \"Bees\""}));
    EXPECT_EQ(builder.cmbQueryOn.Text(), "");
    EXPECT_EQ(builder.cmbQuantifier.Text(), "");
    EXPECT_EQ(builder.cmbValue.Text(), "");
    EXPECT_TRUE(builder.dteValue.Visible());  // until another item is chosen

    // An item the kind does not offer, or a value its item cannot take, adds nothing and empties the fields.
    builder.cmbQueryOn.userTypeOver("Years as a Leader");
    builder.cmbQuantifier.userPick("=");
    // Years as a Leader is not a scout item, so this Add stores nothing.
    builder.cmdAdd.userClick();
    // "four" is no number for Vehicle (Capacity), so nothing is stored.
    addCondition(builder, "Vehicle (Capacity)", ">", "four");
    EXPECT_EQ(builder.QueryConditionCount(), 1);
    EXPECT_EQ(builder.cmbQueryOn.Text(), "");
    // Without a quantifier Add does nothing at all.
    builder.cmbQueryOn.userPick("Patrol");
    builder.cmbValue.userPick("Bluebirds");
    builder.cmdAdd.userClick();
    EXPECT_EQ(builder.QueryConditionCount(), 1);
    EXPECT_EQ(builder.cmbQueryOn.Text(), "Patrol");
    EXPECT_EQ(builder.cmbValue.Text(), "Bluebirds");
}

// After 50 Adds the count is 49, the list holds 50 lines and Add is disabled. Clear resets the
// count to -1 and empties the list, and Add then works again.
TEST_F(QueryWindowTest, AddStopsAfterFiftyConditionsUntilClear) {
    frmQuery& builder = openBuilder(query::ScoutQuery);
    for (int i = 0; i < 50; ++i) {
        addCondition(builder, "Camp Name", "=", "Camp " + std::to_string(i));
    }
    EXPECT_EQ(builder.QueryConditionCount(), 49);
    EXPECT_EQ(builder.lstQuery.ListCount(), 50);
    EXPECT_FALSE(builder.cmdAdd.Enabled());
    builder.cmdClear.userClick();
    EXPECT_EQ(builder.QueryConditionCount(), -1);
    EXPECT_EQ(builder.lstQuery.ListCount(), 0);
    addCondition(builder, "Camp Name", "=", "Camp O'Brien");
    EXPECT_EQ(builder.QueryConditionCount(), 0);
}

TEST_F(QueryWindowTest, RunQueryShowsTheResultsAndKeepsTheConditions) {
    frmQuery& builder = openBuilder(query::ScoutQuery);
    // The box is expected before the click that raises it. The builder stays open after the
    // cancelled query.
    sandbox.ui().expectBox("No criteria was entered. Query Cancelled.", "Query Message", forms::vbOK);
    builder.cmdRunQuery.userClick();
    EXPECT_TRUE(builder.Visible());

    addCondition(builder, "Patrol", "<>", "Daisy");
    addCondition(builder, "Event Name", "Contains", "Rally");
    Strings listed;
    sandbox.ui().onModal<quill::frmQueryResults>("frmQueryResults", [&](quill::frmQueryResults& results) {
        listed = entries(results.lstResults);
        results.cmdClose.userClick();
    });
    builder.cmdRunQuery.userClick();
    // Both conditions together leave a single scout in the results.
    EXPECT_EQ(listed, Strings{kMary});
    // The description joins the conditions in the list's alphabetical order, with a comma between
    // them.
    EXPECT_EQ(shared().QueryDescription, "Event Name Contains Rally, Patrol <> Daisy");
    EXPECT_EQ(builder.QueryConditionCount(), 1);
    // Run again: the statement is built afresh, without the order the results window appended.
    builder.cmdRunQuery.userClick();
    // find and rfind agree only when "ORDER BY" occurs at most once.
    EXPECT_EQ(shared().QuerySQL.find("ORDER BY"), shared().QuerySQL.rfind("ORDER BY"));
    // Both runs opened the results window as a modal window.
    EXPECT_EQ(sandbox.ui().modalShows(), (Strings{"frmQueryResults", "frmQueryResults"}));
}

// The main window's and the troop information window's Query items open the builder beside them; a request
// for another kind opens it afresh for that kind, the same kind brings it forward as it is.
TEST_F(QueryWindowTest, OpenersShowTheBuilderForTheirKind) {
    // The scout Query item opens the builder, and one condition is added.
    auto& main = forms::Forms::Get<quill::frmMainMenu>();
    main.Show();
    main.SQuery.userClick();
    frmQuery& builder = forms::Forms::Get<frmQuery>();
    EXPECT_EQ(builder.Caption(), "Query - Scout");
    addCondition(builder, "Patrol", "=", "Bluebirds");

    // Bringing the main window forward again, then asking for the same kind, keeps the stored
    // condition, so the count stays 0.
    main.userActivate();
    main.SQuery.userClick();
    EXPECT_EQ(builder.QueryConditionCount(), 0);

    main.userActivate();
    // A different kind reopens the builder afresh: no conditions, an empty list and the adult
    // kind.
    main.AQuery.userClick();
    EXPECT_EQ(builder.Caption(), "Query - Adult");
    EXPECT_EQ(builder.QueryConditionCount(), -1);
    EXPECT_EQ(builder.lstQuery.ListCount(), 0);
    EXPECT_EQ(builder.Kind, query::AdultQuery);

    auto& troopInformation = forms::Forms::Get<quill::frmTroopInfo>();
    troopInformation.Show();
    // The troop information window's item opens the troop kind, which hides the "All" box.
    troopInformation.Query.userClick();
    EXPECT_EQ(builder.Caption(), "Query - Troop");
    EXPECT_FALSE(builder.chkAll.Visible());
}

}  // namespace
}  // namespace querytest
