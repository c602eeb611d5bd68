#pragma once
// The rows of one table that a batch of people own, read with one statement for the whole batch and found
// again by their owner. Each owner's rows keep the order in which the source returned them: the order of the
// same rows read with a statement of their own.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/database.h"
#include "platform/runtime/variant.h"

namespace quill {

class OwnedRows {
  public:
    using Row = std::vector<runtime::Variant>;

    // Reads every row of the table whose owner column holds one of the IDs.
    OwnedRows(db::Database& source, std::string_view table, std::string_view ownerColumn,
              const std::vector<long>& owners);

    // The table's columns as the source names them, in the order of each row's values.
    const std::vector<std::string>& columns() const { return columns_; }
    // The place of a column in each row, its name in any letter case; 3265 when the table has none.
    std::size_t place(std::string_view column) const;
    // The owner's rows in the order read.
    std::vector<const Row*> of(long owner) const;

  private:
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::unordered_map<long, std::vector<std::size_t>> byOwner_;
};

}  // namespace quill
