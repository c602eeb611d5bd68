#pragma once
// The words of a template line: words (hyphens inside a word belong to it: page-header), [bracketed names],
// "text" or 'text' (the quote doubled stands for itself), numbers, measurements (0.5in, 10pt), @parameters
// and symbols. A # outside quotes starts a comment.
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class TokenType { Word, Name, Text, Number, Measure, Parameter, Symbol, End };

struct TemplateToken {
    TokenType type = TokenType::End;
    std::string text;   // the word, name, text or symbol; the parameter's name
    double number = 0;  // a number's value; a measurement in points
};

struct TemplateLine {
    int number = 0;                     // 1-based line of the file
    std::vector<TemplateToken> tokens;  // ends with End
};

// The lines of a template that hold anything but blanks and comments. Raises 29002 naming the line for an
// unterminated text or name or a character the format does not use.
std::vector<TemplateLine> tokenizeTemplate(std::string_view text);

// Reads the tokens of one line in order.
class TokenCursor {
  public:
    explicit TokenCursor(const TemplateLine& line) : line_(line) {}

    const TemplateToken& peek(std::size_t ahead = 0) const;
    const TemplateToken& take();
    bool atEnd() const { return peek().type == TokenType::End; }
    bool atWord(std::string_view word) const;
    bool atSymbol(std::string_view symbol) const;
    bool acceptWord(std::string_view word);
    bool acceptSymbol(std::string_view symbol);
    void expectSymbol(std::string_view symbol);
    void expectEnd() const;
    int line() const { return line_.number; }

    [[noreturn]] void fail(const std::string& message) const;

  private:
    const TemplateLine& line_;
    std::size_t pos_ = 0;
};

}  // namespace report
