// The report window's items under "Permission Slips": the slip records, and the print of one slip for every
// scout selected here (this window stays open beneath, and the print reads its list).
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "reports/frmReports.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"

namespace quill {

void frmReports::PermSlipDatabase_Click() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmPermission", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmReports::PermSlipRpt_Click() {
    BuildSelectionFormula();
    shared().ReportSelection = SelectionFormula;
    if (!SelectionOK) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmPermSlipChoice", forms::vbModal); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
