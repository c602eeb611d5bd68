/*
 * Converts between the day serial a Date holds and year, month and day, and parses and formats US
 * and ISO date text. Every conversion passes through a count of days since 1/1/1970. daysFromCivil
 * builds that count from a valid year, month and day, civilFromDays splits it back, and
 * kSerialZero shifts between the count and the serial. The parsers and fromYmd keep years within
 * 100 to 9999; fromSerial and the day arithmetic do no check. today() answers a date fixed by
 * setToday before it reads the local clock.
 */
#include "platform/runtime/date.h"

#include <ctime>

#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace runtime {

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

struct Ymd {
    int year;
    int month;
    int day;
};

// Days since 1/1/1970 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr long long daysFromCivil(long long y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls last; 2/10/2024 is handled as month index 11 of 2023.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Day of the March-based year: March 1 gives (0 + 2) / 5 = 0 and April 1 gives (153 + 2) / 5 =
    // 31.
    const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Each era of 400 Gregorian years holds 146097 days (400 * 365 + 97 leap days).
    return era * 146097 + dayOfEra - 719468;
}

Ymd civilFromDays(long long z) {
    z += 719468;
    // Subtracting 146096 before dividing makes the division round down for days before an era's
    // start, as the year's division does in daysFromCivil.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 10 and 11 are January and February of the following year,
    // hence the + 1 to the year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// Constant-initialised, so a Date made before main (a test's namespace-scope constant) counts from it too.
constexpr long long kSerialZero = daysFromCivil(1899, 12, 30);

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isValidYmd(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

// Callers guarantee a real date: isValidYmd has accepted it, or it is day 1 of a month fromYmd has
// rolled into range, or it comes from the clock.
Date fromValidYmd(int year, int month, int day) {
    return Date::fromSerial(static_cast<int>(daysFromCivil(year, month, day) - kSerialZero));
}

// Reads 1 to maxDigits digits at the start of s and advances past them. The digits are counted before any is
// taken, so a long run of digits is refused rather than overflowing.
std::optional<int> takeNumber(std::string_view& s, std::size_t maxDigits) {
    std::size_t length = 0;
    while (length < s.size() && s[length] >= '0' && s[length] <= '9') {
        ++length;
    }
    // maxDigits is at most 4 at every call here, so value stays far inside int.
    if (length == 0 || length > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = value * 10 + (s[i] - '0');
    }
    s.remove_prefix(length);
    return value;
}

bool takeSeparator(std::string_view& s, char separator) {
    if (s.empty() || s.front() != separator) {
        return false;
    }
    s.remove_prefix(1);
    return true;
}

// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int expandTwoDigitYear(int year) {
    return year < 30 ? 2000 + year : 1900 + year;
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Ymd toYmd(const Date& date) {
    return civilFromDays(date.serial() + kSerialZero);
}

}  // namespace

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        raise(err::InvalidProcedureCall);
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

Date Date::fromYmd(int year, int month, int day) {
    // Months past 12 or below 1 roll into the neighbouring years, days past the month into the next months.
    const int monthIndex = month - 1;
    // For month 0, monthIndex -1 gives yearShift -((11 + 1) / 12) = -1 and rolledMonth -1 + 12 + 1
    // = 12, December of the year before; month 14 gives yearShift 1 and February of the next year.
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int rolledYear = year + yearShift;
    const int rolledMonth = monthIndex - yearShift * 12 + 1;
    if (rolledYear < kFirstYear || rolledYear > kLastYear) {
        raise(err::InvalidProcedureCall);
    }
    // Day 0 and negative days step back from the first of the month, so fromYmd(2024, 3, 0) is
    // 2/29/2024.
    const Date date = fromValidYmd(rolledYear, rolledMonth, 1) + (day - 1);
    // The day offset can carry past the year limits after the month check passed; fromYmd(9999,
    // 12, 32) would reach 10000.
    if (date.year() < kFirstYear || date.year() > kLastYear) {
        raise(err::InvalidProcedureCall);
    }
    return date;
}

namespace {
std::optional<Date>& fixedToday() {
    // A function-local static, so its first use initialises it whatever the order of static
    // start-up.
    static std::optional<Date> fixed;
    return fixed;
}
}  // namespace

void Date::setToday(std::optional<Date> fixed) {
    fixedToday() = fixed;
}

Date Date::today() {
    if (fixedToday()) {
        return *fixedToday();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&now, &local);
    return fromValidYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<Date> Date::parseUs(std::string_view text) {
    std::string_view s = trimBlanks(text);
    const auto month = takeNumber(s, 2);
    if (!month || !takeSeparator(s, '/')) {
        return std::nullopt;
    }
    const auto day = takeNumber(s, 2);
    if (!day || !takeSeparator(s, '/')) {
        return std::nullopt;
    }
    // The year's digit count is taken before reading it, so only exactly two or four digits pass:
    // "3/15/024" is refused.
    const std::size_t yearDigits = s.size();
    const auto year = takeNumber(s, 4);
    if (!year || !s.empty() || (yearDigits != 2 && yearDigits != 4)) {
        return std::nullopt;
    }
    const int fullYear = yearDigits == 2 ? expandTwoDigitYear(*year) : *year;
    // Refuses numbers that parsed but name no real date, such as 2/30/2024.
    if (!isValidYmd(fullYear, *month, *day)) {
        return std::nullopt;
    }
    return fromValidYmd(fullYear, *month, *day);
}

std::optional<Date> Date::parseIso(std::string_view text) {
    std::string_view s = text;
    if (s.size() != 10) {
        return std::nullopt;
    }
    const auto year = takeNumber(s, 4);
    // With ten characters in all, six left after the year proves the year had exactly four digits;
    // the same check holds for month and day below.
    if (!year || s.size() != 6 || !takeSeparator(s, '-')) {
        return std::nullopt;
    }
    const auto month = takeNumber(s, 2);
    if (!month || s.size() != 3 || !takeSeparator(s, '-')) {
        return std::nullopt;
    }
    const auto day = takeNumber(s, 2);
    // A year below 100, such as "0024-03-15", parses but isValidYmd refuses it.
    if (!day || !s.empty() || !isValidYmd(*year, *month, *day)) {
        return std::nullopt;
    }
    return fromValidYmd(*year, *month, *day);
}

std::optional<Date> Date::parse(std::string_view text) {
    if (auto date = parseUs(text)) {
        return date;
    }
    return parseIso(text);
}

int Date::year() const {
    return toYmd(*this).year;
}

int Date::month() const {
    return toYmd(*this).month;
}

int Date::day() const {
    return toYmd(*this).day;
}

int Date::weekday() const {
    // Serial 0 (12/30/1899) was a Saturday.
    const int shifted = (serial_ + 6) % 7;
    return (shifted < 0 ? shifted + 7 : shifted) + 1;
}

std::string Date::toUs() const {
    const Ymd d = toYmd(*this);
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

std::string Date::toUsPadded() const {
    const Ymd d = toYmd(*this);
    return twoDigits(d.month) + "/" + twoDigits(d.day) + "/" + std::to_string(d.year);
}

std::string Date::toIso() const {
    const Ymd d = toYmd(*this);
    std::string year = std::to_string(d.year);
    // Pads years below 1000 to four digits, e.g. 100 becomes "0100", the form parseIso reads back.
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return year + "-" + twoDigits(d.month) + "-" + twoDigits(d.day);
}

}  // namespace runtime
