/*
 * Measures text with textWidth and fits it to a column width in two ways. wrapText splits a text
 * into its own lines, turns tabs and stray line-break characters into blanks, and feeds each
 * paragraph to a Wrapper that fills output lines word by word and breaks over-wide words with
 * fittingPrefix. fitLine keeps a single line and, when it is too wide, cuts back to the last whole
 * word that fits beside kEllipsis, falling back to a character prefix.
 */
#include "platform/report/text_fit.h"

#include <algorithm>

#include "platform/report/font_metrics.h"
#include "platform/runtime/utf8.h"

namespace report {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Replaces byte for byte, so the length and every offset stay the same.
std::string withBlanks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return out;
}

// The longest start of a word (whole characters) that fits; at least one character.
std::size_t fittingPrefix(std::string_view word, double width, const Font& font) {
    std::size_t offset = 0;
    std::size_t best = 0;
    while (offset < word.size()) {
        std::size_t next = offset;
        // decode moves next past one whole character, so cuts never split a multi-byte character.
        runtime::utf8::decode(word, next);
        // The first character is always taken even when too wide, so a column narrower than one
        // character still makes progress in Wrapper::add.
        if (best > 0 && textWidth(word.substr(0, next), font) > width) {
            break;
        }
        best = next;
        offset = next;
    }
    return best;
}

class Wrapper {
  public:
    Wrapper(double width, const Font& font, std::vector<std::string>& lines)
        : width_(width), font_(font), lines_(lines) {}

    // Words go on the line while they fit; the blanks before a word that starts a new line are dropped.
    void paragraph(std::string_view text) {
        // line_ starts empty for each paragraph, so an empty paragraph pushes one empty line and
        // blank lines are kept.
        line_.clear();
        bool first = true;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t wordStart = text.find_first_not_of(' ', pos);
            if (wordStart == std::string_view::npos) {
                break;
            }
            const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
            // The blanks before each word travel with it, so spacing inside a line is kept and a
            // paragraph's leading blanks go with its first word.
            add(text.substr(pos, wordStart - pos), text.substr(wordStart, wordEnd - wordStart), first);
            first = false;
            pos = wordEnd;
        }
        lines_.push_back(line_);
    }

  private:
    void add(std::string_view blanks, std::string_view word, bool first) {
        const std::string candidate = line_ + std::string(blanks) + std::string(word);
        if (textWidth(candidate, font_) <= width_) {
            line_ = candidate;
            return;
        }
        // The current line is pushed only if it holds something; the blanks before the word are
        // lost because candidate is not kept.
        if (!first && !line_.empty()) {
            lines_.push_back(line_);
            line_.clear();
        }
        // For example, with room for four characters the word "abcdefghij" emits "abcd" and "efgh"
        // as lines and "ij" starts the next line.
        while (textWidth(word, font_) > width_) {
            const std::size_t cut = fittingPrefix(word, width_, font_);
            lines_.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line_ = std::string(word);
    }

    double width_;
    const Font& font_;
    std::vector<std::string>& lines_;
    std::string line_;
};

}  // namespace

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out.push_back(text.substr(start, i - start));
            // CR LF counts as one break; a lone CR or LF is one break each.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    out.push_back(text.substr(start));
    // Trailing empty lines are removed but one is always kept: "a\n\n" gives ["a"] and "" gives
    // [""].
    while (out.size() > 1 && out.back().empty()) {
        out.pop_back();
    }
    return out;
}

std::vector<std::string> wrapText(std::string_view text, double width, const Font& font) {
    std::vector<std::string> lines;
    Wrapper wrapper(width, font, lines);
    for (std::string_view paragraph : textLines(text)) {
        wrapper.paragraph(withBlanks(paragraph));
    }
    return lines;
}

std::string fitLine(std::string_view text, double width, const Font& font) {
    const std::string line = withBlanks(text);
    if (textWidth(line, font) <= width) {
        return line;
    }
    // room is what the text may use beside kEllipsis; when kEllipsis alone does not fit, the
    // result is empty.
    const double room = width - textWidth(kEllipsis, font);
    if (room <= 0) {
        return std::string();
    }
    // Walks blanks from the right, trying the text up to the last non-blank before each one; for
    // "one two three" it tries "one two", then "one".
    std::size_t cut = line.rfind(' ');
    while (cut != std::string::npos && cut > 0) {
        const std::size_t end = line.find_last_not_of(' ', cut);
        if (end != std::string::npos && textWidth(std::string_view(line).substr(0, end + 1), font) <= room) {
            return line.substr(0, end + 1) + std::string(kEllipsis);
        }
        // The search resumes left of the kept word's end; a run of blanks reaching the start stops
        // the loop.
        cut = end == std::string::npos ? std::string::npos : line.rfind(' ', end);
    }
    const std::size_t prefix = fittingPrefix(line, room, font);
    // fittingPrefix always returns at least one character, so this catches a first character wider
    // than room.
    if (textWidth(std::string_view(line).substr(0, prefix), font) > room) {
        return std::string(kEllipsis);
    }
    return line.substr(0, prefix) + std::string(kEllipsis);
}

}  // namespace report
