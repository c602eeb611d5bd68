/*
 * Database handles are thin wrappers around a shared DatabaseState, which holds the file's
 * Connection, a closed flag, the last Execute count and weak references to the record sets opened
 * through it. Every public method first goes through state(), which raises ObjectInvalid for an
 * unset handle, a closed database or a dropped connection, and then works on the Connection that
 * use() returns. OpenDatabase reuses a connection already open on the same path before opening a
 * new one, so handles on one file share it, while CreateDatabase refuses an existing path. Close
 * marks every live record set closed and drops this state's hold on the connection.
 */
#include "platform/db/database.h"

#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/database_state.h"
#include "platform/db/execute.h"
#include "platform/db/file_names.h"
#include "platform/db/metadata.h"
#include "platform/db/recordset_state.h"
#include "platform/runtime/error.h"

namespace db {

using detail::Connection;
using detail::DatabaseState;

// Checks both the state's own closed flag and the connection pointer, then calls handle() so that
// a connection closed underneath raises too; each call checks again, so callers may call use() as
// often as they like.
detail::Connection& detail::DatabaseState::use() {
    if (closed || connection == nullptr) {
        runtime::raise(runtime::err::ObjectInvalid);
    }
    connection->handle();  // 3420 once the file's connection was closed
    return *connection;
}

// A default-constructed handle has no state and raises here; otherwise use() runs its checks, so
// every accessor below fails the same way on a closed database.
DatabaseState& Database::state() const {
    if (state_ == nullptr) {
        runtime::raise(runtime::err::ObjectInvalid);
    }
    state_->use();
    return *state_;
}

std::string Database::Name() const {
    return state().connection->file().string();
}

// Unlike the accessors, this reports false instead of raising for any of the ways a handle can be
// unusable.
bool Database::isOpen() const {
    return state_ != nullptr && !state_->closed && state_->connection != nullptr &&
           state_->connection->isOpen();
}

// Raised for a table-type set asked of a SELECT.

Recordset Database::OpenRecordset(std::string_view source, RecordsetType type) {
    // Only the table type paired with SELECT text is refused; every other type falls through to
    // the same parameterless load, so the type changes nothing else.
    if (type == RecordsetType::Table && detail::isSelectText(source)) {
        runtime::raise(runtime::err::InvalidOperation);
    }
    return OpenRecordset(source, std::vector<runtime::Variant>{});
}

Recordset Database::OpenRecordset(std::string_view select, const std::vector<runtime::Variant>& parameters) {
    DatabaseState& s = state();
    // The record set holds its own shared reference to the connection, which keeps the connection
    // alive until Close resets it.
    auto set = std::make_shared<detail::RecordsetState>();
    set->connection = s.connection;
    set->source = std::string(select);
    set->parameters = parameters;
    detail::loadRecordset(*set);
    // Expired entries are pruned on each open so the list does not grow with record sets already
    // destroyed; the list holds weak references only and never keeps a record set alive.
    std::erase_if(s.recordsets, [](const auto& weak) { return weak.expired(); });
    s.recordsets.push_back(set);
    return Recordset(set);
}

std::vector<std::string> Database::readRows(
    std::string_view select, const std::vector<runtime::Variant>& parameters,
    const std::function<void(std::vector<runtime::Variant>&&)>& eachRow) {
    return detail::readEachRow(state().use(), select, parameters, eachRow);
}

void Database::Execute(std::string_view sql, int options) {
    Execute(sql, {}, options);
}

void Database::Execute(std::string_view sql, const std::vector<runtime::Variant>& parameters, int options) {
    DatabaseState& s = state();
    // The count is stored only when executeStatement returns; a raised failure leaves
    // RecordsAffected at the previous statement's value.
    s.recordsAffected = detail::executeStatement(s.use(), sql, parameters, options);
}

long Database::RecordsAffected() const {
    return state().recordsAffected;
}

std::int64_t Database::lastInsertedId() const {
    // Reads SQLite's last insert rowid of the shared connection, so an insert made through another
    // handle on the same file shows here as well.
    return sqlite3_last_insert_rowid(state().use().handle());
}

TableDefCollection Database::TableDefs() const {
    DatabaseState& s = state();
    return TableDefCollection(s.connection, detail::tableNames(s.use()));
}

void Database::BeginTrans() {
    state().use().beginExplicit();
}

void Database::CommitTrans() {
    state().use().commitExplicit();
}

void Database::Rollback() {
    state().use().rollbackExplicit();
}

void Database::commitNowOrUndo() {
    state().use().commitPendingOrUndo();
}

void Database::commitNow() {
    detail::Connection& connection = state().use();
    // Inside an explicit transaction the pending group must not be committed, so this raises
    // rather than commit statements that the transaction may still roll back.
    if (connection.hasExplicitTransaction()) {
        runtime::raise(runtime::err::NoTransaction);
    }
    connection.commitPending();
}

bool Database::hasPendingWrites() const {
    return state().use().hasPendingWrites();
}

void Database::Close() {
    DatabaseState& s = state();
    // Each record set still alive is marked closed, emptied of its rows and loses its connection
    // reference, so later use of it fails instead of reaching a dropped connection.
    for (const auto& weak : s.recordsets) {
        if (auto set = weak.lock()) {
            set->closed = true;
            set->rows.clear();
            set->connection.reset();
        }
    }
    s.recordsets.clear();
    s.closed = true;
    // Only this state's reference is dropped; the connection stays open while other handles or
    // record sets on the same file still hold it.
    s.connection.reset();
}

Database OpenDatabase(const std::string& name) {
    const std::filesystem::path path = detail::existingDatabasePath(name);
    std::shared_ptr<Connection> connection = Connection::findOpen(path);
    if (connection == nullptr) {
        connection = Connection::open(path);
    }
    auto state = std::make_shared<DatabaseState>();
    state->connection = connection;
    return Database(state);
}

Database CreateDatabase(const std::string& name, std::string_view /*locale*/) {
    const std::filesystem::path path = detail::databasePath(name);
    std::error_code ignored;
    // std::filesystem::exists returns false when the check itself fails, so such a path is treated
    // as absent and any failure comes from Connection::create.
    if (std::filesystem::exists(path, ignored)) {
        runtime::raise(runtime::err::DatabaseExists);
    }
    auto state = std::make_shared<DatabaseState>();
    state->connection = Connection::create(path);
    return Database(state);
}

}  // namespace db
