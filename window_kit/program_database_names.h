#pragma once
// The names of the program's own database files, which no file chosen for a copy, a backup or a transfer may
// bear: the live database and the copies that compaction and restore keep.
#include <string>

namespace quill {

inline constexpr const char* LiveDatabase = "QUILRY.MDB";
inline constexpr const char* CompactedCopy = "QUILRY.CDB";      // written by Compact Database
inline constexpr const char* RestoreSafetyCopy = "QUILRY.RDB";  // the database a restore replaced
// The locale every copy and transfer file is made with.
inline constexpr const char* CopyLocale = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// True when the text holds "QUILRY.MDB", "QUILRY.CDB" or "QUILRY.RDB" anywhere, also inside a folder name.
// The test takes the text as given: a caller that ignores letter case upper-cases it first.
bool HoldsProgramDatabaseName(const std::string& name);

}  // namespace quill
