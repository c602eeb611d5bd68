#pragma once
// Shows a window of another part of the program by its class name, when that window class is part of this
// build; otherwise does nothing.
#include <string>

namespace quill {

void showWhenRegistered(const std::string& className, int modal);

}  // namespace quill
