#include "app/title_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace {

// The title window's picture box shows 460 x 228 pixels inside its border.
constexpr int Width = 460;
constexpr int Height = 228;

struct Palette {
    QColor top;
    QColor bottom;
    QColor motif;
};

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
    for (int i = 0; i < 18; ++i) {
        const double radius = 6 + random.bounded(28);
        painter.drawEllipse(QPointF(random.bounded(Width), random.bounded(Height)), radius, radius);
    }
}

QPainterPath star(QPointF centre, double outer) {
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : outer * 0.45;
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
    for (int i = 0; i < 16; ++i) {
        painter.drawPath(
            star(QPointF(random.bounded(Width), random.bounded(Height)), 6 + random.bounded(14)));
    }
}

void paintWaves(QPainter& painter, const QColor& colour) {
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < 6; ++line) {
        QPainterPath wave;
        const double base = 20 + line * 40;
        wave.moveTo(0, base);
        for (int x = 0; x <= Width; x += 4) {
            wave.lineTo(x, base + 10 * std::sin(x / 38.0 + line));
        }
        painter.drawPath(wave);
    }
}

void paintQuill(QPainter& painter, const QColor& colour) {
    QPainterPath feather;
    feather.moveTo(40, 210);
    feather.cubicTo(90, 120, 150, 60, 230, 14);
    feather.cubicTo(200, 80, 150, 150, 40, 210);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(feather);
    painter.setPen(QPen(colour.lighter(), 2));
    painter.drawLine(QPointF(34, 218), QPointF(200, 48));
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
            paintQuill(painter, colour);
            break;
    }
}

void paintName(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    const QRect area(0, 0, Width, Height);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(area.translated(3, 3), Qt::AlignCenter, QStringLiteral("Quillery"));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("Quillery"));
}

}  // namespace

QImage titlePicture(int number) {
    QImage image(Width, Height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette colours = paletteOf(number);
    QLinearGradient gradient(0, 0, Width, Height);
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    painter.fillRect(image.rect(), gradient);
    paintMotif(painter, number, colours.motif);
    paintName(painter);
    return image;
}
