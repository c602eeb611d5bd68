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

// The ID a new entry of the kind's catalogue takes: one more than the highest ID of the catalogue, of its
// requirement texts and of the scouts' dated requirements of that kind (other awards: the catalogue alone), 1
// when there is none. An award removed from the catalogue leaves its texts and dates behind; a new award
// never takes its ID and with it those rows.
int NextCatalogueId(db::Database& database, AwardKind kind);

}  // namespace quill
