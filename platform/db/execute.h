#pragma once
// Running an action statement of the windows' dialect: plain INSERT/UPDATE/DELETE, INSERT ... SELECT by
// column name, make-table (SELECT ... INTO), DROP TABLE, each optionally on another file (IN 'file').
#include <string_view>
#include <vector>

#include "platform/runtime/variant.h"

namespace db::detail {

class Connection;

// Returns the number of rows the statement changed.
long executeStatement(Connection& connection, std::string_view sql,
                      const std::vector<runtime::Variant>& parameters, int options);

}  // namespace db::detail
