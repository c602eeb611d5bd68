/*
 * Small steps on a data control's recordset that record windows combine; each works on the current
 * row, so the order they run in (find, edit, store or drop) decides which row they touch.
 */
#include "window_kit/record_rows.h"

#include "platform/forms/data_control.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "window_kit/list_entry.h"

namespace quill {

bool HasNoRows(forms::DataControl& rows) {
    forms::DataRecordset& set = rows.Recordset();
    return set.isBOF() && set.isEOF();
}

void EditCurrentRow(forms::DataControl& rows, runtime::CarryOn& steps) {
    // Only a failure numbered NoCurrentRecord retries, moving to the first row and editing it in
    // one step; any other failure stays recorded without a retry.
    if (!steps.step([&rows] { rows.Recordset().Edit(); }) &&
        steps.lastErrorNumber() == runtime::err::NoCurrentRecord) {
        steps.step([&rows] {
            rows.Recordset().MoveFirst();
            rows.Recordset().Edit();
        });
    }
}

void DropPendingEdit(forms::DataControl& rows) {
    // CancelUpdate runs only when an add or edit is pending; UpdateControls always reloads the
    // boxes from the stored row.
    if (rows.Recordset().EditMode() != db::EditMode::None) {
        rows.Recordset().CancelUpdate();
    }
    rows.UpdateControls();
}

void FindRowOfEntry(forms::DataControl& rows, const std::string& entry) {
    rows.Recordset().FindFirst("ID=" + std::to_string(IdNumberFromEntry(entry)));
}

bool MarkedBoxSet(const std::string& markedText) {
    return runtime::Val(markedText) != 0;
}

void ToggleMarked(forms::DataControl& rows, forms::TextBox& marked) {
    const bool wasMarked = MarkedBoxSet(marked.Text());
    rows.Recordset().Edit();
    marked.SetText(wasMarked ? "0" : "-1");
    try {
        rows.UpdateRecord();
    } catch (const runtime::RuntimeError&) {
        DropPendingEdit(rows);
        throw;
    }
}

}  // namespace quill
