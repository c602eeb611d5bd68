// The ledger's six report items: template, title and selection formula of each, the rows a query picks as a
// chain of IDs, the query closed, a query that picks nothing or cannot be read, and the totals of the two
// templates over an account of 200 transactions, exact to the cent.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/document.h"
#include "query/frmQuery.h"
#include "shell/frmMainMenu.h"
#include "tests/money/money_fixture.h"

namespace moneytest {
namespace {

class FinanceReports : public MoneyTest {
  protected:
    FinanceReports() { forms::Forms::Show("frmMainMenu"); }

    const std::vector<report::Preview>& previews() { return sandbox.ui().previews(); }

    // Runs a select item with the builder driven as given.
    void select(forms::MenuItem& item, const std::function<void(quill::frmQuery&)>& driver) {
        sandbox.ui().onModal<quill::frmQuery>("frmQuery", driver);
        item.userClick();
    }

    static void addAmountCondition(quill::frmQuery& builder, const std::string& amount) {
        builder.cmbQueryOn.userPick("Amount");
        builder.cmbQuantifier.userPick("=");
        builder.cmbValue.userTypeOver(amount);
        builder.cmdAdd.userClick();
    }

    // Every text printed on the preview's pages, in page order.
    static std::vector<std::string> printed(const report::Preview& preview) {
        std::vector<std::string> texts;
        for (const report::Page& page : preview.document->pages) {
            for (const report::Primitive& item : page.items) {
                if (const auto* box = std::get_if<report::TextBox>(&item)) {
                    texts.push_back(box->text);
                }
            }
        }
        return texts;
    }
    static bool printedText(const report::Preview& preview, const std::string& text) {
        const std::vector<std::string> texts = printed(preview);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Three rows are added, two in the fixture's own account and one in General Fund. The marked row
// still counts, so the report items of the ledger's account pick 2 rows and the all-account items
// pick 3.
TEST_F(FinanceReports, EachFixedItemRunsItsTemplateUnderItsTitleAndFormula) {
    add({.date = "3/1/2026", .amount = "1"});
    add({.date = "3/1/2026", .amount = "2", .marked = true});
    add({.date = "3/1/2026", .amount = "3", .account = "General Fund"});
    quill::frmFinEntry& w = openLedger();
    // The apostrophe in the account name is doubled inside the quoted literal, so the name stays
    // one string value in the selection formula.
    const std::string accountFormula = "{finance-records.finAccount}='Girl''s Camp Fund'";
    const struct {
        forms::MenuItem& item;
        const char* file;
        std::string title;
        std::string formula;
        std::size_t rows;
    } cases[] = {
        {w.AllAccounts, "finance.rpt", "Finance Report (All Accounts)", "", 3},
        {w.CurrentAccount, "finance.rpt", "Finance Report (Girl's Camp Fund)", accountFormula, 2},
        {w.CatAllAccounts, "fincat.rpt", "Category Totals (All Accounts)", "", 3},
        {w.CatCurrentAccount, "fincat.rpt", "Category Totals (Girl's Camp Fund)", accountFormula, 2},
    };
    // This is set after the ledger opens. The expected titles and formulas still name Girl's Camp
    // Fund, so each item reports on the ledger's account, not on the shared ActiveAccount.
    quill::shared().ActiveAccount = "Cookie Sale";  // picked since: the ledger reports on its own account
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.Name());
        c.item.userClick();
        // The latest preview is taken again after each click and is used only before the next
        // click adds another.
        const report::Preview& preview = previews().back();
        EXPECT_EQ(preview.settings.fileName, c.file);
        EXPECT_EQ(preview.settings.windowTitle, c.title);
        EXPECT_EQ(preview.settings.formula, c.formula);
        EXPECT_EQ(preview.rowsSelected, c.rows);
    }
    // Each of the four clicks adds exactly one preview and no message box.
    EXPECT_EQ(previews().size(), 4U);
    EXPECT_TRUE(boxes().empty());
}

// The amount condition 12.5 must match both "12.5" and "12.50" in this account, and must skip the
// General Fund row with the same amount. The formula therefore chains just the first and fourth
// IDs with OR, in ID order.
TEST_F(FinanceReports, TheSelectItemsPrintTheRowsTheQueryPickedOfTheLedgersAccount) {
    const long first = add({.date = "3/2/2026", .amount = "12.5"});
    add({.date = "3/1/2026", .amount = "7"});
    add({.date = "3/1/2026", .amount = "12.5", .account = "General Fund"});
    // This row is a withdrawal, so the Amount condition has to find it among withdrawals as well
    // as deposits.
    const long third = add({.date = "3/3/2026", .direction = "Withdrawal", .amount = "12.50"});
    quill::frmFinEntry& w = openLedger();
    quill::shared().ActiveAccount = "Cookie Sale";

    select(w.Select, [](quill::frmQuery& builder) {
        EXPECT_EQ(builder.Caption(), "Query - Finance");
        addAmountCondition(builder, "12.5");
        builder.cmdRunQuery.userClick();
    });
    ASSERT_EQ(previews().size(), 1U);
    EXPECT_EQ(previews().back().settings.fileName, "finance.rpt");
    EXPECT_EQ(previews().back().settings.windowTitle, "Finance Report (Selected Entries)");
    EXPECT_EQ(previews().back().settings.formula, "{finance-records.id}=" + std::to_string(first) +
                                                      " OR {finance-records.id}=" + std::to_string(third));
    // Running a select item leaves the shared ActiveAccount as it was.
    EXPECT_EQ(quill::shared().ActiveAccount, "Cookie Sale");

    select(w.CatSelRecords, [](quill::frmQuery& builder) {
        addAmountCondition(builder, "7");
        builder.cmdRunQuery.userClick();
    });
    ASSERT_EQ(previews().size(), 2U);
    EXPECT_EQ(previews().back().settings.fileName, "fincat.rpt");
    EXPECT_EQ(previews().back().settings.windowTitle, "Category Totals (Selected Records)");
    // The literal 2 expects the second add, the one for 7, to have received ID 2.
    EXPECT_EQ(previews().back().settings.formula, "{finance-records.id}=2");
    EXPECT_TRUE(boxes().empty());
}

// Each failure adds one box, as "text / title", and no preview. The third case drops the table
// while the builder is already open, so the condition is accepted and only the run fails.
TEST_F(FinanceReports, NoReportRunsWhenTheQueryIsClosedPicksNothingOrCannotBeRead) {
    add({.date = "3/1/2026", .amount = "7"});
    quill::frmFinEntry& w = openLedger();
    select(w.Select, [](quill::frmQuery& builder) { builder.cmdClose.userClick(); });
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{
                  "You cancelled the query ('Close' was pressed instead of 'Run Query') / Query Cancelled"}));

    select(w.CatSelRecords, [](quill::frmQuery& builder) {
        addAmountCondition(builder, "8");
        builder.cmdRunQuery.userClick();
    });
    EXPECT_EQ(boxes().back(), "No records have been selected as a result of this query / No Records");

    select(w.Select, [](quill::frmQuery& builder) {
        addAmountCondition(builder, "7");
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("DROP TABLE [Finance-Records]");
        database.Close();
        builder.cmdRunQuery.userClick();
    });
    // rfind with position 0 is a prefix test: the box must start with "Report Error - ".
    EXPECT_EQ(boxes().back().rfind("Report Error - ", 0), 0U) << boxes().back();
    EXPECT_EQ(boxes().back().find("No Records"), std::string::npos);
    // There is one box per failed attempt, and no report ran for any of them.
    EXPECT_EQ(boxes().size(), 3U);
    EXPECT_TRUE(previews().empty());
}

// Rows are written straight into the table, bypassing the ledger window. Summing 0.10 a hundred
// times must give exactly $10.00, with no rounding drift.
TEST_F(FinanceReports, TheTemplatesTotalTwoHundredTransactionsToTheCent) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    for (int i = 0; i < 200; ++i) {
        // Every even i is a deposit, so the 0.10 rows are all deposits; deposits total 100 × 0.10
        // + 50 × 0.20 = $20.00.
        const bool deposit = i % 4 != 3;
        const std::string amount = i % 2 == 0 ? "0.10" : "0.20";
        database.Execute(
            "INSERT INTO [Finance-Records] (finAccount, finDate, finDepWith, finAmountD, finAmountW, "
            "finCategory, "
            "Marked) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {std::string(kAccount), Variant(runtime::Date::fromYmd(2026, 1 + i % 12, 1 + i % 28)),
             std::string(deposit ? "Deposit" : "Withdrawal"),
             Variant(deposit ? *runtime::Currency::parse(amount) : runtime::Currency()),
             Variant(deposit ? runtime::Currency() : *runtime::Currency::parse(amount)),
             std::string(i % 3 == 0 ? "" : "Cookies"), i == 7});
    }
    database.Close();
    // This is called after closing, before the ledger opens, so the ledger reads all 200 rows.
    db::commitPendingWrites();
    // Deposits: 100 rows of 0.10 (every even i) and 50 of 0.20; withdrawals: the 50 odd i of 4k+3, 0.20 each.
    quill::frmFinEntry& w = openLedger();
    w.CurrentAccount.userClick();
    const report::Preview& list = previews().back();
    // More than three pages means the totals have to carry across page breaks.
    EXPECT_GT(list.document->pages.size(), 3U);
    EXPECT_TRUE(printedText(list, "$20.00"));  // deposits
    // The withdrawals are 50 × 0.20 = $10.00, and the net is $20.00 − $10.00, which prints the
    // same text.
    EXPECT_TRUE(printedText(list, "$10.00"));  // withdrawals, and the net
    EXPECT_TRUE(printedText(list, "Grand total (200 entries, 1 marked)"));

    w.CatCurrentAccount.userClick();
    const report::Preview& totals = previews().back();
    const std::vector<std::string> texts = printed(totals);
    const auto grand = std::find(texts.begin(), texts.end(), "Grand total");
    ASSERT_NE(grand, texts.end());
    // The five texts after "Grand total" are the entry count, deposits, withdrawals and net, in
    // that order.
    EXPECT_EQ(std::vector<std::string>(grand, grand + 5),
              (std::vector<std::string>{"Grand total", "200", "$20.00", "$10.00", "$10.00"}));
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace moneytest
