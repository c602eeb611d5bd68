/*
 * Implements the string functions over UTF-8 text by counting characters rather than bytes. Each
 * function turns 1-based character positions into byte offsets with the utf8 helpers, works on the
 * bytes, and turns byte results back into character positions. Case mapping decodes and re-encodes
 * only characters that change. The case-blind comparison folds characters as it goes, without
 * building folded copies.
 */
#include "platform/runtime/strings.h"

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace runtime {

namespace {

// The bytes of the characters [first, first + count) of s (0-based, clipped to the text).
std::string_view characters(std::string_view s, std::size_t first, std::size_t count) {
    // byteOffset returns the text's size for an index past the end, so a start or count beyond the
    // text clips to an empty or shorter result instead of failing: characters("héllo", 1, 2) gives
    // the bytes of "él".
    const std::size_t begin = utf8::byteOffset(s, first);
    const std::string_view rest = s.substr(begin);
    return rest.substr(0, utf8::byteOffset(rest, count));
}

// Characters the map leaves unchanged are copied byte for byte, so only changed characters are
// re-encoded.
template <typename MapCharacter>
std::string mapCase(std::string_view s, MapCharacter map) {
    std::string out;
    out.reserve(s.size());
    std::size_t offset = 0;
    while (offset < s.size()) {
        const std::size_t start = offset;
        const char32_t c = utf8::decode(s, offset);
        const char32_t mapped = map(c);
        if (mapped == c) {
            out.append(s.substr(start, offset - start));  // keeps malformed bytes as they were
        } else {
            utf8::append(out, mapped);
        }
    }
    return out;
}

// Byte offset of find in s at or after the byte offset from; npos when absent.
std::size_t findBytes(std::string_view s, std::string_view find, std::size_t from) {
    return from > s.size() ? std::string_view::npos : s.find(find, from);
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

char32_t asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char32_t>(c + ('a' - 'A')) : static_cast<char32_t>(c);
}

// The next character of each text, lower-cased; ASCII (nearly every name) without decoding, since this is
// the collation SQLite sorts every name list with.
char32_t nextLower(std::string_view text, std::size_t& at) {
    if (isAscii(text[at])) {
        return asciiLower(text[at++]);
    }
    return utf8::toLower(utf8::decode(text, at));
}

}  // namespace

std::size_t Len(std::string_view s) {
    return utf8::characterCount(s);
}

std::string Left(std::string_view s, std::size_t n) {
    return std::string(characters(s, 0, n));
}

std::string Right(std::string_view s, std::size_t n) {
    const std::size_t length = Len(s);
    // For n below the length, the last n characters start at index length - n: Right("héllo", 2)
    // is "lo".
    return n >= length ? std::string(s) : std::string(characters(s, length - n, n));
}

std::string Mid(std::string_view s, std::size_t start) {
    return Mid(s, start, std::string_view::npos);
}

std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
    // Positions are 1-based, so 0 is rejected. A start past the end gives an empty text because
    // characters clips it.
    if (start == 0) {
        raise(err::InvalidProcedureCall);
    }
    return std::string(characters(s, start - 1, length));
}

std::size_t InStr(std::string_view s, std::string_view find) {
    return InStr(1, s, find);
}

std::size_t InStr(std::size_t start, std::string_view s, std::string_view find) {
    if (start == 0) {
        raise(err::InvalidProcedureCall);
    }
    // An empty find is found at every position up to one past the end: InStr(4, "abc", "") is 4,
    // while InStr(5, "abc", "") and InStr(4, "abc", "c") are 0.
    if (start > Len(s) + (find.empty() ? 1 : 0)) {
        return 0;
    }
    // The search runs on bytes from the start character's byte offset. The byte position found is
    // counted back to characters before adding 1.
    const std::size_t at = findBytes(s, find, utf8::byteOffset(s, start - 1));
    return at == std::string_view::npos ? 0 : utf8::characterIndex(s, at) + 1;
}

std::size_t InStrRev(std::string_view s, std::string_view find) {
    // An empty find reports the text's length, so InStrRev("abc", "") is 3.
    if (find.empty()) {
        return Len(s);
    }
    const std::size_t at = s.rfind(find);
    return at == std::string_view::npos ? 0 : utf8::characterIndex(s, at) + 1;
}

std::string UCase(std::string_view s) {
    return mapCase(s, utf8::toUpper);
}

std::string LCase(std::string_view s) {
    return mapCase(s, utf8::toLower);
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string_view trimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // The result views the caller's text, so it is valid only while that text lives.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Trim(std::string_view s) {
    return std::string(trimBlanks(s));
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) {
        return std::string(s);
    }
    std::string out;
    std::size_t from = 0;
    // Matches do not overlap, and the search resumes after each match in the original text.
    // Replace("aaa", "aa", "b") gives "ba", and a replacement that contains find never loops.
    for (std::size_t at = s.find(find); at != std::string_view::npos; at = s.find(find, from)) {
        out.append(s.substr(from, at - from));
        out.append(with);
        from = at + find.size();
    }
    out.append(s.substr(from));
    return out;
}

std::string Space(std::size_t n) {
    return std::string(n, ' ');
}

int compareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    // Compares character by character until one text runs out. A text that is a prefix of the
    // other sorts first, so "ab" comes before "abc", and "ABC" equals "abc".
    while (i < a.size() && j < b.size()) {
        const char32_t ca = nextLower(a, i);
        const char32_t cb = nextLower(b, j);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

}  // namespace runtime
