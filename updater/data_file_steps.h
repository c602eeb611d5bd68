#pragma once
// The changes of the update run outside the permission tables, one function per change. Each raises the
// database layer's number when its table, field or index cannot be reached or made, and changes nothing of
// another table.
#include <string_view>

#include "platform/db/database.h"

namespace quillfix {

// The third field of Scout - Attendance (Uniform) accepts the empty text.
void allowEmptyUniform(db::Database& database);

// The person table gains EmailAddress as the catalogue defines it; 3191 when it has one already.
void addEmailAddress(db::Database& database, std::string_view personTable);

// The third field of Scout - NonDuesMoney (CheckNum) defaults to "0".
void defaultCheckNumberToZero(db::Database& database);

// Scout - Requirements gains the index of that name as the catalogue defines it; 3284 when it has one.
void addRequirementIndex(db::Database& database, std::string_view indexName);

// The indexes of the per-person reads that the file lacks. Quiet: one that cannot be made is passed over, and
// nothing is raised, so no box of the run tells of it.
void addPersonKeyIndexes(db::Database& database);

// Requirements 7 and 8 of bridge 4, added only when the file has no requirement 7 of bridge 4.
void addBridgingRequirements(db::Database& database);

}  // namespace quillfix
