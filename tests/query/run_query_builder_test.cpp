// The one call through which the report window, the ledger and the fundraiser window select by query.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "query/query_kinds.h"
#include "query/run_query_builder.h"
#include "tests/query/query_window_fixture.h"

namespace querytest {
namespace {

using quill::frmQuery;
using quill::shared;

// The report window's box that the builder reads, standing in for the report window.
class StandInReports : public forms::Form {
  public:
    // The form takes the report window's name, so the builder finds this form's chkAll where it
    // would read the report window's box.
    StandInReports() : Form("frmReports") {}
    forms::CheckBox chkAll{this, "chkAll"};
};

class RunQueryBuilderTest : public QueryWindowTest {
  protected:
    // Runs the builder for the kind; the driver acts on it while it is shown.
    std::optional<std::string> run(query::QueryMode kind, std::function<void(frmQuery&)> driver) {
        sandbox.ui().onModal<frmQuery>("frmQuery", [&](frmQuery& builder) {
            // Records the caption and the all-troops box as the builder opens, before the driver
            // changes anything.
            shown = {builder.Caption(), builder.chkAll.Value()};
            driver(builder);
        });
        // runQueryBuilder shows the builder modally, so onModal's handler runs inside this call.
        // It hands back the statement, or nullopt.
        return query::runQueryBuilder(kind);
    }
    struct Shown {
        std::string caption;
        int allBox = 0;
    } shown;
};

TEST_F(RunQueryBuilderTest, HandsBackTheStatementOnlyWhenAQueryRan) {
    struct Use {
        const char* what;
        std::function<void(frmQuery&)> driver;
        std::optional<std::string> statement;
    };
    const std::string patrol = R"(([Scout - Personal].Patrol="Bluebirds"))";
    const Use uses[] = {
        {"run with a condition",
         [](frmQuery& builder) {
             addCondition(builder, "Patrol", "=", "Bluebirds");
             builder.cmdRunQuery.userClick();
         },
         "Select DISTINCTROW [Scout - Personal].ID, [Scout - Personal].LastName & ', ' & "
         "[Scout - Personal].FirstName AS Name FROM [Scout - Personal] WHERE " +
             patrol + " AND [Scout - Personal].Inactive=No AND Troop='St. Mary''s Troop'"},
        {"Close",
         [](frmQuery& builder) {
             addCondition(builder, "Patrol", "=", "Bluebirds");
             builder.cmdClose.userClick();
         },
         std::nullopt},
        {"close box",
         [](frmQuery& builder) {
             addCondition(builder, "Patrol", "=", "Bluebirds");
             builder.userClose();
         },
         std::nullopt},
        {"run without a condition", [](frmQuery& builder) { builder.cmdRunQuery.userClick(); }, std::nullopt},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        // The stale value shows that Close, the close box and an empty run hand back nothing,
        // rather than whatever QuerySQL held before.
        shared().QuerySQL = "stale";
        EXPECT_EQ(run(query::ScoutQuery, use.driver), use.statement);
        // QueryOutcome is 0 only when a query ran, and 1 otherwise.
        EXPECT_EQ(shared().QueryOutcome, use.statement ? 0 : 1);
        // Whichever way the builder ends, it is unloaded before runQueryBuilder returns.
        EXPECT_EQ(forms::Forms::Find<frmQuery>(), nullptr);
    }
    // Across all four uses, only the run without a condition shows a box.
    EXPECT_EQ(boxes(), std::vector<std::string>{"No criteria was entered. Query Cancelled. / Query Message"});
}

TEST_F(RunQueryBuilderTest, TheFundraiserConditionStartsWithAllAccountsTicked) {
    const auto clause = run(query::FundraiserConditionQuery, [](frmQuery& builder) {
        addCondition(builder, "Account", "<>", kFundraiser);
        builder.cmdRunQuery.userClick();
    });
    EXPECT_EQ(shown.caption, "Query - Fundraiser");
    // All accounts start ticked for this kind, so the clause carries no Account filter of its own.
    // The "<>" quantifier comes out as NOT(...) with the apostrophe doubled.
    EXPECT_EQ(shown.allBox, forms::vbChecked);
    EXPECT_EQ(clause, " WHERE NOT(Account='Mom''s Pies')");
    // The clause is appended to the caller's own SELECT, as the leading blank allows, and picks
    // the row of the other fundraiser.
    EXPECT_EQ(columnOfRows("SELECT * FROM [Fundraiser-GiveScout] " + *clause, "Comment"),
              std::vector<std::string>{"cookies"});
}

TEST_F(RunQueryBuilderTest, FinanceRecordsOfTheActiveAccount) {
    // The active account becomes "Girls' Fund", so the statement's finAccount filter picks that
    // ledger. The Memo value holds an apostrophe too.
    shared().ActiveAccount = kAccount;
    const auto statement = run(query::FinanceQuery, [](frmQuery& builder) {
        addCondition(builder, "Memo", "=", "Mom's Pies");
        builder.cmdRunQuery.userClick();
    });
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(columnOfRows(*statement, "finPayee"), std::vector<std::string>{"O'Brien, Mary"});
}

TEST_F(RunQueryBuilderTest, TheReportWindowsAllTroopsBoxCarriesOverForPeople) {
    auto& reports = forms::Forms::Get<StandInReports>();
    reports.chkAll.SetValue(forms::vbChecked);
    const auto noCondition = [](frmQuery& builder) { builder.cmdClose.userClick(); };
    // The report window's all-troops box carries over to adults.
    run(query::AdultQuery, noCondition);
    EXPECT_EQ(shown.allBox, forms::vbChecked);
    run(query::TroopInformationQuery, noCondition);
    // Troop information does not take the box, even though it is ticked.
    EXPECT_EQ(shown.allBox, forms::vbUnchecked);
    reports.chkAll.SetValue(forms::vbUnchecked);
    run(query::ScoutQuery, noCondition);
    // Scouts follow the box once it is unticked.
    EXPECT_EQ(shown.allBox, forms::vbUnchecked);
}

// A builder the main window left open gives way: the modal one serves the opener's kind from the start.
TEST_F(RunQueryBuilderTest, AnOpenBuilderGivesWayToTheOpenersKind) {
    // The non-modal builder is left open with one condition of another kind.
    frmQuery& open = openBuilder(query::ScoutQuery);
    addCondition(open, "Patrol", "=", "Bluebirds");
    int conditionsAtOpening = 0;
    const auto statement = run(query::GiveStockQuery, [&](frmQuery& builder) {
        conditionsAtOpening = builder.lstQuery.ListCount();
        addCondition(builder, "Comment", "Contains", "room");
        builder.cmdRunQuery.userClick();
    });
    EXPECT_EQ(shown.caption, "Query - Fundraiser - Give (to Stock)");
    // The modal builder starts with no conditions, so the open builder's condition does not leak
    // into the opener's query.
    EXPECT_EQ(conditionsAtOpening, 0);
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(columnOfRows(*statement, "Comment"), std::vector<std::string>{"back room"});
}

}  // namespace
}  // namespace querytest
