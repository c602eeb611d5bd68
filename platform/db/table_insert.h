#pragma once
// Rows added to one table of a file, its columns named once: for a copy of many rows. The INSERT is SQLite's
// own, prepared once and kept by the file's connection, not a statement of the windows' dialect translated
// for each row; the rows given together go in one statement of several rows, so that what SQLite does once a
// statement (the table's rules, the statement journal that can undo the statement) is done once for them.
//
//     db::TableInsert badges(file, "Scout - Badges", {"ID", "Name"});
//     badges.add(std::vector<db::TableInsert::Row>{{Variant(7), "Bookworm"}, {Variant(7), "Dabbler"}});
//
// Each value is converted to its field's type as a field write converts it (3421 when it cannot be); a row
// that would break a unique key is skipped, as Database::Execute skips it without FailOnError.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"

namespace db {

namespace detail {
class Connection;
}

class TableInsert {
  public:
    using Row = std::vector<runtime::Variant>;

    // The table's columns in the order a row holds their values, in any letter case. 3078 when the file has
    // no such table, 3265 when the table lacks a column.
    TableInsert(Database& file, std::string_view table, const std::vector<std::string>& columns);

    // Adds the rows in their order as one unit: when one of them cannot be written, none is. Returns the
    // rows added.
    long add(std::span<const Row> rows);

  private:
    long write(detail::Connection& connection, std::span<const runtime::Variant> values, std::size_t rows);
    const std::string& statement(std::size_t rows);

    std::shared_ptr<detail::DatabaseState> file_;
    std::vector<FieldDef> fields_;
    std::string insertInto_;               // INSERT ... INTO the table (its columns) VALUES
    std::size_t mostRows_;                 // in one statement
    std::vector<std::string> statements_;  // the INSERT of 2^k rows at k, once made
};

}  // namespace db
