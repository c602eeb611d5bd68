/*
 * Builds the selection formula of calend.rpt from two date texts, and runs a report or a window
 * print. Each runs through a ReportRun, which carries the work and then reports any failure.
 */
#include "calendar/calendar_reports.h"

#include "platform/forms/form.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"
#include "window_kit/report_run.h"

namespace quill {
namespace {

// "Date(2026,03,05)" from "03/05/2026": the month and day as the text gives them, the year in four digits.
std::string dateTerm(const std::string& text) {
    // Parsing comes first, so text that is no date raises a type mismatch before any character
    // position of it is used.
    const auto day = runtime::Date::parseUs(text);
    if (!day) {
        runtime::raise(runtime::err::TypeMismatch);
    }
    // The month and day are cut from fixed positions of the text, so they keep the text's own
    // digits and leading zeros; only the year comes from the parsed date.
    return "Date(" + std::to_string(day->year()) + "," + runtime::Mid(text, 1, 2) + "," +
           runtime::Mid(text, 4, 2) + ")";
}

}  // namespace

void RunCalendarReport(const std::string& title, const std::string& formula) {
    ReportRun run;
    run.print(ReportRequest{.file = "calend.rpt", .formula = formula, .title = title});
    run.reportFailureWithoutNumber();
}

std::string CalendarRangeFormula(const std::string& fromText, const std::string& toText) {
    return "{Calendar.caldate} in " + dateTerm(fromText) + " to " + dateTerm(toText);
}

void PrintCalendarWindow(forms::Form& window) {
    ReportRun run;
    // The print is taken as a step of the run, so its failure is the one the run reports next.
    run.step([&] { window.PrintForm(); });
    run.reportFailureWithoutNumber();
}

}  // namespace quill
