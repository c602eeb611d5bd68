/*
 * Splits template text into lines and each line into typed tokens, which the parser then walks
 * with TokenCursor. tokenizeTemplate cuts on newlines, numbers lines from 1 and runs one LineLexer
 * per line; each lexer skips blanks, stops at a #, and ends the line with an End token. Lines that
 * hold only End are dropped. TokenCursor never moves past that End, and every failure raises
 * TemplateInvalid naming the line.
 */
#include "platform/report/template_lexer.h"

#include <cctype>
#include <string>

#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

// Inch measurements convert at this rate: 0.5in becomes 36 points.
constexpr double kPointsPerInch = 72.0;

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class LineLexer {
  public:
    LineLexer(std::string_view text, int number) : text_(text), number_(number) {}

    TemplateLine tokens() {
        TemplateLine line{number_, {}};
        while (true) {
            // '\r' counts as a blank, so a file with CRLF line ends lexes like one with LF.
            while (pos_ < text_.size() &&
                   (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) {
                ++pos_;
            }
            // A # inside quotes never reaches this check, because next() consumes quoted text
            // whole.
            if (pos_ >= text_.size() || text_[pos_] == '#') {
                line.tokens.push_back({TokenType::End, "", 0});
                return line;
            }
            line.tokens.push_back(next());
        }
    }

  private:
    [[noreturn]] void reject(const std::string& message) const {
        fail(err::TemplateInvalid, "line " + std::to_string(number_) + ": " + message);
    }

    TemplateToken next() {
        const char c = text_[pos_];
        if (c == '"' || c == '\'') {
            return {TokenType::Text, quoted(c), 0};
        }
        if (c == '[') {
            // A name ends at the first ']', so a name cannot contain one.
            const std::size_t close = text_.find(']', pos_);
            if (close == std::string_view::npos) {
                reject("unterminated [name]");
            }
            std::string name(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            return {TokenType::Name, name, 0};
        }
        if (c == '@') {
            ++pos_;
            if (pos_ >= text_.size() || !isLetter(text_[pos_])) {
                reject("@ needs a parameter name");
            }
            return {TokenType::Parameter, word(), 0};
        }
        if (isLetter(c)) {
            return {TokenType::Word, word(), 0};
        }
        if (isDigit(c)) {
            return numberOrMeasure();
        }
        // Two-character comparisons are tried first, so "<=" is not split into "<" and "=".
        for (std::string_view symbol : {"<>", "<=", ">="}) {
            if (text_.substr(pos_, 2) == symbol) {
                pos_ += 2;
                return {TokenType::Symbol, std::string(symbol), 0};
            }
        }
        if (std::string_view("(),.&+-*=<>").find(c) != std::string_view::npos) {
            ++pos_;
            return {TokenType::Symbol, std::string(1, c), 0};
        }
        reject(std::string("unexpected character '") + c + "'");
    }

    std::string quoted(char quote) {
        std::string value;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) {
                reject("unterminated text");
            }
            if (text_[pos_] == quote) {
                // A doubled quote stands for one: 'it''s' gives it's.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
                    value += quote;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return value;
            }
            value += text_[pos_++];
        }
    }

    // Letters, digits and underscores; a hyphen between two letters joins a word (keep-together).
    std::string word() {
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (isLetter(c) || isDigit(c)) {
                ++pos_;
            } else if (c == '-' && pos_ + 1 < text_.size() && isLetter(text_[pos_ + 1]) &&
                       isLetter(text_[pos_ - 1])) {
                ++pos_;
            } else {
                break;
            }
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    TemplateToken numberOrMeasure() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            ++pos_;
        }
        // A fraction needs a digit after the point, so "3." lexes as the number 3 followed by the
        // symbol '.'.
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isDigit(text_[pos_ + 1])) {
            ++pos_;
            while (pos_ < text_.size() && isDigit(text_[pos_])) {
                ++pos_;
            }
        }
        const std::string digits(text_.substr(start, pos_ - start));
        const double value = std::stod(digits);
        const std::string_view unit = text_.substr(pos_, 2);
        if (unit == "in" || unit == "pt") {
            pos_ += 2;
            // The unit must end the token: "2inch" is rejected rather than read as 2in followed by
            // "ch".
            if (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_]))) {
                reject("unknown unit after " + digits);
            }
            // The token text keeps the written form such as "0.5in", while number holds points:
            // 0.5 × 72 = 36.
            return {TokenType::Measure, digits + std::string(unit),
                    unit == "in" ? value * kPointsPerInch : value};
        }
        // A letter after a number that does not start in or pt, as in "12px", is rejected.
        if (pos_ < text_.size() && isLetter(text_[pos_])) {
            reject("unknown unit after " + digits);
        }
        return {TokenType::Number, digits, value};
    }

    std::string_view text_;
    int number_;
    std::size_t pos_ = 0;
};

std::string describe(const TemplateToken& token) {
    switch (token.type) {
        case TokenType::End:
            return "end of line";
        case TokenType::Text:
            return "\"" + token.text + "\"";
        case TokenType::Name:
            return "[" + token.text + "]";
        case TokenType::Parameter:
            return "@" + token.text;
        default:
            return "'" + token.text + "'";
    }
}

}  // namespace

std::vector<TemplateLine> tokenizeTemplate(std::string_view text) {
    std::vector<TemplateLine> lines;
    int number = 0;
    std::size_t start = 0;
    // The <= lexes a last line with no newline; text ending in '\n' gives one more empty line,
    // which is dropped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        TemplateLine line = LineLexer(text.substr(start, end - start), ++number).tokens();
        // More than one token means something besides End; skipped blank and comment lines still
        // advance the line number.
        if (line.tokens.size() > 1) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

const TemplateToken& TokenCursor::peek(std::size_t ahead) const {
    const std::size_t at = pos_ + ahead;
    // Peeking past the end returns the final End token, so lookahead never indexes out of range.
    return at < line_.tokens.size() ? line_.tokens[at] : line_.tokens.back();
}

const TemplateToken& TokenCursor::take() {
    const TemplateToken& token = peek();
    // At End the position stays put, so repeated takes keep returning End.
    if (pos_ + 1 < line_.tokens.size()) {
        ++pos_;
    }
    return token;
}

bool TokenCursor::atWord(std::string_view word) const {
    return peek().type == TokenType::Word && runtime::equalsNoCase(peek().text, word);
}

bool TokenCursor::atSymbol(std::string_view symbol) const {
    return peek().type == TokenType::Symbol && peek().text == symbol;
}

bool TokenCursor::acceptWord(std::string_view word) {
    if (!atWord(word)) {
        return false;
    }
    take();
    return true;
}

bool TokenCursor::acceptSymbol(std::string_view symbol) {
    if (!atSymbol(symbol)) {
        return false;
    }
    take();
    return true;
}

void TokenCursor::expectSymbol(std::string_view symbol) {
    if (!acceptSymbol(symbol)) {
        // The message shows what was found, e.g. "expected ')' but found end of line".
        fail("expected '" + std::string(symbol) + "' but found " + describe(peek()));
    }
}

void TokenCursor::expectEnd() const {
    if (!atEnd()) {
        fail("unexpected " + describe(peek()));
    }
}

void TokenCursor::fail(const std::string& message) const {
    report::fail(err::TemplateInvalid, "line " + std::to_string(line_.number) + ": " + message);
}

}  // namespace report
