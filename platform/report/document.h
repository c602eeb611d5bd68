#pragma once
// The laid-out report: pages of primitives (text boxes, lines, rectangles) in points on the paper, with the
// origin at the top left. The preview, printing and PDF all draw from this one model; tests read it.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace report {

enum class Align { Left, Center, Right };

struct Font {
    double size = 10;
    bool bold = false;
    bool italic = false;
};

// One line of text, already fitted to its width by the layout.
struct TextBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string text;
    Font font;
    Align align = Align::Left;
};

struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.5;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double lineWidth = 0.5;
};

using Primitive = std::variant<TextBox, Line, Rect>;

struct Page {
    std::vector<Primitive> items;
};

struct Document {
    double width = 612;  // US Letter portrait
    double height = 792;
    std::vector<Page> pages;
};

// The texts of a page from top to bottom, left to right on a line.
std::vector<std::string> pageTexts(const Page& page);

// Every text box of the document, one per line: "page 1 at 36,52: Try-It List".
std::string dumpText(const Document& document);

}  // namespace report
