/*
 * Keeps a UTF-8 text with a caret and a selection counted in characters, turning each character
 * position into a byte offset with utf8::byteOffset before any substring or replace.
 * replaceSelection is the one step that edits the text; backspace and typeKey are built on it, and
 * select clamps positions so those offsets stay inside the text.
 */
#include "platform/forms/text_editing.h"

#include <algorithm>

#include "platform/runtime/utf8.h"

namespace forms {

namespace utf8 = runtime::utf8;

int EditableText::length() const {
    return static_cast<int>(utf8::characterCount(text));
}

std::string EditableText::selectedText() const {
    const std::size_t from = utf8::byteOffset(text, static_cast<std::size_t>(selStart));
    const std::size_t to = utf8::byteOffset(text, static_cast<std::size_t>(selStart + selLength));
    return text.substr(from, to - from);
}

void EditableText::replaceSelection(std::string_view with, int maxLength) {
    std::string inserted(with);
    if (maxLength > 0) {
        // Room is the limit minus what stays after the selection goes; with a limit of 10, a
        // length of 8 and 3 selected it is 5, so typing "abcdefg" inserts "abcde". The max keeps
        // it at 0 when code set a longer text.
        const int room = std::max(0, maxLength - (length() - selLength));
        inserted = inserted.substr(0, utf8::byteOffset(inserted, static_cast<std::size_t>(room)));
    }
    const std::size_t from = utf8::byteOffset(text, static_cast<std::size_t>(selStart));
    const std::size_t to = utf8::byteOffset(text, static_cast<std::size_t>(selStart + selLength));
    text.replace(from, to - from, inserted);
    // Counts the characters actually inserted, after any cut, so the caret lands right after them.
    selStart += static_cast<int>(utf8::characterCount(inserted));
    selLength = 0;
}

void EditableText::backspace() {
    if (selLength == 0) {
        if (selStart == 0) {
            return;
        }
        // Without a selection, the one character before the caret is selected so that the empty
        // replacement deletes it; at the start of the text nothing happens.
        --selStart;
        selLength = 1;
    }
    replaceSelection("");
}

bool EditableText::typeKey(int keyAscii, int maxLength) {
    // Code 8 is backspace; every other code below 32, 13 included, returns false and leaves the
    // text as it was.
    if (keyAscii == 8) {
        backspace();
    } else if (keyAscii < 32) {
        return false;
    } else {
        replaceSelection(textOfKey(keyAscii), maxLength);
    }
    return true;
}

void EditableText::selectAll() {
    select(0, length());
}

void EditableText::select(int start, int length) {
    // The start is clamped first, then the length to what follows it: with 5 characters, select(3,
    // 10) gives start 3 and length 2.
    selStart = std::clamp(start, 0, this->length());
    selLength = std::clamp(length, 0, this->length() - selStart);
}

std::vector<int> keysOf(std::string_view typed) {
    std::vector<int> keys;
    std::size_t offset = 0;
    while (offset < typed.size()) {
        // decode reads one code point and moves offset past its bytes.
        const char32_t c = utf8::decode(typed, offset);
        // An LF right after a key 13 is dropped, so "a\r\nb" gives 97, 13, 98.
        if (c == U'\n' && !keys.empty() && keys.back() == 13) {
            continue;
        }
        keys.push_back(c == U'\n' ? 13 : static_cast<int>(c));
    }
    return keys;
}

std::string textOfKey(int keyAscii) {
    std::string text;
    utf8::append(text, static_cast<char32_t>(keyAscii));
    return text;
}

}  // namespace forms
