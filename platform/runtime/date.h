#pragma once
// A calendar date without time, kept as a day serial (day 0 is 12/30/1899, so 1/1/1900 is 2).
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Date {
  public:
    constexpr Date() = default;
    static constexpr Date fromSerial(int serial) {
        Date d;
        d.serial_ = serial;
        return d;
    }
    // Raises InvalidProcedureCall (5) for an impossible date; month and day overflow roll like DateSerial.
    static Date fromYmd(int year, int month, int day);
    static Date today();
    // Fixes the date today() answers, so a test can run on a chosen day; nullopt follows the clock again.
    static void setToday(std::optional<Date> fixed);
    // US month/day/year text: "3/15/2024", "03/15/2024", "3/15/24" (two-digit years 00-29 -> 2000s, 30-99 ->
    // 1900s).
    static std::optional<Date> parseUs(std::string_view text);
    // ISO storage text "2024-03-15".
    static std::optional<Date> parseIso(std::string_view text);
    // Either of the two forms above.
    static std::optional<Date> parse(std::string_view text);

    constexpr int serial() const { return serial_; }
    int year() const;
    int month() const;
    int day() const;
    int weekday() const;  // 1 Sunday ... 7 Saturday

    std::string toUs() const;        // "3/15/2024"
    std::string toUsPadded() const;  // "03/15/2024"
    std::string toIso() const;       // "2024-03-15"

    Date operator+(int days) const { return fromSerial(serial_ + days); }
    Date operator-(int days) const { return fromSerial(serial_ - days); }
    int operator-(Date other) const { return serial_ - other.serial_; }
    constexpr auto operator<=>(const Date&) const = default;

  private:
    int serial_ = 0;
};

// Days in a month of a year (leap years counted).
int daysInMonth(int year, int month);

}  // namespace runtime
