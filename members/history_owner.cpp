/*
 * Decides which person window owns a history window, collects that window's boxes and turns the
 * owner's ID text into a number.
 */
#include "members/history_owner.h"

#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/error.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

// Works for both person windows because each has boxes of these eight names.
template <class PersonWindow>
PersonBoxes boxesOf(PersonWindow& window) {
    return {window.ID,        window.FirstName,     window.MiddleName,
            window.LastName,  window.PhysicianName, window.PhysicianPhone,
            window.Allergies, window.OtherInfo};
}

}  // namespace

long OwnerIdNumber(const std::string& idText) {
    const std::optional<long> id = IdNumber(idText);
    if (!id) {
        runtime::raise(runtime::err::TypeMismatch);
    }
    return *id;
}

bool OwnerIsScout(OwnerWindow owner) {
    switch (owner) {
        case OwnerWindow::Scout:
            return true;
        case OwnerWindow::Adult:
            return false;
        case OwnerWindow::ByPersonKind:
            // Read from the shared state at each call, so OwnerBoxes and every later call follow
            // PersonKind as it stands then.
            return shared().PersonKind == PersonWindowKind::Scout;
    }
    // Reached only by a value outside the three named ones.
    return false;
}

PersonBoxes OwnerBoxes(OwnerWindow owner) {
    if (OwnerIsScout(owner)) {
        return boxesOf(forms::Forms::Get<frmScoutInfo>());
    }
    return boxesOf(forms::Forms::Get<frmAdultInfo>());
}

}  // namespace quill
