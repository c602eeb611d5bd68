#pragma once
// Conversions between the window model's values and Qt's: UTF-8 text, twips and pixels, RGB longs and
// colours, designed fonts, calendar dates, captions with "&" access keys, and the CR LF line breaks of the
// model.
#include <QColor>
#include <QDate>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "platform/forms/geometry.h"
#include "platform/runtime/date.h"

namespace qtui {

// 1440 twips to the inch at 96 logical dots per inch.
inline constexpr double TwipsPerPixel = 15.0;

QString toQt(const std::string& text);
std::string fromQt(const QString& text);

int twipsToPx(double twips);
double pxToTwips(int px);
QRect pxRect(const forms::Rect& twips);

// Nothing for the backend's own colour (forms::SystemColor).
std::optional<QColor> qtColor(long rgb);

// The designed font at its point size on the 96-dpi grid the twips assume; a family the machine lacks becomes
// its sans-serif font.
QFont qtFont(const forms::Font& font);

QDate toQDate(runtime::Date date);
runtime::Date fromQDate(QDate date);

// CR LF or a lone CR becomes LF (message prompts, multi-line boxes, captions); back again for the model.
QString withLineFeeds(const std::string& text);
std::string withCrLf(const QString& text);

// A caption without its access-key marker: "&Add" reads "Add", "&&" one "&".
QString withoutAccessKey(const QString& caption);

}  // namespace qtui
