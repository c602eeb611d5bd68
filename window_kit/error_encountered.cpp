#include "window_kit/error_encountered.h"

#include <string>

#include "platform/forms/msgbox.h"
#include "window_kit/shared_state.h"

namespace quill {

void ReportErrorEncountered(const runtime::CarryOn& steps) {
    if (!steps.failed()) {
        return;
    }
    shared().MsgAnswer = forms::MsgBox("Error Encountered - " + std::to_string(steps.lastErrorNumber()),
                                       forms::vbOKCancel, "Error");
}

}  // namespace quill
