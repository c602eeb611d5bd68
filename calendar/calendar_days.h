#pragma once
// The calendar's days: one Calendar row per day that has an entry, found by its date, and the highlight of
// the days that have one in the month and year views.
#include <string>

#include "platform/runtime/date.h"

namespace forms {
class CalendarView;
class DataRecordset;
}  // namespace forms

namespace quill {

// The find criterion of a day's row: "caldate = #3/5/2026#".
std::string DayCriterion(runtime::Date day);

// Makes the day's row current; false when the day has none.
bool FindDay(forms::DataRecordset& calendar, runtime::Date day);

// Gives every day that has a row, whatever its month and year, the style set "appointment". Takes no mark
// away. Leaves the record set past its last row.
void MarkEntryDays(forms::DataRecordset& calendar, forms::CalendarView& view);

// The heading of the entry editor and the day view: "Entry for Thursday, March 5, 2026".
std::string EntryHeading(runtime::Date day);

}  // namespace quill
