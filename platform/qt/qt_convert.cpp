#include "platform/qt/qt_convert.h"

#include <QFontDatabase>
#include <cmath>
#include <map>

namespace qtui {

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string fromQt(const QString& text) {
    return text.toStdString();
}

int twipsToPx(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pxToTwips(int px) {
    return px * TwipsPerPixel;
}

// Edges are rounded, not sizes, so that controls designed edge to edge stay edge to edge.
QRect pxRect(const forms::Rect& twips) {
    const int left = twipsToPx(twips.left);
    const int top = twipsToPx(twips.top);
    const int right = twipsToPx(twips.left + twips.width);
    const int bottom = twipsToPx(twips.top + twips.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::optional<QColor> qtColor(long rgb) {
    if (rgb == forms::SystemColor || rgb < 0) {
        return std::nullopt;
    }
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

namespace {

// The sans-serif family that stands in for a designed one the machine lacks: one with the metrics of the
// classic desktop fonts when installed, else whatever the system calls sans-serif.
QString sansSerifFamily() {
    static const QString family = [] {
        const QString metricCompatible = QStringLiteral("Liberation Sans");
        if (QFontDatabase::hasFamily(metricCompatible)) {
            return metricCompatible;
        }
        QFont sans;
        sans.setStyleHint(QFont::SansSerif);
        return sans.defaultFamily();
    }();
    return family;
}

// The family a designed font name is drawn with. Asking the font database costs a fontconfig search each
// time, and a window sets the fonts of a hundred controls, so each name is asked once.
QString installedFamily(const std::string& name) {
    static std::map<std::string, QString> known;
    auto found = known.find(name);
    if (found == known.end()) {
        const QString family = toQt(name);
        found = known
                    .emplace(name, !family.isEmpty() && QFontDatabase::hasFamily(family) ? family
                                                                                         : sansSerifFamily())
                    .first;
    }
    return found->second;
}

}  // namespace

QFont qtFont(const forms::Font& font) {
    QFont result;
    result.setFamily(installedFamily(font.name));
    result.setStyleHint(QFont::SansSerif);
    // Points on the 96-dpi grid, whatever the screen reports, so that text keeps its designed room.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

QDate toQDate(runtime::Date date) {
    return {date.year(), date.month(), date.day()};
}

runtime::Date fromQDate(QDate date) {
    return runtime::Date::fromYmd(date.year(), date.month(), date.day());
}

QString withLineFeeds(const std::string& text) {
    QString converted = toQt(text);
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return converted;
}

std::string withCrLf(const QString& text) {
    QString converted = text;
    converted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(converted);
}

QString withoutAccessKey(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace qtui
