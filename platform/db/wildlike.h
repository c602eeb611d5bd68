#pragma once
// The dialect's LIKE: * any run of characters, ? one character, # one digit, [abc] one of a set, [!abc] one
// not in it, [a-z] a range, [*] [?] [#] [[] the character itself. Letter case is ignored (ASCII and Latin-1);
// % and _ are plain characters. SQLite's own LIKE reads % and _ as wildcards, so the translator calls this
// instead.
#include <string_view>

struct sqlite3;

namespace db {

bool wildlikeMatches(std::string_view text, std::string_view pattern);

// Registers the SQL function wildlike(value, pattern): Null when either is Null, else 1 or 0.
void registerWildlike(sqlite3* connection);

}  // namespace db
