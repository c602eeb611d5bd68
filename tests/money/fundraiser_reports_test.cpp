// The fundraiser window's twelve report items: the transaction lists of the open fundraiser or of the rows a
// query picked, and the totals over FundQuery, filled from the open fundraiser's transactions or from those
// of the fundraisers a query names; a cancelled query and a fill that fails run no report.
#include <functional>
#include <string>
#include <vector>

#include "money/frmFundraiser.h"
#include "platform/db/database.h"
#include "query/frmQuery.h"
#include "shell/frmSelectAccount.h"
#include "tests/money/money_fixture.h"

namespace moneytest {
namespace {

// The apostrophe makes every formula below double it inside the quoted account name.
constexpr const char* kFundraiser = "Girl's Cookie Sale";

class FundraiserReports : public MoneyTest {
  protected:
    // There are two fundraisers. Two give-to-scout rows, one receive row and one give-to-stock row
    // belong to kFundraiser; one give-to-scout row belongs to Mom's Pies. The window opens
    // kFundraiser through the picker. Setting ActiveAccount afterwards checks that reports follow
    // the open fundraiser, not the shared account.
    FundraiserReports() {
        forms::Forms::Show("frmMainMenu");
        for (const char* name : {kFundraiser, "Mom's Pies"}) {
            testsupport::addRow("Fundraiser-Accounts", {{"Name", name}});
        }
        // given keeps the row IDs, in insertion order, so the select formulas can be checked ID by
        // ID.
        given = {addGiven(kFundraiser, "Brown, Anna M", "Thin Mints", 12),
                 addGiven(kFundraiser, "O'Brien, Mary", "Thin Mints", 6),
                 addGiven("Mom's Pies", "Brown, Anna M", "Apple Pie", 1)};
        testsupport::addRow("Fundraiser-ReceiveScout", {{"Account", kFundraiser},
                                                        {"Name", "O'Brien, Mary"},
                                                        {"Item", "Thin Mints"},
                                                        {"Quantity", 2},
                                                        {"AmountRecd", *runtime::Currency::parse("0.10")}});
        testsupport::addRow("Fundraiser-GiveStock",
                            {{"Account", kFundraiser}, {"Item", "Thin Mints"}, {"Quantity", 48}});
        forms::Forms::Show("frmFundraiser");
        window().OpenFund.userClick();
        forms::Forms::Get<quill::frmSelectAccount>().lstAccNames.userDblClick(kFundraiser);
        quill::shared().ActiveAccount = "General Fund";  // a finance account picked since
    }

    static long addGiven(const std::string& account, const std::string& name, const std::string& item,
                         int count) {
        return testsupport::addRow(
            "Fundraiser-GiveScout",
            {{"Account", account}, {"Name", name}, {"Item", item}, {"Quantity", count}});
    }
    static quill::frmFundraiser& window() { return forms::Forms::Get<quill::frmFundraiser>(); }

    void withQuery(forms::MenuItem& item, const std::function<void(quill::frmQuery&)>& driver) {
        sandbox.ui().onModal<quill::frmQuery>("frmQuery", driver);
        item.userClick();
    }

    // FundQuery's rows as "Name|QG|QR|Amount", in the order they were written.
    static std::vector<std::string> fundQuery() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset rows = database.OpenRecordset("FundQuery");
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) {
            found.push_back(rows.Fields("Name").text() + "|" + rows.Fields("QG").text() + "|" +
                            rows.Fields("QR").text() + "|" + rows.Fields("Amount").text());
        }
        database.Close();
        return found;
    }

    const report::Preview& lastRun() { return sandbox.ui().previews().back(); }

    std::vector<long> given;
};

TEST_F(FundraiserReports, TheTransactionListsOfTheOpenFundraiserAndOfTheRowsAQueryPicked) {
    quill::frmFundraiser& w = window();
    const struct {
        forms::MenuItem& item;
        const char* file;
        const char* title;
        const char* formula;
        std::size_t rows;
    } cases[] = {
        {w.GiveScoutAll, "fragscou.rpt", "Items Given to Scouts (Girl's Cookie Sale)",
         "{fundraiser-givescout.Account}='Girl''s Cookie Sale'", 2},
        {w.GiveStockAll, "fragstoc.rpt", "Items Given to Stock (Girl's Cookie Sale)",
         "{fundraiser-givestock.Account}='Girl''s Cookie Sale'", 1},
        {w.ReceiveAll, "frarecei.rpt", "Items and Money Received from Scouts (Girl's Cookie Sale)",
         "{fundraiser-receivescout.Account}='Girl''s Cookie Sale'", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        c.item.userClick();
        EXPECT_EQ(lastRun().settings.fileName, c.file);
        EXPECT_EQ(lastRun().settings.windowTitle, c.title);
        EXPECT_EQ(lastRun().settings.formula, c.formula);
        EXPECT_EQ(lastRun().rowsSelected, c.rows);
    }

    // The Item condition picks both Thin Mints give rows of kFundraiser, not the Apple Pie row, so
    // the formula chains given[0] and given[1].
    withQuery(w.GiveScoutSelect, [](quill::frmQuery& builder) {
        EXPECT_EQ(builder.Caption(), "Query - Fundraiser - Give (to Scout)");
        builder.cmbQueryOn.userPick("Item");
        builder.cmbQuantifier.userPick("=");
        builder.cmbValue.userTypeOver("Thin Mints");
        builder.cmdAdd.userClick();
        builder.cmdRunQuery.userClick();
    });
    EXPECT_EQ(lastRun().settings.formula, "{fundraiser-givescout.id}=" + std::to_string(given[0]) +
                                              " OR {fundraiser-givescout.id}=" + std::to_string(given[1]));
    EXPECT_EQ(lastRun().settings.windowTitle, "Items Given to Scouts (Selected Entries)");

    withQuery(w.ReceiveSelect, [](quill::frmQuery& builder) { builder.cmdClose.userClick(); });
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{
                  "You cancelled the query ('Close' was pressed instead of 'Run Query') / Query Cancelled"}));
    // Four previews: three from the list items and one from the select. The cancelled query adds
    // none.
    EXPECT_EQ(sandbox.ui().previews().size(), 4U);
}

// FundQuery holds one row per transaction, unsummed. Give rows fill QG, receive rows fill QR and
// Amount. The stock list puts the stock row's 48 in QR and leaves out the receive row. Each click
// replaces the previous fill rather than adding to it.
TEST_F(FundraiserReports, TheTotalsFillFundQueryFromTheOpenFundraiserOneRowPerTransaction) {
    quill::frmFundraiser& w = window();
    const struct {
        forms::MenuItem& item;
        const char* file;
        const char* title;
        std::vector<std::string> rows;
    } cases[] = {
        {w.ItemTotalsCurrent,
         "funditem.rpt",
         "Item Totals (Girl's Cookie Sale)",
         {"Thin Mints|12||", "Thin Mints|6||", "Thin Mints||2|0.1"}},
        {w.NameTotalsCurrent,
         "fundname.rpt",
         "Name Totals (Girl's Cookie Sale)",
         {"Brown, Anna M|12||", "O'Brien, Mary|6||", "O'Brien, Mary||2|0.1"}},
        {w.StockQuantitiesCurrent,
         "fundstoc.rpt",
         "Current Stock Quantities (Girl's Cookie Sale)",
         {"Thin Mints||48|", "Thin Mints|12||", "Thin Mints|6||"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        c.item.userClick();
        EXPECT_EQ(fundQuery(), c.rows);
        EXPECT_EQ(lastRun().settings.fileName, c.file);
        EXPECT_EQ(lastRun().settings.windowTitle, c.title);
        // The formula is empty because FundQuery already holds only the open fundraiser's rows.
        EXPECT_EQ(lastRun().settings.formula, "");
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FundraiserReports, SelectedTotalsTakeTheFundraisersTheQueryNames) {
    quill::frmFundraiser& w = window();
    withQuery(w.ItemTotalsSelect, [](quill::frmQuery& builder) {
        EXPECT_EQ(builder.Caption(), "Query - Fundraiser");
        builder.cmbQueryOn.userPick("Account");
        builder.cmbQuantifier.userPick("=");
        builder.cmbValue.userPick("Mom's Pies");
        builder.cmdAdd.userClick();
        builder.cmdRunQuery.userClick();
    });
    // Naming Mom's Pies fills FundQuery with its single give row only.
    EXPECT_EQ(fundQuery(), (std::vector<std::string>{"Apple Pie|1||"}));
    EXPECT_EQ(lastRun().settings.windowTitle, "Item Totals (Selected Fundraisers)");

    withQuery(w.NameTotalsSelect, [](quill::frmQuery& builder) { builder.cmdClose.userClick(); });
    EXPECT_EQ(boxes().back(),
              "You cancelled the query ('Close' was pressed instead of 'Run Query') / Query Cancelled");
    // A cancelled query leaves FundQuery's earlier fill in place and runs no report.
    EXPECT_EQ(fundQuery(), (std::vector<std::string>{"Apple Pie|1||"}));
    EXPECT_EQ(sandbox.ui().previews().size(), 1U);
}

TEST_F(FundraiserReports, EverySelectItemRunsItsTemplateOverWhatItsQueryPicked) {
    quill::frmFundraiser& w = window();
    // itemIs builds a builder driver for one Item = value condition, capturing the item text by
    // pointer.
    const auto itemIs = [](const char* item) {
        return [item](quill::frmQuery& builder) {
            builder.cmbQueryOn.userPick("Item");
            builder.cmbQuantifier.userPick("=");
            builder.cmbValue.userTypeOver(item);
            builder.cmdAdd.userClick();
            builder.cmdRunQuery.userClick();
        };
    };
    const auto accountIs = [](quill::frmQuery& builder) {
        builder.cmbQueryOn.userPick("Account");
        builder.cmbQuantifier.userPick("=");
        builder.cmbValue.userPick("Girl's Cookie Sale");
        builder.cmdAdd.userClick();
        builder.cmdRunQuery.userClick();
    };
    const struct {
        forms::MenuItem& item;
        std::function<void(quill::frmQuery&)> query;
        const char* file;
        std::size_t rows;
    } cases[] = {
        {w.GiveStockSelect, itemIs("Thin Mints"), "fragstoc.rpt", 1},
        {w.ReceiveSelect, itemIs("Thin Mints"), "frarecei.rpt", 1},
        {w.NameTotalsSelect, accountIs, "fundname.rpt", 3},
        {w.StockQuantitiesSelect, accountIs, "fundstoc.rpt", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        withQuery(c.item, c.query);
        EXPECT_EQ(lastRun().settings.fileName, c.file);
        EXPECT_EQ(lastRun().rowsSelected, c.rows);
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FundraiserReports, AFillThatFailsLeavesFundQueryEmptyAndRunsNoReport) {
    window().ItemTotalsCurrent.userClick();
    // The first fill succeeds with three rows, which sets up the check that a failed fill empties
    // the table.
    ASSERT_EQ(fundQuery().size(), 3U);
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("DROP TABLE [Fundraiser-ReceiveScout]");
    database.Close();
    db::commitPendingWrites();
    window().NameTotalsCurrent.userClick();
    // With the receive table gone, the name-totals fill fails. FundQuery ends empty rather than
    // keeping the earlier three rows, and no second preview is added.
    EXPECT_TRUE(fundQuery().empty());
    EXPECT_EQ(sandbox.ui().previews().size(), 1U);
    ASSERT_EQ(boxes().size(), 1U);
    EXPECT_EQ(boxes().back().rfind("Report Error - ", 0), 0U) << boxes().back();
}

}  // namespace
}  // namespace moneytest
