/*
 * Turns a laid-out document into plain text and compares that text with a stored reference file.
 * pagesAsText gathers each page's text boxes, check boxes and horizontal rules as marks and sorts
 * them from the top. It joins marks whose tops lie close together into one text line. Each mark
 * goes at a column counted from the leftmost mark of the whole document. lineDiff matches two
 * texts line by line through a longest-common-run table and keeps only the changed lines with
 * their context, and expectMatchesReference either rewrites the reference or fails the test with
 * that difference.
 */
#include "tests/report/reference_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/report/font_metrics.h"
#include "platform/runtime/files.h"
#include "platform/runtime/utf8.h"

namespace report::testing {

namespace {

// One text column per 5 pt, so a mark 20 pt right of the leftmost item lands at column 4.
constexpr double kPointsPerColumn = 5;
constexpr double kSameLine = 2.5;     // items whose tops lie closer than this share a line
constexpr double kGapFactor = 1.75;   // a line this many line heights below the last leaves a blank line
constexpr double kShortestRule = 12;  // shorter strokes are the ticks of a box

// One thing printed on a page, as it reads in plain text.
struct Mark {
    double top = 0;
    double height = 0;
    double x = 0;
    std::string text;
};

// Left edge of the text as painted: in a 100 pt box holding 40 pt of text, right alignment starts
// it 60 pt in and centring 30 pt in. Text wider than its box gives negative room and starts left
// of box.x.
double drawnX(const TextBox& box) {
    const double room = box.width - textWidth(box.text, box.font);
    switch (box.align) {
        case Align::Right:
            return box.x + room;
        case Align::Center:
            return box.x + room / 2;
        case Align::Left:
            break;
    }
    return box.x;
}

// Both x ends and both y ends must lie within the rectangle; the x test takes x1 as the left end.
bool insideBox(const Line& stroke, const Rect& box) {
    return stroke.x1 >= box.x && stroke.x2 <= box.x + box.width && std::min(stroke.y1, stroke.y2) >= box.y &&
           std::max(stroke.y1, stroke.y2) <= box.y + box.height;
}

// A rectangle reads as ticked when any line on its page, in any direction, lies wholly inside it.
bool isTicked(const Rect& box, const Page& page) {
    return std::any_of(page.items.begin(), page.items.end(), [&](const Primitive& p) {
        const auto* stroke = std::get_if<Line>(&p);
        return stroke != nullptr && insideBox(*stroke, box);
    });
}

// Slanted lines, vertical lines and rules shorter than kShortestRule give no mark. A rule prints
// its length in columns as dashes, so a 60 pt rule becomes 12. The stable sort keeps marks with
// equal tops in drawing order.
std::vector<Mark> marksOf(const Page& page) {
    std::vector<Mark> marks;
    for (const Primitive& p : page.items) {
        if (const auto* box = std::get_if<TextBox>(&p)) {
            marks.push_back({box->y, box->height, drawnX(*box), box->text});
        } else if (const auto* rect = std::get_if<Rect>(&p)) {
            marks.push_back({rect->y, rect->height, rect->x, isTicked(*rect, page) ? "[x]" : "[ ]"});
        } else if (const auto* rule = std::get_if<Line>(&p);
                   rule != nullptr && rule->y1 == rule->y2 && rule->x2 - rule->x1 >= kShortestRule) {
            const auto length =
                static_cast<std::size_t>(std::lround((rule->x2 - rule->x1) / kPointsPerColumn));
            marks.push_back({rule->y1, 0, rule->x1, std::string(length, '-')});
        }
    }
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.top < b.top; });
    return marks;
}

// Writes the text at its column, or one blank after what the line already holds.
void place(std::string& line, std::size_t column, const std::string& text) {
    // Counts characters rather than bytes, so columns stay right after multi-byte UTF-8 text.
    const std::size_t length = runtime::utf8::characterCount(line);
    if (length < column) {
        line.append(column - length, ' ');
    } else if (!line.empty()) {
        line += ' ';
    }
    line += text;
}

// The marks of one printed line, left to right, as text without trailing blanks.
std::string lineText(std::vector<Mark> line, double left) {
    std::stable_sort(line.begin(), line.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
    std::string text;
    for (const Mark& mark : line) {
        const double column = std::max(0.0, std::round((mark.x - left) / kPointsPerColumn));
        place(text, static_cast<std::size_t>(column), mark.text);
    }
    // On an all-blank line, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

double tallest(const std::vector<Mark>& line) {
    // The 6 pt floor gives a line of rules (height 0) a gap threshold: the next line then needs to
    // be more than 10.5 pt lower to add a blank line.
    double height = 6;
    for (const Mark& mark : line) {
        height = std::max(height, mark.height);
    }
    return height;
}

// Marks (in order from the top) whose tops lie close together make one line.
void appendPage(std::string& out, const std::vector<Mark>& marks, double left) {
    std::vector<Mark> line;
    for (const Mark& mark : marks) {
        // The distance is measured from the line's first mark, so tops 100, 101 and 103 give the
        // lines {100, 101} and {103}.
        if (!line.empty() && mark.top - line.front().top >= kSameLine) {
            out += lineText(line, left) + "\n";
            // With 10 pt text, a next top 18 pt lower adds a blank line; one 17 pt lower does not
            // (limit 17.5).
            if (mark.top - line.front().top > kGapFactor * tallest(line)) {
                out += "\n";
            }
            line.clear();
        }
        line.push_back(mark);
    }
    if (!line.empty()) {
        out += lineText(line, left) + "\n";
    }
}

// Only the final newline is dropped: "a\n\nb\n" gives "a", "", "b", and an empty text gives no
// lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::filesystem::path referenceFile(const std::string& name) {
    return std::filesystem::path(QUILL_REPORT_REFERENCE_DIR) / (name + ".txt");
}

}  // namespace

std::string pagesAsText(const Document& document) {
    std::vector<std::vector<Mark>> pages;
    // One left edge for the whole document keeps the columns aligned from page to page.
    double left = document.width;
    for (const Page& page : document.pages) {
        pages.push_back(marksOf(page));
        for (const Mark& mark : pages.back()) {
            left = std::min(left, mark.x);
        }
    }
    std::string out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        out += "==== page " + std::to_string(i + 1) + " of " + std::to_string(pages.size()) + " ====\n";
        appendPage(out, pages[i], left);
    }
    return out;
}

std::string lineDiff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = splitLines(expected);
    const std::vector<std::string> b = splitLines(actual);
    // common[i][j]: the longest common run of lines of a[i..] and b[j..].
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // Filled from the bottom right, so each cell reads only cells already set; the extra zero row
    // and column cover the ends.
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            common[i][j] =
                a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    struct Step {
        char mark;
        std::string text;
    };
    std::vector<Step> steps;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            steps.push_back({' ', a[i++]});
            ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({'-', a[i++]});
        } else {
            steps.push_back({'+', b[j++]});
        }
    }
    constexpr std::size_t kContext = 2;
    std::string out;
    std::size_t lastShown = 0;
    bool anyShown = false;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // A step is shown when any step within two places of it is a change.
        const std::size_t from = k >= kContext ? k - kContext : 0;
        const std::size_t to = std::min(steps.size(), k + kContext + 1);
        bool nearChange = false;
        for (std::size_t m = from; m < to; ++m) {
            nearChange = nearChange || steps[m].mark != ' ';
        }
        if (!nearChange) {
            continue;
        }
        // "..." stands only for a skip after something has been shown, never at the top.
        if (anyShown && k > lastShown + 1) {
            out += "...\n";
        }
        out += std::string(1, steps[k].mark) + " " + steps[k].text + "\n";
        lastShown = k;
        anyShown = true;
    }
    return out;
}

void expectMatchesReference(const std::string& name, const std::string& actual) {
    const std::filesystem::path file = referenceFile(name);
    // Any value, even an empty one, switches to rewriting, and the run then checks nothing.
    if (std::getenv("QUILL_UPDATE_REFERENCES") != nullptr) {
        runtime::writeWholeFile(file, actual);
        std::cout << "rewrote " << file.string() << "\n";
        return;
    }
    if (!std::filesystem::exists(file)) {
        ADD_FAILURE() << "no reference file " << file.string()
                      << ": run tools/update-report-references.sh and review the file it writes";
        return;
    }
    // Texts that differ only by a missing final newline split into the same lines and give no
    // difference.
    const std::string diff = lineDiff(runtime::readWholeFile(file), actual);
    EXPECT_TRUE(diff.empty()) << name << " differs from " << file.string()
                              << " (- reference, + this run; tools/update-report-references.sh rewrites it "
                                 "once the change is right):\n"
                              << diff;
}

}  // namespace report::testing
