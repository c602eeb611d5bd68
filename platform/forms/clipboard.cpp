/*
 * Forwards clearing, setting and reading clipboard text to the UI backend; it keeps no state of
 * its own.
 */
#include "platform/forms/clipboard.h"

#include "platform/forms/ui_backend.h"

namespace forms {

void Clipboard::Clear() {
    backend().clipboardClear();
}

void Clipboard::SetText(const std::string& text) {
    backend().clipboardSetText(text);
}

std::string Clipboard::GetText() {
    return backend().clipboardGetText();
}

}  // namespace forms
