#pragma once
// The update types of the global update, for scouts and for adults, in the order the type list shows them:
// which value controls a type shows with their captions, limits and lists, and what it writes for each
// selected person.
#include <span>
#include <string>
#include <string_view>

#include "advancement/award_kind.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

// What stands under the "Value" label.
enum class ValueControl {
    None,  // nothing: the label and the value combo are hidden
    List,  // the value combo, filled from the type's list
    Date,  // the value date field, in the combo's place
};

enum class ValueList {
    None,
    Bridges,
    Patches,
    Badges,
    TryIts,
    OtherAwards,
    Patrols,
    Troops,
    Requirements,  // the requirements of the award chosen in the award picker
};

struct UpdateFields {
    ValueControl value = ValueControl::None;
    std::string_view valueCaption = "Value";
    ValueList list = ValueList::None;
    std::string_view nameCaption = {};      // over EvName; "" hides it
    std::string_view nameText = {};         // put into EvName when the type is chosen ("" leaves it)
    std::string_view distanceCaption = {};  // over EvDistance; "" hides it
    std::string_view commentsCaption = {};  // over Comments; "" hides it
    int commentsLimit = 0;                  // 0: no limit
    bool awardFields = false;               // Unawarded, Status and Date Updated
    bool dateUpdated = false;               // Date Updated alone
};

enum class UpdateRule {
    None,
    HistoryRow,   // adds one row to the person's history table
    PersonField,  // changes the person's own row
    Award,        // the award row of a Try-It, badge, patch or other award
    Bridge,       // one of the five bridge slots
    Requirement,  // one dated requirement
};

// The columns a history row takes from the value controls ("" for a control the type does not write).
struct HistoryColumns {
    std::string_view table;
    std::string_view date;      // from the value date field
    std::string_view name;      // from EvName
    std::string_view distance;  // from EvDistance
    std::string_view comments;  // from Comments
};

enum class PersonChange {
    MakeActive,
    MakeInactive,
    Mark,
    Unmark,
    Patrol,
    Troop,
    GradeAdvance,
};

struct UpdateType {
    std::string_view name;
    UpdateFields fields;
    UpdateRule rule = UpdateRule::None;
    HistoryColumns row = {};
    PersonChange change = PersonChange::MakeActive;
    AwardKind award = AwardKind::Badge;
};

// The people's own table of the kind: "Scout - Personal" or "Adult - Personal".
std::string PersonTable(GlobalUpdateKind kind);

// The types of the kind (scouts or adults), in list order.
std::span<const UpdateType> UpdateTypes(GlobalUpdateKind kind);

// The type of that name exactly (letter case and blanks count); nullptr for any other text.
const UpdateType* FindUpdateType(GlobalUpdateKind kind, std::string_view name);

}  // namespace quill
