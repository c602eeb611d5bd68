#include "platform/runtime/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/error.h"

namespace runtime {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view s, std::size_t at) {
    while (at < s.size() && isDigit(s[at])) {
        ++at;
    }
    return at;
}

std::size_t skipBlanks(std::string_view s, std::size_t at) {
    while (at < s.size() && isBlank(s[at])) {
        ++at;
    }
    return at;
}

// Length of the number at the start of s: optional sign, digits with an optional decimal point, optional
// exponent. 0 when no digit is there.
std::size_t numberLength(std::string_view s) {
    std::size_t at = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const std::size_t wholeEnd = skipDigits(s, at);
    std::size_t end = wholeEnd;
    bool hasDigits = wholeEnd > at;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fractionEnd = skipDigits(s, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) {
        return 0;
    }
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(s, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    return end;
}

// Converts a number as numberLength accepted it; std::from_chars does not depend on the locale.
double parseNumber(std::string_view s) {
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        s.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        raise(err::Overflow);
    }
    return negative ? -value : value;
}

}  // namespace

bool isNumericText(std::string_view s) {
    const std::size_t start = skipBlanks(s, 0);
    const std::size_t length = numberLength(s.substr(start));
    return length > 0 && skipBlanks(s, start + length) == s.size();
}

double Val(std::string_view s) {
    // Val reads past blanks, tabs and line feeds anywhere in the text ("1 000" is 1000).
    std::string packed;
    for (char c : s) {
        if (!isBlank(c) && c != '\n') {
            packed += c;
        }
    }
    const std::size_t length = numberLength(packed);
    return length == 0 ? 0.0 : parseNumber(std::string_view(packed).substr(0, length));
}

double textToNumber(std::string_view s) {
    if (!isNumericText(s)) {
        raise(err::TypeMismatch);
    }
    const std::size_t start = skipBlanks(s, 0);
    return parseNumber(s.substr(start, numberLength(s.substr(start))));
}

std::int32_t toWholeNumber(double d) {
    const double rounded = std::nearbyint(d);  // the default rounding mode sends halves to the even neighbour
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        raise(err::Overflow);
    }
    return static_cast<std::int32_t>(rounded);
}

std::string numberText(double d) {
    if (d == 0) {
        return "0";  // also for -0
    }
    // Fifteen significant digits, fixed notation from 1E-4 up to 1E15, exponent form outside.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), d, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string printForm(double d) {
    std::string digits = numberText(d < 0 ? -d : d);
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.erase(0, 1);  // the print form has no zero before the point: " .5 "
    }
    return (d < 0 ? "-" : " ") + digits + " ";
}

}  // namespace runtime
