#pragma once
// An index SQLite keeps for speed alone, made with SQLite's own CREATE INDEX. It is none of the named indexes
// a table definition lists: TableDefs, the table's fields and its values stay as they are, and only the query
// planner sees it. Index names are global in a file; the layer names a table's named index
// "<table>__<name>", so a plain index's name must not have that form.
#include <span>
#include <string_view>

#include "platform/db/database.h"

namespace db {

// Makes the index on the table's columns unless the file has an index of that name. A table the file does
// not hold raises 3078 and makes nothing.
void createPlainIndex(Database& database, std::string_view name, std::string_view table,
                      std::span<const std::string_view> columns);

}  // namespace db
