#pragma once
// The catalogue's entries that the update run builds from; the names are the run's own, so a missing one is
// a fault of the program.
#include <string_view>

#include "schema/catalogue_entries.h"

namespace quillfix {

const schema::TableSpec& catalogueTable(std::string_view table);
const schema::ColumnSpec& catalogueColumn(std::string_view table, std::string_view column);

}  // namespace quillfix
