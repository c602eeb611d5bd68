/*
 * Makes each table change as SQL together with its metadata. Each function runs its DDL through
 * the connection, then saves or forgets the field and index records and rewrites the rule
 * triggers. A changed default cannot be made through ALTER TABLE, so it is written straight into
 * the stored CREATE text.
 */
#include "platform/db/table_changes.h"

#include "platform/db/connection.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/db/table_ddl.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

// A column default lives in the table's CREATE text. SQLite documents rewriting that text in place for
// changes that leave the stored rows as they are, such as a new default; the schema version is raised so
// every prepared statement reads the new text.
void rewriteTableDefinition(Connection& connection, const TableLayout& layout) {
    std::int64_t version = 0;
    {
        // The current schema version is read first so that it can be raised by one afterwards; the
        // braces end the query's statement before the schema table is written.
        Statement query(connection.handle(), "PRAGMA main.schema_version");
        query.step();
        version = query.integer(0);
    }
    connection.exec("PRAGMA writable_schema = ON");
    // Whatever fails, writable_schema is switched off again before the error leaves, so the
    // connection is not left able to edit the schema table.
    try {
        Statement update(connection.handle(),
                         "UPDATE main.sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?");
        // An empty schema leaves the table name unqualified, the way SQLite keeps it in its schema
        // table.
        update.bindText(1, createTableSql({}, layout));
        update.bindText(2, layout.name);
        update.run();
        connection.exec("PRAGMA main.schema_version = " + std::to_string(version + 1));
    } catch (...) {
        connection.exec("PRAGMA writable_schema = OFF");
        throw;
    }
    connection.exec("PRAGMA writable_schema = OFF");
}

}  // namespace

void createTable(Connection& connection, const TableLayout& layout) {
    if (layout.fields.empty()) {
        runtime::raise(runtime::err::InvalidOperation, "A table needs at least one field.");
    }
    connection.exec(createTableSql("main", layout));
    for (const FieldDef& field : layout.fields) {
        saveField(connection, layout.name, field);
    }
    // Rules are written once the table exists, because the triggers are created on it; each index
    // is then created and saved as its own metadata record.
    writeRules(connection, "main", layout);
    for (const IndexDef& index : layout.indexes) {
        connection.exec(createIndexSql("main", layout.name, index));
        saveIndex(connection, layout.name, index);
    }
}

void addField(Connection& connection, const TableLayout& layout, const FieldDef& field) {
    if (field.isAutoNumber()) {
        runtime::raise(runtime::err::InvalidOperation,
                       "An AutoNumber field can only be defined with its table.");
    }
    connection.exec("ALTER TABLE " + qualifiedName("main", layout.name) + " ADD COLUMN " +
                    columnDefinition(field));
    saveField(connection, layout.name, field);
    // A copy with the new field appended gives writeRules the table as it stands after the ALTER,
    // so the new field's size and empty-text rules are enforced.
    TableLayout widened = layout;
    widened.fields.push_back(field);
    writeRules(connection, "main", widened);
}

void addIndex(Connection& connection, const TableLayout& layout, const IndexDef& index) {
    for (const std::string& name : index.fieldNames()) {
        if (layout.field(name) == nullptr) {
            runtime::raise(runtime::err::ItemNotFound);
        }
    }
    connection.exec(createIndexSql("main", layout.name, index));
    saveIndex(connection, layout.name, index);
}

void changeDefault(Connection& connection, const TableLayout& layout, const FieldDef& field) {
    saveField(connection, layout.name, field);
    rewriteTableDefinition(connection, layout);
}

void changeZeroLengthRule(Connection& connection, const TableLayout& layout, const FieldDef& field) {
    saveField(connection, layout.name, field);
    writeRules(connection, "main", layout);
}

void dropTable(Connection& connection, const std::string& table) {
    connection.exec("DROP TABLE " + qualifiedName("main", table));
    forgetTable(connection, table);
}

}  // namespace db::detail
