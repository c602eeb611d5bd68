#pragma once
// Reports checked against reviewed reference files: the page text of a run, a readable difference between
// two texts, and the check that compares a run with its file in tests/report/reference (or rewrites the file
// when QUILL_UPDATE_REFERENCES is set; tools/update-report-references.sh does that).
#include <string>

#include "platform/report/document.h"

namespace report::testing {

// The pages as plain text, laid out roughly as printed: each line of the page on one line of text, items
// at their column (5 pt to a character, from the leftmost item of the document), rules as dashes, boxes as
// "[ ]" or "[x]", a blank line where the page leaves a gap.
std::string pagesAsText(const Document& document);

// The lines that differ, with two lines of context: "-" for the expected text, "+" for the actual one; ""
// when the texts are equal.
std::string lineDiff(const std::string& expected, const std::string& actual);

// Fails the current test with the difference when the text differs from reference/<name>.txt.
void expectMatchesReference(const std::string& name, const std::string& actual);

}  // namespace report::testing
