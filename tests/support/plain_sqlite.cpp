#include "tests/support/plain_sqlite.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "platform/db/database.h"

namespace testsupport {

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
    const int result = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &message);
    const std::string why = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(file);
    if (result != SQLITE_OK) {
        throw std::runtime_error(why);
    }
}

}  // namespace testsupport
