/*
 * Reads and writes the layer's own description of each table, kept in two metadata tables of the
 * main schema beside SQLite's schema table. readLayout joins SQLite's column list with the stored
 * field rows; when a column has no row, it infers the field from the column's declared type. The
 * save and forget functions change the rows and then call forgetTableDefinitions on the
 * connection. Table and field names are matched without regard to letter case, through NOCASE
 * collation and upper-cased map keys.
 */
#include "platform/db/metadata.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/db/connection.h"
#include "platform/db/identifier.h"

namespace db::detail {
namespace {

// Both names start with the prefix that isInternalTable hides, so the metadata tables never appear
// among the user tables.
constexpr std::string_view kFieldsTable = "quill_fields";
constexpr std::string_view kIndexesTable = "quill_indexes";

std::string fieldsTable() {
    return qualifiedName("main", kFieldsTable);
}
std::string indexesTable() {
    return qualifiedName("main", kIndexesTable);
}
// sqlite_schema is SQLite's catalogue of tables, indexes and triggers. Naming "main" keeps
// attached files out of the lookup.
std::string schemaTable() {
    return qualifiedName("main", "sqlite_schema");
}

// Upper-cases ASCII letters only (through unsigned char), as NOCASE folds only ASCII letters.
std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A column that has no metadata row (a table made outside the layer): its kind from its declared type.
FieldDef inferredField(const std::string& name, const std::string& declaredType, bool primaryKey) {
    // A declared type containing INT gives Long, so "BIGINT" is Long. A primary key with such a
    // type is taken as an AutoNumber. Anything else not matched below, such as NUMERIC or an empty
    // type, becomes Text of the default size.
    const std::string type = upper(declaredType);
    if (type.find("INT") != std::string::npos) {
        return primaryKey ? FieldDef::autoNumber(name) : FieldDef(name, FieldType::Long);
    }
    // REAL, FLOAT and DOUBLE give Number. Because the INT test runs first, a type like "POINT"
    // becomes Long.
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
        type.find("DOUB") != std::string::npos) {
        return FieldDef(name, FieldType::Number);
    }
    return FieldDef(name, FieldType::Text, DefaultTextSize);
}

FieldDef storedField(const Statement& row, const std::string& name) {
    // Column positions follow the SELECT in storedFields: 1 is the type, 2 the size, 3 the
    // attributes, 4 the default and 5 the empty-text flag. The name at 0 is passed in.
    FieldDef field(name, static_cast<FieldType>(row.integer(1)), static_cast<int>(row.integer(2)));
    field.setAttributes(static_cast<int>(row.integer(3)));
    field.setDefaultValue(row.text(4));
    field.setAllowZeroLength(row.integer(5) != 0);
    return field;
}

// The metadata rows of the table's fields, by field name in any letter case.
std::map<std::string, FieldDef> storedFields(Connection& connection, const std::string& table) {
    StatementLease query = connection.cached(
        "SELECT field_name, type, size, attributes, default_value, allow_zero_length FROM " + fieldsTable() +
        " WHERE table_name = ?");
    query->bindText(1, table);
    std::map<std::string, FieldDef> fields;
    while (query->step()) {
        const std::string name = query->text(0);
        // Keys are upper-cased so that readLayout can match a column in any letter case. The
        // NOCASE primary key keeps out two rows that differ only in case, so emplace never meets a
        // duplicate.
        fields.emplace(upper(name), storedField(*query, name));
    }
    return fields;
}

std::vector<IndexDef> readIndexes(Connection& connection, const std::string& table) {
    StatementLease query = connection.cached("SELECT index_name, is_unique, is_primary, fields FROM " +
                                             indexesTable() + " WHERE table_name = ? ORDER BY rowid");
    query->bindText(1, table);
    std::vector<IndexDef> indexes;
    while (query->step()) {
        IndexDef index(query->text(0));
        index.setUnique(query->integer(1) != 0).setPrimary(query->integer(2) != 0).setFields(query->text(3));
        indexes.push_back(index);
    }
    return indexes;
}

}  // namespace

bool isInternalTable(std::string_view name) {
    // substr clips to the name's length, so a name shorter than the prefix simply compares
    // unequal. The test is case-blind, so "SQLITE_x" is internal too.
    return sameName(name.substr(0, 7), "sqlite_") || sameName(name.substr(0, 6), "quill_");
}

bool hasMetadata(Connection& connection) {
    // The name is compared here without NOCASE, so only the exact lower-case spelling of the
    // fields table counts as the mark.
    Statement query(connection.handle(), "SELECT 1 FROM " + schemaTable() +
                                             " WHERE type = 'table' AND name = '" +
                                             std::string(kFieldsTable) + "'");
    return query.step();
}

void createMetadata(Connection& connection) {
    // The NOCASE collation on table_name and field_name applies to the primary keys and to every
    // WHERE table_name = ? lookup. A row saved for "troops" is therefore found for "Troops", and
    // saving it again under another case replaces it.
    connection.exec("CREATE TABLE " + fieldsTable() +
                    " (table_name TEXT NOT NULL COLLATE NOCASE, field_name TEXT NOT NULL COLLATE NOCASE,"
                    " type INTEGER NOT NULL, size INTEGER NOT NULL, attributes INTEGER NOT NULL,"
                    " default_value TEXT NOT NULL, allow_zero_length INTEGER NOT NULL,"
                    " PRIMARY KEY (table_name, field_name));"
                    "CREATE TABLE " +
                    indexesTable() +
                    " (table_name TEXT NOT NULL COLLATE NOCASE, index_name TEXT NOT NULL COLLATE NOCASE,"
                    " is_unique INTEGER NOT NULL, is_primary INTEGER NOT NULL, fields TEXT NOT NULL,"
                    " PRIMARY KEY (table_name, index_name))");
}

std::optional<std::string> findTable(Connection& connection, std::string_view name) {
    StatementLease query = connection.cached("SELECT name FROM " + schemaTable() +
                                             " WHERE type = 'table' AND name = ? COLLATE NOCASE");
    query->bindText(1, name);
    // A name that resolves to an internal table is reported as not found, so the metadata tables
    // cannot be reached by name.
    if (!query->step() || isInternalTable(query->text(0))) {
        return std::nullopt;
    }
    return query->text(0);
}

std::vector<std::string> tableNames(Connection& connection) {
    Statement query(connection.handle(),
                    "SELECT name FROM " + schemaTable() + " WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> names;
    while (query.step()) {
        if (std::string name = query.text(0); !isInternalTable(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

TableLayout readLayout(Connection& connection, const std::string& table) {
    // The indexes come only from the metadata rows. Indexes SQLite holds by other means, such as
    // those made by createPlainIndex, never appear in the layout.
    TableLayout layout{table, {}, readIndexes(connection, table)};
    std::map<std::string, FieldDef> stored = storedFields(connection, table);
    StatementLease columns =
        connection.cached("SELECT name, type, pk FROM pragma_table_info(?, ?) ORDER BY cid");
    columns->bindText(1, table);
    columns->bindText(2, "main");
    while (columns->step()) {
        const std::string name = columns->text(0);
        // A column with a stored row takes the full stored definition, including a type such as
        // Money or Memo that the declared type cannot show, and the name spelled as in the
        // metadata row. A column without a row is inferred.
        auto found = stored.find(upper(name));
        layout.fields.push_back(found != stored.end()
                                    ? found->second
                                    : inferredField(name, columns->text(1), columns->integer(2) != 0));
    }
    return layout;
}

void saveField(Connection& connection, const std::string& table, const FieldDef& field) {
    // INSERT OR REPLACE makes a save of an existing field overwrite its row, matched on table and
    // field name without regard to letter case.
    StatementLease insert =
        connection.cached("INSERT OR REPLACE INTO " + fieldsTable() +
                          " (table_name, field_name, type, size, attributes, default_value,"
                          " allow_zero_length) VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert->bindText(1, table);
    insert->bindText(2, field.Name());
    insert->bindInteger(3, static_cast<int>(field.Type()));
    insert->bindInteger(4, field.Size());
    insert->bindInteger(5, field.Attributes());
    insert->bindText(6, field.DefaultValue());
    insert->bindInteger(7, field.AllowZeroLength() ? 1 : 0);
    insert->run();
    connection.forgetTableDefinitions();
}

void saveIndex(Connection& connection, const std::string& table, const IndexDef& index) {
    StatementLease insert = connection.cached("INSERT OR REPLACE INTO " + indexesTable() +
                                              " (table_name, index_name, is_unique, is_primary, fields)"
                                              " VALUES (?, ?, ?, ?, ?)");
    insert->bindText(1, table);
    insert->bindText(2, index.Name());
    insert->bindInteger(3, index.Unique() ? 1 : 0);
    insert->bindInteger(4, index.Primary() ? 1 : 0);
    insert->bindText(5, index.Fields());
    insert->run();
    connection.forgetTableDefinitions();
}

void forgetTable(Connection& connection, const std::string& table) {
    // Removes only the table's rows from both metadata tables; the table itself is left as it is.
    for (const std::string& metadataTable : {fieldsTable(), indexesTable()}) {
        Statement remove(connection.handle(), "DELETE FROM " + metadataTable + " WHERE table_name = ?");
        remove.bindText(1, table);
        remove.run();
    }
    connection.forgetTableDefinitions();
}

}  // namespace db::detail
