#pragma once
// Rows a test writes straight into a database file, through bound statements, so names with quotes go in as
// they are. Without a file named, the sandbox's QUILRY.MDB in the current folder. Each write is committed
// before it returns, so the windows under test see it.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/variant.h"

namespace testsupport {

using Columns = std::vector<std::pair<std::string, runtime::Variant>>;

// Adds a row of the given columns; gives its AutoNumber.
long addRow(const std::filesystem::path& file, const std::string& table, const Columns& columns);
long addRow(const std::string& table, const Columns& columns);

// Runs an action statement with '?' placeholders bound to the values.
void execute(const std::string& sql, const std::vector<runtime::Variant>& values = {});

}  // namespace testsupport
