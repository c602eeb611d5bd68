#pragma once
// How report formulas and template expressions compare, order and test values. Null compares false with every
// operator (a Null text has already become "" when its row was read); text ignores letter case, as the
// database's collation does.
#include "platform/runtime/variant.h"

namespace report {

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

bool compareValues(const runtime::Variant& a, CompareOp op, const runtime::Variant& b);

// Sort order: Null first, then numbers and dates by value, then text without regard to letter case.
// Negative, zero or positive.
int orderValues(const runtime::Variant& a, const runtime::Variant& b);

// The truth of a condition: Yes, a non-zero number or the text "True"; Null, Empty and anything else are
// false.
bool isTrue(const runtime::Variant& value);

// Null, Empty or "".
bool isBlank(const runtime::Variant& value);

}  // namespace report
