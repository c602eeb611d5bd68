#pragma once
// A report over the records a query picked: the query builder opens modally for a kind of records, and the
// rows its statement returns are handed to the report as a chain of their IDs.
//
//     RunQueryReport({.queryKind = query::FinanceQuery, .idField = "{finance-records.id}",
//                     .request = {.file = "finance.rpt", .title = "Finance Report (Selected Entries)"}});
//
// The builder closed without a statement: "You cancelled the query ..." (title "Query Cancelled"). The
// statement picked no row: "No records have been selected as a result of this query" (title "No Records").
// A statement that cannot be opened or read: "Report Error - " and its number. In none of these cases does a
// report run.
#include <string>

#include "window_kit/hand_over_modes.h"
#include "window_kit/report_run.h"

namespace quill {

struct QueryReport {
    QueryMode queryKind = QueryMode::None;
    std::string idField;    // the braced ID field of the template's table: "{finance-records.id}"
    ReportRequest request;  // file and title; the formula is the ID chain
};

void RunQueryReport(const QueryReport& report);

// "You cancelled the query ('Close' was pressed instead of 'Run Query')", title "Query Cancelled".
void ShowQueryCancelled();

// "{t.id}=3 OR {t.id}=7": the IDs of the rows the statement returns, in its order; "" when it returns none.
std::string IdFormula(const std::string& statement, const std::string& idField);

}  // namespace quill
