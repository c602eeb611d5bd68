#pragma once
// This process's one SQLite connection to a database file, shared by every Database object on the file, with
// the grouping of writes into one transaction per user action and the explicit transactions nested in it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/bounded_cache.h"
#include "platform/db/kept_definitions.h"
#include "platform/db/statement.h"

struct sqlite3;

namespace db {
struct TranslatedStatement;
}

namespace runtime {
class RuntimeError;
}

namespace db::detail {

// Which file a path named when it was opened (device and inode).
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class Connection {
  public:
    // Opens a file that exists (raising 3051/3343 when it cannot be opened as a database of ours).
    static std::shared_ptr<Connection> open(const std::filesystem::path& file);
    // Creates a new file with the layer's metadata tables.
    static std::shared_ptr<Connection> create(const std::filesystem::path& file);
    // The connection this process already has to the file, or nullptr (also when another file has taken the
    // name since the connection was opened: a file replaced by rename is opened anew).
    static std::shared_ptr<Connection> findOpen(const std::filesystem::path& file);
    static std::vector<std::shared_ptr<Connection>> allOpen();
    // Whether SQLite undid a group of writes on this handle's connection that no commit has told yet.
    static bool hasUntoldUndo(sqlite3* handle);
    // The connection this process has to a file that exists, opened when there is none.
    static std::shared_ptr<Connection> findOrOpen(const std::filesystem::path& file);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The SQLite handle; 3420 once the connection was closed.
    sqlite3* handle() const;
    bool isOpen() const { return handle_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // Called before every write: opens the pending write group when none is open. Once SQLite undid a group
    // (see below) it raises WritesUndone until a commit has told the undo: a write made now would reach the
    // file without what it may stand on (a person's row, the rest of its explicit transaction).
    void beginWrite();
    // Commits the pending group unless an explicit transaction is open. A commit that another program keeps
    // out (3051) leaves the group pending, to be committed at a later try. When SQLite undid the group itself
    // (a full disk or an I/O error, at the commit or at any statement since the last one), raises
    // WritesUndone, once: those writes will never reach the file.
    void commitPending();
    // The same without waiting for another program's lock: a try that fails at once.
    void commitPendingWithoutWaiting();
    // Commits the pending group now: 3034 inside an explicit transaction. When the file cannot take it
    // (another program reads the file, the disk is full) the group is undone, so that it never reaches the
    // file later, and the failure is raised.
    void commitPendingOrUndo();
    bool hasExplicitTransaction() const { return explicitDepth_ > 0; }
    // A write was made since the group was last committed or undone.
    bool hasPendingWrites() const { return writing_; }
    // The file is being let go of and the user may be asked about its writes (see close()).
    bool isBeingLetGo() const { return beingLetGo_; }
    void beginExplicit();
    // Raises WritesUndone when SQLite undid the transaction's work.
    void commitExplicit();
    // Nothing left to do when SQLite undid the transaction's work already.
    void rollbackExplicit();
    // Runs a piece of work as one unit: a savepoint released when the work succeeds and rolled back when it
    // raises; the work's own failure is the one raised.
    void asOneUnit(const std::function<void()>& work);

    // Commits what is pending and closes; every later use raises 3420. Writes that cannot be committed are
    // asked about (see setUncommittedWritesHandling): tried again, or given up; writes SQLite undid are told.
    void close();
    // Closes without committing: what is pending never reaches the file.
    void closeUndoingWrites();

    // Runs SQL text without results (several statements allowed), prepared anew.
    void exec(const std::string& sql) { execSql(handle(), sql); }

    // ---- What the connection keeps between statements
    //
    // Statements and translations are kept per text, the most recently used few hundred of each. What depends
    // on the file's tables (KeptDefinitions) is kept while SQLite's schema_version of the file stays the same
    // and no other connection has written to the file (data_version: it may have written the layer's
    // metadata rows); this connection's own writes of the metadata rows, and any undone unit of work, drop it
    // too. A changed schema also drops the kept statements, so that no statement is read for its columns as
    // they were before the change.

    // A prepared statement kept by its text, taken for one use (reset when the lease ends). A statement
    // already taken by a use that has not ended is prepared anew for this one.
    StatementLease cached(const std::string& sql);
    // Runs one statement without results through the kept statements.
    void run(const std::string& sql);
    // The translation of a statement of the windows' dialect, its number literals bound (see
    // translateBindingNumbers).
    std::shared_ptr<const TranslatedStatement> translated(std::string_view dialectSql);
    // The kept definitions, after dropping them if the file changed since the last look: ask once at the
    // start of each piece of work that reads them.
    KeptDefinitions& keptDefinitions();
    // The layer's metadata rows were written through this connection, or a unit of work was undone.
    void forgetTableDefinitions() { kept_.forget(); }

    // Reads as one transaction (ReadTogether): begun when none is open, ended without writing anything.
    bool beginReads();
    void endReads();

  private:
    Connection(sqlite3* handle, std::filesystem::path file);
    static void rolledBack(void* connection);
    void sqliteUndidTheGroup();
    void raiseIfSqliteUndidTheGroup(int number);
    void rollBackOurselves(const std::string& sql);
    static void remember(const std::shared_ptr<Connection>& connection);
    bool isStillTheFileAtItsPath() const;
    void commitOrRollback();
    // Commits the pending group, asking the user again and again while it cannot be; false when she gives
    // the writes up.
    bool commitOrAskAboutWrites();
    void undoPending();
    void finalizeKept();
    std::int64_t version(const std::string& pragma);

    // What schema_version and data_version said when the kept definitions were last found current.
    struct FileVersions {
        std::int64_t schema = -1;
        std::int64_t data = -1;
        bool operator==(const FileVersions&) const = default;
    };

    sqlite3* handle_;
    std::filesystem::path file_;
    FileIdentity identity_;
    int explicitDepth_ = 0;
    // Explicit transactions still open in the callers' eyes whose work SQLite undid: their Rollback finds
    // nothing left to do, their commit and every write inside them fail.
    int explicitUndone_ = 0;
    bool writing_ = false;  // a write was made since the group was last committed or undone
    bool undoingOurselves_ = false;
    bool groupUndone_ = false;  // SQLite undid a group of writes that no commit has reported yet
    bool beingLetGo_ = false;
    BoundedCache<Statement> statements_;
    BoundedCache<const TranslatedStatement> translations_;
    KeptDefinitions kept_;
    FileVersions versions_;
};

// Whether writes that cannot be committed as a file is let go of are tried again: the program's question, or
// false when it has none.
bool tryUncommittedWritesAgain(const std::filesystem::path& file, const runtime::RuntimeError& failure);
// Tells that writes SQLite undid are lost, as a file is let go of; nothing when the program has no way to.
void tellWritesLost(const std::filesystem::path& file, const runtime::RuntimeError& failure);

// Reads as one transaction: the file is locked once for the reads of the scope rather than once per
// statement. Inside a transaction already open it does nothing.
class ReadTogether {
  public:
    explicit ReadTogether(Connection& connection)
        : connection_(connection), began_(connection.beginReads()) {}
    ~ReadTogether() {
        if (began_) {
            connection_.endReads();
        }
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

  private:
    Connection& connection_;
    bool began_;
};

}  // namespace db::detail
