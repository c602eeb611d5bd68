#pragma once
// Completing an award can date, with the award's date, every requirement the scout has no date for yet: every
// number from 1 to the award's highest requirement number, a gap in the numbers included, and for a patch in
// each of its four categories. Rows that exist keep their dates; nothing is deleted.
#include <string_view>

#include "advancement/award_kind.h"
#include "platform/runtime/date.h"

namespace db {
class Database;
}

namespace quill {

struct FillOutcome {
    bool awardFound = false;  // false: no catalogue entry has the award's name, so nothing was dated
    int rowsAdded = 0;
};

// For a Try-It, badge or patch, on the caller's open database. A step that fails raises.
FillOutcome FillRequirementDates(db::Database& database, AwardKind kind, long scoutId,
                                 std::string_view awardName, runtime::Date date);

}  // namespace quill
