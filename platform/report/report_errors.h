#pragma once
// The numbered errors of a report run, by the names the report layer uses; the numbers and their descriptions
// live in the runtime's one table (platform/runtime/error.h). The description of a raised error carries the
// detail (which line of a template, which name) for the developer.
#include <string>

#include "platform/runtime/error.h"

namespace report {

namespace err {
inline constexpr int TemplateNotFound = runtime::err::ReportTemplateNotFound;
inline constexpr int TemplateInvalid = runtime::err::ReportTemplateInvalid;
inline constexpr int FormulaRejected = runtime::err::ReportFormulaRejected;
inline constexpr int SortFieldRejected = runtime::err::ReportSortFieldRejected;
inline constexpr int ParameterRejected = runtime::err::ReportParameterRejected;
inline constexpr int DatabaseUnreadable = runtime::err::ReportDataUnreadable;
inline constexpr int TextFileUnreadable = runtime::err::ReportTextFileUnreadable;
inline constexpr int OutputFailed = runtime::err::ReportOutputFailed;
}  // namespace err

// Raises runtime::RuntimeError with the number and a description naming the detail ("Sort field rejected:
// ...").
[[noreturn]] void fail(int number, const std::string& detail);

}  // namespace report
