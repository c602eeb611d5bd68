/*
 * Builds literals for statement text: sqlQuoted wraps text in the quote character, sqlLikeContains
 * brackets each wildcard character and then quotes the text between stars, and sqlDate puts #
 * around the date's toUs text.
 */
#include "platform/db/sql_quote.h"

namespace db {

namespace {

std::string escapeWildcards(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '[' || c == '*' || c == '?' || c == '#') {
            escaped += '[';
            escaped += c;
            escaped += ']';
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string sqlQuoted(std::string_view text, char quote) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += quote;
    for (char c : text) {
        quoted += c;
        // Doubling the quote turns O'Brien into 'O''Brien'; every other character passes through
        // unchanged.
        if (c == quote) {
            quoted += quote;
        }
    }
    quoted += quote;
    return quoted;
}

std::string sqlLikeContains(std::string_view text, char quote) {
    return sqlQuoted("*" + escapeWildcards(text) + "*", quote);
}

std::string sqlDate(runtime::Date d) {
    return "#" + d.toUs() + "#";
}

}  // namespace db
