#include "advancement/catalogue_id.h"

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

}  // namespace quill
