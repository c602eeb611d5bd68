/*
 * Builds the SQL text for scouts' requirement rows and for award requirement texts, and runs the
 * insert and the per-award delete.
 */
#include "advancement/requirement_rows.h"

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"

namespace quill {
namespace {

// Numbers go into the SQL as decimal text; only Category is quoted.
std::string number(long value) {
    return std::to_string(value);
}

}  // namespace

// Every part of the identity is matched, Category included, which is quoted with a double quote
// here while the other builders use sqlQuoted's default.
std::string RequirementRowSelect(const RequirementRowKey& key) {
    return "Select * From [Scout - Requirements] WHERE (ScoutID=" + number(key.scoutId) +
           " AND BadgeID=" + number(key.badgeId) + " AND ReqID=" + number(key.reqId) +
           " AND BadgeType=" + number(BadgeType(key.kind)) +
           " AND Category=" + db::sqlQuoted(key.category, '"') + ")";
}

std::string AwardRequirementRowsSelect(long scoutId, AwardKind kind, long badgeId,
                                       std::optional<std::string_view> category) {
    std::string select = "Select * From [Scout - Requirements] WHERE ScoutID=" + number(scoutId) +
                         " AND BadgeType=" + number(BadgeType(kind)) + " AND BadgeID=" + number(badgeId);
    // Without a category, rows of every category of the award are selected.
    if (category) {
        select += " AND Category=" + db::sqlQuoted(*category);
    }
    return select + " ORDER BY ReqID";
}

// The table comes from the kind's requirementTexts entry, and texts are matched on the award's ID.
std::string RequirementTextsSelect(AwardKind kind, long awardId, std::optional<std::string_view> category) {
    std::string select =
        "Select * from " + std::string(awardKind(kind).requirementTexts) + " where ID = " + number(awardId);
    if (category) {
        return select + " AND Category=" + db::sqlQuoted(*category) + " ORDER BY ReqNum";
    }
    // Only a patch orders by Category first, so the texts of one category stay together; other
    // kinds order by ReqNum alone.
    return select + (kind == AwardKind::Patch ? " ORDER BY Category, ReqNum" : " ORDER BY ReqNum");
}

void AddRequirementRow(db::Database& database, const RequirementRowKey& key, runtime::Date date) {
    // The values are bound to the placeholders in the order of the column list, and FailOnError is
    // passed as the delete also does.
    database.Execute(
        "INSERT INTO [Scout - Requirements] (ScoutID, BadgeID, ReqID, BadgeType, DateEarned, Category) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {runtime::Variant(key.scoutId), runtime::Variant(key.badgeId), runtime::Variant(key.reqId),
         runtime::Variant(BadgeType(key.kind)), runtime::Variant(date), runtime::Variant(key.category)},
        db::FailOnError);
}

void DeleteAwardRequirementRows(db::Database& database, long scoutId, AwardKind kind, long badgeId) {
    // There is no Category condition, so a patch's rows of every category go at once.
    database.Execute("DELETE * FROM [Scout - Requirements] WHERE (BadgeType=" + number(BadgeType(kind)) +
                         ") AND (ScoutID=" + number(scoutId) + ") AND (BadgeID=" + number(badgeId) + ")",
                     db::FailOnError);
}

}  // namespace quill
