#pragma once
// Message boxes. Buttons: 0 OK, 1 OK + Cancel, 3 Yes + No + Cancel, 4 Yes + No; + 32 question icon, + 48
// exclamation; + 256 makes the second button the default. Answers: 1 OK, 2 Cancel, 6 Yes, 7 No
// (ui_backend.h). A box without a title of its own shows "Quillery". Pending database writes are committed
// before it shows.
#include <string>

#include "platform/forms/ui_backend.h"

namespace forms {

inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr const char* DefaultMessageTitle = "Quillery";

// The request a box with these arguments makes of the backend.
MessageBoxRequest messageBoxRequest(const std::string& prompt, int buttons, const std::string& title);

int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");

}  // namespace forms
