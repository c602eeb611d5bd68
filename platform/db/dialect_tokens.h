#pragma once
// The words of the windows' SQL dialect: bracketed names, quoted text (either quote, doubled to stand for
// itself), #m/d/yyyy# dates, words, numbers and operators.
#include <string>
#include <string_view>
#include <vector>

namespace db::dialect {

enum class TokenKind {
    Word,    // a bare word: keyword or name, as written
    Name,    // a bracketed name, brackets kept: "[Scout - Personal]"
    Text,    // a quoted text: the value, quotes removed and doubled quotes undone
    Date,    // a #date#: the ISO storage text "2024-03-15"
    Number,  // digits with an optional fraction and exponent, as written
    Symbol,  // an operator or punctuation: = <> < > <= >= ( ) , . * & - +, and ? for a bound value
    End,     // after the last token
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;

    // A bare word spelled like the keyword in any letter case.
    bool isWord(std::string_view keyword) const;
    bool isSymbol(std::string_view symbol) const { return kind == TokenKind::Symbol && text == symbol; }
};

// Splits a statement into tokens, the last one End. Raises 3075 for an unterminated text or bracket, a bad
// #date# or a character the dialect does not use, and 3142 for anything after a ';'.
std::vector<Token> tokenize(std::string_view sql);

}  // namespace db::dialect
