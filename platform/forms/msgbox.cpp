/*
 * Builds the backend's request from the packed buttons number and shows it between the program's
 * wait steps: pending writes are committed before the box, and the handler stops afterwards if
 * End() ran meanwhile.
 */
#include "platform/forms/msgbox.h"

#include "platform/forms/program.h"

namespace forms {

MessageBoxRequest messageBoxRequest(const std::string& prompt, int buttons, const std::string& title) {
    MessageBoxRequest request;
    request.prompt = prompt;
    request.buttons = buttons & 0x7;
    request.icon = buttons & 0x70;
    // Bits 8 and 9 pick the default button, counted from 1. For example, 292 (4 + 32 + 256) gives
    // buttons 4, icon 32 and default 2.
    request.defaultButton = 1 + ((buttons & 0x300) >> 8);
    request.title = title.empty() ? DefaultMessageTitle : title;
    return request;
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    waitingForUser();
    const int answer = backend().messageBox(messageBoxRequest(prompt, buttons, title));
    stopIfEnded();
    return answer;
}

}  // namespace forms
