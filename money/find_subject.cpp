/*
 * Connects the find dialog to the window that opened it through the shared FindCaller.
 * ShowFindDialog records the caller and then shows the dialog. CurrentFindSubject maps that caller
 * to a window class name and casts the loaded window to FindSubject.
 */
#include "money/find_subject.h"

#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

const char* callerWindow(FindCaller caller) {
    switch (caller) {
        case FindCaller::Ledger:
            return "frmFinEntry";
        case FindCaller::GiveToScout:
            return "frmFundGiveScout";
        case FindCaller::GiveToStock:
            return "frmFundGiveStock";
        case FindCaller::ReceiveFromScout:
            return "frmFundRecScout";
        default:
            return nullptr;
    }
}

}  // namespace

std::string DateCriterion(const std::string& column, const std::string& dateText) {
    const std::optional<runtime::Date> day = runtime::Date::parseUs(dateText);
    // Text that is not a US date raises TypeMismatch instead of producing a criterion.
    if (!day) {
        runtime::raise(runtime::err::TypeMismatch);
    }
    return column + "=" + db::sqlDate(*day);
}

void ShowFindDialog(FindCaller caller) {
    // Set before the modal show, because that show does not return until the dialog closes.
    shared().FindCaller = caller;
    forms::Forms::Show("frmFind", forms::vbModal);
}

FindSubject* CurrentFindSubject() {
    const char* className = callerWindow(shared().FindCaller);
    if (className == nullptr) {
        return nullptr;
    }
    // Also nullptr when that window is not loaded or is not a FindSubject.
    return dynamic_cast<FindSubject*>(forms::Forms::Find(className));
}

}  // namespace quill
