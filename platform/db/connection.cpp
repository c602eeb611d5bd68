#include "platform/db/connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <map>

#include "platform/db/database.h"
#include "platform/db/dialect.h"
#include "platform/db/kept_connections.h"
#include "platform/db/metadata.h"
#include "platform/db/sqlite_error.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

// How long a statement waits for another program's lock on the file before it reports 3051.
constexpr int kBusyTimeoutMs = 2000;

// How many statements and translations a connection keeps: more than one window or job uses over and over,
// few enough that what is kept stays small.
constexpr std::size_t kKeptStatements = 256;
constexpr std::size_t kKeptTranslations = 256;

// Each nested explicit transaction has a savepoint of its own name, so the outermost can be undone as a
// whole.
std::string explicitSavepoint(int depth) {
    return "quill_trans" + std::to_string(depth);
}

// While it lives, a statement that finds the file locked by another program fails at once instead of waiting.
class LocksNotWaitedFor {
  public:
    explicit LocksNotWaitedFor(sqlite3* handle) : handle_(handle) { sqlite3_busy_timeout(handle_, 0); }
    ~LocksNotWaitedFor() { sqlite3_busy_timeout(handle_, kBusyTimeoutMs); }
    LocksNotWaitedFor(const LocksNotWaitedFor&) = delete;
    LocksNotWaitedFor& operator=(const LocksNotWaitedFor&) = delete;

  private:
    sqlite3* handle_;
};

std::map<std::string, std::weak_ptr<Connection>>& registry() {
    static std::map<std::string, std::weak_ptr<Connection>> connections;
    return connections;
}

std::string registryKey(const std::filesystem::path& file) {
    return std::filesystem::weakly_canonical(file).string();
}

FileIdentity identityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return {};
    }
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

sqlite3* openHandle(const std::filesystem::path& file, int flags) {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int number = errorNumberFor(handle, rc);
        sqlite3_close(handle);
        runtime::raise(number != 0 ? number : runtime::err::FileLocked);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // What a savepoint keeps to undo its changes lives in memory rather than in a file beside the database:
    // a step of a long transaction (each person of an import) would otherwise write every page it touches
    // once more to disk.
    sqlite3_exec(handle, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    registerDialect(handle);
    return handle;
}

}  // namespace

Connection::Connection(sqlite3* handle, std::filesystem::path file)
    : handle_(handle),
      file_(std::move(file)),
      identity_(identityOf(file_)),
      statements_(kKeptStatements),
      translations_(kKeptTranslations),
      kept_(*this) {
    sqlite3_rollback_hook(handle_, &Connection::rolledBack, this);
}

Connection::~Connection() {
    if (handle_ != nullptr) {
        commitOrRollback();
        finalizeKept();
        sqlite3_close(handle_);
    }
}

void Connection::finalizeKept() {
    statements_.clear();
    translations_.clear();
    kept_.forget();
    versions_ = {};
}

void Connection::remember(const std::shared_ptr<Connection>& connection) {
    registry()[registryKey(connection->file_)] = connection;
    keepIfAsked(connection, KeptReason::OpenedNow);
}

bool Connection::isStillTheFileAtItsPath() const {
    return identityOf(file_) == identity_;
}

std::shared_ptr<Connection> Connection::open(const std::filesystem::path& file) {
    sqlite3* handle = openHandle(file, SQLITE_OPEN_READWRITE);
    std::shared_ptr<Connection> connection(new Connection(handle, file));
    if (!hasMetadata(*connection)) {
        runtime::raise(runtime::err::UnrecognisedFormat);
    }
    remember(connection);
    return connection;
}

std::shared_ptr<Connection> Connection::create(const std::filesystem::path& file) {
    sqlite3* handle = openHandle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::shared_ptr<Connection> connection(new Connection(handle, file));
    createMetadata(*connection);
    connection->identity_ = identityOf(file);  // the file surely exists once something was written to it
    remember(connection);
    return connection;
}

std::shared_ptr<Connection> Connection::findOpen(const std::filesystem::path& file) {
    auto it = registry().find(registryKey(file));
    if (it == registry().end()) {
        return nullptr;
    }
    std::shared_ptr<Connection> connection = it->second.lock();
    if (connection == nullptr || !connection->isOpen() || !connection->isStillTheFileAtItsPath()) {
        registry().erase(it);
        return nullptr;
    }
    keepIfAsked(connection, KeptReason::FoundOpen);
    return connection;
}

std::shared_ptr<Connection> Connection::findOrOpen(const std::filesystem::path& file) {
    if (auto open = findOpen(file)) {
        return open;
    }
    return Connection::open(file);
}

std::vector<std::shared_ptr<Connection>> Connection::allOpen() {
    std::vector<std::shared_ptr<Connection>> open;
    for (auto& [key, weak] : registry()) {
        if (auto connection = weak.lock(); connection != nullptr && connection->isOpen()) {
            open.push_back(connection);
        }
    }
    return open;
}

sqlite3* Connection::handle() const {
    if (handle_ == nullptr) {
        runtime::raise(runtime::err::ObjectInvalid);
    }
    return handle_;
}

bool Connection::hasUntoldUndo(sqlite3* handle) {
    for (auto& [key, weak] : registry()) {
        if (auto connection = weak.lock(); connection != nullptr && connection->handle_ == handle) {
            return connection->groupUndone_;
        }
    }
    return false;
}

void Connection::beginWrite() {
    if (explicitUndone_ > 0 || groupUndone_) {
        throw WritesUndone(lastDiskFailure());
    }
    if (sqlite3_get_autocommit(handle()) != 0) {
        run("BEGIN");
    }
    writing_ = true;
}

// Called by SQLite whenever a transaction is rolled back. Besides the program's own rollbacks, SQLite rolls
// a transaction back by itself when the disk refuses its writes (full, failing), at a statement or at the
// commit: from then on nothing of it is pending, and the connection's transactions are what SQLite's are.
void Connection::rolledBack(void* connection) {
    auto& self = *static_cast<Connection*>(connection);
    if (!self.undoingOurselves_ && self.writing_) {
        self.sqliteUndidTheGroup();
    }
}

void Connection::sqliteUndidTheGroup() {
    explicitUndone_ += explicitDepth_;
    explicitDepth_ = 0;
    writing_ = false;
    groupUndone_ = true;
}

// Raised once for each group SQLite undid: the first commit after it reports it.
void Connection::raiseIfSqliteUndidTheGroup(int number) {
    if (groupUndone_) {
        groupUndone_ = false;
        forgetTableDefinitions();
        throw WritesUndone(number);
    }
}

void Connection::rollBackOurselves(const std::string& sql) {
    undoingOurselves_ = true;
    sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr);
    undoingOurselves_ = false;
}

void Connection::commitPending() {
    if (handle_ == nullptr) {
        return;
    }
    if (explicitDepth_ == 0 && sqlite3_get_autocommit(handle_) == 0) {
        try {
            run("COMMIT");
        } catch (const runtime::RuntimeError& failure) {
            raiseIfSqliteUndidTheGroup(failure.number());
            throw;
        }
        writing_ = false;
    }
    raiseIfSqliteUndidTheGroup(lastDiskFailure());
}

void Connection::commitPendingWithoutWaiting() {
    const LocksNotWaitedFor noWait(handle());
    commitPending();
}

void Connection::commitPendingOrUndo() {
    if (explicitDepth_ > 0) {
        runtime::raise(runtime::err::NoTransaction);
    }
    try {
        commitPending();
    } catch (const runtime::RuntimeError&) {
        undoPending();
        throw;
    }
}

void Connection::undoPending() {
    if (handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0) {
        rollBackOurselves("ROLLBACK");
        explicitDepth_ = 0;
        writing_ = false;
        forgetTableDefinitions();
    }
}

void Connection::beginExplicit() {
    beginWrite();
    exec("SAVEPOINT " + explicitSavepoint(explicitDepth_ + 1));
    ++explicitDepth_;
}

void Connection::commitExplicit() {
    if (explicitDepth_ == 0 && explicitUndone_ > 0) {
        --explicitUndone_;
        throw WritesUndone(lastDiskFailure());
    }
    if (explicitDepth_ == 0) {
        runtime::raise(runtime::err::NoTransaction,
                       "You tried to commit or rollback without first beginning a transaction.");
    }
    exec("RELEASE " + explicitSavepoint(explicitDepth_));
    --explicitDepth_;
}

void Connection::rollbackExplicit() {
    if (explicitDepth_ == 0 && explicitUndone_ > 0) {
        --explicitUndone_;
        return;
    }
    if (explicitDepth_ == 0) {
        runtime::raise(runtime::err::NoTransaction,
                       "You tried to commit or rollback without first beginning a transaction.");
    }
    const std::string name = explicitSavepoint(explicitDepth_);
    exec("ROLLBACK TO " + name + "; RELEASE " + name);
    --explicitDepth_;
    forgetTableDefinitions();
}

void Connection::asOneUnit(const std::function<void()>& work) {
    beginWrite();
    run("SAVEPOINT quill_unit");
    try {
        work();
    } catch (...) {
        // Nothing is left to undo when SQLite undid the whole group.
        if (sqlite3_get_autocommit(handle()) == 0) {
            exec("ROLLBACK TO quill_unit; RELEASE quill_unit");
        }
        forgetTableDefinitions();
        throw;
    }
    run("RELEASE quill_unit");
}

void Connection::commitOrRollback() {
    if (explicitDepth_ > 0) {
        // An unfinished explicit transaction never reaches the file half done.
        rollBackOurselves("ROLLBACK TO " + explicitSavepoint(1) + "; RELEASE " + explicitSavepoint(1));
        explicitDepth_ = 0;
    }
    explicitUndone_ = 0;
    // While the user is asked about the writes, nothing else commits them (the program's clock that tries
    // pending writes again): her answer decides what becomes of them.
    beingLetGo_ = true;
    const bool nothingLeft = commitOrAskAboutWrites();
    beingLetGo_ = false;
    if (!nothingLeft) {
        undoPending();
    }
}

bool Connection::commitOrAskAboutWrites() {
    for (;;) {
        try {
            commitPending();
            return true;
        } catch (const WritesUndone& lost) {
            tellWritesLost(file_, lost);
            return true;
        } catch (const runtime::RuntimeError& failure) {
            if (!tryUncommittedWritesAgain(file_, failure)) {
                return false;
            }
        }
    }
}

void Connection::closeUndoingWrites() {
    undoPending();
    close();
}

void Connection::close() {
    if (handle_ == nullptr) {
        return;
    }
    commitOrRollback();
    finalizeKept();
    sqlite3_close(handle_);
    handle_ = nullptr;
    // The name may belong to a newer connection by now (the file was replaced while this one stayed open).
    auto it = registry().find(registryKey(file_));
    if (it != registry().end() && it->second.lock().get() == this) {
        registry().erase(it);
    }
}

StatementLease Connection::cached(const std::string& sql) {
    std::shared_ptr<Statement> kept = statements_.find(sql);
    if (kept == nullptr) {
        kept = std::make_shared<Statement>(handle(), sql);
        statements_.store(sql, kept);
    } else if (kept.use_count() > 2) {
        // Taken by a use still running (the kept copy, this one and the running use's): a statement of its
        // own.
        return StatementLease(std::make_shared<Statement>(handle(), sql));
    }
    return StatementLease(std::move(kept));
}

void Connection::run(const std::string& sql) {
    cached(sql)->run();
}

std::shared_ptr<const TranslatedStatement> Connection::translated(std::string_view dialectSql) {
    std::shared_ptr<const TranslatedStatement> kept = translations_.find(dialectSql);
    if (kept == nullptr) {
        kept = std::make_shared<const TranslatedStatement>(translateBindingNumbers(dialectSql));
        translations_.store(dialectSql, kept);
    }
    return kept;
}

// One of the file's version numbers, read through a kept statement (the pragma's own statement: its
// table-valued form would prepare it anew on every read).
std::int64_t Connection::version(const std::string& pragma) {
    StatementLease read = cached(pragma);
    read->step();
    return read->integer(0);
}

KeptDefinitions& Connection::keptDefinitions() {
    const FileVersions now{version("PRAGMA main.schema_version"), version("PRAGMA main.data_version")};
    if (now != versions_) {
        if (now.schema != versions_.schema) {
            statements_.clear();
        }
        kept_.forget();
        versions_ = now;
    }
    return kept_;
}

bool Connection::beginReads() {
    if (sqlite3_get_autocommit(handle()) == 0) {
        return false;
    }
    run("BEGIN");
    return true;
}

void Connection::endReads() {
    if (handle_ == nullptr || sqlite3_get_autocommit(handle_) != 0) {
        return;
    }
    try {
        run("COMMIT");  // nothing was written: this only lets the file go
        writing_ = false;
    } catch (const runtime::RuntimeError&) {
        rollBackOurselves("ROLLBACK");
    }
}

}  // namespace db::detail
