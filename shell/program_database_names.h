#pragma once
// The names of the program's own database files, which no file chosen for a copy, a backup or a transfer may
// bear: the live database and the copies that compaction and restore keep.
#include <string>

namespace quill {

// True when the text holds "QUILRY.MDB", "QUILRY.CDB" or "QUILRY.RDB" anywhere, also inside a folder name.
// The test takes the text as given: a caller that ignores letter case upper-cases it first.
bool HoldsProgramDatabaseName(const std::string& name);

}  // namespace quill
