#pragma once
// The SQL that makes a table as its layout describes it: columns by type, defaults, indexes under
// table-qualified names, and the triggers that enforce sizes and empty-text rules on every write path.
#include <string>
#include <string_view>

#include "platform/db/table_layout.h"

namespace db::detail {

class Connection;

std::string columnDefinition(const FieldDef& field);
// CREATE TABLE for the layout; without a schema the name stands alone, as SQLite keeps it in its schema
// table.
std::string createTableSql(std::string_view schema, const TableLayout& layout);
// SQLite's index names are global to a file, so an index is stored as <table>__<name>.
std::string createIndexSql(std::string_view schema, const std::string& table, const IndexDef& index);
// Replaces the table's rule triggers with those its layout needs (none when no field has a rule).
void writeRules(Connection& connection, std::string_view schema, const TableLayout& layout);

}  // namespace db::detail
