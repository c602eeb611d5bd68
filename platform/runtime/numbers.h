#pragma once
// Numeric text and conversions: the numeric test, Val, whole-number conversion and the print form of numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// Blanks around an optional sign, digits with an optional decimal point, an optional exponent; nothing else.
bool isNumericText(std::string_view s);
// The value of a text that passes isNumericText; raises TypeMismatch (13) for any other text.
double textToNumber(std::string_view s);
// Reads the leading number of a text ("12abc" -> 12, "abc" -> 0), as Val does.
double Val(std::string_view s);
// Rounds half to even to a whole number; raises Overflow (6) outside 32 bits.
std::int32_t toWholeNumber(double d);
// Shortest text of a number: "12.5", "0", "-3", "1E+20".
std::string numberText(double d);
// The print form of a number as written to settings files: a blank for the sign, the digits, a trailing blank
// (" 500 ", "-5 ").
std::string printForm(double d);

}  // namespace runtime
