/*
 * Implements Recordset and Field over a RecordsetState. The state holds the rows read when the set
 * was loaded, a current position and at most one pending edit. Navigation and field reads work on
 * that in-memory copy, while writes and find criteria go to SQLite and match rows by rowid. AddNew
 * or Edit fills the pending values, Field::setValue changes them and marks the column changed, and
 * Update writes them and copies them into the kept rows. Every move and find drops a pending edit.
 */
#include "platform/db/recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"
#include "platform/db/recordset_state.h"
#include "platform/db/value_conversion.h"
#include "platform/runtime/error.h"

namespace db {

using detail::RecordsetState;
using runtime::Variant;

namespace {

[[noreturn]] void noCurrentRecord() {
    runtime::raise(runtime::err::NoCurrentRecord);
}

// Clears the pending edit. Moves and finds call it, so leaving a row abandons unsaved changes
// without an error.
void dropPending(RecordsetState& state) {
    state.editMode = EditMode::None;
    state.pending.clear();
    state.changed.clear();
}

void requireUpdatable(const RecordsetState& state) {
    if (!state.isUpdatable()) {
        runtime::raise(runtime::err::ReadOnlySet);
    }
}

void requireCurrentRow(const RecordsetState& state) {
    if (state.onDeletedRow) {
        runtime::raise(runtime::err::RecordDeleted);
    }
    if (!state.hasCurrentRow()) {
        noCurrentRecord();
    }
}

// changed starts with one false flag per column. Update writes only flagged columns, except for an
// insert whose AutoNumber was set.
void startPending(RecordsetState& state, EditMode mode, std::vector<Variant> values) {
    state.editMode = mode;
    state.pending = std::move(values);
    state.changed.assign(state.columns.size(), false);
}

// An AutoNumber can be flagged only during AddNew, because setValue refuses it during Edit.
bool autoNumberWritten(const RecordsetState& state) {
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        if (state.columns[c].field.isAutoNumber() && state.changed[c]) {
            return true;
        }
    }
    return false;
}

std::int64_t runInsert(detail::Connection& connection, RecordsetState& state, const std::string& sql,
                       const std::vector<std::size_t>& written) {
    // written lists column indexes in placeholder order: parameter i+1 takes the pending value of
    // column written[i].
    detail::StatementLease insert = connection.cached(sql);
    for (std::size_t i = 0; i < written.size(); ++i) {
        detail::bindStored(*insert, static_cast<int>(i + 1), state.pending[written[i]]);
    }
    connection.beginWrite();
    insert->run();
    // sqlite3_last_insert_rowid reports the rowid of the most recent successful insert on this
    // connection, which is the row just stored.
    return sqlite3_last_insert_rowid(connection.handle());
}

// Stores the pending new row; returns its rowid. An AutoNumber not written takes the number SQLite gives; the
// INSERT prepared when the set was loaded serves every row but one whose AutoNumber was written.
std::int64_t insertPending(detail::Connection& connection, RecordsetState& state) {
    if (!autoNumberWritten(state)) {
        return runInsert(connection, state, state.definition->insertSql, state.definition->insertColumns);
    }
    // With an AutoNumber written, every column is inserted in column order, so the number the
    // caller gave is stored rather than one chosen by SQLite.
    std::string names;
    std::string marks;
    std::vector<std::size_t> written;
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        names += (names.empty() ? "" : ", ") + detail::quoteIdentifier(state.columns[c].storedName);
        marks += marks.empty() ? "?" : ", ?";
        written.push_back(c);
    }
    return runInsert(connection, state, detail::insertSql(state.table(), names, marks), written);
}

void updatePending(detail::Connection& connection, RecordsetState& state, std::int64_t rowid) {
    std::string assignments;
    std::vector<std::size_t> written;
    // Only flagged columns are set, so an Edit that changed nothing returns early and sends no
    // statement.
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        if (state.changed[c]) {
            assignments += (assignments.empty() ? "" : ", ") +
                           detail::quoteIdentifier(state.columns[c].storedName) + " = ?";
            written.push_back(c);
        }
    }
    if (written.empty()) {
        return;
    }
    detail::StatementLease update = connection.cached("UPDATE " + detail::quoteIdentifier(state.table()) +
                                                      " SET " + assignments + " WHERE rowid = ?");
    for (std::size_t i = 0; i < written.size(); ++i) {
        detail::bindStored(*update, static_cast<int>(i + 1), state.pending[written[i]]);
    }
    // The rowid is bound last, after one parameter per changed column: with two changed columns it
    // is parameter 3.
    update->bindInteger(static_cast<int>(written.size() + 1), rowid);
    connection.beginWrite();
    update->run();
    // No changed row means the rowid is gone from the table. The raise comes before the caller
    // replaces row.values and calls dropPending, so the kept row and the pending edit both stay.
    if (sqlite3_changes(connection.handle()) == 0) {
        runtime::raise(runtime::err::RecordDeleted);
    }
}

std::unordered_set<std::int64_t> matchingRowids(detail::Connection& connection, const RecordsetState& state,
                                                std::string_view criterion) {
    // Finds look up the base table by rowid, so a set that is not updatable cannot be searched.
    if (!state.isUpdatable()) {
        runtime::raise(runtime::err::OperationNotSupported);
    }
    // The criterion is rewritten from the windows' dialect into SQL before it is placed in the
    // WHERE clause.
    const std::string condition = translateCondition(criterion);
    std::optional<detail::StatementLease> query;
    // A bad criterion shows up when the query is obtained, so any runtime error there is reported
    // as a syntax error in the find.
    try {
        query.emplace(connection.cached("SELECT rowid FROM " + detail::quoteIdentifier(state.table()) +
                                        " WHERE " + condition));
    } catch (const runtime::RuntimeError&) {
        runtime::raise(runtime::err::SyntaxErrorInFind);
    }
    std::unordered_set<std::int64_t> rowids;
    // The matching rowids are collected first and the kept rows searched afterwards, so the order
    // of a find follows the kept rows, not the table.
    while ((*query)->step()) {
        rowids.insert((*query)->integer(0));
    }
    return rowids;
}

enum class Direction { Forward, Backward };

void find(RecordsetState& state, std::string_view criterion, long start, Direction direction) {
    // The rowids are read before dropPending, so a bad criterion raises without discarding a
    // pending edit.
    const std::unordered_set<std::int64_t> rowids = matchingRowids(state.use(), state, criterion);
    dropPending(state);
    const long count = static_cast<long>(state.rows.size());
    const long step = direction == Direction::Forward ? 1 : -1;
    // The loop stops at either end. A start outside the rows finds nothing, sets NoMatch and
    // leaves the position where it was: FindPrevious on row 0 starts at -1, FindNext on the last
    // row starts at rows.size().
    for (long i = start; i >= 0 && i < count; i += step) {
        if (rowids.contains(state.rows[static_cast<std::size_t>(i)].rowid)) {
            state.position = i;
            state.onDeletedRow = false;
            state.noMatch = false;
            return;
        }
    }
    state.noMatch = true;
}

// Brackets are removed before comparing, so "[Troop]" and "troop" find the same column; the first
// match wins.
std::size_t columnIndex(const RecordsetState& state, std::string_view name) {
    const std::string_view plain = detail::unbracketed(name);
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        if (detail::sameName(state.columns[c].name, plain)) {
            return c;
        }
    }
    runtime::raise(runtime::err::ItemNotFound);
}

}  // namespace

detail::Connection& detail::RecordsetState::use() {
    if (closed || connection == nullptr) {
        runtime::raise(runtime::err::ObjectInvalid);
    }
    return *connection;  // Connection::handle() raises 3420 once the file's connection was closed
}

RecordsetState& Recordset::state() const {
    if (state_ == nullptr) {
        runtime::raise(runtime::err::ObjectInvalid);
    }
    // handle() is called only for its check, so any use of the set raises once the file's
    // connection is closed.
    state_->use().handle();
    return *state_;
}

// ---- position

bool Recordset::isBOF() const {
    // BOF means no rows, or a position of -1, before the first row.
    const RecordsetState& s = state();
    return s.rows.empty() || s.position < 0;
}

bool Recordset::isEOF() const {
    const RecordsetState& s = state();
    // EOF is one past the last row, so an empty set is both BOF and EOF.
    return s.rows.empty() || s.position >= static_cast<long>(s.rows.size());
}

long Recordset::RecordCount() const {
    return static_cast<long>(state().rows.size());
}

long Recordset::AbsolutePosition() const {
    const RecordsetState& s = state();
    return s.hasCurrentRow() ? s.position : -1;
}

void Recordset::MoveFirst() {
    RecordsetState& s = state();
    dropPending(s);
    // dropPending runs before the empty check, so a pending edit is lost even when the move
    // raises.
    if (s.rows.empty()) {
        noCurrentRecord();
    }
    s.position = 0;
    s.onDeletedRow = false;
}

void Recordset::MoveLast() {
    RecordsetState& s = state();
    dropPending(s);
    if (s.rows.empty()) {
        noCurrentRecord();
    }
    s.position = static_cast<long>(s.rows.size()) - 1;
    s.onDeletedRow = false;
}

void Recordset::MoveNext() {
    // EOF is tested before the pending edit is dropped, so a MoveNext that raises keeps it.
    if (isEOF()) {
        noCurrentRecord();
    }
    RecordsetState& s = state();
    dropPending(s);
    // Trace: with rows 0 to 2, Delete at 1 erases that row and the old row 2 moves to index 1.
    // MoveNext then only clears the flag, and position 1 names that row.
    if (!s.onDeletedRow) {
        ++s.position;  // after a Delete the position already names the next row
    }
    s.onDeletedRow = false;
}

void Recordset::MovePrevious() {
    if (isBOF()) {
        noCurrentRecord();
    }
    RecordsetState& s = state();
    dropPending(s);
    // After a Delete the position names the row that followed, so one step back reaches the row
    // before the deleted one.
    --s.position;
    s.onDeletedRow = false;
}

std::optional<std::int64_t> Recordset::RowKey() const {
    const RecordsetState& s = state();
    // Keys are given only for updatable sets, the same sets MoveToRowKey searches.
    if (!s.isUpdatable() || !s.hasCurrentRow()) {
        return std::nullopt;
    }
    return s.rows[static_cast<std::size_t>(s.position)].rowid;
}

bool Recordset::MoveToRowKey(std::int64_t key) {
    RecordsetState& s = state();
    dropPending(s);
    s.onDeletedRow = false;
    // The position is reset before the search, so a key that is not found leaves no current row
    // (BOF) and returns false.
    s.position = -1;
    if (s.isUpdatable()) {
        const auto row = std::find_if(s.rows.begin(), s.rows.end(),
                                      [key](const detail::Row& r) { return r.rowid == key; });
        if (row != s.rows.end()) {
            s.position = static_cast<long>(row - s.rows.begin());
        }
    }
    return s.position >= 0;
}

// ---- finds

void Recordset::FindFirst(std::string_view criterion) {
    find(state(), criterion, 0, Direction::Forward);
}

void Recordset::FindNext(std::string_view criterion) {
    RecordsetState& s = state();
    // After a Delete the position already names the next row, so the search starts there rather
    // than one past it.
    find(s, criterion, s.onDeletedRow ? s.position : s.position + 1, Direction::Forward);
}

void Recordset::FindPrevious(std::string_view criterion) {
    RecordsetState& s = state();
    find(s, criterion, s.position - 1, Direction::Backward);
}

void Recordset::FindLast(std::string_view criterion) {
    RecordsetState& s = state();
    // On an empty set the start is -1, so FindLast sets NoMatch.
    find(s, criterion, static_cast<long>(s.rows.size()) - 1, Direction::Backward);
}

bool Recordset::NoMatch() const {
    return state().noMatch;
}

// ---- fields

int Recordset::FieldCount() const {
    return static_cast<int>(state().columns.size());
}

Field Recordset::Fields(std::string_view name) const {
    return Field(state_, static_cast<int>(columnIndex(state(), name)));
}

Field Recordset::Fields(int index) const {
    // The index is zero-based: a set of 3 fields accepts 0 to 2.
    if (index < 0 || index >= FieldCount()) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    return Field(state_, index);
}

// ---- changes

bool Recordset::Updatable() const {
    return state().isUpdatable();
}

db::EditMode Recordset::EditMode() const {
    return state().editMode;
}

void Recordset::AddNew() {
    RecordsetState& s = state();
    requireUpdatable(s);
    // AddNew takes the definition's newRow values and replaces any pending edit without an error.
    // The position stays where it was.
    startPending(s, db::EditMode::Add, s.definition->newRow);
}

void Recordset::Edit() {
    RecordsetState& s = state();
    requireUpdatable(s);
    requireCurrentRow(s);
    // The pending values start as the current row's, so Field::Value shows them until a column is
    // set.
    startPending(s, db::EditMode::InProgress, detail::rowValues(s, s.position));
}

void Recordset::Update() {
    RecordsetState& s = state();
    detail::Connection& connection = s.use();
    if (s.editMode == db::EditMode::Add) {
        const std::int64_t rowid = insertPending(connection, s);
        for (std::size_t c = 0; c < s.columns.size(); ++c) {
            // AutoNumbers the caller left alone take the new rowid in the kept row; one the caller
            // wrote keeps the written value.
            if (s.columns[c].field.isAutoNumber() && !s.changed[c]) {
                s.pending[c] = Variant(rowid);
            }
        }
        // The new row is appended at the end of the kept rows. At EOF the position moves to the
        // new EOF (3 rows, position 3, becomes 4 rows, position 4); otherwise it stays on its row.
        const bool afterLast = s.position >= static_cast<long>(s.rows.size());
        s.rows.push_back({rowid, std::move(s.pending)});
        if (afterLast) {
            s.position = static_cast<long>(s.rows.size());
        }
    } else if (s.editMode == db::EditMode::InProgress) {
        // Moves and finds drop the pending edit, so while an Edit is pending the position still
        // names the row that Edit copied.
        detail::Row& row = s.rows[static_cast<std::size_t>(s.position)];
        updatePending(connection, s, row.rowid);
        // The kept values are replaced only after the write succeeded.
        row.values = std::move(s.pending);
    } else {
        runtime::raise(runtime::err::UpdateWithoutAddNew);
    }
    // Reached only after a successful write. A write that raises leaves the pending edit for
    // another Update or for CancelUpdate.
    dropPending(s);
}

void Recordset::CancelUpdate() {
    RecordsetState& s = state();
    if (s.editMode == db::EditMode::None) {
        runtime::raise(runtime::err::UpdateWithoutAddNew);
    }
    dropPending(s);
}

void Recordset::Delete() {
    RecordsetState& s = state();
    requireUpdatable(s);
    requireCurrentRow(s);
    detail::Connection& connection = s.use();
    detail::StatementLease remove =
        connection.cached("DELETE FROM " + detail::quoteIdentifier(s.table()) + " WHERE rowid = ?");
    remove->bindInteger(1, s.rows[static_cast<std::size_t>(s.position)].rowid);
    connection.beginWrite();
    remove->run();
    dropPending(s);
    // After erasing, the position names the following row, or EOF if the last row was deleted.
    // onDeletedRow makes MoveNext and FindNext start from there.
    s.rows.erase(s.rows.begin() + s.position);
    s.onDeletedRow = true;
}

void Recordset::Requery() {
    detail::loadRecordset(state());
}

void Recordset::Close() {
    RecordsetState& s = state();
    // The state object is kept but marked closed, and its rows and connection reference are
    // dropped, so later calls through state() raise ObjectInvalid.
    s.closed = true;
    s.rows.clear();
    s.connection.reset();
}

bool Recordset::isOpen() const {
    // Answers without raising: false after Close, or once the connection itself reports that it is
    // closed.
    return state_ != nullptr && !state_->closed && state_->connection != nullptr &&
           state_->connection->isOpen();
}

// ---- Field

const std::string& Field::Name() const {
    // Name, Type and Size read only the column description and never check the set, so they still
    // answer after Close, which leaves the columns in place.
    return set_->columns[static_cast<std::size_t>(index_)].name;
}

FieldType Field::Type() const {
    return set_->columns[static_cast<std::size_t>(index_)].field.Type();
}

int Field::Size() const {
    return set_->columns[static_cast<std::size_t>(index_)].field.Size();
}

Variant Field::Value() const {
    RecordsetState& s = *set_;
    s.use().handle();
    // While an edit is pending, the field shows the pending value, even during an AddNew with no
    // current row.
    if (s.editMode != db::EditMode::None) {
        return s.pending[static_cast<std::size_t>(index_)];
    }
    requireCurrentRow(s);
    // Otherwise there must be a current row. After a Delete this raises RecordDeleted rather than
    // reading the row that moved into the deleted row's place.
    return detail::rowValues(s, s.position)[static_cast<std::size_t>(index_)];
}

std::string Field::text() const {
    return Value().toText();
}

void Field::setValue(const Variant& value) {
    RecordsetState& s = *set_;
    s.use().handle();
    if (s.editMode == db::EditMode::None) {
        runtime::raise(runtime::err::UpdateWithoutAddNew);
    }
    const auto c = static_cast<std::size_t>(index_);
    const FieldDef& field = s.columns[c].field;
    // An AutoNumber can be set only on a new row; during Edit the write raises.
    if (field.isAutoNumber() && s.editMode == db::EditMode::InProgress) {
        runtime::raise(runtime::err::FieldNotUpdatable);
    }
    // The value is converted when it is set. A value that cannot be converted raises here and
    // leaves pending and changed as they were.
    s.pending[c] = detail::convertForField(field, value);
    s.changed[c] = true;
}

}  // namespace db
