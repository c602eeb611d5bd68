#pragma once
// UTF-8 helpers shared by the string functions: character counting, character-to-byte offsets and the
// case folding of ASCII and Latin-1 letters.
#include <cstddef>
#include <string>
#include <string_view>

namespace runtime::utf8 {

// A byte that starts a character (anything but a 10xxxxxx continuation byte).
inline bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t characterCount(std::string_view s);
// Byte offset of the character with the 0-based index; s.size() when the index is at or past the end.
std::size_t byteOffset(std::string_view s, std::size_t characterIndex);
// 0-based character index of a byte offset that starts a character.
std::size_t characterIndex(std::string_view s, std::size_t byteOffset);

// Decodes the character at offset and advances offset past it; a malformed byte reads as itself.
char32_t decode(std::string_view s, std::size_t& offset);
void append(std::string& out, char32_t codePoint);

char32_t toLower(char32_t c);
char32_t toUpper(char32_t c);

}  // namespace runtime::utf8
