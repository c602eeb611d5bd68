/*
 * Goes through Ask so the box's answer lands in MsgAnswer; nothing is shown when no step failed.
 */
#include "window_kit/error_encountered.h"

#include <string>

#include "platform/forms/msgbox.h"
#include "window_kit/ask.h"

namespace quill {

void ReportErrorEncountered(const runtime::CarryOn& steps) {
    if (!steps.failed()) {
        return;
    }
    Ask("Error Encountered - " + std::to_string(steps.lastErrorNumber()), forms::vbOKCancel, "Error");
}

}  // namespace quill
