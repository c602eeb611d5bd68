/*
 * Turns catalogue entries into database-layer definitions. Each column becomes a FieldDef and each
 * named index an IndexDef, and each table becomes a TableDef holding both. createCatalogueTables
 * appends these to the database in catalogue order.
 */
#include "schema/table_definition.h"

#include <string>

#include "schema/catalogue.h"

namespace schema {

db::FieldType fieldType(ColumnType type) {
    switch (type) {
        // AutoNumber shares the Long storage type. The numbering itself comes from
        // FieldDef::autoNumber, which fieldDefinition uses for that type.
        case ColumnType::AutoNumber:
        case ColumnType::Long:
            return db::FieldType::Long;
        case ColumnType::Number:
            return db::FieldType::Number;
        case ColumnType::Money:
            return db::FieldType::Money;
        case ColumnType::Date:
            return db::FieldType::DateTime;
        case ColumnType::YesNo:
            return db::FieldType::YesNo;
        case ColumnType::Text:
            return db::FieldType::Text;
        case ColumnType::Memo:
            return db::FieldType::Memo;
    }
    // Reached only for a value outside the enumeration, since every case returns.
    return db::FieldType::Text;
}

db::FieldDef fieldDefinition(const ColumnSpec& column) {
    const std::string name(column.name);
    db::FieldDef field = column.type == ColumnType::AutoNumber
                             ? db::FieldDef::autoNumber(name)
                             : db::FieldDef(name, fieldType(column.type), column.size);
    field.setDefaultValue(std::string(column.defaultValue));
    // Zero-length permission is set only for Text and Memo; other types keep whatever the FieldDef
    // starts with.
    if (isTextual(column.type))
        field.setAllowZeroLength(column.allowZeroLength);
    return field;
}

db::IndexDef indexDefinition(const IndexSpec& index) {
    db::IndexDef definition{std::string(index.name)};
    definition.setUnique(index.unique).setPrimary(index.primary).setFields(std::string(index.column));
    return definition;
}

db::TableDef tableDefinition(const db::Database& database, const TableSpec& table) {
    db::TableDef definition = database.CreateTableDef(std::string(table.name));
    for (const ColumnSpec& column : table.columns)
        definition.Fields().Append(fieldDefinition(column));
    for (const IndexSpec& index : table.indexes)
        definition.Indexes().Append(indexDefinition(index));
    return definition;
}

void createCatalogueTables(db::Database& database) {
    for (const TableSpec& table : tables())
        database.TableDefs().Append(tableDefinition(database, table));
}

}  // namespace schema
