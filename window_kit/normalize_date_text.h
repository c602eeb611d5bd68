#pragma once
// Date boxes that a window fills with today's date show it with a two-digit month and day.
#include <string>
#include <string_view>

namespace quill {

// A month/day/year text with "/" between the parts, given back with a "0" before a one-digit month and a
// one-digit day; the year is left as it is. "1/5/2026" gives "01/05/2026"; "10/15/26" and a text without "/"
// come back unchanged.
std::string NormalizeDateText(std::string_view dateText);

// Today's date as the date boxes show it after an Add: "03/05/2026".
std::string TodayDateText();

}  // namespace quill
