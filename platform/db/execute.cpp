#include "platform/db/execute.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/field_type.h"
#include "platform/db/file_names.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/db/table_changes.h"
#include "platform/db/value_conversion.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

using Parameters = std::vector<runtime::Variant>;

long runSql(Connection& connection, const std::string& sql, const Parameters& parameters) {
    connection.beginWrite();
    StatementLease statement = connection.cached(sql);
    bindAll(*statement, parameters);
    statement->run();
    return sqlite3_changes(connection.handle());
}

// Rows read through one file's connection and written through another's, one at a time, each value as
// SQLite holds it: a statement across two files never needs them attached to one connection. The rows the
// writes changed.
long copyRows(Connection& from, const std::string& select, const Parameters& parameters, Connection& to,
              const std::string& insert) {
    to.beginWrite();
    StatementLease read = from.cached(select);
    bindAll(*read, parameters);
    StatementLease write = to.cached(insert);
    long changed = 0;
    while (read->step()) {
        for (int column = 0; column < read->columnCount(); ++column) {
            sqlite3_bind_value(write->handle(), column + 1, sqlite3_column_value(read->handle(), column));
        }
        write->run();
        changed += sqlite3_changes(to.handle());
        write->reset();
    }
    return changed;
}

std::string placeholders(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += i == 0 ? "?" : ", ?";
    }
    return list;
}

// Fills a table of the target file with the rows of a SELECT on the statement's own file: in one statement
// when the two are one file.
long insertRows(Connection& connection, Connection& file, const std::string& insertInto,
                const std::vector<std::string>& columns, const std::string& select,
                const Parameters& parameters) {
    if (&file == &connection) {
        return runSql(connection, insertInto + " " + select, parameters);
    }
    return copyRows(connection, select, parameters, file,
                    insertInto + " VALUES (" + placeholders(columns.size()) + ")");
}

// "INSERT ..." -> "INSERT OR IGNORE ...": rows that would break a unique key are skipped.
std::string skippingKeyViolations(const std::string& sql) {
    const std::size_t start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) {
        return sql;
    }
    std::size_t end = start;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])) != 0) {
        ++end;
    }
    const std::string_view verb = std::string_view(sql).substr(start, end - start);
    if (!sameName(verb, "INSERT") && !sameName(verb, "UPDATE")) {
        return sql;
    }
    return sql.substr(0, end) + " OR IGNORE" + sql.substr(end);
}

std::string columnList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + quoteIdentifier(name);
    }
    return list;
}

std::string storedTableName(Connection& connection, const std::string& name, int missing) {
    auto stored = findTable(connection, name);
    if (!stored) {
        runtime::raise(missing);
    }
    return *stored;
}

bool selectsEveryColumn(const TranslatedStatement& statement) {
    return statement.selectColumns.size() == 1 &&
           (statement.selectColumns[0] == "*" || statement.selectColumns[0].ends_with(".*"));
}

// The columns an INSERT ... SELECT fills: those named, else (for * or T.*) every target column the source
// also has, else the names of the selected columns.
std::vector<std::string> insertSelectColumns(Connection& connection, const TableLayout& target,
                                             const TranslatedStatement& statement) {
    if (!statement.insertColumns.empty()) {
        return statement.insertColumns;
    }
    std::vector<std::string> columns;
    if (selectsEveryColumn(statement)) {
        const std::shared_ptr<const TableLayout> source = connection.keptDefinitions().layout(
            storedTableName(connection, statement.sourceTable, runtime::err::NoSuchTable));
        for (const FieldDef& field : target.fields) {
            if (source->field(field.Name()) != nullptr) {
                columns.push_back(field.Name());
            }
        }
        return columns;
    }
    std::ranges::transform(statement.selectColumns, std::back_inserter(columns), lastNamePart);
    return columns;
}

long insertSelect(Connection& connection, Connection& file, const TranslatedStatement& statement,
                  const Parameters& parameters, bool failOnError) {
    const std::shared_ptr<const TableLayout> target = file.keptDefinitions().layout(
        storedTableName(file, statement.targetTable, runtime::err::NoSuchTable));
    const std::vector<std::string> columns = insertSelectColumns(connection, *target, statement);
    const std::string list = columnList(columns);
    const std::string select = selectsEveryColumn(statement) && statement.insertColumns.empty()
                                   ? "SELECT " + list + " FROM (" + statement.selectSql + ")"
                                   : statement.selectSql;
    return insertRows(connection, file,
                      std::string("INSERT ") + (failOnError ? "" : "OR IGNORE ") + "INTO " +
                          qualifiedName("main", target->name) + " (" + list + ")",
                      columns, select, parameters);
}

// The new table takes the source's names, types, sizes and AutoNumber; defaults, empty-text rules and
// indexes are not carried over.
TableLayout madeTableLayout(const TableLayout& source, const TranslatedStatement& statement) {
    TableLayout made{statement.targetTable, {}, {}};
    auto carry = [&](const FieldDef& field) {
        FieldDef copy(field.Name(), field.Type(), field.Type() == FieldType::Text ? field.Size() : 0);
        copy.setAttributes(field.Attributes());
        made.fields.push_back(copy);
    };
    if (selectsEveryColumn(statement)) {
        std::ranges::for_each(source.fields, carry);
        return made;
    }
    for (const std::string& column : statement.selectColumns) {
        const FieldDef* field = source.field(lastNamePart(column));
        if (field == nullptr) {
            runtime::raise(runtime::err::TooFewParameters);
        }
        carry(*field);
    }
    return made;
}

long makeTable(Connection& connection, Connection& file, const TranslatedStatement& statement,
               const Parameters& parameters) {
    if (findTable(file, statement.targetTable)) {
        runtime::raise(runtime::err::TableExists);
    }
    const std::shared_ptr<const TableLayout> source = connection.keptDefinitions().layout(
        storedTableName(connection, statement.sourceTable, runtime::err::NoSuchTable));
    const TableLayout made = madeTableLayout(*source, statement);
    createTable(file, made);
    std::vector<std::string> names;
    std::ranges::transform(made.fields, std::back_inserter(names),
                           [](const FieldDef& f) { return f.Name(); });
    const std::string list = columnList(names);
    return insertRows(connection, file, "INSERT INTO " + qualifiedName("main", made.name) + " (" + list + ")",
                      names, "SELECT " + list + " FROM (" + statement.selectSql + ")", parameters);
}

long dropNamedTable(Connection& file, const TranslatedStatement& statement) {
    dropTable(file, storedTableName(file, statement.targetTable, runtime::err::TableDoesNotExist));
    return 0;
}

// Runs a statement that builds on the catalogue, in this file or in the file after IN, as one unit. A
// statement on another file works through that file's own connection, outside the write grouping: what that
// file had pending is committed first and the statement commits at once, so that the file holds it when the
// statement returns. This file's pending writes play no part: another program may keep them out.
template <class Work>
long onTargetFile(Connection& connection, const TranslatedStatement& statement, Work work) {
    long affected = 0;
    if (statement.externalFile.empty()) {
        connection.asOneUnit([&] { affected = work(connection); });
        return affected;
    }
    const std::shared_ptr<Connection> file =
        Connection::findOrOpen(existingDatabasePath(statement.externalFile));
    if (file->hasExplicitTransaction() ||
        (file.get() != &connection && connection.hasExplicitTransaction())) {
        runtime::raise(runtime::err::FileLocked,
                       "A statement on another database file cannot run inside a transaction.");
    }
    file->commitPending();
    file->asOneUnit([&] { affected = work(*file); });
    file->commitPending();
    return affected;
}

long plainStatement(Connection& connection, const TranslatedStatement& statement,
                    const Parameters& parameters, bool failOnError) {
    if (!statement.externalFile.empty()) {
        runtime::raise(runtime::err::OperationNotSupported);
    }
    if (!failOnError) {
        return runSql(connection, skippingKeyViolations(statement.sqlite), parameters);
    }
    long affected = 0;
    connection.asOneUnit([&] { affected = runSql(connection, statement.sqlite, parameters); });
    return affected;
}

}  // namespace

long executeStatement(Connection& connection, std::string_view sql, const Parameters& parameters,
                      int options) {
    const std::shared_ptr<const TranslatedStatement> translated = connection.translated(sql);
    const TranslatedStatement& statement = *translated;
    const Parameters values = withBoundNumbers(statement, parameters);
    const bool failOnError = (options & FailOnError) != 0;
    switch (statement.kind) {
        case StatementKind::Select:
            runtime::raise(runtime::err::CannotExecuteSelect);
        case StatementKind::InsertSelect:
            return onTargetFile(connection, statement, [&](Connection& file) {
                return insertSelect(connection, file, statement, values, failOnError);
            });
        case StatementKind::MakeTable:
            return onTargetFile(connection, statement, [&](Connection& file) {
                return makeTable(connection, file, statement, values);
            });
        case StatementKind::DropTable:
            return onTargetFile(connection, statement,
                                [&](Connection& file) { return dropNamedTable(file, statement); });
        default:
            return plainStatement(connection, statement, values, failOnError);
    }
}

}  // namespace db::detail
