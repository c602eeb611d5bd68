/*
 * Each call opens a connection of its own beside the program's, after committing the program's
 * pending writes, and closes it before returning. plainRows and queryPlan share one reader that
 * steps a prepared statement and flattens each row to text, while runOnFile runs statements only
 * for their effect. AnotherProgramReading keeps a read transaction open to hold off the program's
 * commits, and committedRowCount reads without committing anything first.
 */
#include "tests/support/plain_sqlite.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "platform/db/collation.h"
#include "platform/db/database.h"

namespace testsupport {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// A connection with the program's collation, so that a plan reads as the program's would.
Connection open(const std::filesystem::path& file) {
    db::commitPendingWrites();
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the check because SQLite usually hands back a handle even when the open
    // fails, and that handle must still be closed.
    Connection connection(handle, sqlite3_close);
    if (opened != SQLITE_OK) {
        throw std::runtime_error("cannot open " + file.string());
    }
    // A collation belongs to a connection, so it is registered on each new one; without it, tables
    // or indexes that use it could not be read.
    db::registerNoCaseCollation(handle);
    return connection;
}

// The rows of the statement, the columns from `first` on joined by "|".
std::vector<std::string> rowsFrom(const std::filesystem::path& file, const std::string& sql, int first) {
    const Connection connection = open(file);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection.get()) + std::string(": ") + sql);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalized(statement, sqlite3_finalize);
    std::vector<std::string> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string row;
        // Columns before `first` are dropped, and a SQL NULL reads as empty text: columns 1, NULL
        // and 'x' with first 0 give "1||x".
        for (int i = first; i < sqlite3_column_count(statement); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row += (i == first ? "" : "|") + std::string(text == nullptr ? "" : text);
        }
        rows.push_back(row);
    }
    // A step that ends in anything but SQLITE_DONE throws, so a failing statement never passes as
    // a short list of rows.
    if (step != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(connection.get()) + std::string(": ") + sql);
    }
    return rows;
}

}  // namespace

void runOnFile(const std::string& sql) {
    runOnFile(std::filesystem::current_path() / "QUILRY.MDB", sql);
}

void runOnFile(const std::filesystem::path& database, const std::string& sql) {
    db::commitPendingWrites();
    sqlite3* file = nullptr;
    const std::string path = database.string();
    if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(file);
        throw std::runtime_error("cannot open " + path);
    }
    char* message = nullptr;
    // sqlite3_exec runs every statement in the text in turn and stops at the first error, whose
    // message goes into `message`.
    const int result = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &message);
    const std::string why = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(file);
    if (result != SQLITE_OK) {
        throw std::runtime_error(why);
    }
}

std::vector<std::string> plainRows(const std::filesystem::path& file, const std::string& sql) {
    return rowsFrom(file, sql, 0);
}

std::vector<std::string> queryPlan(const std::filesystem::path& file, const std::string& sql) {
    // With first at 3, the plan row 2, 0, 0, "SCAN t" gives only "SCAN t".
    constexpr int kDetailColumn = 3;  // id, parent, notused, detail
    return rowsFrom(file, "EXPLAIN QUERY PLAN " + sql, kDetailColumn);
}

AnotherProgramReading::AnotherProgramReading(const std::filesystem::path& file) {
    // BEGIN alone takes no lock; the SELECT inside it takes the shared lock, which lasts until
    // letGo closes the handle and so ends the transaction.
    if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(handle_, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        letGo();
        throw std::runtime_error("another program cannot read " + file.string());
    }
}

void AnotherProgramReading::letGo() {
    // Closing a null handle does nothing, so the destructor may call letGo again after an explicit
    // call.
    sqlite3_close(handle_);
    handle_ = nullptr;
}

int committedRowCount(const std::filesystem::path& file, const std::string& table) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const Connection connection(handle, sqlite3_close);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(handle, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &count, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalized(count, sqlite3_finalize);
    // Gives -1 when the statement did not prepare (count stays null) or yields no row.
    return count != nullptr && sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
}

}  // namespace testsupport
