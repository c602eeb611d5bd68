#include <sqlite3.h>

#include <cctype>
#include <map>

#include "platform/db/connection.h"
#include "platform/db/default_value.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/db/recordset_state.h"
#include "platform/db/value_conversion.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace db::detail {
namespace {

// The name of the key column an updatable set's SELECT leads with.
constexpr const char* kKeyColumn = "quill_key";

// Where a result column comes from, as SQLite reports it; empty names for a computed column.
struct ColumnOrigin {
    std::string name;
    std::string table;
    std::string column;
    std::string database;
};

std::string orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

std::size_t leadingWordEnd(std::string_view text, std::size_t start) {
    while (start < text.size() && std::isalpha(static_cast<unsigned char>(text[start])) != 0) {
        ++start;
    }
    return start;
}

std::vector<ColumnOrigin> columnOrigins(const Statement& statement) {
    std::vector<ColumnOrigin> origins;
    sqlite3_stmt* handle = statement.handle();
    for (int i = 0; i < statement.columnCount(); ++i) {
        origins.push_back({orEmpty(sqlite3_column_name(handle, i)),
                           orEmpty(sqlite3_column_table_name(handle, i)),
                           orEmpty(sqlite3_column_origin_name(handle, i)),
                           orEmpty(sqlite3_column_database_name(handle, i))});
    }
    return origins;
}

// The one table of "main" every column reads as a plain column, or "" when the set is read-only.
std::string changeableTable(const std::vector<ColumnOrigin>& origins) {
    if (origins.empty()) {
        return {};
    }
    for (const ColumnOrigin& origin : origins) {
        if (origin.column.empty() || origin.database != "main" || origin.table != origins.front().table) {
            return {};
        }
    }
    return origins.front().table;
}

// "SELECT a, b FROM T ..." -> "SELECT "T".rowid AS quill_key, a, b FROM T ...": the set keeps each row's key.
// Returns ""
// for a SELECT DISTINCT, whose rows are not rows of the table.
std::string selectWithRowid(const std::string& sql, const std::string& table) {
    const std::size_t start = sql.find_first_not_of(" \t\r\n");
    const std::size_t end = leadingWordEnd(sql, start);
    const std::size_t next = sql.find_first_not_of(" \t\r\n", end);
    if (next != std::string::npos &&
        sameName(std::string_view(sql).substr(next, leadingWordEnd(sql, next) - next), "DISTINCT")) {
        return {};
    }
    return sql.substr(0, end) + " " + quoteIdentifier(table) + ".rowid AS " + kKeyColumn + "," +
           sql.substr(end);
}

SetColumn columnFor(KeptDefinitions& kept, const ColumnOrigin& origin) {
    if (origin.column.empty() || origin.database != "main") {
        return {origin.name, {}, FieldDef(origin.name), false};
    }
    const FieldDef* field = kept.layout(origin.table)->field(origin.column);
    if (field == nullptr) {
        return {origin.name, {}, FieldDef(origin.name), false};
    }
    return {origin.name, origin.column, *field, true};
}

// The select of a table opened by name: every column, in key order.
std::string tableSelect(const std::string& table) {
    return "SELECT rowid AS " + std::string(kKeyColumn) + ", * FROM " + qualifiedName("main", table) +
           " ORDER BY rowid";
}

SetDefinition defineFromTable(Connection& connection, KeptDefinitions& kept, const std::string& source) {
    auto stored = findTable(connection, unbracketed(runtime::Trim(source)));
    if (!stored) {
        runtime::raise(runtime::err::NoSuchTable);
    }
    SetDefinition definition;
    definition.table = *stored;
    for (const FieldDef& field : kept.layout(*stored)->fields) {
        definition.columns.push_back({field.Name(), field.Name(), field, true});
    }
    definition.rowsSql = tableSelect(*stored);
    return definition;
}

bool prepares(Connection& connection, const std::string& sql) {
    try {
        Statement check(connection.handle(), sql);
        return true;
    } catch (const runtime::RuntimeError&) {
        return false;
    }
}

SetDefinition defineFromSelect(Connection& connection, KeptDefinitions& kept,
                               const TranslatedStatement& statement) {
    const std::vector<ColumnOrigin> origins = columnOrigins(Statement(connection.handle(), statement.sqlite));
    SetDefinition definition;
    for (const ColumnOrigin& origin : origins) {
        definition.columns.push_back(columnFor(kept, origin));
    }
    definition.table = changeableTable(origins);
    definition.rowsSql = statement.sqlite;
    if (!definition.table.empty()) {
        const std::string withRowid = selectWithRowid(statement.sqlite, definition.table);
        if (!withRowid.empty() && prepares(connection, withRowid)) {
            definition.rowsSql = withRowid;
        } else {
            definition.table.clear();
        }
    }
    return definition;
}

// A computed column takes the type of what it holds.
void typeComputedColumns(RecordsetState& state) {
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        SetColumn& column = state.columns[c];
        for (const Row& row : state.rows) {
            if (column.typed || row.values[c].isNull()) {
                continue;
            }
            const runtime::VarKind kind = row.values[c].kind();
            column.field = FieldDef(column.name, kind == runtime::VarKind::Long     ? FieldType::Long
                                                 : kind == runtime::VarKind::Double ? FieldType::Number
                                                                                    : FieldType::Text);
            break;
        }
    }
}

constexpr std::size_t kRowsPerRead = 64;
// A set of a few columns reads them all at once: for it, reading by key would cost more than the values.
constexpr std::size_t kFewColumns = 16;

// A wide set whose columns are all stored columns of its table reads its values by key: "SELECT rowid, <its
// columns> FROM <table>", or "" for a set that reads its values on opening.
std::string byKeySelect(const SetDefinition& definition) {
    if (definition.table.empty() || definition.columns.size() <= kFewColumns) {
        return {};
    }
    std::string names;
    for (const SetColumn& column : definition.columns) {
        if (!column.typed) {
            return {};
        }
        names += ", " + quoteIdentifier(column.storedName);
    }
    return "SELECT rowid" + names + " FROM " + quoteIdentifier(definition.table);
}

// Read by key, the rows are still selected and ordered by the set's SELECT, which then carries only keys.
void readByKeys(SetDefinition& definition) {
    const std::string select = byKeySelect(definition);
    if (select.empty()) {
        return;
    }
    std::string marks = "?";
    for (std::size_t i = 1; i < kRowsPerRead; ++i) {
        marks += ",?";
    }
    definition.valuesSql = select + " WHERE rowid IN (" + marks + ")";
    definition.valueSql = select + " WHERE rowid = ?";
    definition.rowsSql = "SELECT " + std::string(kKeyColumn) + " FROM (" + definition.rowsSql + ")";
}

void prepareNewRows(SetDefinition& definition) {
    std::string names;
    std::string marks;
    for (std::size_t c = 0; c < definition.columns.size(); ++c) {
        const SetColumn& column = definition.columns[c];
        definition.newRow.push_back(newRowValue(column.field));
        if (!column.field.isAutoNumber()) {
            names += (names.empty() ? "" : ", ") + quoteIdentifier(column.storedName);
            marks += marks.empty() ? "?" : ", ?";
            definition.insertColumns.push_back(c);
        }
    }
    definition.insertSql = insertSql(definition.table, names, marks);
}

void complete(SetDefinition& definition) {
    readByKeys(definition);
    if (!definition.table.empty()) {
        prepareNewRows(definition);
    }
}

// The definition kept under the key, else the one `define` works out, completed and kept.
template <class Define>
std::shared_ptr<const SetDefinition> keptDefinition(KeptDefinitions& kept, std::string_view key,
                                                    Define&& define) {
    if (auto known = kept.setDefinition(key)) {
        return known;
    }
    auto definition = std::make_shared<SetDefinition>(define());
    complete(*definition);
    kept.keepSetDefinition(key, definition);
    return definition;
}

// A SELECT's definition is kept under its SQLite text, which is the same for the texts that differ only in
// the numbers the translation binds; a table's under its name as given.
std::shared_ptr<const SetDefinition> selectDefinition(Connection& connection, KeptDefinitions& kept,
                                                      const TranslatedStatement& statement) {
    if (statement.kind != StatementKind::Select) {
        runtime::raise(runtime::err::InvalidOperation);
    }
    return keptDefinition(kept, statement.sqlite,
                          [&] { return defineFromSelect(connection, kept, statement); });
}

std::shared_ptr<const SetDefinition> tableDefinition(Connection& connection, KeptDefinitions& kept,
                                                     const std::string& source) {
    return keptDefinition(kept, source, [&] { return defineFromTable(connection, kept, source); });
}

std::vector<runtime::Variant> readValues(const Statement& query, const std::vector<SetColumn>& columns,
                                         int offset) {
    std::vector<runtime::Variant> values;
    values.reserve(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const SetColumn& column = columns[c];
        values.push_back(
            readStored(query, static_cast<int>(c) + offset, column.typed ? &column.field : nullptr));
    }
    return values;
}

void readRows(Connection& connection, RecordsetState& state,
              const std::vector<runtime::Variant>& parameters) {
    const bool byKey = !state.definition->valuesSql.empty();
    StatementLease query = connection.cached(state.definition->rowsSql);
    bindAll(*query, parameters);
    const int offset = state.isUpdatable() ? 1 : 0;
    state.rows.clear();
    while (query->step()) {
        Row row;
        row.rowid = offset == 1 ? query->integer(0) : 0;
        if (!byKey) {
            row.values = readValues(*query, state.columns, offset);
        }
        state.rows.push_back(std::move(row));
    }
    typeComputedColumns(state);
}

// Reads the values of the rows from `first` on that were not read yet, up to one batch.
void readBatch(RecordsetState& state, std::size_t first) {
    std::map<std::int64_t, std::size_t> wanted;
    for (std::size_t i = first; i < state.rows.size() && wanted.size() < kRowsPerRead; ++i) {
        if (state.rows[i].values.empty()) {
            wanted.emplace(state.rows[i].rowid, i);
        }
    }
    // A row alone (the one person a set was opened on) is read by its key: a list of keys costs more.
    StatementLease query =
        state.use().cached(wanted.size() == 1 ? state.definition->valueSql : state.definition->valuesSql);
    int mark = 0;
    for (const auto& [rowid, index] : wanted) {
        query->bindInteger(++mark, rowid);
    }
    while (query->step()) {
        const auto found = wanted.find(query->integer(0));
        if (found != wanted.end()) {
            state.rows[found->second].values = readValues(*query, state.columns, 1);
        }
    }
}

}  // namespace

std::string insertSql(const std::string& table, const std::string& names, const std::string& marks) {
    if (names.empty()) {
        return "INSERT INTO " + quoteIdentifier(table) + " DEFAULT VALUES";
    }
    return "INSERT INTO " + quoteIdentifier(table) + " (" + names + ") VALUES (" + marks + ")";
}

bool isSelectText(std::string_view source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos &&
           sameName(source.substr(start, leadingWordEnd(source, start) - start), "SELECT");
}

void loadRecordset(RecordsetState& state) {
    Connection& connection = state.use();
    ReadTogether read(connection);
    KeptDefinitions& kept = connection.keptDefinitions();
    if (isSelectText(state.source)) {
        const std::shared_ptr<const TranslatedStatement> statement = connection.translated(state.source);
        state.definition = selectDefinition(connection, kept, *statement);
        state.columns = state.definition->columns;
        readRows(connection, state, withBoundNumbers(*statement, state.parameters));
    } else {
        state.definition = tableDefinition(connection, kept, state.source);
        state.columns = state.definition->columns;
        readRows(connection, state, state.parameters);
    }
    state.position = 0;
    state.onDeletedRow = false;
    state.noMatch = false;
    state.editMode = EditMode::None;
    state.pending.clear();
    state.changed.clear();
}

std::vector<std::string> readEachRow(Connection& connection, std::string_view select,
                                     const std::vector<runtime::Variant>& parameters,
                                     const std::function<void(std::vector<runtime::Variant>&&)>& eachRow) {
    const std::shared_ptr<const TranslatedStatement> statement = connection.translated(select);
    const std::shared_ptr<const SetDefinition> definition =
        selectDefinition(connection, connection.keptDefinitions(), *statement);
    StatementLease query = connection.cached(statement->sqlite);
    bindAll(*query, withBoundNumbers(*statement, parameters));
    while (query->step()) {
        eachRow(readValues(*query, definition->columns, 0));
    }
    std::vector<std::string> names;
    for (const SetColumn& column : definition->columns) {
        names.push_back(column.name);
    }
    return names;
}

std::vector<runtime::Variant>& rowValues(RecordsetState& state, long index) {
    Row& row = state.rows[static_cast<std::size_t>(index)];
    if (row.values.empty() && !state.definition->valuesSql.empty()) {
        readBatch(state, static_cast<std::size_t>(index));
        if (row.values.empty()) {
            runtime::raise(runtime::err::RecordDeleted);
        }
    }
    return row.values;
}

}  // namespace db::detail
