#pragma once
// The calendar's printed reports: calend.rpt through the main window's report control, and the month
// window's own image. A failure shows "Report Error" alone (no number).
#include <string>

#include "platform/runtime/date.h"

namespace forms {
class Form;
}

namespace quill {

// Runs calend.rpt with the preview's title and the selection formula ("" for every entry).
void RunCalendarReport(const std::string& title, const std::string& formula);

// The formula of the entries between two days, both included: "{Calendar.caldate} in Date(2026,03,05) to
// Date(2026,12,25)". The dates are the date fields' texts brought to two-digit months and days.
std::string CalendarRangeFormula(const std::string& fromText, const std::string& toText);

// Prints the window's image as it shows now.
void PrintCalendarWindow(forms::Form& window);

}  // namespace quill
