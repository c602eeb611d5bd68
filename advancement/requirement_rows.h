#pragma once
// A scout's dated requirements in Scout - Requirements. A row exists only while the requirement is dated and
// is known by scout, kind, award ID, requirement number and, for a patch, category; the other kinds hold the
// empty text in Category, never Null, since every lookup compares it with "". A writer adds a row only where
// none with its identity exists.
#include <optional>
#include <string>
#include <string_view>

#include "advancement/award_kind.h"
#include "platform/runtime/date.h"

namespace db {
class Database;
}

namespace quill {

struct RequirementRowKey {
    long scoutId = 0;
    AwardKind kind = AwardKind::Badge;
    long badgeId = 0;  // the catalogue ID; a bridge's number
    long reqId = 0;    // the requirement's ReqNum
    std::string category;
};

// The statement that finds the row of that identity.
std::string RequirementRowSelect(const RequirementRowKey& key);

// The statement over the scout's rows of one award (of one category when given), in ReqID order.
std::string AwardRequirementRowsSelect(long scoutId, AwardKind kind, long badgeId,
                                       std::optional<std::string_view> category = std::nullopt);

// The statement over an award's requirement texts (of one category when given), in ReqNum order; a patch's
// texts of all categories run by category, then number.
std::string RequirementTextsSelect(AwardKind kind, long awardId,
                                   std::optional<std::string_view> category = std::nullopt);

// Adds the row of that identity, dated.
void AddRequirementRow(db::Database& database, const RequirementRowKey& key, runtime::Date date);

// Deletes the scout's rows of one award, of every category.
void DeleteAwardRequirementRows(db::Database& database, long scoutId, AwardKind kind, long badgeId);

}  // namespace quill
