/*
 * Formats a Variant with one of six fixed patterns, working on exact decimal digit strings rather
 * than on doubles. Format checks the pattern first, then sends date patterns through dateOf and
 * formatDate, and number patterns through digitsOf, roundedToCents and formatNumber. A value that
 * does not turn into a date or number comes back as its own text. Numbers reach DecimalDigits from
 * Currency's plain text when possible and from the shortest fixed text of a double otherwise, and
 * all rounding and grouping happens on those characters.
 */
#include "platform/runtime/format.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace runtime {

namespace {

// A number as exact decimal digits, so that rounding to cents never meets a binary fraction.
struct DecimalDigits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Expects a plain decimal with an optional leading '-'. No point gives an empty fraction, and
// "-.5" gives an empty whole, which roundedToCents reads as 0.
DecimalDigits splitPlainText(std::string_view text) {
    DecimalDigits digits;
    if (!text.empty() && text.front() == '-') {
        digits.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    digits.whole = std::string(text.substr(0, point));
    digits.fraction = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
    return digits;
}

// Fixed notation without a precision writes the shortest digits that read back as the same double,
// so 0.1 becomes "0.1" rather than its full binary expansion.
DecimalDigits digitsOfDouble(double d) {
    std::array<char, 512> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), d, std::chars_format::fixed);
    return splitPlainText(std::string_view(buffer.data(), result.ptr));
}

std::optional<DecimalDigits> digitsOfText(const std::string& text) {
    // A text Currency::parse accepts keeps its exact digits; only other numeric text passes
    // through a double.
    if (const auto amount = Currency::parse(text)) {
        return splitPlainText(amount->toPlainText());
    }
    if (isNumericText(text)) {
        return digitsOfDouble(textToNumber(text));
    }
    return std::nullopt;
}

std::optional<DecimalDigits> digitsOf(const Variant& value) {
    switch (value.kind()) {
        case VarKind::String:
            return digitsOfText(value.toText());
        case VarKind::Double:
            return digitsOfDouble(value.toDouble());
        default:
            // Every kind other than String and Double goes through toCurrency.
            return splitPlainText(value.toCurrency().toPlainText());
    }
}

// Adds one to a string of decimal digits.
std::string incremented(std::string digits) {
    // Walks from the last digit, turning 9s into 0s until one digit can go up: "199" becomes
    // "200". When every digit is 9, a 1 goes in front, so "99" becomes "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

// Two decimals, a half rounded away from zero (as the display formats do).
DecimalDigits roundedToCents(DecimalDigits digits) {
    // Padding or cutting the fraction to three digits is enough, because the third decimal alone
    // decides. 2.345 gives cents "234", and the '5' rounds it to "235", hence 2.35; 9.995 gives
    // "999" then "1000", so the whole becomes "10". Rounding works on the magnitude with the sign
    // kept apart, which sends halves away from zero.
    digits.fraction.resize(3, '0');
    const bool roundUp = digits.fraction[2] >= '5';
    std::string cents = (digits.whole.empty() ? "0" : digits.whole) + digits.fraction.substr(0, 2);
    if (roundUp) {
        cents = incremented(cents);
    }
    digits.whole = cents.substr(0, cents.size() - 2);
    digits.fraction = cents.substr(cents.size() - 2);
    // Strips leading zeros but keeps at least one digit: "007" becomes "7", and "0" stays "0".
    digits.whole.erase(0, std::min(digits.whole.find_first_not_of('0'), digits.whole.size() - 1));
    if (digits.whole == "0" && digits.fraction == "00") {
        digits.negative = false;  // nothing left to be negative
    }
    return digits;
}

std::string grouped(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            out += ',';
        }
        out += whole[i];
    }
    return out;
}

std::string formatNumber(const DecimalDigits& exact, std::string_view pattern) {
    const DecimalDigits d = roundedToCents(exact);
    if (equalsNoCase(pattern, "Currency")) {
        const std::string amount = "$" + grouped(d.whole) + "." + d.fraction;
        return d.negative ? "(" + amount + ")" : amount;
    }
    // Only "0.00" leaves the whole ungrouped; "##,##0.00" groups it. Negative currency uses
    // parentheses instead of a minus.
    const std::string whole = equalsNoCase(pattern, "0.00") ? d.whole : grouped(d.whole);
    return (d.negative ? "-" : "") + whole + "." + d.fraction;
}

std::string longDate(Date date) {
    static const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
    static const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    // Needs weekday() from 1 for Sunday to 7, and month() from 1 to 12, as the tables are indexed
    // one below them.
    return std::string(kWeekdays[date.weekday() - 1]) + ", " + kMonths[date.month() - 1] + " " +
           std::to_string(date.day()) + ", " + std::to_string(date.year());
}

std::optional<Date> dateOf(const Variant& value) {
    // Non-text values use their own date conversion and text is parsed. A text that is no date
    // makes Format return the text itself.
    if (value.kind() != VarKind::String) {
        return value.toDate();
    }
    return Date::parse(value.toText());
}

std::string formatDate(Date date, std::string_view pattern) {
    if (equalsNoCase(pattern, "mm/dd/yyyy")) {
        return date.toUsPadded();
    }
    if (equalsNoCase(pattern, "m/d/yyyy")) {
        return date.toUs();
    }
    return longDate(date);
}

bool isDatePattern(std::string_view pattern) {
    return equalsNoCase(pattern, "mm/dd/yyyy") || equalsNoCase(pattern, "m/d/yyyy") ||
           equalsNoCase(pattern, "Long Date");
}

bool isNumberPattern(std::string_view pattern) {
    return equalsNoCase(pattern, "Currency") || equalsNoCase(pattern, "##,##0.00") ||
           equalsNoCase(pattern, "0.00");
}

}  // namespace

std::string Format(const Variant& value, std::string_view pattern) {
    // The pattern is checked before the value, so an unsupported pattern raises even for Null or
    // Empty.
    if (!isDatePattern(pattern) && !isNumberPattern(pattern)) {
        raise(err::InvalidProcedureCall, "Unsupported format \"" + std::string(pattern) + "\"");
    }
    if (value.isNull() || value.isEmpty()) {
        return "";
    }
    if (isDatePattern(pattern)) {
        const auto date = dateOf(value);
        return date ? formatDate(*date, pattern) : value.toText();
    }
    const auto digits = digitsOf(value);
    return digits ? formatNumber(*digits, pattern) : value.toText();
}

}  // namespace runtime
