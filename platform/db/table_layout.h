#pragma once
// What the layer knows of one table: its name, its fields in definition order and its named indexes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/tabledef.h"

namespace db::detail {

struct TableLayout {
    std::string name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    // Case-blind lookups; nullptr when missing.
    const FieldDef* field(std::string_view fieldName) const;
    FieldDef* field(std::string_view fieldName);
    const IndexDef* index(std::string_view indexName) const;
};

}  // namespace db::detail
