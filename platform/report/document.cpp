/*
 * Lists the text boxes of laid-out pages in reading order, top to bottom and then left to right.
 * It gives them either as bare strings for one page or as a single dump with page numbers and
 * rounded positions.
 */
#include "platform/report/document.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

std::vector<const TextBox*> orderedTexts(const Page& page) {
    std::vector<const TextBox*> texts;
    for (const Primitive& item : page.items) {
        if (const auto* text = std::get_if<TextBox>(&item)) {
            texts.push_back(text);
        }
    }
    std::stable_sort(texts.begin(), texts.end(), [](const TextBox* a, const TextBox* b) {
        // Tops are compared to a tenth of a unit, so y 12.34 and 12.31 both round to 123, count as
        // one line and are ordered by x. The stable sort keeps page order for full ties.
        const double ya = std::round(a->y * 10);
        const double yb = std::round(b->y * 10);
        return ya != yb ? ya < yb : a->x < b->x;
    });
    return texts;
}

}  // namespace

std::vector<std::string> pageTexts(const Page& page) {
    std::vector<std::string> out;
    for (const TextBox* text : orderedTexts(page)) {
        out.push_back(text->text);
    }
    return out;
}

std::string dumpText(const Document& document) {
    std::string out;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        for (const TextBox* text : orderedTexts(document.pages[i])) {
            out += "page " + std::to_string(i + 1) + " at " + std::to_string(std::lround(text->x)) + "," +
                   std::to_string(std::lround(text->y)) + ": " + text->text + "\n";
        }
    }
    return out;
}

}  // namespace report
