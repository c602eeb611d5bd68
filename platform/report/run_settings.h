#pragma once
// The sort fields and parameter fields of a run, as the windows write them.
#include <string>
#include <vector>

#include "platform/report/expression.h"
#include "platform/report/table.h"
#include "platform/report/template.h"

namespace report {

// "+{Scout - Personal.LastName}": ascending on a column of the main source. Raises 29004.
NodePtr parseSortField(const std::string& setting, const Table& source);

// "name;value;TRUE" for each declared parameter, the template's default for the others, in declaration
// order. The name runs to the first ";", the value to the last; a yes/no value is True or False in any letter
// case. Raises 29005 for a malformed field or a name the template does not declare.
std::vector<runtime::Variant> parameterValues(const std::vector<std::string>& settings,
                                              const std::vector<Parameter>& declared);

}  // namespace report
