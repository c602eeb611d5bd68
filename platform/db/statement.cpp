/*
 * Wraps one sqlite3_stmt for its whole life: the constructor prepares it and the destructor
 * finalizes it. The bind and step calls report failures through checkSqlite or raiseSqliteError. A
 * moved-from Statement holds a null handle, which sqlite3_finalize accepts, so its destructor does
 * nothing.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/sqlite_error.h"

namespace db::detail {

Statement::Statement(sqlite3* connection, std::string_view sql) : connection_(connection) {
    const int rc =
        sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) {
        // The handle is finalized here because a constructor that throws gets no destructor call;
        // finalizing a null handle does nothing.
        sqlite3_finalize(statement_);
        raiseSqliteError(connection, rc);
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

void Statement::bindNull(int index) {
    checkSqlite(connection_, sqlite3_bind_null(statement_, index));
}

void Statement::bindInteger(int index, std::int64_t value) {
    checkSqlite(connection_, sqlite3_bind_int64(statement_, index, value));
}

void Statement::bindDouble(int index, double value) {
    checkSqlite(connection_, sqlite3_bind_double(statement_, index, value));
}

void Statement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string_view only needs to live through
    // this call.
    checkSqlite(connection_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                               SQLITE_TRANSIENT));
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The reset leaves the statement ready to run again before the error leaves step.
    sqlite3_reset(statement_);
    raiseSqliteError(connection_, rc);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column gives a null pointer and so an empty string; taking the byte count instead of
    // stopping at a terminator keeps embedded zero bytes.
    return chars != nullptr
               ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

void execSql(sqlite3* connection, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message);
    // The message is freed unused, because checkSqlite reads the connection's own error text.
    sqlite3_free(message);
    checkSqlite(connection, rc);
}

}  // namespace db::detail
