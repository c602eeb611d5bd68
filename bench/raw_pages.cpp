/*
 * Lays the lines out in two passes: pageStarts first measures every line at its size times 1.2 and
 * splits the list where a page's room runs out or a line asks for a page of its own. printRawPages
 * then draws each page through Sheet: the heading on top, that page's lines, then a footer whose
 * page count is already known from the first pass. Sheet owns the PDF writer and a painter scaled
 * so that one unit is one point. The labels use the same Sheet, placed on a fixed grid instead of
 * paged.
 */
#include "bench/raw_pages.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace bench {
namespace {

// Dots per inch of the PDF; the painter is scaled by this over 72, so all coordinates below are in
// points.
constexpr int kResolution = 1200;
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kMargin = 36;
constexpr double kFooterHeight = 30;
constexpr double kLineSpacing = 1.2;

double heightOf(const RawLine& line) {
    return line.size * kLineSpacing;
}

// The index of the first line of every page.
std::vector<std::size_t> pageStarts(const std::vector<RawLine>& heading, const std::vector<RawLine>& lines) {
    double headingHeight = 0;
    for (const RawLine& line : heading) {
        headingHeight += heightOf(line);
    }
    // Example: a heading of one 14-point line takes 16.8, leaving 792 - 72 - 30 - 16.8 = 673.2;
    // 10-point lines take 12 each, so 56 fit (672) and the 57th starts a page.
    const double room = kPageHeight - 2 * kMargin - kFooterHeight - headingHeight;
    std::vector<std::size_t> starts{0};
    double used = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double height = heightOf(lines[i]);
        // The first line never opens a page, so starts always holds 0, and even an empty list
        // makes one page with heading and footer.
        if (i > 0 && (lines[i].newPage || used + height > room)) {
            starts.push_back(i);
            used = 0;
        }
        used += height;
    }
    return starts;
}

class Sheet {
  public:
    explicit Sheet(const QString& pdf) : writer_(pdf) {
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        writer_.setResolution(kResolution);
        painter_.begin(&writer_);
        painter_.scale(kResolution / 72.0, kResolution / 72.0);
    }

    void newPage() { writer_.newPage(); }

    // Draws the line with its top at y; returns the y below it.
    double draw(const RawLine& line, double y) {
        if (line.ruleAbove) {
            painter_.drawLine(QPointF(kMargin, y), QPointF(kPageWidth - kMargin, y));
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        // The painter already scales points to dots, so the font is shrunk by the same factor: at
        // 1200 dpi a 10-point line gets 0.6, which the scaling brings back to 10 points.
        font.setPointSizeF(line.size * 72.0 / writer_.logicalDpiY());
        font.setBold(line.bold);
        painter_.setFont(font);
        const double baseline = y + line.size;
        for (const RawText& text : line.texts) {
            painter_.drawText(QPointF(kMargin + text.x, baseline), QString::fromStdString(text.text));
        }
        return y + heightOf(line);
    }

  private:
    QPdfWriter writer_;
    QPainter painter_;
};

}  // namespace

int printRawPages(const QString& pdf, const std::vector<RawLine>& heading,
                  const std::vector<RawLine>& lines) {
    const std::vector<std::size_t> starts = pageStarts(heading, lines);
    const int pages = static_cast<int>(starts.size());
    Sheet sheet(pdf);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            sheet.newPage();
        }
        double y = kMargin;
        for (const RawLine& line : heading) {
            y = sheet.draw(line, y);
        }
        const std::size_t end = page + 1 < pages ? starts[static_cast<std::size_t>(page) + 1] : lines.size();
        for (std::size_t i = starts[static_cast<std::size_t>(page)]; i < end; ++i) {
            y = sheet.draw(lines[i], y);
        }
        // The footer's top sits 15 points above the bottom margin, at 741, with the rule drawn
        // there and the text on the baseline below it.
        sheet.draw({.texts = {{0, "Printed 3/5/2026"},
                              {450, "Page " + std::to_string(page + 1) + " of " + std::to_string(pages)}},
                    .ruleAbove = true},
                   kPageHeight - kMargin - kFooterHeight / 2);
    }
    return pages;
}

int printRawLabels(const QString& pdf, const std::vector<std::vector<std::string>>& labels) {
    constexpr int kAcross = 3;
    constexpr int kDown = 10;
    constexpr double kLabelWidth = 189;  // 2 5/8 in and the gap beside it
    constexpr double kLabelHeight = 72;
    constexpr double kTop = 36;
    Sheet sheet(pdf);
    int pages = 0;
    // With no labels the loop never runs and 0 pages are returned.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int onPage = static_cast<int>(i % (kAcross * kDown));
        if (onPage == 0) {
            if (pages > 0) {
                sheet.newPage();
            }
            ++pages;
        }
        // x is relative to the margin, which draw adds, so the columns fall at 36, 225 and 414
        // points. Example: label 34 is the fifth of its page (34 % 30 = 4), column 1, row 1, so
        // its first line's top is at 36 + 72 + 8 = 116, and each further line sits 12 points
        // lower.
        const double x = (onPage % kAcross) * kLabelWidth;
        double y = kTop + (onPage / kAcross) * kLabelHeight + 8;
        for (const std::string& text : labels[i]) {
            y = sheet.draw({.texts = {{x, text}}}, y);
        }
    }
    return pages;
}

}  // namespace bench
