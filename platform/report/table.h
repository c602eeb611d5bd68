#pragma once
// The rows a report reads from one source (a database table, a text file), held in memory for the whole run
// so that an open preview never changes when the database does.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/variant.h"

namespace report {

// What a column holds, as the selection formula checks its comparisons.
enum class ValueType { Text, Number, Date, Boolean };

struct Column {
    std::string name;
    ValueType type = ValueType::Text;
};

inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

class Table {
  public:
    Table(std::string name, std::vector<Column> columns);

    const std::string& name() const { return name_; }
    const std::vector<Column>& columns() const { return columns_; }
    // The index of a column named in any letter case.
    std::optional<std::size_t> findColumn(std::string_view name) const;

    // Adds a row in natural order. A Null text reads as "" and a Yes/No as a Boolean (Null as No), as the
    // comparisons and conditions of reports treat them.
    void addRow(std::vector<runtime::Variant> values);
    std::size_t rowCount() const { return rows_.size(); }
    const runtime::Variant& value(std::size_t row, std::size_t column) const { return rows_[row][column]; }

  private:
    std::string name_;
    std::vector<Column> columns_;
    std::vector<std::vector<runtime::Variant>> rows_;
};

}  // namespace report
