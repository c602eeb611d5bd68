/*
 * Turns dialect statement text into Tokens in one left-to-right pass. Blanks separate tokens, and
 * the first character of each decides how it is read: as a bracket, a quote, a #date#, a number, a
 * word, or else an operator from a fixed list. The Tokenizer keeps one position in the text and
 * appends tokens until the text or a ';' ends it, then closes the list with End, which the
 * parser's lookahead depends on. A malformed token raises the syntax error instead of returning.
 * Token::isWord matches keywords without regard to ASCII letter case.
 */
#include "platform/db/dialect_tokens.h"

#include <algorithm>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"

namespace db::dialect {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// Longest first, so that "<>" is read as one operator.
constexpr std::string_view kSymbols[] = {"<>", "<=", ">=", "=", "<", ">", "(", ")",
                                         ",",  ".",  "*",  "&", "-", "+", "?"};

// Only ASCII letters are folded, so keyword matching does not depend on the locale, and every
// other byte compares exactly.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Every byte from 0x80 up counts as a letter, so a UTF-8 letter in a bare name joins the word byte
// by byte.
bool isWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isWordPart(char c) {
    return isWordStart(c) || isDigit(c);
}

[[noreturn]] void syntaxError() {
    runtime::raise(runtime::err::SyntaxErrorInExpression);
}

class Tokenizer {
  public:
    explicit Tokenizer(std::string_view sql) : sql_(sql) {}

    std::vector<Token> run() {
        // A ';' may only end the text. "DELETE FROM T;" is accepted, but after "...; x" anything
        // other than blanks raises CharactersAfterEnd.
        while (skipBlanks()) {
            if (sql_[pos_] == ';') {
                ++pos_;
                if (skipBlanks()) {
                    runtime::raise(runtime::err::CharactersAfterEnd);
                }
                break;
            }
            tokens_.push_back(next());
        }
        tokens_.push_back(Token{TokenKind::End, {}});
        return std::move(tokens_);
    }

  private:
    // Moves past blanks; false at the end of the text.
    bool skipBlanks() {
        // find_first_not_of gives npos when only blanks remain, and min turns that into the end of
        // the text.
        pos_ = std::min(sql_.find_first_not_of(kBlanks, pos_), sql_.size());
        return pos_ < sql_.size();
    }

    Token next() {
        const char c = sql_[pos_];
        if (c == '[') {
            return bracketedName();
        }
        if (c == '\'' || c == '"') {
            return quotedText(c);
        }
        if (c == '#') {
            return date();
        }
        // A dot starts a number only when a digit follows, so ".5" is a number while "T.Col"
        // yields a word, a dot symbol and a word.
        if (isDigit(c) || (c == '.' && pos_ + 1 < sql_.size() && isDigit(sql_[pos_ + 1]))) {
            return number();
        }
        if (isWordStart(c)) {
            return word();
        }
        return symbol();
    }

    Token bracketedName() {
        const std::size_t close = sql_.find(']', pos_ + 1);
        // An empty [] is refused as well as an unclosed one. There is no escape, so a bracketed
        // name cannot contain ']'.
        if (close == std::string_view::npos || close == pos_ + 1) {
            syntaxError();
        }
        Token token{TokenKind::Name, std::string(sql_.substr(pos_, close + 1 - pos_))};
        pos_ = close + 1;
        return token;
    }

    Token quotedText(char quote) {
        std::string value;
        for (std::size_t i = pos_ + 1; i < sql_.size(); ++i) {
            if (sql_[i] != quote) {
                value += sql_[i];
            } else if (i + 1 < sql_.size() && sql_[i + 1] == quote) {
                value += quote;
                ++i;
            } else {
                pos_ = i + 1;
                return Token{TokenKind::Text, std::move(value)};
            }
        }
        // The text ended before the closing quote.
        syntaxError();
    }

    Token date() {
        const std::size_t close = sql_.find('#', pos_ + 1);
        if (close == std::string_view::npos) {
            syntaxError();
        }
        // The text between the #s is read as month/day/year and turned into its ISO storage text,
        // so the parser sees dates in the form they are stored.
        const auto parsed = runtime::Date::parseUs(sql_.substr(pos_ + 1, close - pos_ - 1));
        if (!parsed) {
            syntaxError();
        }
        pos_ = close + 1;
        return Token{TokenKind::Date, parsed->toIso()};
    }

    Token number() {
        const std::size_t start = pos_;
        skipDigits();
        if (pos_ < sql_.size() && sql_[pos_] == '.') {
            ++pos_;
            skipDigits();
        }
        // The e takes an exponent only when digits follow it, with an optional sign: 1e5 and
        // 2.5E-3 are single numbers, but in "1e" the e is left to start a word.
        if (pos_ < sql_.size() && asciiLower(sql_[pos_]) == 'e') {
            std::size_t exponent = pos_ + 1;
            if (exponent < sql_.size() && (sql_[exponent] == '+' || sql_[exponent] == '-')) {
                ++exponent;
            }
            if (exponent < sql_.size() && isDigit(sql_[exponent])) {
                pos_ = exponent;
                skipDigits();
            }
        }
        return Token{TokenKind::Number, std::string(sql_.substr(start, pos_ - start))};
    }

    void skipDigits() {
        while (pos_ < sql_.size() && isDigit(sql_[pos_])) {
            ++pos_;
        }
    }

    Token word() {
        const std::size_t start = pos_;
        while (pos_ < sql_.size() && isWordPart(sql_[pos_])) {
            ++pos_;
        }
        return Token{TokenKind::Word, std::string(sql_.substr(start, pos_ - start))};
    }

    Token symbol() {
        for (std::string_view s : kSymbols) {
            // substr stops at the end of the text, so a two-character operator cannot match at the
            // last character and the one-character forms are tried next. A character in no entry,
            // such as '!' or '/', raises the syntax error.
            if (sql_.substr(pos_, s.size()) == s) {
                pos_ += s.size();
                return Token{TokenKind::Symbol, std::string(s)};
            }
        }
        syntaxError();
    }

    std::string_view sql_;
    std::size_t pos_ = 0;
    std::vector<Token> tokens_;
};

}  // namespace

bool Token::isWord(std::string_view keyword) const {
    // Lengths are compared first, so a prefix never matches: "SEL" is not SELECT. Only Word tokens
    // count, so [SELECT] or 'SELECT' never matches a keyword.
    return kind == TokenKind::Word && text.size() == keyword.size() &&
           std::equal(text.begin(), text.end(), keyword.begin(),
                      [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

std::vector<Token> tokenize(std::string_view sql) {
    return Tokenizer(sql).run();
}

}  // namespace db::dialect
