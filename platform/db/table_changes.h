#pragma once
// Changes to the tables of a file, each kept in step with the metadata and the rule triggers. Callers run
// them inside one unit (asOneUnit) so that a failure leaves nothing half made.
#include <string>

#include "platform/db/table_layout.h"

namespace db::detail {

class Connection;

// Creates the table with its fields' metadata, rule triggers and indexes.
void createTable(Connection& connection, const TableLayout& layout);
// Adds a field at the end of an existing table.
void addField(Connection& connection, const TableLayout& layout, const FieldDef& field);
void addIndex(Connection& connection, const TableLayout& layout, const IndexDef& index);
// A field's DefaultValue or AllowZeroLength changed: the layout holds the field as it is now.
void changeDefault(Connection& connection, const TableLayout& layout, const FieldDef& field);
void changeZeroLengthRule(Connection& connection, const TableLayout& layout, const FieldDef& field);
void dropTable(Connection& connection, const std::string& table);

}  // namespace db::detail
