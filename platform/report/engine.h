#pragma once
// One run of a report: load the template named, read and select its rows, order them, lay out every page.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/data_reader.h"
#include "platform/report/document.h"
#include "platform/runtime/date.h"

namespace report {

struct RunRequest {
    std::string fileName;                      // a bare template name in the current folder
    std::string formula;                       // "" selects every row
    std::vector<std::string> sortFields;       // "+{Table.Column}", in index order
    std::vector<std::string> parameterFields;  // "name;value;TRUE", in index order
    std::string windowTitle;                   // "" when none is set
    runtime::Date printDate;
};

struct RunResult {
    std::shared_ptr<const Document> document;
    std::string title;  // the window title, or the template's own when none is set
    std::size_t rowsSelected = 0;
};

// Raises the engine's numbered errors (report_errors.h); nothing is laid out after a failure.
RunResult runReport(const RunRequest& request, DataReader& reader);

}  // namespace report
