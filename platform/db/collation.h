#pragma once
// The case-blind text collation QNOCASE: texts compare by their code points with ASCII and Latin-1 letters
// folded, so "troop 12" equals "Troop 12" and names sort without regard to letter case.
struct sqlite3;

namespace db {

void registerNoCaseCollation(sqlite3* connection);

}  // namespace db
