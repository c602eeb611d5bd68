#pragma once
// Rows a test puts straight into the sandbox's QUILRY.MDB, through a bound statement.
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/variant.h"

namespace testsupport {

using Columns = std::vector<std::pair<std::string, runtime::Variant>>;

// Adds a row of the given columns and commits it; gives its AutoNumber.
long addRow(const std::string& table, const Columns& columns);

}  // namespace testsupport
