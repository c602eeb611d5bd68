/*
 * Decodes, encodes and case-folds UTF-8 one character at a time, with lead bytes classified by
 * readLead. Counting and offset conversion only look at which bytes start a character. decode
 * reads a single byte as its own value whenever a sequence is cut short or broken, so every byte
 * of any input is consumed.
 */
#include "platform/runtime/utf8.h"

namespace runtime::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Number of bytes a lead byte announces, and the payload bits it carries.
struct LeadByte {
    std::size_t length;
    char32_t bits;
};

// A continuation byte or a byte from 0xF8 up is no lead and is treated as a one-byte character.
LeadByte readLead(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, static_cast<char32_t>(byte & 0x1F)};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, static_cast<char32_t>(byte & 0x0F)};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, static_cast<char32_t>(byte & 0x07)};
    }
    return {1, byte};
}

// Latin-1 letters with a case partner: U+00C0..U+00DE and U+00E0..U+00FE, except the signs U+00D7 and U+00F7.
bool isLatin1Upper(char32_t c) {
    return c >= 0xC0 && c <= 0xDE && c != 0xD7;
}
bool isLatin1Lower(char32_t c) {
    return c >= 0xE0 && c <= 0xFE && c != 0xF7;
}

}  // namespace

std::size_t characterCount(std::string_view s) {
    std::size_t count = 0;
    for (char byte : s) {
        count += startsCharacter(byte) ? 1 : 0;
    }
    return count;
}

// Scans from the start, counting bytes that start a character, until the count reaches
// characterIndex.
std::size_t byteOffset(std::string_view s, std::size_t characterIndex) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (startsCharacter(s[i])) {
            if (seen == characterIndex) {
                return i;
            }
            ++seen;
        }
    }
    return s.size();
}

std::size_t characterIndex(std::string_view s, std::size_t byteOffset) {
    return characterCount(s.substr(0, byteOffset));
}

char32_t decode(std::string_view s, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(s[offset]);
    const LeadByte info = readLead(lead);
    // A cut-short or broken sequence consumes only its first byte and returns that byte's value,
    // so the next call resumes at the following byte.
    if (info.length == 1 || offset + info.length > s.size()) {
        ++offset;
        return lead;
    }
    // For "é" (C3 A9), the lead carries 0x03 and the loop gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = info.bits;
    for (std::size_t i = 1; i < info.length; ++i) {
        const auto next = static_cast<unsigned char>(s[offset + i]);
        if (!isContinuation(next)) {
            ++offset;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    offset += info.length;
    return code;
}

// Encodes 0xE9 as C3 A9: 0xC0 | 0x03, then 0x80 | 0x29.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t toLower(char32_t c) {
    // Capitals and small letters lie 0x20 apart both in ASCII and in the Latin-1 ranges, so one
    // offset maps both: 0xC9 becomes 0xE9.
    if ((c >= 'A' && c <= 'Z') || isLatin1Upper(c)) {
        return c + 0x20;
    }
    return c;
}

char32_t toUpper(char32_t c) {
    // 0xFF and 0xDF lie outside the small-letter range and stay as they are.
    if ((c >= 'a' && c <= 'z') || isLatin1Lower(c)) {
        return c - 0x20;
    }
    return c;
}

}  // namespace runtime::utf8
