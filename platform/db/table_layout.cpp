/*
 * Looks up a TableLayout's fields and indexes with sameName, returning the first match or nullptr.
 */
#include "platform/db/table_layout.h"

#include <algorithm>
#include <utility>

#include "platform/db/identifier.h"

namespace db::detail {

const FieldDef* TableLayout::field(std::string_view fieldName) const {
    auto it = std::ranges::find_if(fields, [&](const FieldDef& f) { return sameName(f.Name(), fieldName); });
    return it != fields.end() ? &*it : nullptr;
}

FieldDef* TableLayout::field(std::string_view fieldName) {
    // The non-const overload reuses the const search; the cast only gives back the constness that
    // as_const added for the call.
    return const_cast<FieldDef*>(std::as_const(*this).field(fieldName));
}

const IndexDef* TableLayout::index(std::string_view indexName) const {
    auto it = std::ranges::find_if(indexes, [&](const IndexDef& i) { return sameName(i.Name(), indexName); });
    return it != indexes.end() ? &*it : nullptr;
}

}  // namespace db::detail
