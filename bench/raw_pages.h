#pragma once
// The baselines' printing: lines of text drawn with QPainter straight into a PDF (letter, half-inch
// margins), paged by a fixed line height under a page heading and over a "Page n of m" footer, or address
// labels three across and ten down. No layout engine: what a report of the same lines costs at least.
#include <QString>

#include <string>
#include <vector>

namespace bench {

struct RawText {
    double x = 0;  // points from the left margin
    std::string text{};
};

struct RawLine {
    std::vector<RawText> texts{};
    double size = 10;  // points
    bool bold = false;
    bool newPage = false;    // starts a page of its own
    bool ruleAbove = false;  // a line across the page above the text
};

// Draws the lines under the heading lines of every page; returns the number of pages.
int printRawPages(const QString& pdf, const std::vector<RawLine>& heading, const std::vector<RawLine>& lines);

// Draws labels of up to three lines, thirty to a sheet; returns the number of pages.
int printRawLabels(const QString& pdf, const std::vector<std::vector<std::string>>& labels);

}  // namespace bench
