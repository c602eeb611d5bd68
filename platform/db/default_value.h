#pragma once
// A field's DefaultValue expression ("\"\"", "0", "No", "\"Complete\"") as the value a new row takes, and as
// the literal of the column's DEFAULT clause.
#include <optional>
#include <string>

#include "platform/db/tabledef.h"
#include "platform/runtime/variant.h"

namespace db::detail {

// The value of a new row's field: the default converted to the field's type; Yes/No always No (a new row
// reads No whatever the definition says); Null when there is no default or it does not suit the type.
runtime::Variant newRowValue(const FieldDef& field);

// The SQL literal for the column's DEFAULT clause, or nothing when the column has no default.
std::optional<std::string> defaultLiteral(const FieldDef& field);

}  // namespace db::detail
