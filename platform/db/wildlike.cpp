/*
 * Implements the pattern match behind the SQL function wildlike. The pattern is compiled into
 * PatternElements whose characters are folded by toLower, the text is decoded and folded into a
 * UTF-32 string, and matchElements walks both with one backtrack point. registerWildlike installs
 * wildlikeFunction on a connection, which answers Null for Null arguments and reports allocation
 * failure as SQLite's out-of-memory error.
 */
#include "platform/db/wildlike.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/utf8.h"

namespace db {

namespace {

char32_t folded(char32_t c) {
    return runtime::utf8::toLower(c);
}

// One position of a pattern: a run of any characters, or one character of a kind.
struct PatternElement {
    enum class Kind { AnyRun, AnyOne, Digit, OneOf };
    Kind kind = Kind::OneOf;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // folded bounds; a plain character is a range of one

    bool matches(char32_t c) const {
        switch (kind) {
            case Kind::AnyRun:
            case Kind::AnyOne:
                return true;
            case Kind::Digit:
                return c >= '0' && c <= '9';
            case Kind::OneOf:
                break;
        }
        const bool inSet = std::any_of(ranges.begin(), ranges.end(), [c](const auto& range) {
            return c >= range.first && c <= range.second;
        });
        // A negated set flips the result, e.g. [!a-c] with 'b' is in the set and so does not
        // match.
        return inSet != negated;
    }
};

PatternElement character(char32_t c) {
    return {PatternElement::Kind::OneOf, false, {{folded(c), folded(c)}}};
}

// The inside of [...]: "abc", "!abc", "a-z", "*".
PatternElement characterSet(std::string_view body) {
    PatternElement set;
    if (!body.empty() && body.front() == '!') {
        set.negated = true;
        body.remove_prefix(1);
    }
    std::vector<char32_t> members;
    for (std::size_t i = 0; i < body.size();) {
        members.push_back(folded(runtime::utf8::decode(body, i)));
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Needs a member after the '-', so a trailing '-' stays a plain character.
        const bool range = i + 2 < members.size() && members[i + 1] == '-';
        set.ranges.emplace_back(members[i], range ? members[i + 2] : members[i]);
        i += range ? 2 : 0;
    }
    return set;
}

// Each element takes one decoded character, except a bracketed set, which jumps past its closing
// ']'; so "[*]" yields a set holding '*', and a ']' outside brackets is a plain character.
std::vector<PatternElement> compile(std::string_view pattern) {
    std::vector<PatternElement> elements;
    for (std::size_t i = 0; i < pattern.size();) {
        const char32_t c = runtime::utf8::decode(pattern, i);
        // The ']' is searched only from after the '[', so "[]" yields an empty set.
        const std::size_t close = c == '[' ? pattern.find(']', i) : std::string_view::npos;
        if (c == '*') {
            elements.push_back({PatternElement::Kind::AnyRun, false, {}});
        } else if (c == '?') {
            elements.push_back({PatternElement::Kind::AnyOne, false, {}});
        } else if (c == '#') {
            elements.push_back({PatternElement::Kind::Digit, false, {}});
        } else if (close != std::string_view::npos) {
            elements.push_back(characterSet(pattern.substr(i, close - i)));
            i = close + 1;
        } else {
            elements.push_back(character(c));  // also a [ that no ] closes
        }
    }
    return elements;
}

// Both sides are folded alike, so "A" matches "a".
std::u32string foldedCharacters(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        characters += folded(runtime::utf8::decode(text, i));
    }
    return characters;
}

// Every element but AnyRun takes exactly one character, so remembering the last AnyRun is enough: on a
// mismatch it takes one character more. Time is bounded by text length times pattern length.
bool matchElements(const std::u32string& text, const std::vector<PatternElement>& elements) {
    // Example: "abcb" with "*b". The run starts empty and 'a' fails, so the run takes 'a' and 'b'
    // matches; at 'c' the pattern is used up, so the run grows to "abc" and the last 'b' matches,
    // giving true.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t lastRun = kNone;
    std::size_t runEnd = 0;
    while (t < text.size()) {
        if (p < elements.size() && elements[p].kind == PatternElement::Kind::AnyRun) {
            lastRun = p++;
            runEnd = t;
        } else if (p < elements.size() && elements[p].matches(text[t])) {
            ++p;
            ++t;
        } else if (lastRun != kNone) {
            p = lastRun + 1;
            t = ++runEnd;
        } else {
            return false;
        }
    }
    // Trailing runs match nothing, so "ab" matches "ab**".
    while (p < elements.size() && elements[p].kind == PatternElement::Kind::AnyRun) {
        ++p;
    }
    return p == elements.size();
}

// Null values never reach here, so a null pointer from sqlite3_value_text is treated as allocation
// failure; the length is read after the text so it describes that text.
std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

// Registered with two arguments, so both entries exist.
void wildlikeFunction(sqlite3_context* context, int /*argumentCount*/, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    try {
        sqlite3_result_int(context, wildlikeMatches(textOf(arguments[0]), textOf(arguments[1])) ? 1 : 0);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

}  // namespace

bool wildlikeMatches(std::string_view text, std::string_view pattern) {
    return matchElements(foldedCharacters(text), compile(pattern));
}

void registerWildlike(sqlite3* connection) {
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // A failed registration throws with SQLite's message for the connection.
    if (sqlite3_create_function_v2(connection, "wildlike", 2, kFlags, nullptr, wildlikeFunction, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register the function wildlike: ") +
                                 sqlite3_errmsg(connection));
    }
}

}  // namespace db
