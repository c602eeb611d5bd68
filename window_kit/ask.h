#pragma once
// A message box whose answer is kept in MsgAnswer, where the windows look for the answer of the last box,
// and also handed back to the caller.
#include <string>

namespace quill {

int Ask(const std::string& prompt, int buttons, const std::string& title = "");

}  // namespace quill
