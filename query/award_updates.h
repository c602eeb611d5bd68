#pragma once
// How the global update writes a scout's advancement. What is final is left alone: a completed award or
// bridge slot, and a requirement that already has a date, are never changed.
#include <string>

#include "advancement/award_kind.h"
#include "advancement/requirement_rows.h"
#include "platform/runtime/date.h"

namespace db {
class Database;
}

namespace quill {

// The award values of the window: the status as typed ("Complete" or "Incomplete" as listed).
struct AwardValues {
    std::string name;
    runtime::Date date;
    std::string status;
    std::string comments;
    bool unawarded = false;
};

// The scout's row of the award (by name, letter case ignored) is added when missing, or takes the date,
// status, comments and mark unless its status is "Complete".
void UpdateAwardRow(db::Database& database, long scoutId, AwardKind kind, const AwardValues& award);

// The scout's bridge row is added when missing (with only her ID); slot 1 to 5 takes the date, status and
// mark unless its status is "Complete".
void UpdateBridgeSlot(db::Database& database, long scoutId, int bridge, const AwardValues& award);

// Adds the requirement's dated row when the scout has none for it; one that exists keeps its date.
void UpdateRequirementRow(db::Database& database, const RequirementRowKey& requirement, runtime::Date date);

}  // namespace quill
