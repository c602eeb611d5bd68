#pragma once
// The conversion a field write makes, for values that reach a table by other ways than a record set's field
// (the rows a transfer copies from another file).
#include "platform/db/tabledef.h"
#include "platform/runtime/variant.h"

namespace db {

// The value as a write to the field stores it: converted to the field's type, 3421 when it cannot be.
runtime::Variant ValueForField(const FieldDef& field, const runtime::Variant& value);

}  // namespace db
