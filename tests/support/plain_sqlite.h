#pragma once
// SQLite's own SQL run on a database file (the sandbox's QUILRY.MDB in the current folder unless another is
// named) through a connection of its own, beside the program's: for what the program's dialect has not, such
// as a trigger that makes a statement fail, or values no field write would store. The program's pending
// writes are committed first.
#include <filesystem>
#include <string>

namespace testsupport {

// Throws std::runtime_error with SQLite's message when the file does not open or the SQL fails.
void runOnFile(const std::string& sql);
void runOnFile(const std::filesystem::path& file, const std::string& sql);

}  // namespace testsupport
