/*
 * Looks up tables and columns by a straight scan of the catalogue and returns the address of the
 * catalogue's own entry, or nullptr. Each lookup takes the first match in catalogue order.
 */
#include <algorithm>

#include "platform/runtime/strings.h"
#include "schema/catalogue.h"

namespace schema {

const TableSpec* findTable(std::string_view name) {
    const auto all = tables();
    const auto it =
        std::ranges::find_if(all, [&](const TableSpec& t) { return runtime::equalsNoCase(t.name, name); });
    // The pointer points into the span tables() returns, so callers can subtract tables().data()
    // to get the table's position in the catalogue.
    return it == all.end() ? nullptr : &*it;
}

const ColumnSpec* findColumn(const TableSpec& table, std::string_view name) {
    const auto it = std::ranges::find_if(
        table.columns, [&](const ColumnSpec& c) { return runtime::equalsNoCase(c.name, name); });
    return it == table.columns.end() ? nullptr : &*it;
}

// Takes the first AutoNumber column in table order.
const ColumnSpec* autoNumberColumn(const TableSpec& table) {
    const auto it = std::ranges::find_if(
        table.columns, [](const ColumnSpec& c) { return c.type == ColumnType::AutoNumber; });
    return it == table.columns.end() ? nullptr : &*it;
}

}  // namespace schema
