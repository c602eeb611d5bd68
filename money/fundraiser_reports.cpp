// The fundraiser window's reports: the three transaction lists (fragscou, fragstoc, frarecei) over the open
// fundraiser or the rows a query picked, and the three totals (funditem, fundname, fundstoc) over the work
// table FundQuery, filled from the open fundraiser's transactions or from those of the fundraisers a query
// picked. Every report names the fundraiser it is about in its title.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "money/frmFundraiser.h"
#include "money/query_report.h"
#include "platform/db/database.h"
#include "platform/report/formula.h"
#include "query/query_kinds.h"
#include "query/run_query_builder.h"
#include "window_kit/report_run.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

struct TransactionList {
    const char* file;
    const char* table;  // "Fundraiser-GiveScout"
    const char* title;  // "Items Given to Scouts"
    QueryMode queryKind;
};

const TransactionList kGivenToScouts{.file = "fragscou.rpt",
                                     .table = "Fundraiser-GiveScout",
                                     .title = "Items Given to Scouts",
                                     .queryKind = query::GiveScoutQuery};
const TransactionList kGivenToStock{.file = "fragstoc.rpt",
                                    .table = "Fundraiser-GiveStock",
                                    .title = "Items Given to Stock",
                                    .queryKind = query::GiveStockQuery};
const TransactionList kReceived{.file = "frarecei.rpt",
                                .table = "Fundraiser-ReceiveScout",
                                .title = "Items and Money Received from Scouts",
                                .queryKind = query::ReceiveScoutQuery};

// "{fundraiser-givescout.Account}": a field of the list's table as the formulas name it.
std::string formulaField(const TransactionList& list, const char* column) {
    std::string table = list.table;
    for (char& c : table) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "{" + table + "." + column + "}";
}

void runTransactionList(const TransactionList& list, const std::string& fundraiser) {
    ReportRun run;
    run.print({.file = list.file,
               .formula = formulaField(list, "Account") + "=" + report::formulaQuoted(fundraiser),
               .title = std::string(list.title) + " (" + fundraiser + ")"});
    run.reportFailure();
}

void runSelectedTransactions(const TransactionList& list) {
    RunQueryReport(
        {.queryKind = list.queryKind,
         .idField = formulaField(list, "id"),
         .request = {.file = list.file, .title = std::string(list.title) + " (Selected Entries)"}});
}

// One source of a totals report: its table and what of each row goes into which FundQuery column.
struct TotalsSource {
    const char* table;
    const char* columns;  // FundQuery's: "Name, QG"
    const char* values;   // the source's: "Item, Quantity"
};

struct Totals {
    const char* file;
    const char* title;  // "Item Totals"
    TotalsSource first;
    TotalsSource second;
};

const Totals kItemTotals{
    .file = "funditem.rpt",
    .title = "Item Totals",
    .first = {.table = "Fundraiser-GiveScout", .columns = "Name, QG", .values = "Item, Quantity"},
    .second = {.table = "Fundraiser-ReceiveScout",
               .columns = "Name, QR, Amount",
               .values = "Item, Quantity, AmountRecd"}};
const Totals kNameTotals{
    .file = "fundname.rpt",
    .title = "Name Totals",
    .first = {.table = "Fundraiser-GiveScout", .columns = "Name, QG", .values = "Name, Quantity"},
    .second = {.table = "Fundraiser-ReceiveScout",
               .columns = "Name, QR, Amount",
               .values = "Name, Quantity, AmountRecd"}};
const Totals kStockQuantities{
    .file = "fundstoc.rpt",
    .title = "Current Stock Quantities",
    .first = {.table = "Fundraiser-GiveStock", .columns = "Name, QR", .values = "Item, Quantity"},
    .second = {.table = "Fundraiser-GiveScout", .columns = "Name, QG", .values = "Item, Quantity"}};

// FundQuery holds one row per transaction the condition picks, the first source's rows first, written in
// one transaction: a fill that fails leaves FundQuery empty, never half filled or holding an earlier fill.
void fillFundQuery(const Totals& totals, const std::string& condition,
                   const std::vector<runtime::Variant>& values) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    try {
        db::Transaction fill(database);
        database.Execute("DELETE * FROM [FundQuery]");
        for (const TotalsSource& source : {totals.first, totals.second}) {
            database.Execute(std::string("INSERT INTO [FundQuery] (") + source.columns + ") SELECT " +
                                 source.values + " FROM [" + source.table + "]" + condition,
                             values);
        }
        fill.commit();
    } catch (...) {
        database.Execute("DELETE * FROM [FundQuery]");
        database.Close();
        throw;
    }
    database.Close();
}

void runTotals(const Totals& totals, const std::string& title, const std::string& condition,
               const std::vector<runtime::Variant>& values) {
    ReportRun run;
    if (run.fill([&] { fillFundQuery(totals, condition, values); })) {
        run.print({.file = totals.file, .formula = "", .title = title});
    }
    run.reportFailure();
}

void runCurrentTotals(const Totals& totals, const std::string& fundraiser) {
    runTotals(totals, std::string(totals.title) + " (" + fundraiser + ")", " WHERE Account=?", {fundraiser});
}

// The builder hands back a condition on the fundraiser's name alone, which serves both sources.
void runSelectedTotals(const Totals& totals) {
    ReportRun run;
    std::optional<std::string> condition;
    run.step([&] { condition = query::runQueryBuilder(query::FundraiserConditionQuery); });
    if (!run.failed() && !condition) {
        ShowQueryCancelled();
    }
    run.reportFailure();
    if (condition) {
        runTotals(totals, std::string(totals.title) + " (Selected Fundraisers)", *condition, {});
    }
}

}  // namespace

void frmFundraiser::GiveScoutAll_Click() {
    runTransactionList(kGivenToScouts, OpenFundraiser());
}

void frmFundraiser::GiveStockAll_Click() {
    runTransactionList(kGivenToStock, OpenFundraiser());
}

void frmFundraiser::ReceiveAll_Click() {
    runTransactionList(kReceived, OpenFundraiser());
}

// The builder limits the rows to the fundraiser in ActiveAccount: the one open here.
void frmFundraiser::GiveScoutSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTransactions(kGivenToScouts);
}

void frmFundraiser::GiveStockSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTransactions(kGivenToStock);
}

void frmFundraiser::ReceiveSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTransactions(kReceived);
}

void frmFundraiser::ItemTotalsCurrent_Click() {
    runCurrentTotals(kItemTotals, OpenFundraiser());
}

void frmFundraiser::NameTotalsCurrent_Click() {
    runCurrentTotals(kNameTotals, OpenFundraiser());
}

void frmFundraiser::StockQuantitiesCurrent_Click() {
    runCurrentTotals(kStockQuantities, OpenFundraiser());
}

void frmFundraiser::ItemTotalsSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTotals(kItemTotals);
}

void frmFundraiser::NameTotalsSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTotals(kNameTotals);
}

void frmFundraiser::StockQuantitiesSelect_Click() {
    shared().ActiveAccount = OpenFundraiser();
    runSelectedTotals(kStockQuantities);
}

}  // namespace quill
