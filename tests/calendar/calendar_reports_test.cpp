// The calendar's reports: calend.rpt with its three selections through the main window's report control,
// the date-range dialog, printing the month window, and "Report Error" without a number.
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/frmSelectDate.h"
#include "tests/calendar/calendar_fixture.h"

namespace calendartest {
namespace {

// Fixture whose constructor stores three entries before any window opens: today and the January 2
// entry have the alarm flag set, the Christmas entry does not. So the alarm run selects 2 rows,
// the all-entries run 3, and a today-to-December-25 range 2.
class CalendarReports : public CalendarTest {
  protected:
    CalendarReports() {
        addEntry(today, "Meeting", true);
        addEntry(Date::fromYmd(2026, 12, 25), "Party");
        addEntry(Date::fromYmd(2027, 1, 2), "Parade", true);
    }
    // File, title, formula and rows chosen of each run.
    std::vector<std::string> runs() {
        std::vector<std::string> found;
        // Each preview the UI recorded becomes one comparable string, in the order the runs
        // happened.
        for (const auto& preview : ui().previews()) {
            found.push_back(preview.settings.fileName + " | " + preview.settings.windowTitle + " | " +
                            preview.settings.formula + " | " + std::to_string(preview.rowsSelected));
        }
        return found;
    }
    // The modal handler is registered before the click that opens the dialog. Each OK runs one
    // report while the dialog stays open, so N ranges give N runs, and Cancel then closes it.
    void selectDates(quill::frmCalMonth& month, const std::vector<std::pair<Date, Date>>& ranges) {
        ui().onModal<quill::frmSelectDate>("frmSelectDate", [&](quill::frmSelectDate& dialog) {
            for (const auto& [from, to] : ranges) {
                dialog.dFrom.userPickDate(from);
                dialog.dTo.userPickDate(to);
                dialog.cmdOK.userClick();
            }
            dialog.cmdCancel.userClick();
        });
        month.EntriesSelected.userClick();
    }
};

TEST_F(CalendarReports, EachRunSetsItsTitleAndFormulaAndSelectsItsEntries) {
    quill::frmCalMonth& month = monthWindow();
    month.EntriesAlarms.userClick();
    month.AllEntries.userClick();
    // The second range lies before every stored entry. It still produces a run with 0 rows
    // selected, and no message box.
    selectDates(month, {{today, Date::fromYmd(2026, 12, 25)},
                        {Date::fromYmd(1999, 1, 1), Date::fromYmd(2001, 1, 1)}});
    EXPECT_EQ(runs(),
              (std::vector<std::string>{
                  "calend.rpt | Calendar (Entries with Alarm Set) | {Calendar.Alarm} | 2",
                  "calend.rpt | Calendar |  | 3",
                  "calend.rpt | Calendar Entries Between 03/05/2026 and 12/25/2026 | {Calendar.caldate} in "
                  "Date(2026,03,05) to Date(2026,12,25) | 2",
                  "calend.rpt | Calendar Entries Between 01/01/1999 and 01/01/2001 | {Calendar.caldate} in "
                  "Date(1999,01,01) to Date(2001,01,01) | 0",
              }));
    EXPECT_TRUE(boxes().empty());
}

// Three failures each show a box reading "Report Error" with that title and OK: OK with no dates
// picked, a missing report file, and a failed print.
TEST_F(CalendarReports, AFailedRunOrPrintSaysReportErrorWithoutItsNumber) {
    quill::frmCalMonth& month = monthWindow();
    ui().onModal<quill::frmSelectDate>("frmSelectDate", [&](quill::frmSelectDate& dialog) {
        // Expected boxes are queued before the click that raises them.
        ui().expectBox("Report Error", "Report Error", forms::vbOK);
        dialog.cmdOK.userClick();  // no dates picked
        dialog.cmdCancel.userClick();
    });
    month.EntriesSelected.userClick();

    // Removing calend.rpt from the sandbox makes the all-entries run fail before any preview is
    // made.
    std::filesystem::remove(sandbox.file("calend.rpt"));
    ui().expectBox("Report Error", "Report Error", forms::vbOK);
    month.AllEntries.userClick();
    EXPECT_TRUE(ui().previews().empty());

    // Both cmdPrint and CurrentMonth print the month window itself rather than running calend.rpt.
    month.cmdPrint.userClick();
    month.CurrentMonth.userClick();
    EXPECT_EQ(ui().printedForms(), (std::vector<std::string>{"frmCalMonth", "frmCalMonth"}));
    // Only after this call does printing fail. The printing error number 482 must not show up in
    // the box text.
    ui().failPrinting(482);
    ui().expectBox("Report Error", "Report Error", forms::vbOK);
    month.cmdPrint.userClick();
    // The three boxes are the empty date range, the missing report file and the failed print.
    EXPECT_EQ(ui().boxes().size(), 3U);
}

}  // namespace
}  // namespace calendartest
