#include <sqlite3.h>

#include "platform/db/collation.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/file_replacement.h"

namespace db {

namespace {

// The copy is written here first and renamed over the destination only once it is complete.
std::filesystem::path temporaryBeside(const std::filesystem::path& destination) {
    std::filesystem::path temporary = destination;
    temporary += ".quill-partial";
    return temporary;
}

// A copy that is to take a database's place must be whole: it passes SQLite's quick check (with the
// program's collation, which its indexes are ordered by) and is flushed to disk before it is renamed.
void requireSoundCopy(const std::filesystem::path& copy) {
    sqlite3* handle = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(copy.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        registerNoCaseCollation(handle);
        try {
            detail::Statement check(handle, "PRAGMA quick_check(1)");
            if (check.step()) {
                verdict = check.text(0);
            }
        } catch (const runtime::RuntimeError&) {
            verdict.clear();
        }
    }
    sqlite3_close(handle);
    if (verdict != "ok") {
        runtime::raise(runtime::err::UnrecognisedFormat);
    }
    runtime::flushToDisk(copy);
}

}  // namespace

void CompactDatabase(const std::string& source, const std::string& destination, std::string_view /*locale*/) {
    const std::filesystem::path from = detail::existingDatabasePath(source);
    const std::filesystem::path to = detail::databasePath(destination);
    std::error_code ignored;
    if (std::filesystem::exists(to, ignored)) {
        runtime::raise(runtime::err::DatabaseExists);
    }
    std::shared_ptr<detail::Connection> connection = detail::Connection::findOrOpen(from);
    if (connection->hasExplicitTransaction()) {
        runtime::raise(runtime::err::FileLocked, "A database cannot be copied inside a transaction.");
    }
    connection->commitPending();  // VACUUM runs outside any transaction
    const std::filesystem::path temporary = temporaryBeside(to);
    std::filesystem::remove(temporary, ignored);
    try {
        detail::Statement vacuum(connection->handle(), "VACUUM INTO ?");
        vacuum.bindText(1, temporary.string());
        vacuum.run();
        requireSoundCopy(temporary);
        std::filesystem::rename(temporary, to);
        runtime::flushToDisk(to.parent_path().empty() ? std::filesystem::path(".") : to.parent_path());
    } catch (...) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}  // namespace db
