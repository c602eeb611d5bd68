/*
 * Holds the per-person indexes as constant entries: one keyed by ID for each history or award
 * table, and a four-column key for Scout - Requirements. Each index is named from its table and
 * columns, and the indexes are created one by one, going on past any that fails.
 */
#include "schema/person_key_indexes.h"

#include "platform/db/plain_index.h"
#include "platform/runtime/error.h"

namespace schema {
namespace {

// These arrays have static storage because each PersonKeyIndex only holds a span viewing them.
constexpr std::string_view kPerson[] = {"ID"};
constexpr std::string_view kAwardRequirements[] = {"ScoutID", "BadgeType", "BadgeID", "ReqID"};

constexpr PersonKeyIndex byPerson(std::string_view table) {
    return {table, kPerson};
}

constexpr PersonKeyIndex kIndexes[] = {
    byPerson("Scout - Attendance"),    byPerson("Scout - Dues"),
    byPerson("Scout - NonDuesMoney"),  byPerson("Scout - Positions"),
    byPerson("Scout - Shots"),         byPerson("Scout - Groups"),
    byPerson("Scout - CadSvcHours"),   byPerson("Scout - CadTraining"),
    byPerson("Scout - CadLeadership"), byPerson("Scout - SenSvcHours"),
    byPerson("Scout - SenTraining"),   byPerson("Scout - SenLeadership"),
    byPerson("Scout - Events"),        byPerson("Scout - Camping"),
    byPerson("Scout - Hiking"),        byPerson("Adult - Positions"),
    byPerson("Adult - Shots"),         byPerson("Adult - Groups"),
    byPerson("Adult - Training"),      byPerson("Adult - Events"),
    byPerson("Adult - Awards"),        byPerson("Adult - TroopHistory"),
    byPerson("Scout - TryIts"),        byPerson("Scout - Badges"),
    byPerson("Scout - Patches"),       byPerson("Scout - OtherAwards"),
    byPerson("Scout - Bridges"),       {"Scout - Requirements", kAwardRequirements},
};

}  // namespace

// Returns the same array addPersonKeyIndexes walks, so callers see exactly the indexes it tries to
// make.
std::span<const PersonKeyIndex> personKeyIndexes() {
    return kIndexes;
}

std::string personKeyIndexName(const PersonKeyIndex& index) {
    std::string columns;
    for (std::string_view column : index.columns) {
        // The separator is left off before the first column. For example, the requirements entry
        // gives "Scout - Requirements (ScoutID, BadgeType, BadgeID, ReqID)".
        columns += (columns.empty() ? "" : ", ") + std::string(column);
    }
    return std::string(index.table) + " (" + columns + ")";
}

void addPersonKeyIndexes(db::Database& database) {
    for (const PersonKeyIndex& index : kIndexes) {
        // Only runtime::RuntimeError is swallowed; any other exception still ends the loop and
        // leaves the later indexes unmade.
        try {
            db::createPlainIndex(database, personKeyIndexName(index), index.table, index.columns);
        } catch (const runtime::RuntimeError&) {
            // An older or partial file without the table: the others are made all the same.
        }
    }
}

}  // namespace schema
