#pragma once
// The indexes every per-person read finds its rows by: the person key (ID) of each history and award table,
// and for a scout's requirement rows the key of one award's requirements (scout, kind, award, requirement),
// which also returns them in requirement order. With that key the planner reads a scout's rows of an award
// by scout even in a file that holds no statistics, instead of every girl's rows of that award number.
//
// They are plain SQLite indexes (db::createPlainIndex), not named indexes of the catalogue: the tables as
// TableDefs and other SQLite tools see them stay as the catalogue defines them.
#include <span>
#include <string>
#include <string_view>

#include "platform/db/database.h"

namespace schema {

struct PersonKeyIndex {
    std::string_view table;
    std::span<const std::string_view> columns;
};

std::span<const PersonKeyIndex> personKeyIndexes();

// "Scout - Attendance (ID)": never of the "<table>__<name>" form of the named indexes.
std::string personKeyIndexName(const PersonKeyIndex& index);

// Makes each index the file lacks. One that cannot be made (its table is not in the file) is passed over
// and the others are still made.
void addPersonKeyIndexes(db::Database& database);

}  // namespace schema
