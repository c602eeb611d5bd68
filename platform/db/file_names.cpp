/*
 * Turns a database name into a file path. It checks only that the path's folder exists, and, for a
 * name that must name a file, that the file is there. Both report failure by raising a runtime
 * error rather than by returning.
 */
#include "platform/db/file_names.h"

#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

namespace db::detail {

std::filesystem::path databasePath(const std::string& name) {
    std::filesystem::path path = runtime::resolveInCurrentFolder(name);
    const std::filesystem::path folder = path.parent_path();
    std::error_code ignored;
    // An empty parent (a bare name) stands for the current folder, so only a named folder that is
    // missing or is not a directory raises.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        runtime::raise(runtime::err::NotAValidPath);
    }
    return path;
}

std::filesystem::path existingDatabasePath(const std::string& name) {
    std::filesystem::path path = databasePath(name);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        runtime::raise(runtime::err::DbFileNotFound);
    }
    return path;
}

}  // namespace db::detail
