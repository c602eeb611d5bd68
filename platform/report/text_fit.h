#pragma once
// Fitting text to a column: wrapping a memo into lines, or cutting one line short with "…".
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/document.h"

namespace report {

// The text's own lines: CR LF, LF or CR end a line. Line breaks at the very end are dropped; an empty text is
// one empty line.
std::vector<std::string_view> textLines(std::string_view text);

// The lines of a text wrapped to a width: its own line breaks (CR LF, LF or CR) are kept, blank lines too,
// words wrap at blanks, a word wider than the column is broken. Line breaks at the very end are dropped; an
// empty text is one empty line.
std::vector<std::string> wrapText(std::string_view text, double width, const Font& font);

// The text on one line: line breaks read as blanks; when it is too wide it is cut after the last word that
// fits, followed by "…".
std::string fitLine(std::string_view text, double width, const Font& font);

}  // namespace report
