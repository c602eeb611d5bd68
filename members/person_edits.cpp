#include "members/person_edits.h"

#include "members/person_title.h"
#include "platform/forms/data_control.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "shell/shared_state.h"

namespace quill {
namespace {

bool emptyOrNumeric(const forms::TextBox& box) {
    return box.Text().empty() || runtime::isNumericText(box.Text());
}

void refuse(const char* message) {
    shared().MsgAnswer = forms::MsgBox(message, forms::vbOKOnly, "Error");
}

}  // namespace

bool HasNoRows(forms::DataControl& people) {
    forms::DataRecordset& rows = people.Recordset();
    return rows.isBOF() && rows.isEOF();
}

void EditCurrentRow(forms::DataControl& people, runtime::CarryOn& steps) {
    if (!steps.step([&people] { people.Recordset().Edit(); }) &&
        steps.lastErrorNumber() == runtime::err::NoCurrentRecord) {
        steps.step([&people] {
            people.Recordset().MoveFirst();
            people.Recordset().Edit();
        });
    }
}

void DropPendingEdit(forms::DataControl& people) {
    if (people.Recordset().EditMode() != db::EditMode::None) {
        people.Recordset().CancelUpdate();
    }
    people.UpdateControls();
}

void ToggleMarked(forms::DataControl& people, forms::TextBox& marked) {
    const bool wasMarked = MarkedBoxSet(marked.Text());
    people.Recordset().Edit();
    marked.SetText(wasMarked ? "0" : "-1");
    try {
        people.UpdateRecord();
    } catch (const runtime::RuntimeError&) {
        DropPendingEdit(people);
        throw;
    }
}

bool PersonEntriesPass(const forms::TextBox& firstName, const forms::TextBox& lastName,
                       const forms::TextBox& capacity1, const forms::TextBox& capacity2) {
    if (firstName.Text().empty() || lastName.Text().empty()) {
        refuse("You must enter a first and last name");
        return false;
    }
    if (!emptyOrNumeric(capacity1) || !emptyOrNumeric(capacity2)) {
        refuse("The vehicle capacity fields mush be numeric");
        return false;
    }
    return true;
}

}  // namespace quill
