#pragma once
// Editing a one-box text as keys arrive: a caret with a selection, counted in characters of UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct EditableText {
    std::string text;
    int selStart = 0;
    int selLength = 0;

    int length() const;
    std::string selectedText() const;
    // Replaces the selection; the caret goes after the new text. maxLength > 0 cuts what would not fit.
    void replaceSelection(std::string_view with, int maxLength = 0);
    void backspace();  // deletes the selection, else the character before the caret
    // A typed key: backspace (8) as above, a character replaces the selection (maxLength as above); false,
    // and nothing changed, for any other control key.
    bool typeKey(int keyAscii, int maxLength = 0);
    void selectAll();
    void select(int start, int length);  // clamped to the text
};

// The key codes of a typed text, one per character (code points; CR LF as 13 alone).
std::vector<int> keysOf(std::string_view typed);
// The text one key inserts.
std::string textOfKey(int keyAscii);

}  // namespace forms
