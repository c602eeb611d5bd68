#pragma once
// The catalogue ID of a Try-It, badge or patch, found by its name in the kind's catalogue. The requirement
// texts and a scout's dated requirements carry this ID; everything else names the award.
#include <optional>
#include <string_view>

#include "advancement/award_kind.h"

namespace db {
class Database;
}

namespace quill {

// The ID of the kind's catalogue entry whose Name equals the name (letter case ignored), on the caller's open
// database; none when no entry has that name (removed from the catalogue since), so no caller ever acts under
// another award's ID. A name holding quotes is found like any other. A catalogue that cannot be read raises.
std::optional<int> LookupCatalogueId(db::Database& database, AwardKind kind, std::string_view name);

}  // namespace quill
