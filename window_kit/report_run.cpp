#include "window_kit/report_run.h"

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/report/report.h"
#include "window_kit/ask.h"
#include "window_kit/main_window_controls.h"

namespace quill {

namespace {

// A fill is committed as soon as it is written. The wait that draws a wait label commits it too, but when the
// disk makes SQLite undo it there, the run would not know and would print the rows of an earlier fill. A fill
// that another program keeps out of the file stays pending as any write does; the report reads it all the
// same.
void commitTheFill() {
    try {
        db::commitPendingWritesWithoutWaiting();
    } catch (const db::WritesUndone&) {
        throw;
    } catch (const runtime::RuntimeError&) {
        // kept pending: the program's next wait tells the user and tries again
    }
}

}  // namespace

bool ReportRun::fill(const std::function<void()>& work) {
    if (steps_.step([&] {
            work();
            commitTheFill();
        })) {
        return true;
    }
    fillFailed_ = true;
    return false;
}

void ReportRun::print(const ReportRequest& request, const std::function<void()>& waitDrawn) {
    if (fillFailed_) {
        return;
    }
    report::Report& control = MainWindow().ReportControl();
    steps_.step([&] {
        control.SetReportFileName(request.file);
        for (int index = 0; index < static_cast<int>(request.sortFields.size()); ++index) {
            control.SetSortFields(index, request.sortFields[index]);
        }
        for (const auto& [index, field] : request.parameters) {
            control.SetParameterFields(index, field);
        }
        control.SetWindowTitle(request.title.value_or(""));
        control.SetSelectionFormula(request.formula);
    });
    if (waitDrawn) {
        steps_.step(waitDrawn);
    }
    steps_.step([&] { control.SetAction(1); });
    steps_.step([&] {
        for (int index = 0; index < static_cast<int>(request.sortFields.size()); ++index) {
            control.SetSortFields(index, "");
        }
        for (const auto& [index, field] : request.parameters) {
            control.SetParameterFields(index, "");
        }
    });
}

void ReportRun::reportFailure() const {
    if (!steps_.failed()) {
        return;
    }
    Ask("Report Error - " + std::to_string(steps_.lastErrorNumber()), forms::vbOKCancel, "Report Error");
}

void ReportRun::reportFailureWithoutNumber() const {
    if (steps_.failed()) {
        Ask("Report Error", forms::vbOKCancel, "Report Error");
    }
}

}  // namespace quill
