/*
 * Holds one source's columns and rows in memory and pads and normalises each row as it is added,
 * so every cell of a text or yes/no column has one shape.
 */
#include "platform/report/table.h"

#include <utility>

#include "platform/runtime/strings.h"

namespace report {

namespace {

runtime::Variant normalised(runtime::Variant value, ValueType type) {
    if (type == ValueType::Text && value.isNull()) {
        return runtime::Variant(std::string());
    }
    if (type == ValueType::Boolean) {
        // Null or Empty becomes false; any other value goes by its own boolean conversion.
        return runtime::Variant(!value.isNull() && !value.isEmpty() && value.toBool());
    }
    return value;
}

}  // namespace

Table::Table(std::string name, std::vector<Column> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {}

std::optional<std::size_t> Table::findColumn(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (runtime::equalsNoCase(columns_[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

void Table::addRow(std::vector<runtime::Variant> values) {
    // A short row is padded with Null before normalising, so a missing text cell becomes "" and a
    // missing yes/no cell false; a long row is cut to the column count.
    values.resize(columns_.size(), runtime::Variant::null());
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = normalised(std::move(values[i]), columns_[i].type);
    }
    rows_.push_back(std::move(values));
}

}  // namespace report
