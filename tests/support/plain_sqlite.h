#pragma once
// SQLite's own SQL run on the sandbox's QUILRY.MDB in the current folder through a connection of its own,
// beside the program's: for what the program's dialect has not, such as a trigger that makes a statement
// fail. The program's pending writes are committed first.
#include <string>

namespace testsupport {

// Throws std::runtime_error with SQLite's message when the file does not open or the SQL fails.
void runOnFile(const std::string& sql);

}  // namespace testsupport
