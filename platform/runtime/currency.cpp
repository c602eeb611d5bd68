#include "platform/runtime/currency.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace runtime {

namespace {

constexpr std::int64_t kScale = 10000;
constexpr int kDecimals = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWith(std::string_view s, char c) {
    return !s.empty() && s.front() == c;
}

// Removes a leading '-' or '+' and reports whether it was a minus.
bool takeSign(std::string_view& s) {
    if (startsWith(s, '-') || startsWith(s, '+')) {
        const bool minus = s.front() == '-';
        s.remove_prefix(1);
        return minus;
    }
    return false;
}

// Whole digits with optional thousands commas (a comma is only allowed between digits).
std::optional<std::int64_t> parseWholeDigits(std::string_view s) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ',' && i > 0 && i + 1 < s.size() && isDigit(s[i - 1]) && isDigit(s[i + 1])) {
            continue;
        }
        if (!isDigit(s[i]) || value > (std::numeric_limits<std::int64_t>::max() / kScale - 9) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

// Fraction digits as ten-thousandths, rounded half to even past the fourth digit.
std::optional<std::int64_t> parseFractionDigits(std::string_view s) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isDigit(s[i])) {
            return std::nullopt;
        }
        if (i < kDecimals) {
            value = value * 10 + (s[i] - '0');
        }
    }
    for (std::size_t i = s.size(); i < kDecimals; ++i) {
        value *= 10;
    }
    if (s.size() > kDecimals) {
        const std::string_view rest = s.substr(kDecimals);
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != rest.npos);
        const bool exactHalf = rest[0] == '5' && !aboveHalf;
        const bool lastIsOdd = value % 2 != 0;
        if (aboveHalf || (exactHalf && lastIsOdd)) {
            ++value;
        }
    }
    return value;
}

// "1,234.50", "12", ".5", "7.": digits with an optional point; no sign.
std::optional<std::int64_t> parseUnsignedAmount(std::string_view s) {
    const std::size_t point = s.find('.');
    const std::string_view wholeText = s.substr(0, point);
    const std::string_view fractionText = point == s.npos ? std::string_view() : s.substr(point + 1);
    if (wholeText.empty() && fractionText.empty()) {
        return std::nullopt;
    }
    const auto whole = parseWholeDigits(wholeText);
    if (!whole) {
        return std::nullopt;
    }
    const auto fraction = parseFractionDigits(fractionText);
    if (!fraction) {
        return std::nullopt;
    }
    return *whole * kScale + *fraction;
}

// Money text without blanks around it: "-$1,234.50", "$-5", "(2.50)", "($5.00)", "12.5".
std::optional<std::int64_t> parseMoneyText(std::string_view s) {
    bool negative = false;
    if (startsWith(s, '(') && s.size() > 2 && s.back() == ')') {
        negative = true;
        s = s.substr(1, s.size() - 2);
    } else {
        negative = takeSign(s);
    }
    if (startsWith(s, '$')) {
        s.remove_prefix(1);
        if (!negative) {
            negative = takeSign(s);
        }
    }
    const auto amount = parseUnsignedAmount(s);
    if (!amount) {
        return std::nullopt;
    }
    return negative ? -*amount : *amount;
}

}  // namespace

Currency Currency::fromDouble(double dollars) {
    // Rounds the shortest decimal text of the double, so 0.00015 rounds as the decimal it stands for.
    std::array<char, 512> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), dollars, std::chars_format::fixed);
    const auto raw =
        result.ec == std::errc() ? parseMoneyText(std::string_view(buffer.data(), result.ptr)) : std::nullopt;
    if (!raw) {
        raise(err::Overflow);  // also NaN and infinities
    }
    return fromRaw(*raw);
}

std::optional<Currency> Currency::parse(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    if (const auto raw = parseMoneyText(trimmed)) {
        return fromRaw(*raw);
    }
    if (isNumericText(trimmed)) {  // exponent forms such as "1.5E3"
        try {
            return fromDouble(textToNumber(trimmed));
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The amount times quantity / kScale without a wider type: whole items, then the part of an item, taken for
// this amount's whole dollars and for its fraction of a dollar. Every piece has the product's sign, so
// cutting the last piece alone cuts the sum toward zero; only the whole items' product and the sum can leave
// 64 bits.
Currency Currency::timesQuantity(Currency quantity) const {
    const std::int64_t wholeItems = quantity.raw_ / kScale;
    const std::int64_t partOfItem = quantity.raw_ % kScale;
    const std::int64_t forPart = raw_ / kScale * partOfItem + raw_ % kScale * partOfItem / kScale;
    std::int64_t forWhole = 0;
    std::int64_t product = 0;
    if (__builtin_mul_overflow(raw_, wholeItems, &forWhole) ||
        __builtin_add_overflow(forWhole, forPart, &product)) {
        raise(err::Overflow);
    }
    return fromRaw(product);
}

double Currency::toDouble() const {
    return static_cast<double>(raw_) / kScale;
}

std::string Currency::toPlainText() const {
    const std::uint64_t magnitude =
        raw_ < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    std::string text = (raw_ < 0 ? "-" : "") + std::to_string(magnitude / kScale);
    std::string fraction = std::to_string(magnitude % kScale + kScale).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text;
}

}  // namespace runtime
