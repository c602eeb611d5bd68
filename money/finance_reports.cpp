// The ledger's reports: the transaction list (finance.rpt) and the category totals (fincat.rpt), each over
// every account, the ledger's own account, or the rows a query picks.
#include <string>
#include <utility>

#include "money/frmFinEntry.h"
#include "money/query_report.h"
#include "platform/report/formula.h"
#include "query/query_kinds.h"
#include "window_kit/report_run.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

constexpr const char* kTransactions = "finance.rpt";
constexpr const char* kCategoryTotals = "fincat.rpt";

void runReport(const char* file, const std::string& title, const std::string& formula) {
    ReportRun run;
    run.print({.file = file, .formula = formula, .title = title});
    run.reportFailure();
}

std::string accountFormula(const std::string& account) {
    return "{finance-records.finAccount}=" + report::formulaQuoted(account);
}

// The builder limits the rows to the account in ActiveAccount: for the ledger's query that is the ledger's
// own account, whatever was picked since it opened.
void runOverQuery(const std::string& account, const char* file, const std::string& title) {
    const std::string picked = std::exchange(shared().ActiveAccount, account);
    RunQueryReport({.queryKind = query::FinanceQuery,
                    .idField = "{finance-records.id}",
                    .request = {.file = file, .title = title}});
    shared().ActiveAccount = picked;
}

}  // namespace

void frmFinEntry::AllAccounts_Click() {
    runReport(kTransactions, "Finance Report (All Accounts)", "");
}

void frmFinEntry::CurrentAccount_Click() {
    runReport(kTransactions, "Finance Report (" + account_ + ")", accountFormula(account_));
}

void frmFinEntry::Select_Click() {
    runOverQuery(account_, kTransactions, "Finance Report (Selected Entries)");
}

void frmFinEntry::CatAllAccounts_Click() {
    runReport(kCategoryTotals, "Category Totals (All Accounts)", "");
}

void frmFinEntry::CatCurrentAccount_Click() {
    runReport(kCategoryTotals, "Category Totals (" + account_ + ")", accountFormula(account_));
}

void frmFinEntry::CatSelRecords_Click() {
    runOverQuery(account_, kCategoryTotals, "Category Totals (Selected Records)");
}

}  // namespace quill
