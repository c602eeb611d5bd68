/*
 * Checks Date as a whole-day serial that grows by one each day and goes negative before serial 0.
 * The cases cover construction from year, month and day, US and ISO text in both directions, leap
 * years, serial arithmetic and weekdays. They also check how out-of-range months and days roll.
 * fromYmd rolls month and day over before counting, and raises InvalidProcedureCall when the
 * result leaves years 100 to 9999.
 */
#include "platform/runtime/date.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace {

using runtime::Date;

// Made while the program starts, before main, in whatever order the objects' initialisers run.
const Date kMadeBeforeMain = Date::fromYmd(2026, 3, 5);

// The expected serial and text hold only if fromYmd needs no other static object set up first,
// since the constant was built during static initialisation.
TEST(DateTest, ADateMadeBeforeMainCountsFromTheSameDay) {
    EXPECT_EQ(kMadeBeforeMain.serial(), 46086);
    EXPECT_EQ(kMadeBeforeMain.toUs(), "3/5/2026");
}

TEST(DateTest, SerialsCountFromTheEndOf1899) {
    struct Case {
        int year, month, day, serial;
    };
    // The cases reach far below serial 0 and up to the last supported day, and each reads year,
    // month and day back from the serial.
    const Case cases[] = {
        {1899, 12, 30, 0},    {1899, 12, 31, 1},    {1900, 1, 1, 2},         {2000, 1, 1, 36526},
        {2024, 3, 15, 45366}, {1800, 1, 1, -36522}, {9999, 12, 31, 2958465}, {100, 1, 1, -657434},
    };
    for (const Case& c : cases) {
        const Date date = Date::fromYmd(c.year, c.month, c.day);
        EXPECT_EQ(date.serial(), c.serial) << c.month << '/' << c.day << '/' << c.year;
        EXPECT_EQ(date.year(), c.year);
        EXPECT_EQ(date.month(), c.month);
        EXPECT_EQ(date.day(), c.day);
    }
}

TEST(DateTest, LeapYears) {
    EXPECT_EQ(runtime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(runtime::daysInMonth(2023, 2), 28);
    // 1900 is divisible by 100 but not by 400, so it has no 29th of February, while 2000 does.
    EXPECT_EQ(runtime::daysInMonth(1900, 2), 28);
    EXPECT_EQ(runtime::daysInMonth(2000, 2), 29);
    EXPECT_EQ(runtime::daysInMonth(2023, 4), 30);
    EXPECT_TRUE(Date::parseUs("2/29/2024").has_value());
    EXPECT_FALSE(Date::parseUs("2/29/2023").has_value());
    EXPECT_FALSE(Date::parseUs("2/29/1900").has_value());
    EXPECT_EQ(Date::fromYmd(2024, 2, 28) + 1, Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(Date::fromYmd(2023, 2, 28) + 1, Date::fromYmd(2023, 3, 1));
}

TEST(DateTest, ParsesUsTextWithTwoDigitYearWindow) {
    struct Case {
        const char* text;
        const char* iso;
    };
    // The cases place two-digit years 29 and below in the 2000s and 30 and above in the 1900s.
    // Month and day may carry a leading zero, and blanks around the text are dropped.
    const Case cases[] = {
        {"3/15/2024", "2024-03-15"}, {"03/15/2024", "2024-03-15"}, {"3/15/24", "2024-03-15"},
        {"1/1/00", "2000-01-01"},    {"12/31/29", "2029-12-31"},   {"1/1/30", "1930-01-01"},
        {"1/1/90", "1990-01-01"},    {"5/1/19", "2019-05-01"},     {" 3/5/2026 ", "2026-03-05"},
    };
    for (const Case& c : cases) {
        const auto date = Date::parseUs(c.text);
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(date->toIso(), c.iso) << c.text;
    }
}

TEST(DateTest, RefusesImpossibleOrMalformedText) {
    // A year must have two or four digits and the separators must be slashes. Overlong digit runs
    // are refused rather than overflowing.
    for (const char* text : {"", "13/1/2024", "0/1/2024", "4/31/2024", "1/0/2024", "3/15", "3/15/",
                             "3/15/024", "3/15/20245", "3-15-2024", "2024-03-15", "a/b/c", "3/15/2024x",
                             "123/1/2024", "9999999999", "3/15/99999999999", "1/99999999999/2024"}) {
        EXPECT_FALSE(Date::parseUs(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTest, IsoTextRoundTrips) {
    EXPECT_EQ(Date::parseIso("2024-03-15"), Date::fromYmd(2024, 3, 15));
    EXPECT_EQ(Date::fromYmd(2024, 3, 5).toIso(), "2024-03-05");
    EXPECT_EQ(Date::fromYmd(999, 1, 2).toIso(), "0999-01-02");
    // parseIso wants exactly four, two and two digits joined by hyphens, a real day, and nothing
    // after it.
    for (const char* text : {"2024-3-15", "2024-02-30", "2024/03/15", "2024-03-15 ", "24-03-15"}) {
        EXPECT_FALSE(Date::parseIso(text).has_value()) << text;
    }
}

TEST(DateTest, UsTextForms) {
    const Date date = Date::fromYmd(2026, 3, 5);
    EXPECT_EQ(date.toUs(), "3/5/2026");
    EXPECT_EQ(date.toUsPadded(), "03/05/2026");
    EXPECT_EQ(Date::fromYmd(2024, 11, 28).toUsPadded(), "11/28/2024");
}

TEST(DateTest, SerialArithmeticAndWeekday) {
    const Date start = Date::fromYmd(2024, 12, 30);
    EXPECT_EQ(start + 3, Date::fromYmd(2025, 1, 2));
    EXPECT_EQ(start - 365, Date::fromYmd(2023, 12, 31));
    EXPECT_EQ(Date::fromYmd(2025, 3, 1) - Date::fromYmd(2024, 3, 1), 365);
    EXPECT_EQ(Date::fromSerial(0).weekday(), 7);         // Saturday
    EXPECT_EQ(Date::fromYmd(2024, 3, 15).weekday(), 6);  // Friday
    EXPECT_EQ(Date::fromYmd(2024, 3, 17).weekday(), 1);  // Sunday
    // With 1 as Sunday and serial 0 a Saturday, the weekday follows the serial counted upward mod
    // 7. -36522 is a multiple of 7 minus 3, so it falls three days before a Saturday and gives 4.
    EXPECT_EQ(Date::fromYmd(1800, 1, 1).weekday(), 4);   // Wednesday, before serial 0
    EXPECT_LT(Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 1, 2));
}

TEST(DateTest, MonthAndDayOverflowRoll) {
    // Month 13 becomes January of the next year and month 0 December of the previous one. Day 0 is
    // the last day of the month before, here 29 in a leap February.
    EXPECT_EQ(Date::fromYmd(2024, 13, 1), Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(Date::fromYmd(2024, 0, 1), Date::fromYmd(2023, 12, 1));
    EXPECT_EQ(Date::fromYmd(2024, -11, 1), Date::fromYmd(2023, 1, 1));
    EXPECT_EQ(Date::fromYmd(2024, 2, 30), Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(Date::fromYmd(2024, 3, 0), Date::fromYmd(2024, 2, 29));
    // The last tuple rolls one day past the final supported day, so it raises like the
    // out-of-range years.
    for (auto [y, m, d] : {std::tuple{10000, 1, 1}, std::tuple{99, 12, 31}, std::tuple{9999, 12, 32}}) {
        try {
            Date::fromYmd(y, m, d);
            ADD_FAILURE() << y;
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), runtime::err::InvalidProcedureCall);
        }
    }
}

TEST(DateTest, TodayIsAPlausibleDate) {
    const Date today = Date::today();
    // Whatever day the clock gives, its US text must parse back to the same date.
    EXPECT_GE(today.year(), 2024);
    EXPECT_EQ(Date::parseUs(today.toUs()), today);
}

}  // namespace
