/*
 * Runs the query builder for a kind of records, turns the rows its statement returns into an OR
 * chain of ID tests and prints the report over them. ReportRun gathers a failure from each step,
 * fill or print, and reportFailure at the end shows it.
 */
#include "money/query_report.h"

#include <optional>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "query/run_query_builder.h"
#include "window_kit/ask.h"

namespace quill {

// The statement must return a column named ID, which is read as a whole number.
std::string IdFormula(const std::string& statement, const std::string& idField) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset(statement);
    std::string formula;
    for (; !rows.isEOF(); rows.MoveNext()) {
        if (!formula.empty()) {
            formula += " OR ";
        }
        formula += idField + "=" + std::to_string(rows.Fields("ID").Value().toLong());
    }
    rows.Close();
    database.Close();
    return formula;
}

void ShowQueryCancelled() {
    Ask("You cancelled the query ('Close' was pressed instead of 'Run Query')", forms::vbOKCancel,
        "Query Cancelled");
}

void RunQueryReport(const QueryReport& report) {
    ReportRun run;
    std::optional<std::string> statement;
    run.step([&] { statement = query::runQueryBuilder(report.queryKind); });
    if (!run.failed() && !statement) {
        ShowQueryCancelled();
    }
    std::string formula;
    // This is skipped after a failed or cancelled builder, when statement holds nothing. The
    // request is copied because report is const.
    if (statement && run.fill([&] { formula = IdFormula(*statement, report.idField); })) {
        if (formula.empty()) {
            Ask("No records have been selected as a result of this query", forms::vbOKCancel, "No Records");
        } else {
            ReportRequest request = report.request;
            request.formula = formula;
            run.print(request);
        }
    }
    run.reportFailure();
}

}  // namespace quill
