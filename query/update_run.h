#pragma once
// The global update of the selected people: the values of the window are checked and worked out for their
// columns once, before anything is asked or written; then every selected person is updated by the type's
// rule, all in one transaction, so that a failure leaves every person as before.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "advancement/requirement_rows.h"
#include "platform/runtime/variant.h"
#include "query/award_updates.h"
#include "query/update_types.h"

namespace db {
class Database;
}

namespace quill {

// What the value controls hold when the run starts.
struct UpdateValues {
    std::string value;        // cmbValue: an award, bridge, requirement entry, patrol or troop
    std::string name;         // EvName
    std::string distance;     // EvDistance
    std::string comments;     // Comments
    std::string valueDate;    // dteValue
    std::string dateUpdated;  // dteUpdated
    std::string status;       // cmbStatus
    bool unawarded = false;   // Unawarded
};

// A requirement of the award chosen for the type "Requirement", as its list entry stands for it.
struct RequirementChoice {
    AwardKind kind = AwardKind::Badge;  // UpdateBadgeType
    long awardId = 0;                   // UpdateAwardID
    long number = 0;                    // ReqNum
    std::string category;               // a patch requirement's; "" for the other kinds
};

struct UpdateRequest {
    GlobalUpdateKind kind = GlobalUpdateKind::Scouts;
    const UpdateType* type = nullptr;  // nullptr: the type text names no type, and nothing is written
    UpdateValues values;
    std::optional<RequirementChoice> requirement = {};  // the entry chosen from the requirement list, if any
};

// The values worked out for their columns, the same for every person.
struct PreparedUpdate {
    GlobalUpdateKind kind = GlobalUpdateKind::Scouts;
    const UpdateType* type = nullptr;
    std::vector<std::pair<std::string, runtime::Variant>> rowColumns = {};  // a history row's, besides ID
    std::string fieldText = {};                                             // a patrol's or troop's name
    AwardValues award = {};                                                 // awards, bridges, requirements
    int bridge = 0;
    RequirementRowKey requirement = {};  // all but the scout
};

// The prepared update, or the text that tells the user what to correct (shown under "Invalid Entry").
std::variant<PreparedUpdate, std::string> PrepareUpdate(db::Database& database, const UpdateRequest& request);

// True for the types that may date all of an award's undated requirements as well.
bool MayFillRequirements(const UpdateType* type);

// Updates every person in one transaction; raises the failure after undoing everything.
void RunUpdate(db::Database& database, const PreparedUpdate& update, const std::vector<long>& people,
               bool fillRequirements);

}  // namespace quill
