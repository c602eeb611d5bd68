/*
 * Opens the query builder form modally after resetting the shared state it reads, and returns
 * QuerySQL only when QueryOutcome is still 0 once the form has closed.
 */
#include "query/run_query_builder.h"

#include "platform/forms/forms_registry.h"
#include "query/query_kinds.h"
#include "window_kit/shared_state.h"

namespace query {

std::optional<std::string> runQueryBuilder(QueryMode queryMode) {
    if (forms::Form* open = forms::Forms::Find("frmQuery")) {
        open->Unload();
    }
    quill::SharedState& state = quill::shared();
    state.QueryOutcome = 0;
    state.QueryMode = queryMode;
    state.QueryForReport = true;
    forms::Forms::Show("frmQuery", forms::vbModal);
    if (state.QueryOutcome != 0) {
        return std::nullopt;
    }
    return state.QuerySQL;
}

}  // namespace query
