#pragma once
// The statement of a query: the base SELECT of the record kind, " WHERE" and the conditions joined by
// " AND ", then the Inactive filter and the troop or account filter; and its description, the condition
// lines joined by ", ". Kind 8 yields the WHERE clause alone, to be appended to a SELECT over a fundraiser
// table.
#include <string>
#include <vector>

#include "query/query_kinds.h"

namespace query {

// What the filters of a query depend on, as they stand when it runs.
struct QueryFilters {
    std::string inactivePrint;         // exactly "No" leaves inactive scouts and adults out
    bool allTroopsOrAccounts = false;  // lifts the troop filter (kinds 1, 2) or the account filter (4 to 8)
    std::string currentTroop;
    std::string activeAccount;
};

struct QueryStatement {
    std::string sql;
    std::string description;
};

// The base statement of a record kind: "" for kind 8 and for any kind outside 1 to 8.
std::string baseStatement(QueryMode queryMode);

// conditions: the stored conditions in the order they were added; lines: the condition list's lines in the
// order it shows them.
QueryStatement assembleQuery(QueryMode queryMode, const std::vector<std::string>& conditions,
                             const std::vector<std::string>& lines, const QueryFilters& filters);

}  // namespace query
