#pragma once
// This process's one SQLite connection to a database file, shared by every Database object on the file, with
// the grouping of writes into one transaction per user action and the explicit transactions nested in it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/statement.h"

struct sqlite3;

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

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The SQLite handle; 3420 once the connection was closed.
    sqlite3* handle() const;
    bool isOpen() const { return handle_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // Called before every write: opens the pending write group when none is open.
    void beginWrite();
    // Commits the pending group unless an explicit transaction is open.
    void commitPending();
    bool hasExplicitTransaction() const { return explicitDepth_ > 0; }
    void beginExplicit();
    void commitExplicit();
    void rollbackExplicit();

    // Commits what is pending and closes; every later use raises 3420.
    void close();

    // A prepared statement kept for the life of the connection (reset it after use: ResetOnExit).
    Statement& cached(const std::string& sql);
    void exec(const std::string& sql) { execSql(handle(), sql); }

  private:
    Connection(sqlite3* handle, std::filesystem::path file);
    static void remember(const std::shared_ptr<Connection>& connection);
    bool isStillTheFileAtItsPath() const;
    void commitOrRollback();

    sqlite3* handle_;
    std::filesystem::path file_;
    FileIdentity identity_;
    int explicitDepth_ = 0;
    std::map<std::string, Statement> statements_;
};

// Runs a piece of work as one unit on a connection: a savepoint that is released when the work succeeds and
// rolled back when it raises.
template <class Work>
void asOneUnit(Connection& connection, Work&& work) {
    connection.beginWrite();
    connection.exec("SAVEPOINT quill_unit");
    try {
        work();
    } catch (...) {
        connection.exec("ROLLBACK TO quill_unit; RELEASE quill_unit");
        throw;
    }
    connection.exec("RELEASE quill_unit");
}

}  // namespace db::detail
