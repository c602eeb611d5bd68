/*
 * Helpers for the windows that work on the Calendar record set. Each day is found by a caldate
 * criterion built from its date, and every row's day can be marked in a calendar view.
 */
#include "calendar/calendar_days.h"

#include "platform/db/sql_quote.h"
#include "platform/forms/calendar_view.h"
#include "platform/forms/data_recordset.h"
#include "platform/runtime/format.h"

namespace quill {

std::string DayCriterion(runtime::Date day) {
    return "caldate = " + db::sqlDate(day);
}

bool FindDay(forms::DataRecordset& calendar, runtime::Date day) {
    calendar.FindFirst(DayCriterion(day));
    return !calendar.NoMatch();
}

void MarkEntryDays(forms::DataRecordset& calendar, forms::CalendarView& view) {
    // An empty set has no first row to move to, so nothing is marked.
    if (calendar.isBOF() && calendar.isEOF()) {
        return;
    }
    for (calendar.MoveFirst(); !calendar.isEOF(); calendar.MoveNext()) {
        const runtime::Variant day = calendar.Fields("caldate").Value();
        // A row with a null caldate has no day to mark and is passed over.
        if (!day.isNull()) {
            view.SetDayStyleSet(day.toDate(), "appointment");
        }
    }
}

std::string EntryHeading(runtime::Date day) {
    return "Entry for " + runtime::Format(runtime::Variant(day), "Long Date");
}

}  // namespace quill
