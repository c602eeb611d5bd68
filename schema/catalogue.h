#pragma once
// The catalogue of QUILRY.MDB: every table of the data file with its columns in table order, their types,
// sizes, defaults and empty-text rules, and the named indexes. The builder of the delivered database, the
// updater and the tests all read the layout from here.
#include <span>
#include <string_view>

#include "schema/catalogue_entries.h"

namespace schema {

// The 66 tables, in catalogue order.
std::span<const TableSpec> tables();

// Names are matched without regard to letter case ("Scout - Tryits", "TryItReqs", "Checknum").
// Return nullptr when there is no such table or column.
const TableSpec* findTable(std::string_view name);
const ColumnSpec* findColumn(const TableSpec& table, std::string_view name);

// The AutoNumber column of a table (its key), or nullptr when the table has none.
const ColumnSpec* autoNumberColumn(const TableSpec& table);

}  // namespace schema
