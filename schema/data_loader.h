#pragma once
// Loads the delivered data files into the catalogue's tables.
#include <filesystem>

#include "platform/db/database.h"

namespace schema {

// Adds the rows of every ".tsv" file of the folder to the table of the same name (matched without regard to
// letter case), tables in catalogue order and rows in file order. An empty field is the empty text in a Text
// or Memo column and Null in any other; a column the header leaves out takes its default. Raises BuildError
// for a file that names no table, a header that names an unknown column or one column twice, a row with the
// wrong number of fields, or a value the column refuses.
void loadDataFolder(db::Database& database, const std::filesystem::path& folder);

}  // namespace schema
