#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_names.h"
#include "platform/runtime/error.h"

namespace db {

namespace {

// The copy is written here first and renamed over the destination only once it is complete.
std::filesystem::path temporaryBeside(const std::filesystem::path& destination) {
    std::filesystem::path temporary = destination;
    temporary += ".quill-partial";
    return temporary;
}

std::shared_ptr<detail::Connection> connectionTo(const std::filesystem::path& source) {
    if (auto open = detail::Connection::findOpen(source)) {
        return open;
    }
    return detail::Connection::open(source);
}

}  // namespace

void CompactDatabase(const std::string& source, const std::string& destination, std::string_view /*locale*/) {
    const std::filesystem::path from = detail::existingDatabasePath(source);
    const std::filesystem::path to = detail::databasePath(destination);
    std::error_code ignored;
    if (std::filesystem::exists(to, ignored)) {
        runtime::raise(runtime::err::DatabaseExists);
    }
    std::shared_ptr<detail::Connection> connection = connectionTo(from);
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
        std::filesystem::rename(temporary, to);
    } catch (...) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}  // namespace db
