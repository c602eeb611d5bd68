#pragma once
// The catalogue's entries as the database layer's definitions, so that every table, field and index made in a
// file (the delivered database, the updater's additions) comes from the one catalogue.
#include "platform/db/database.h"
#include "platform/db/tabledef.h"
#include "schema/catalogue_entries.h"

namespace schema {

db::FieldType fieldType(ColumnType type);
db::FieldDef fieldDefinition(const ColumnSpec& column);
db::IndexDef indexDefinition(const IndexSpec& index);
// A new definition of the table with all its fields and indexes, ready for TableDefs().Append.
db::TableDef tableDefinition(const db::Database& database, const TableSpec& table);

// Creates every table of the catalogue, in catalogue order, in an empty database.
void createCatalogueTables(db::Database& database);

}  // namespace schema
