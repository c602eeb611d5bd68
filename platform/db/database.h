#pragma once
// A database file of the system (QUILRY.MDB, transfer files, copies), opened by name.
//
// Every Database object on one file shares one SQLite connection of this process, so every window sees the
// others' writes at once. Writes are grouped: the first write after the program last waited for the user
// opens a transaction, and commitPendingWrites() (called by the window layer whenever the program is about to
// wait for the user again) commits it. BeginTrans/CommitTrans/Rollback (or a Transaction scope) mark
// statements that must succeed or fail together; they nest inside the pending group, and the group is not
// committed while one of them is open.
//
// Database is a handle: copies share one open database. Closing it closes its record sets; using a closed
// database or record set raises 3420.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_type.h"
#include "platform/db/recordset.h"
#include "platform/db/tabledef.h"
#include "platform/runtime/error.h"

namespace db {

namespace detail {
struct DatabaseState;
}

// Writes that SQLite undid itself because the disk refused them (full, or failing): unlike writes that
// another program keeps out of the file, they are not pending any more and will never reach the file. Its
// number says why: 3026 (not enough space on disk) or 3043 (disk or network error). Raised by the write whose
// failure undid them, by every write on the file after it (nothing may be written that stands on rows no
// longer there) and, once, by the next commit, which tells the undo; writes work again after that.
class WritesUndone : public runtime::RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

class Database {
  public:
    Database() = default;  // not set: every use raises 3420

    // The full path of the file.
    std::string Name() const;
    bool isOpen() const;

    // A bare table name ("Troops", "[Scout - Personal]") or a SELECT in the windows' dialect.
    Recordset OpenRecordset(std::string_view source, RecordsetType type = RecordsetType::Default);
    // A SELECT whose '?' placeholders take the values given (stored values never enter the SQL text).
    Recordset OpenRecordset(std::string_view select, const std::vector<runtime::Variant>& parameters);

    // Reads every row of a SELECT whose '?' placeholders take the values given once, in order, and hands each
    // row's values to `eachRow` as a record set's fields give them; returns the names of the columns. For
    // rows read to be handed on: no record set's rows, current row or keys are kept.
    std::vector<std::string> readRows(std::string_view select,
                                      const std::vector<runtime::Variant>& parameters,
                                      const std::function<void(std::vector<runtime::Variant>&&)>& eachRow);

    // Runs an action statement in the windows' dialect. Without FailOnError, rows that would break a unique
    // key are skipped silently; with it the statement runs as a whole and any failure undoes it and raises.
    // A plain SELECT raises 3065.
    void Execute(std::string_view sql, int options = 0);
    // The same with '?' placeholders bound to the values given, in their stored form (Yes/No -1/0, dates
    // ISO).
    void Execute(std::string_view sql, const std::vector<runtime::Variant>& parameters, int options = 0);
    // Rows changed by the last Execute.
    long RecordsAffected() const;
    // The AutoNumber given to the last row inserted through this file's connection (Execute or Update).
    std::int64_t lastInsertedId() const;

    TableDefCollection TableDefs() const;
    TableDef TableDefs(std::string_view name) const { return TableDefs()(name); }
    // A new definition for TableDefs().Append.
    TableDef CreateTableDef(std::string name) const { return TableDef(std::move(name)); }

    void BeginTrans();
    void CommitTrans();  // 3034 without BeginTrans
    void Rollback();     // 3034 without BeginTrans

    // Commits this file's pending writes now rather than when the program next waits for the user: a run
    // says it is complete only once its writes are in the file. 3034 inside BeginTrans. When the file cannot
    // take them (another program reads it, the disk is full) they are undone, so that the file holds what
    // the caller reports, and the failure is raised.
    void commitNowOrUndo();
    // Commits this file's pending writes now (not inside BeginTrans); when another program keeps them out
    // they stay pending, and the failure is raised (WritesUndone when SQLite undid them).
    void commitNow();
    // Writes were made to this file that are not in it yet: pending, or kept out by another program.
    bool hasPendingWrites() const;

    void Close();

  private:
    friend Database OpenDatabase(const std::string& name);
    friend Database CreateDatabase(const std::string& name, std::string_view locale);
    friend void createPlainIndex(Database&, std::string_view, std::string_view,
                                 std::span<const std::string_view>);
    friend class TableInsert;
    explicit Database(std::shared_ptr<detail::DatabaseState> state) : state_(std::move(state)) {}
    detail::DatabaseState& state() const;
    std::shared_ptr<detail::DatabaseState> state_;
};

// Opens a database file; a bare name is looked up in the current folder without regard to letter case. Never
// creates a file: missing 3024, missing folder 3044, not a database of ours 3343, locked or unreadable 3051.
Database OpenDatabase(const std::string& name);

// Makes a new, empty database file of ours and opens it. The locale text is accepted and ignored (text is
// UTF-8, comparisons ignore letter case). An existing file raises 3204, a missing folder 3044.
Database CreateDatabase(const std::string& name, std::string_view locale = {});

// Writes a compacted copy of a database file. The copy is written under a temporary name beside the
// destination and renamed only when complete. Missing source 3024, existing destination 3204.
void CompactDatabase(const std::string& source, const std::string& destination, std::string_view locale = {});

// Work whose writes are in the file before the caller says it is complete. What the file had pending before
// is committed first, so that undoing the work's writes undoes nothing else (when it cannot be, the work
// does not run and the failure is raised); then the work's writes are committed, or undone when the file
// cannot take them (Database::commitNowOrUndo) and the failure raised. Work that fails part way has what it
// wrote committed or undone the same way, and its own failure is the one raised. Other files play no part.
void writeThrough(Database& file, const std::function<void()>& work);

// Commits the pending write group of every open file (files with an open BeginTrans keep theirs, and a file
// being let go of, whose writes the user is asked about, is left to her answer). When a commit fails, every
// other file is still committed and a failure is raised: WritesUndone when SQLite undid a file's writes, else
// the first. Writes another program keeps out stay pending, to be committed at a later call.
void commitPendingWrites();
// The same, but a file that another program holds fails at once instead of after the usual wait for it: for
// trying again writes that could not be committed a moment ago, without making the user wait each time.
void commitPendingWritesWithoutWaiting();

// What the program does when a file is let go of (closed, replaced, or the program ends) while its pending
// writes cannot be committed. The window layer asks and tells the user; without it, writes another program
// keeps out are given up and nobody is told.
struct UncommittedWritesHandling {
    // Another program keeps them out: asked with the file and the failure, true tries the commit again and
    // false gives the writes up.
    std::function<bool(const std::string& file, const runtime::RuntimeError& failure)> tryAgain;
    // SQLite undid them (WritesUndone): they are lost, and the user is told.
    std::function<void(const std::string& file, const runtime::RuntimeError& failure)> tellLost;
};
void setUncommittedWritesHandling(UncommittedWritesHandling handling);

// Closes this process's connection to a file before the file is replaced (restore). Pending writes are
// committed first. Databases and record sets opened before raise 3420 from then on; the next OpenDatabase
// opens the file anew.
void closeSharedConnection(const std::string& name);
// The same without committing: the pending writes are undone, so writes whose commit failed (and were
// reported as failed) cannot reach the file later, when the program that held it has let go.
void closeSharedConnectionUndoingWrites(const std::string& name);

// While one lives (they nest), every file this process connects to stays connected after its last Database
// and record set close, until the outermost one ends. The window layer keeps one for each user action, so a
// window that opens and closes a file several times while it loads connects once, reads the file's table
// definitions once and finds the rows it read a moment ago still in the connection's page cache. Writes of
// other programs are seen as before; closeSharedConnection still closes a kept file at once.
class ConnectionsKeptOpen {
  public:
    ConnectionsKeptOpen();
    ~ConnectionsKeptOpen();
    ConnectionsKeptOpen(const ConnectionsKeptOpen&) = delete;
    ConnectionsKeptOpen& operator=(const ConnectionsKeptOpen&) = delete;
};

// Marks statements that succeed or fail together: rolled back when the scope ends without commit().
class Transaction {
  public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& database_;
    bool open_ = true;
};

}  // namespace db
