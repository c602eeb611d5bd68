#pragma once
// The rows of one table for a batch of people, read in one statement instead of one per person, and handed
// out person by person. Each person's rows come in the order a statement of her own would give: the order
// asked for, else the order the table keeps them in.
//
//     RowsByPerson positions(database, {.table = "Scout - Positions", .columns = {"Name"},
//                                       .condition = "IsNull(DateTo)", .order = "DateFrom"}, ids);
//     for (const PersonRow& row : positions.of(31)) { ... row[0] ... }
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/variant.h"

namespace db {
class Database;
}

namespace quill {

struct PersonRowsQuery {
    std::string table{};                 // "Scout - Badges"
    std::vector<std::string> columns{};  // the values each row holds, in this order; none: every column
    std::string key = "ID";              // the column that names the person
    std::string condition{};             // a further condition in the windows' dialect, or none
    std::string order{};                 // the order of one person's rows ("DateFrom"), or the stored order
};

using PersonRow = std::vector<runtime::Variant>;

class RowsByPerson {
  public:
    // Reads the rows of every person named. A table or column that is missing raises as the statement of
    // one person would.
    RowsByPerson(db::Database& database, const PersonRowsQuery& query, std::span<const long> ids);

    // The names of the values each row holds, as the table spells them.
    const std::vector<std::string>& columns() const { return columns_; }
    // The place of a column in each row, its name in any letter case; 3265 when the rows do not hold it.
    std::size_t place(std::string_view column) const;
    // The person's rows; none when she has none.
    const std::vector<PersonRow>& of(long id) const;
    // The person's row of a table that has one per person; 3021 (no current record) when her row is gone, as
    // reading it on its own fails.
    const PersonRow& rowOf(long id) const;

  private:
    std::vector<std::string> columns_;
    std::unordered_map<long, std::vector<PersonRow>> rows_;
};

}  // namespace quill
