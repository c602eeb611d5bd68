#pragma once
// Lays a bound template and the rows of a run out into the pages of a document: the flow of its bands cut
// into pages between the page header and footer, which are drawn last so that they know the page count; or
// sheets of labels.
#include "platform/report/document.h"
#include "platform/report/expression.h"
#include "platform/report/run_data.h"
#include "platform/report/template.h"

namespace report {

Document layoutDocument(const Template& t, const RunData& data, const RunValues& run);

}  // namespace report
