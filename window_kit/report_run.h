#pragma once
// One report run on the main window's report control, as every report handler of the program makes it: the
// handler's own steps (selection check, questions) and its work-table fill run through the run, which
// remembers the last failure and carries on; then the settings go onto the control, the report runs, and
// the sort and parameter fields it set are cleared again; at the end a failed step shows "Report Error - "
// and its number. A fill that fails runs no report, so a report never prints the rows of an earlier run.
//
//     ReportRun run;
//     if (run.fill([&] { FillWorkTable(); })) {             // empties the table first, then writes it
//         run.print({.file = "roster1.rpt", .formula = ""}); // settings, action 1, clean-up
//     }
//     run.reportFailure();                                  // "Report Error - " n when a step failed
//
// A window that shows a wait label passes what draws it to print(): it runs after the settings, just
// before the run.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/carry_on.h"

namespace quill {

struct ReportRequest {
    std::string file{};                       // bare template name, "phone1.rpt"
    std::string formula{};                    // selection formula, "" for every row
    std::vector<std::string> sortFields{};    // from index 0: "+{Scout - Personal.LastName}"
    std::map<int, std::string> parameters{};  // by index: "sect1;True;TRUE"
    std::optional<std::string> title{};       // the preview's title; none: the template's own
};

class ReportRun {
  public:
    // A step of the handler's own: a failure is remembered and the handler goes on.
    bool step(const std::function<void()>& work) { return steps_.step(work); }

    // A work-table fill: a failure is remembered and the run prints nothing afterwards. The fill is committed
    // at once; a fill the disk made SQLite undo (db::WritesUndone) is a failed fill.
    bool fill(const std::function<void()>& work);

    // Puts the request onto the report control (file, sort fields, parameters, title, formula), runs
    // waitDrawn when given, runs the report (action 1), then sets every sort and parameter field it set back
    // to "". A request without a title sets "", so the preview shows the template's own title and never one
    // an earlier run left on the control. After a failed fill it does nothing.
    void print(const ReportRequest& request, const std::function<void()>& waitDrawn = {});

    bool failed() const { return steps_.failed(); }

    // When any step failed: "Report Error - " and the last error number (OK and Cancel, title "Report
    // Error"), the answer kept in MsgAnswer.
    void reportFailure() const;
    // The same box with "Report Error" alone, as the calendar's report and print commands show it.
    void reportFailureWithoutNumber() const;

  private:
    runtime::CarryOn steps_;
    bool fillFailed_ = false;
};

}  // namespace quill
