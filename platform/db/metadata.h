#pragma once
// The layer's own tables in each database file: the rules of every field (type, size, attributes, default,
// empty-text rule) and the named indexes of every table, which SQLite's schema cannot hold. They are hidden
// from TableDefs like any internal table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_layout.h"

namespace db::detail {

class Connection;

bool isInternalTable(std::string_view name);

// Whether the file holds the metadata tables: the mark of a database of ours.
bool hasMetadata(Connection& connection);
void createMetadata(Connection& connection);

// The stored spelling of a table name matched without regard to letter case.
std::optional<std::string> findTable(Connection& connection, std::string_view name);
// The user tables in creation order.
std::vector<std::string> tableNames(Connection& connection);
// The table's layout (its stored name must be given).
TableLayout readLayout(Connection& connection, const std::string& table);

void saveField(Connection& connection, const std::string& table, const FieldDef& field);
void saveIndex(Connection& connection, const std::string& table, const IndexDef& index);
void forgetTable(Connection& connection, const std::string& table);

}  // namespace db::detail
