/*
 * Token cursor and shared text helpers for the Parser. peek looks ahead without moving, take and
 * the accept functions advance by one token, and the expect functions turn a missing token into
 * the dialect's syntax error through fail. The position never moves past the final End token, so
 * reading on at the end keeps seeing End. commaList and unbracketed build the SQLite text for the
 * statement and SELECT code.
 */
#include "platform/db/dialect_parser.h"

#include "platform/runtime/error.h"

namespace db::dialect {

const Token& Parser::peek(std::size_t ahead) const {
    // The last token is End: looking past it keeps answering End.
    return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
}

// Returns a copy because the position moves on. At End the position stays put, so repeated takes
// keep returning End.
Token Parser::take() {
    Token token = peek();
    if (token.kind != TokenKind::End) {
        ++pos_;
    }
    return token;
}

bool Parser::acceptWord(std::string_view keyword) {
    if (!peek().isWord(keyword)) {
        return false;
    }
    ++pos_;
    return true;
}

bool Parser::acceptSymbol(std::string_view symbol) {
    if (!peek().isSymbol(symbol)) {
        return false;
    }
    ++pos_;
    return true;
}

void Parser::expectWord(std::string_view keyword) {
    if (!acceptWord(keyword)) {
        fail();
    }
}

void Parser::expectSymbol(std::string_view symbol) {
    if (!acceptSymbol(symbol)) {
        fail();
    }
}

void Parser::expectEnd() const {
    if (peek().kind != TokenKind::End) {
        fail();
    }
}

void Parser::fail() const {
    runtime::raise(runtime::err::SyntaxErrorInExpression);
}

std::string commaList(const std::vector<std::string>& items) {
    std::string sql;
    for (const std::string& item : items) {
        // The first item goes in bare and each later one after ", ", so {"a", "b"} gives "a, b"
        // and an empty list gives an empty string.
        sql += sql.empty() ? item : ", " + item;
    }
    return sql;
}

std::string unbracketed(std::string_view name) {
    // Only a name bracketed at both ends loses its brackets: "[A]" gives "A", "[A" stays as it is,
    // and "[]" becomes empty.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    return std::string(name);
}

}  // namespace db::dialect
