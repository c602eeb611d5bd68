/*
 * Pads the month and then the day of a US date text, and applies the same padding to today's date.
 */
#include "window_kit/normalize_date_text.h"

#include "platform/runtime/date.h"

namespace quill {
namespace {

// A part whose second character is "/" has one digit before it.
std::string withTwoDigitStart(std::string_view part) {
    // "1/5/2026" passes here as a whole and gives "01/5/2026"; only the start of the part is
    // looked at.
    if (part.size() >= 2 && part[1] == '/') {
        return "0" + std::string(part);
    }
    return std::string(part);
}

}  // namespace

std::string NormalizeDateText(std::string_view dateText) {
    const std::string monthFixed = withTwoDigitStart(dateText);
    const std::size_t slash = monthFixed.find('/');
    if (slash == std::string::npos) {
        return monthFixed;
    }
    // For "01/5/2026" the slash stands at 2, so "5/2026" is padded to "05/2026"; the year never
    // reaches the check.
    const std::size_t afterSlash = slash + 1;
    return monthFixed.substr(0, afterSlash) +
           withTwoDigitStart(std::string_view(monthFixed).substr(afterSlash));
}

std::string TodayDateText() {
    return NormalizeDateText(runtime::Date::today().toUs());
}

}  // namespace quill
