#pragma once
// Text box: one line or several, a length limit for typing, read-only (Locked), a selection, and binding.
#include <string>

#include "platform/forms/text_entry.h"

namespace forms {

inline constexpr int vbSBNone = 0;
inline constexpr int vbHorizontal = 1;
inline constexpr int vbVertical = 2;
inline constexpr int vbBoth = 3;

class TextBox : public Designed<TextBox, TextEntry> {
  public:
    TextBox(Form* form, std::string name, int index = -1);

    // Raises Change when the text differs; marks a bound box changed.
    void SetText(const std::string& text) { replaceText(text); }
    int MaxLength() const { return maxLength_; }  // limits typing only; 0 = none
    void SetMaxLength(int maxLength);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool MultiLine() const { return multiLine_; }
    int ScrollBars() const { return scrollBars_; }
    int SelStart() const { return edit_.selStart; }
    void SetSelStart(int start);
    int SelLength() const { return edit_.selLength; }
    void SetSelLength(int length);
    std::string SelText() const { return edit_.selectedText(); }
    void SetSelText(const std::string& text);

    // --- user actions ---
    // Focuses the box and types each character at the caret: a key press through the window's key preview,
    // then the text and its Change. Refused on a locked box.
    void userType(const std::string& typed);
    // Selects the whole text, then types (an empty text deletes it all).
    void userTypeOver(const std::string& typed);
    void userSelect(int start, int length);
    // A backend's widget edited the text itself (after the key preview).
    void userEdited(const std::string& text);

    void keyPressed(int keyAscii) override;

    // --- design ---
    TextBox& text(std::string text);
    TextBox& maxLength(int maxLength);
    TextBox& locked();
    TextBox& multiLine(int scrollBars = vbSBNone);
    TextBox& bind(DataControl& source, std::string field);

  private:
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int scrollBars_ = vbSBNone;
};

}  // namespace forms
