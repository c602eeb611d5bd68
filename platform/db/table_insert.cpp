/*
 * Inserts rows into one table through multi-row INSERT statements. The constructor resolves the
 * table and its columns once and works out the rows one statement may hold, a power of two bounded
 * by SQLite's variable limit and kMostRows. add converts every value, then writes the rows in
 * power-of-two chunks, each through a cached statement whose text is built once per chunk size.
 * INSERT OR IGNORE skips rows that would break a unique key.
 */
#include "platform/db/table_insert.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/database_state.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/db/value_conversion.h"
#include "platform/runtime/error.h"

namespace db {
namespace {

// The most rows one statement writes: enough that SQLite's work once a statement is spread thin, few enough
// that the statements the rows are split into (of 2^k rows each) stay few.
constexpr std::size_t kMostRows = 64;

std::string rowOfMarks(std::size_t columns) {
    std::string marks = "(";
    for (std::size_t i = 0; i < columns; ++i) {
        marks += i == 0 ? "?" : ", ?";
    }
    return marks + ")";
}

}  // namespace

TableInsert::TableInsert(Database& file, std::string_view table, const std::vector<std::string>& columns)
    : file_(file.state_) {
    detail::Connection& connection = file.state().use();
    const std::optional<std::string> stored = detail::findTable(connection, table);
    if (!stored) {
        runtime::raise(runtime::err::NoSuchTable);
    }
    const std::shared_ptr<const detail::TableLayout> layout = connection.keptDefinitions().layout(*stored);
    std::string names;
    for (const std::string& column : columns) {
        const FieldDef* field = layout->field(column);
        if (field == nullptr) {
            runtime::raise(runtime::err::ItemNotFound);
        }
        fields_.push_back(*field);
        names += (names.empty() ? "" : ", ") + detail::quoteIdentifier(field->Name());
    }
    insertInto_ = "INSERT OR IGNORE INTO " + detail::quoteIdentifier(*stored) + " (" + names + ") VALUES ";
    const auto variables =
        static_cast<std::size_t>(sqlite3_limit(connection.handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    // With a limit of 100 variables and 3 columns, 100/3 gives 33 rows, which bit_floor lowers to
    // 32; larger limits stop at 64. The max with 1 avoids dividing by zero when there are no
    // columns.
    mostRows_ = std::bit_floor(
        std::clamp<std::size_t>(variables / std::max<std::size_t>(fields_.size(), 1), 1, kMostRows));
}

long TableInsert::add(std::span<const Row> rows) {
    detail::Connection& connection = file_->use();
    if (rows.empty()) {
        return 0;
    }
    std::vector<runtime::Variant> values;
    values.reserve(rows.size() * fields_.size());
    for (const Row& row : rows) {
        // Every row is checked and converted before anything is written, so a wrong-sized row or
        // an unconvertible value raises with the table untouched.
        if (row.size() != fields_.size()) {
            runtime::raise(runtime::err::InvalidOperation, "A row holds a value for each of its columns.");
        }
        for (std::size_t c = 0; c < fields_.size(); ++c) {
            values.push_back(detail::convertForField(fields_[c], row[c]));
        }
    }
    long added = 0;
    const auto writeAll = [&] {
        for (std::size_t done = 0; done < rows.size();) {
            // With mostRows_ 64, 100 rows go as chunks of 64, 32 and 4; because each chunk is a
            // power of two, few statement texts are ever needed.
            const std::size_t count = std::bit_floor(std::min(rows.size() - done, mostRows_));
            added += write(connection,
                           std::span(values).subspan(done * fields_.size(), count * fields_.size()), count);
            done += count;
        }
    };
    // One statement is one unit of itself; several are made one.
    if (rows.size() <= mostRows_ && std::has_single_bit(rows.size())) {
        connection.beginWrite();
        writeAll();
    } else {
        connection.asOneUnit(writeAll);
    }
    return added;
}

long TableInsert::write(detail::Connection& connection, std::span<const runtime::Variant> values,
                        std::size_t rows) {
    detail::StatementLease insert = connection.cached(statement(rows));
    detail::bindAll(*insert, values);
    insert->run();
    // sqlite3_changes counts only the rows actually inserted, so rows that OR IGNORE skipped are
    // left out of the total.
    return sqlite3_changes(connection.handle());
}

const std::string& TableInsert::statement(std::size_t rows) {
    // rows is always a power of two here, so its trailing-zero count indexes the cache: 8 rows use
    // slot 3.
    const auto size = static_cast<std::size_t>(std::countr_zero(rows));
    if (statements_.size() <= size) {
        statements_.resize(size + 1);
    }
    std::string& sql = statements_[size];
    if (sql.empty()) {
        const std::string row = rowOfMarks(fields_.size());
        sql = insertInto_;
        for (std::size_t i = 0; i < rows; ++i) {
            sql += (i == 0 ? "" : ", ") + row;
        }
    }
    return sql;
}

}  // namespace db
