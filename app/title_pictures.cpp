/*
 * Paints the four title pictures into images of a fixed size. Each has a diagonal gradient from a
 * palette chosen by number, a motif over it in a translucent colour, and the name centred on top
 * with a drop shadow. titlePicture sets up the image and painter and fills the background,
 * paintMotif chooses the motif painter, and paintName draws last so the text covers the motif.
 * Every scattering motif seeds its own QRandomGenerator with a fixed value, so each build draws
 * the same pictures.
 */
#include "app/title_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace {

// The title window's picture box grows with the screen (about 840 x 580 pixels at 1920 x 1080, 1110 x 740 at
// 2560 x 1440) and shows the middle of the picture (464 x 232 pixels at 800 x 600), so the pictures are drawn
// for the largest frame with their motif spread evenly and the name in the middle.
constexpr int Width = 1120;
constexpr int Height = 760;
const QPointF Centre(Width / 2.0, Height / 2.0);

struct Palette {
    QColor top;
    QColor bottom;
    QColor motif;
};

// Any number other than 1, 2 or 3 gets the default palette, the one picture 4 uses. paintMotif
// falls back to quills in the same way.
Palette paletteOf(int number) {
    switch (number) {
        case 1:
            return {QColor(0x3a, 0x7b, 0xd5), QColor(0x3a, 0xc8, 0xc0), QColor(255, 255, 255, 70)};
        case 2:
            return {QColor(0xf7, 0x97, 0x1e), QColor(0xe9, 0x5d, 0x8c), QColor(255, 240, 200, 90)};
        case 3:
            return {QColor(0x2e, 0x8b, 0x57), QColor(0xc6, 0xd8, 0x5a), QColor(255, 255, 255, 60)};
        default:
            return {QColor(0x6a, 0x4c, 0x9c), QColor(0x35, 0x6c, 0xb8), QColor(255, 255, 255, 80)};
    }
}

void paintBubbles(QPainter& painter, const QColor& colour) {
    QRandomGenerator random(11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < 150; ++i) {
        // bounded(28) gives 0 to 27, so radii run from 6 to 33 pixels. Centres can lie anywhere in
        // the frame, so bubbles near an edge are clipped.
        const double radius = 6 + random.bounded(28);
        painter.drawEllipse(QPointF(random.bounded(Width), random.bounded(Height)), radius, radius);
    }
}

QPainterPath star(QPointF centre, double outer) {
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : outer * 0.45;
        // Ten vertices alternate between the outer radius and 45% of it, 36 degrees apart. They
        // start at -pi/2, so the first point is the top tip.
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF at(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        point == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

void paintStars(QPainter& painter, const QColor& colour) {
    QRandomGenerator random(23);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < 130; ++i) {
        painter.drawPath(
            star(QPointF(random.bounded(Width), random.bounded(Height)), 6 + random.bounded(14)));
    }
}

void paintWaves(QPainter& painter, const QColor& colour) {
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Height / 40 gives 19 lines, 40 pixels apart and starting at y 20, so the last base is at
    // 740. Each line's phase shifts with its index, so neighbouring waves do not line up.
    for (int line = 0; line < Height / 40; ++line) {
        QPainterPath wave;
        const double base = 20 + line * 40;
        wave.moveTo(0, base);
        for (int x = 0; x <= Width; x += 4) {
            wave.lineTo(x, base + 10 * std::sin(x / 38.0 + line));
        }
        painter.drawPath(wave);
    }
}

QPainterPath feather(double size) {
    QPainterPath path;
    // The feather is a pointed leaf running from the lower-left to the upper-right corner of a
    // size-by-size box centred on the origin. Its two curves bow to opposite sides, and callers
    // translate it into place.
    path.moveTo(-0.5 * size, 0.5 * size);
    path.cubicTo(-0.25 * size, 0.1 * size, 0.05 * size, -0.2 * size, 0.5 * size, -0.5 * size);
    path.cubicTo(0.35 * size, -0.2 * size, 0.05 * size, 0.15 * size, -0.5 * size, 0.5 * size);
    return path;
}

// One large quill behind the name and smaller ones strewn around it.
void paintQuills(QPainter& painter, const QColor& colour) {
    QRandomGenerator random(5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The 380-pixel feather is centred on the picture, under the name that is painted later.
    painter.drawPath(feather(380).translated(Centre));
    for (int i = 0; i < 40; ++i) {
        painter.drawPath(
            feather(40 + random.bounded(60)).translated(random.bounded(Width), random.bounded(Height)));
    }
}

void paintMotif(QPainter& painter, int number, const QColor& colour) {
    switch (number) {
        case 1:
            paintBubbles(painter, colour);
            break;
        case 2:
            paintStars(painter, colour);
            break;
        case 3:
            paintWaves(painter, colour);
            break;
        default:
            paintQuills(painter, colour);
            break;
    }
}

void paintName(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    const QRect area(0, 0, Width, Height);
    painter.setPen(QColor(0, 0, 0, 90));
    // The shadow is drawn first, 3 pixels down and right in translucent black, so the white text
    // painted after it sits on top.
    painter.drawText(area.translated(3, 3), Qt::AlignCenter, QStringLiteral("Quillery"));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("Quillery"));
}

}  // namespace

QImage titlePicture(int number) {
    // The gradient fill below covers every pixel, since a new QImage's contents are not
    // initialised.
    QImage image(Width, Height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette colours = paletteOf(number);
    // The gradient runs along the diagonal from the top-left corner to the bottom-right.
    QLinearGradient gradient(0, 0, Width, Height);
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    painter.fillRect(image.rect(), gradient);
    paintMotif(painter, number, colours.motif);
    paintName(painter);
    return image;
}
