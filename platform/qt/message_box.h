#pragma once
// The classic message box: exactly the buttons, icon, default button and title asked for, the prompt as given
// (plain text, "&" shown as typed). Escape and the close box answer Cancel where the box has one, OK on an OK
// box, and nothing on Yes + No and Abort + Retry + Ignore.
#include <QWidget>

#include "platform/forms/ui_backend.h"

namespace qtui {

// Runs the box application-modal over `parent` and returns the answer (vbOK, vbCancel, vbYes, ...).
int runMessageBox(const forms::MessageBoxRequest& request, QWidget* parent);

}  // namespace qtui
