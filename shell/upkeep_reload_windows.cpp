#include "shell/upkeep_reload_windows.h"

#include "platform/forms/control.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/error.h"

namespace quill {
namespace {

void reopen(forms::DataControl& dataControl) {
    try {
        dataControl.Refresh();
    } catch (const runtime::RuntimeError& error) {
        forms::DataControl::reportFailure(error.number());
    }
}

}  // namespace

void ReopenDataControlsOfLoadedWindows() {
    for (forms::Form* form : forms::Forms::Loaded()) {
        for (forms::Control* control : form->Controls()) {
            auto* dataControl = dynamic_cast<forms::DataControl*>(control);
            if (dataControl != nullptr && dataControl->IsOpen()) {
                reopen(*dataControl);
            }
        }
    }
}

}  // namespace quill
