#pragma once
// Database file names as the windows give them: a bare name is found in the current folder without regard to
// letter case; a name with a folder part is taken as given.
#include <filesystem>
#include <string>

namespace db::detail {

// The path of the file; 3044 when its folder does not exist.
std::filesystem::path databasePath(const std::string& name);
// The path of a file that must exist: 3024 when it does not.
std::filesystem::path existingDatabasePath(const std::string& name);

}  // namespace db::detail
