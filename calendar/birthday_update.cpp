/*
 * Rewrites the birthday lines of the Calendar table for the current year. It first strips from
 * every entry the lines an earlier run left there, then adds one line on the birthday of each
 * person in the scout and adult personal tables, all in one transaction. Each line is appended to
 * its day's row, or to a new row when the day has none, so other text in the entry is kept. The
 * return value tells whether any birthday had to move off February 29.
 */
#include "calendar/birthday_update.h"

#include "calendar/calendar_days.h"
#include "platform/db/database.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"
#include "window_kit/program_database_names.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBirthday = "Birthday: ";

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The person's birthday in the given year; February 29 goes to February 28 in a year without it.
runtime::Date dayInYear(runtime::Date birthday, int year, bool& movedFromLeapDay) {
    // Example: a February 29 birthday in a year not divisible by 4 gives February 28. The flag is
    // only ever set here, never cleared, so once one person moves, the caller's flag stays true.
    if (birthday.month() == 2 && birthday.day() == 29 && !isLeapYear(year)) {
        movedFromLeapDay = true;
        return runtime::Date::fromYmd(year, 2, 28);
    }
    return runtime::Date::fromYmd(year, birthday.month(), birthday.day());
}

void removeEarlierLines(db::Database& database) {
    db::Recordset days = database.OpenRecordset("SELECT * FROM Calendar WHERE entry LIKE '*Birthday: *'");
    for (; !days.isEOF(); days.MoveNext()) {
        const std::string entry = days.Fields("entry").text();
        const std::string kept = WithoutBirthdayLines(entry);
        // Only entries that lost a line are written back; an entry left empty stays as an empty
        // row.
        if (kept != entry) {
            days.Edit();
            days.Fields("entry").setValue(runtime::Variant(kept));
            days.Update();
        }
    }
    days.Close();
}

void addLine(db::Recordset& calendar, runtime::Date day, const std::string& line) {
    calendar.FindFirst(DayCriterion(day));
    std::string entry;
    // With no row for the day, a new one is added holding the line as its whole entry; otherwise
    // the line goes after the existing text and a CRLF, so two birthdays on one day share one row.
    if (calendar.NoMatch()) {
        calendar.AddNew();
        calendar.Fields("caldate").setValue(runtime::Variant(day));
    } else {
        entry = calendar.Fields("entry").text();
        calendar.Edit();
    }
    calendar.Fields("entry").setValue(
        runtime::Variant(entry.empty() ? line : entry + std::string(kLineBreak) + line));
    calendar.Update();
}

// Writes the lines of one person table; true when a birthday moved from February 29.
bool writeLines(db::Database& database, db::Recordset& calendar, const std::string& table, int year) {
    std::string sql = "SELECT * From [" + table + "]";
    // Inactive people are left out only when the shared setting reads No.
    if (shared().InactivePrint == "No") {
        sql += " WHERE [" + table + "].Inactive=No";
    }
    bool moved = false;
    db::Recordset people = database.OpenRecordset(sql);
    for (; !people.isEOF(); people.MoveNext()) {
        const runtime::Variant birthday = people.Fields("Birthday").Value();
        // People with no birthday get no line.
        if (birthday.isNull()) {
            continue;
        }
        addLine(calendar, dayInYear(birthday.toDate(), year, moved),
                BirthdayLine(people.Fields("FirstName").text(), people.Fields("MiddleName").text(),
                             people.Fields("LastName").text(), people.Fields("ID").Value().toLong()));
    }
    people.Close();
    return moved;
}

}  // namespace

std::string BirthdayLine(const std::string& firstName, const std::string& middleName,
                         const std::string& lastName, long id) {
    std::string line = std::string(kBirthday) + firstName;
    if (!middleName.empty()) {
        line += " " + middleName;
    }
    return line + " " + lastName + " (" + std::to_string(id) + ")";
}

std::string WithoutBirthdayLines(std::string entry) {
    std::size_t from = 0;
    // Example: in Meeting CRLF Birthday: A B (4), the CRLF before the line is found, and
    // everything from it through the closing parenthesis is erased, leaving Meeting.
    for (std::size_t start = entry.find(kBirthday); start != std::string::npos;
         start = entry.find(kBirthday, from)) {
        const std::size_t lineEnd = std::min(entry.find(kLineBreak, start), entry.size());
        const std::size_t open = entry.find('(', start);
        const std::size_t close = entry.rfind(')', lineEnd - 1);
        // A match counts as a birthday line only when a parenthesis opens on that same line and a
        // closing one follows it before the line ends.
        if (open >= lineEnd || close == std::string::npos || close < open) {
            from = start + 1;  // not a birthday line: passed over
            continue;
        }
        const bool afterLineBreak = start >= 2 && entry.compare(start - 2, 2, kLineBreak) == 0;
        // The next search starts at from, where the text after the erased part now begins.
        from = afterLineBreak ? start - 2 : start;
        entry.erase(from, close + 1 - from);
    }
    return entry;
}

bool UpdateCalendarWithBirthdays() {
    // The year is read once, so every line of a run falls in the same year.
    const int year = runtime::Date::today().year();
    db::Database database = db::OpenDatabase(LiveDatabase);
    bool moved = false;
    db::writeThrough(database, [&] {
        db::Transaction wholeUpdate(database);
        // Stripping comes first, so the lines added below are not removed, and lines from an
        // earlier run do not pile up beside them.
        removeEarlierLines(database);
        db::Recordset calendar = database.OpenRecordset("Calendar", db::RecordsetType::Dynaset);
        const bool scoutMoved = writeLines(database, calendar, "Scout - Personal", year);
        const bool adultMoved = writeLines(database, calendar, "Adult - Personal", year);
        calendar.Close();
        wholeUpdate.commit();
        // moved is set only after the commit, inside the write.
        moved = scoutMoved || adultMoved;
    });
    database.Close();
    return moved;
}

}  // namespace quill
