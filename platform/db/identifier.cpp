/*
 * Builds and compares the SQL identifiers this layer writes: double-quoting, schema qualification,
 * case-blind matching and the removal of the square brackets the windows' dialect puts around
 * names. Each function works only on the strings it is given.
 */
#include "platform/db/identifier.h"

#include <algorithm>
#include <cctype>

namespace db::detail {

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        // Doubling the quote keeps the whole name one identifier: a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string qualifiedName(std::string_view schema, std::string_view name) {
    return quoteIdentifier(schema) + "." + quoteIdentifier(name);
}

bool sameName(std::string_view a, std::string_view b) {
    // std::ranges::equal also compares lengths, so "Troop" and "Troops" differ. The cast to
    // unsigned char keeps tolower defined for bytes above 127.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view unbracketed(std::string_view name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

std::string lastNamePart(std::string_view reference) {
    // A dot inside brackets belongs to the name, so scan from the end bracket-aware.
    std::size_t start = 0;
    bool inBracket = false;
    // Trace for "[A.B].C": the dot at index 2 is inside brackets and is skipped, the dot at index
    // 5 sets start to 6, and the result is "C". With no outer dot, the whole reference is kept.
    for (std::size_t i = 0; i < reference.size(); ++i) {
        if (reference[i] == '[') {
            inBracket = true;
        } else if (reference[i] == ']') {
            inBracket = false;
        } else if (reference[i] == '.' && !inBracket) {
            start = i + 1;
        }
    }
    return std::string(unbracketed(reference.substr(start)));
}

}  // namespace db::detail
