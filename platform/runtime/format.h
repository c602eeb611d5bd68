#pragma once
// Format for the forms the system uses: "mm/dd/yyyy", "m/d/yyyy", "Currency", "##,##0.00", "0.00".
#include <string>
#include <string_view>

#include "platform/runtime/variant.h"

namespace runtime {

// Null and Empty format to "". A text that is a date or a number is formatted as one; any other text is
// returned as it stands. Currency: "$1,234.50", negatives "($5.00)".
std::string Format(const Variant& value, std::string_view pattern);

}  // namespace runtime
