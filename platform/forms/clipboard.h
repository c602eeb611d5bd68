#pragma once
// The system clipboard, as text.
#include <string>

namespace forms {

class Clipboard {
  public:
    static void Clear();
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace forms
