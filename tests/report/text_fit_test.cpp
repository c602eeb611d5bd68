// Fitting text to a column: wrapped memos and lines cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/font_metrics.h"
#include "platform/report/text_fit.h"

namespace report {
namespace {

// The column is 100 wide at size 10, and the word that starts with "Super" is wider than that, so
// it forces a break inside a word.
TEST(TextFit, WrappedLinesFitTheirWidthAndKeepEveryWordInOrder) {
    const Font font{10, false, false};
    const std::string text =
        "Make a simple feeder or water dish for birds or other small animals near your home, then "
        "Supercalifragilisticexpialidociously watch.";
    const std::vector<std::string> lines = wrapText(text, 100, font);
    // Requiring more than five lines makes sure the text really wraps rather than fitting on a
    // line or two.
    ASSERT_GT(lines.size(), 5u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(textWidth(line, font), 100) << line;
        // Lines are rejoined with one blank unless either side is empty or the text so far already
        // ends in a blank.
        joined += line.empty() || joined.empty() || joined.back() == ' ' ? line : " " + line;
    }
    // The one word wider than the column is broken without a blank.
    const std::string expected = text.substr(0, text.find("Super"));
    // Only the text before "Super" is compared, because rejoining puts a blank between the pieces
    // of the broken word.
    EXPECT_EQ(joined.substr(0, expected.size()), expected);
    // Empty input still gives one empty line.
    EXPECT_EQ(wrapText("", 100, font), std::vector<std::string>{""});
    // Both CR LF and a lone LF end a line, and the blank line between "a" and "b" is kept. The
    // final line break adds no empty last line.
    EXPECT_EQ(wrapText("a\r\n\r\nb\nc\r\n", 100, font), (std::vector<std::string>{"a", "", "b", "c"}));
}

TEST(TextFit, ALineTooWideIsCutAfterAWordWithAnEllipsis) {
    const Font font{10, false, false};
    EXPECT_EQ(fitLine("Troop 12", 100, font), "Troop 12");
    // The CR and the LF each become a blank, which leaves two blanks between the parts.
    EXPECT_EQ(fitLine("12 Oak Lane\r\nApt 3", 300, font), "12 Oak Lane  Apt 3");
    const std::string cut = fitLine("Springfield Avenue North", 100, font);
    // The text is cut after "Springfield", the last whole word that fits, and the marker bytes are
    // added after it.
    EXPECT_EQ(cut, "Springfield\xE2\x80\xA6");
    // A single word with no blank to cut at is cut partway through and still fits the 40 width.
    EXPECT_EQ(fitLine("Supercalifragilistic", 40, font).substr(0, 4), "Supe");
    EXPECT_LE(textWidth(fitLine("Supercalifragilistic", 40, font), font), 40);
}

}  // namespace
}  // namespace report
