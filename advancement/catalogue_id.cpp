/*
 * Finds an award's catalogue ID by name with a dynaset FindFirst. It also picks the ID a new
 * catalogue entry takes by scanning every ID column that can hold the kind's IDs. HighestOf serves
 * NextCatalogueId only.
 */
#include "advancement/catalogue_id.h"

#include <algorithm>
#include <string>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"

namespace quill {

std::optional<int> LookupCatalogueId(db::Database& database, AwardKind kind, std::string_view name) {
    db::Recordset catalogue = database.OpenRecordset("[" + std::string(awardKind(kind).catalogue) + "]",
                                                     db::RecordsetType::Dynaset);
    std::optional<int> id;
    catalogue.FindFirst("Name=" + db::sqlQuoted(name, '"'));
    if (!catalogue.NoMatch()) {
        id = catalogue.Fields("ID").Value().toLong();
    }
    catalogue.Close();
    return id;
}

namespace {

long HighestOf(db::Database& database, const std::string& select) {
    db::Recordset ids = database.OpenRecordset(select);
    long highest = 0;
    for (; !ids.isEOF(); ids.MoveNext()) {
        const runtime::Variant id = ids.Fields(0).Value();
        // Null IDs are passed over, and an empty result leaves 0, so a kind with no IDs anywhere
        // gets 1.
        if (!id.isNull()) {
            highest = std::max<long>(highest, id.toLong());
        }
    }
    ids.Close();
    return highest;
}

}  // namespace

int NextCatalogueId(db::Database& database, AwardKind kind) {
    const AwardKindInfo& info = awardKind(kind);
    // Catalogue IDs up to 12, texts up to 14 and dated requirements up to 15 give 16.
    long highest = HighestOf(database, "SELECT ID FROM [" + std::string(info.catalogue) + "]");
    if (HasCatalogueRequirements(kind)) {
        highest =
            std::max(highest, HighestOf(database, "SELECT ID FROM " + std::string(info.requirementTexts)));
        // Only rows of this kind's BadgeType count, since a badge and a Try-It can share an ID
        // number.
        highest = std::max(highest,
                           HighestOf(database, "SELECT BadgeID FROM [Scout - Requirements] WHERE BadgeType=" +
                                                   std::to_string(BadgeType(kind))));
    }
    return static_cast<int>(highest + 1);
}

}  // namespace quill
