/*
 * Looks the update run's table and column names up in the schema catalogue, and turns an absent
 * entry into a logic_error instead of a null pointer the callers would have to check.
 */
#include "updater/catalogue_table.h"

#include <stdexcept>
#include <string>

#include "schema/catalogue.h"

namespace quillfix {

const schema::TableSpec& catalogueTable(std::string_view table) {
    const schema::TableSpec* spec = schema::findTable(table);
    if (spec == nullptr) {
        throw std::logic_error("the catalogue has no table " + std::string(table));
    }
    return *spec;
}

const schema::ColumnSpec& catalogueColumn(std::string_view table, std::string_view column) {
    // Goes through catalogueTable first, so an unknown table raises before the column is sought.
    const schema::ColumnSpec* spec = schema::findColumn(catalogueTable(table), column);
    if (spec == nullptr) {
        throw std::logic_error("the catalogue has no column " + std::string(column));
    }
    return *spec;
}

}  // namespace quillfix
