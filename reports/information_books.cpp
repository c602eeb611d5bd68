// The report window's items that open the scout and adult information books over the selected people.
#include "platform/forms/forms_registry.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

void OpenBook(frmReports& reports, const char* window) {
    ReportRun run;
    run.step([&] { reports.BuildSelectionFormula(); });
    shared().ReportSelection = reports.SelectionFormula;
    if (reports.SelectionOK) {
        run.step([&] { forms::Forms::Show(window, forms::vbModal); });
    }
    run.reportFailure();
}

}  // namespace

void frmReports::ScoutInfo_Click() {
    OpenBook(*this, "frmSelectPages");
}

void frmReports::AdultInfo_Click() {
    OpenBook(*this, "frmSelectPagesA");
}

}  // namespace quill
