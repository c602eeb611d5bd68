#pragma once
// Sheets of mailing labels: one label per row, filled across and then down, a new page per sheet. The whole
// page is the sheet (no page margins, no page bands). Text keeps a 1/16" margin inside each label; a label
// that does not fit at 10 pt is set at 7 pt, and if it still does not fit the middle lines give way, while
// the first and last lines always print.
#include <vector>

#include "platform/report/document.h"
#include "platform/report/expression.h"
#include "platform/report/run_data.h"
#include "platform/report/template.h"

namespace report {

std::vector<Page> layoutLabels(const Template& t, const RunData& data, EvalContext& context);

}  // namespace report
