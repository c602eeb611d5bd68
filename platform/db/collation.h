#pragma once
// The case-blind text collation: texts compare by their code points with ASCII and Latin-1 letters folded to
// lower case, so "troop 12" equals "Troop 12" and names sort without regard to letter case. It replaces
// SQLite's NOCASE on the connection and also answers to the name earlier builds used.
struct sqlite3;

namespace db {

void registerNoCaseCollation(sqlite3* connection);

}  // namespace db
