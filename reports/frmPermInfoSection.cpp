#include "reports/frmPermInfoSection.h"

#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmPermInfoSection);

frmPermInfoSection::frmPermInfoSection() : Form("frmPermInfoSection") {
    SetCaption("Permission Slip Information Section");
    // Inside, the data control's bar with a margin below it.
    designClientSize(5490, 4200);
    Label1.at(120, 60, 5250, 465)
        .caption("Permission Slip Information Section")
        .font("MS Sans Serif", 12, true);
    Text1.at(120, 600, 5250, 2580).multiLine(forms::vbVertical).bind(dcPerm, "Info").tab(0);
    cmdSave.at(840, 3300, 1695, 375).caption("&Save").tab(1);
    cmdClose.at(3000, 3300, 1695, 375).caption("&Close").tab(2);
    dcPerm.at(120, 3780, 2400, 300).source("PermissionInfoSection").caption("Data1");

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmPermInfoSection::Form_Load() {
    sizeWindowOnLoad(*this);
}

// On an empty table the new row is begun first. The text typed has no row to go to until then, and beginning
// the row empties the box, so the text is set aside and put back before it is stored.
void frmPermInfoSection::cmdSave_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        forms::DataRecordset& rows = dcPerm.Recordset();
        if (rows.isBOF() && rows.isEOF()) {
            const std::string typed = Text1.Text();
            dcPerm.UpdateControls();
            rows.AddNew();
            Text1.SetText(typed);
        }
        dcPerm.UpdateRecord();
    });
    ReportErrorEncountered(steps);
}

void frmPermInfoSection::cmdClose_Click() {
    Unload();
}

}  // namespace quill
