#pragma once
// Format for the forms the system uses: "mm/dd/yyyy", "m/d/yyyy", "Long Date" ("Friday, March 15, 2024"),
// "Currency", "##,##0.00", "0.00". Any other pattern raises InvalidProcedureCall (5).
#include <string>
#include <string_view>

#include "platform/runtime/variant.h"

namespace runtime {

// Null and Empty format to "". A text that is a date or a number is formatted as one; any other text is
// returned as it stands. Currency: "$1,234.50", negatives "($5.00)". Cents round half away from zero.
std::string Format(const Variant& value, std::string_view pattern);

}  // namespace runtime
