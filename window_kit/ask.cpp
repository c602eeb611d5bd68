/*
 * Shows a message box and records its answer in the shared MsgAnswer before returning it.
 */
#include "window_kit/ask.h"

#include "platform/forms/msgbox.h"
#include "window_kit/shared_state.h"

namespace quill {

int Ask(const std::string& prompt, int buttons, const std::string& title) {
    shared().MsgAnswer = forms::MsgBox(prompt, buttons, title);
    return shared().MsgAnswer;
}

}  // namespace quill
