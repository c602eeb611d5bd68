#pragma once
// The requirement numbers that the progress reports and the information reports print beside an award: the
// numbers of the scout's dated requirements of that award, each after one blank (" 1 2 5"). A patch's numbers
// carry their category's abbreviation and run Skill Builders, Technology, Service Projects, Career
// Exploration, then any other category without a prefix (" SB1 SB3 T2 CE4 6"). A bridge lists every
// requirement row it has.
#include <optional>
#include <span>
#include <string>

#include "advancement/award_kind.h"

namespace db {
class Database;
}

namespace quill {

// One of a scout's requirement rows of an award, as far as its number text reads it.
struct RequirementMark {
    std::string number;  // ReqID as text
    std::string category;
    bool dated = false;
};

// The text of an award of the kind from its requirement rows in ReqID order.
std::string RequirementNumbersText(AwardKind kind, std::span<const RequirementMark> rows);

// The text for a bridge (awardId the bridge's number) or a Try-It, badge or patch (its catalogue ID), read
// from the scout's rows; the empty text for an award without one (not in the catalogue) and for other awards.
std::string RequirementNumbers(db::Database& database, long scoutId, AwardKind kind,
                               std::optional<int> awardId);

}  // namespace quill
