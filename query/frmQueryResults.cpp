/*
 * Builds the results list on load by appending the ORDER BY for the query's kind to the shared
 * QuerySQL and listing each row's Name. Printing copies the listed names into the QueryResults
 * table that queryres.rpt reads and passes QueryDescription as the report's first parameter.
 * Failures in sizing, opening the statement or single rows are gathered in one CarryOn and
 * reported once when loading ends.
 */
#include "query/frmQueryResults.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "query/query_kinds.h"
#include "window_kit/error_encountered.h"
#include "window_kit/report_run.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmQueryResults);

namespace {

std::string orderOf(QueryMode kind) {
    // Example: an adult query gets " ORDER BY LastName, FirstName"; finance and fundraiser kinds
    // get nothing, and the builder only opens this window for the first three kinds.
    switch (kind) {
        case query::ScoutQuery:
        case query::AdultQuery:
            return " ORDER BY LastName, FirstName";
        case query::TroopInformationQuery:
            return " ORDER BY Name";
        default:
            return "";
    }
}

// Lists the Name of every row; a row without a name cannot be listed and fails its own step, so the other
// rows are listed and the failure is reported at the end.
void listNames(db::Recordset rows, forms::ListBox& list, runtime::CarryOn& steps) {
    for (; !rows.isEOF(); rows.MoveNext()) {
        const runtime::Variant name = rows.Fields("Name").Value();
        steps.step([&] {
            if (name.isNull()) {
                runtime::raise(runtime::err::InvalidUseOfNull);
            }
            list.AddItem(name.toText());
        });
    }
    rows.Close();
}

// QueryResults holds exactly the listed names, one row each, for queryres.rpt.
void fillWorkTable(const forms::ListBox& list) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("DELETE * From [QueryResults]");
    db::Recordset names = database.OpenRecordset("QueryResults");
    for (int i = 0; i < list.ListCount(); ++i) {
        names.AddNew();
        names.Fields("Name").setValue(list.List(i));
        names.Update();
    }
    names.Close();
    database.Close();
}

}  // namespace

frmQueryResults::frmQueryResults() : Form("frmQueryResults") {
    SetCaption("Query Results");
    designSize(4455, 6075);
    Label1.at(120, 120, 4095, 375).caption("Query Results").centred().font("MS Sans Serif", 13.5, true);
    lstResults.at(120, 600, 4095, 4335).tab(0);
    cmdPrint.at(480, 5100, 1335, 375).caption("&Print").tab(1);
    cmdClose.at(2520, 5100, 1335, 375).caption("&Close").tab(2);

    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmQueryResults::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    SharedState& state = shared();
    // The order is appended to QuerySQL in the shared state itself, so the statement left there
    // afterwards is the ordered one.
    state.QuerySQL += orderOf(state.QueryMode);
    steps.step([&] {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        // listNames gets the same CarryOn, so each row's failure is held as its own step and the
        // load still reaches the report of errors.
        listNames(database.OpenRecordset(state.QuerySQL), lstResults, steps);
        database.Close();
    });
    ReportErrorEncountered(steps);
}

void frmQueryResults::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn steps;
    steps.step([this] { storeWindowSizeOnUnload(*this); });
}

void frmQueryResults::cmdPrint_Click() {
    ReportRun run;
    // The work table is rebuilt from the list as shown rather than by running the query again, and
    // the report is printed only when fill returns true.
    if (run.fill([this] { fillWorkTable(lstResults); })) {
        run.print({.file = "queryres.rpt",
                   .formula = "",
                   .parameters = {{0, "Query;" + shared().QueryDescription + ";TRUE"}}});
    }
    run.reportFailure();
}

void frmQueryResults::cmdClose_Click() {
    Unload();
}

}  // namespace quill
