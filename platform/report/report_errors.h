#pragma once
// The numbered errors of a report run. The windows show only the number ("Report Error - 29001"); the
// description carries the detail (which line of a template, which name) for the developer.
#include <string>

namespace report {

namespace err {
inline constexpr int TemplateNotFound = 29001;  // no such file in the current folder, or a name with a path
inline constexpr int TemplateInvalid = 29002;  // syntax or unknown item in a template (details name the line)
inline constexpr int FormulaRejected = 29003;  // selection formula: syntax, unknown name, mismatched types
inline constexpr int SortFieldRejected = 29004;  // sort field: form or unknown column
inline constexpr int ParameterRejected = 29005;  // parameter field malformed or not declared by the template
inline constexpr int DatabaseUnreadable =
    29006;  // database cannot be opened, or a table or column is missing
inline constexpr int TextFileUnreadable = 29007;  // a text data file exists but cannot be read
inline constexpr int OutputFailed = 29008;        // the preview or output backend failed
}  // namespace err

// Raises runtime::RuntimeError with the number and a description naming the detail.
[[noreturn]] void fail(int number, const std::string& detail);

}  // namespace report
