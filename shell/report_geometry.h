#pragma once
// The report preview's geometry as the report control takes it: whole pixels in the 16-bit range that the
// settings file and the configuration window have always used.
#include <optional>

#include "platform/runtime/variant.h"

namespace quill {

// A number, or a numeric text with blanks around it, rounded half to even; nothing for a value that is not
// numeric or does not fit 16 bits.
std::optional<int> previewPixels(const runtime::Variant& value);

}  // namespace quill
