/*
 * Turns a laid-out page's text boxes, lines and rectangles into QPainter calls whose units are
 * points. paintPage hands each primitive of a page to its draw helper inside a save/restore pair,
 * so the caller's painter state comes back unchanged. writePdf opens a PDF writer, scales its
 * painter from device dots to points and paints each page in turn, starting a new sheet before
 * every page but the first.
 */
#include "platform/qt/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace report {

namespace {

// The family the layout measured its text with.
const QString kFamily = QStringLiteral("DejaVu Sans");
constexpr int kPdfResolution = 1200;

// A font whose size in the painter's units (points) is the layout's size, whatever the device.
QFont fontFor(const Font& font, const QPaintDevice& device) {
    QFont f(kFamily);
    // The painter's units map to the device's logical dots, so dividing by dpi/72 cancels that
    // scale. At 1200 dpi a 10-point font is set to 0.6 points, which is 10 dots. The painter's
    // 1200/72 scale then draws it at 166.7 dots, which is 10 points again.
    f.setPointSizeF(font.size * 72.0 / device.logicalDpiY());
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // Kerning and hinting are off so that the drawn advances stay close to the widths the layout
    // measured.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void drawText(QPainter& painter, const TextBox& box) {
    const QFont font = fontFor(box.font, *painter.device());
    const QFontMetricsF metrics(font, painter.device());
    const QString text = QString::fromStdString(box.text);
    const double width = metrics.horizontalAdvance(text);
    // Another font standing in for a missing one may run wider than the layout measured: squeeze it.
    const double squeeze = width > box.width && width > 0 ? box.width / width : 1.0;
    // Alignment uses the squeezed width. A 125-wide text in a 100-wide box gets squeeze 0.8 and is
    // drawn 100 wide, so right alignment adds nothing.
    const double drawn = width * squeeze;
    double x = box.x;
    if (box.align == Align::Center) {
        x += (box.width - drawn) / 2;
    } else if (box.align == Align::Right) {
        x += box.width - drawn;
    }
    // The line box (ascent plus descent) is centred in the box's height, and the baseline sits one
    // ascent below its top.
    const double baseline =
        box.y + (box.height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    painter.save();
    painter.setFont(font);
    // The painter moves to the baseline before scaling, so the squeeze shrinks the text toward its
    // own start and not toward the page's left edge.
    painter.translate(x, baseline);
    painter.scale(squeeze, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void drawLine(QPainter& painter, const Line& line) {
    painter.setPen(QPen(Qt::black, line.width));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void drawRect(QPainter& painter, const Rect& rect) {
    painter.setPen(QPen(Qt::black, rect.lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect.x, rect.y, rect.width, rect.height));
}

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (const Primitive& item : page.items) {
        if (const auto* text = std::get_if<TextBox>(&item)) {
            drawText(painter, *text);
        } else if (const auto* line = std::get_if<Line>(&item)) {
            drawLine(painter, *line);
        } else if (const auto* rect = std::get_if<Rect>(&item)) {
            drawRect(painter, *rect);
        }
    }
    painter.restore();
}

bool writePdf(const Document& document, const QString& file, const QString& title) {
    QPdfWriter writer(file);
    const auto orientation =
        document.width > document.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Orientation follows the document's own proportions. With zero margins, point (0,0) is the
    // corner of the sheet.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quillery"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    // The writer's dots are 1/1200 inch, so scaling by 1200/72 makes one painter unit one point,
    // as paintPage requires.
    const double scale = kPdfResolution / 72.0;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            writer.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, document.pages[i]);
        painter.restore();
    }
    return painter.end();
}

}  // namespace report
