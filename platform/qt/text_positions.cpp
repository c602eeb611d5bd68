#include "platform/qt/text_positions.h"

namespace qtui {
namespace {

// Model characters that the Qt unit at `at` stands for (0 for the low half of a surrogate pair).
int modelWidth(const QString& text, qsizetype at, bool crLfLines) {
    const QChar unit = text[at];
    if (unit.isLowSurrogate()) {
        return 0;
    }
    return unit == QLatin1Char('\n') && crLfLines ? 2 : 1;
}

}  // namespace

int modelPosition(const QString& qtText, int qtPosition, bool crLfLines) {
    int position = 0;
    for (qsizetype at = 0; at < qtText.size() && at < qtPosition; ++at) {
        position += modelWidth(qtText, at, crLfLines);
    }
    return position;
}

int qtPosition(const QString& qtText, int modelPosition, bool crLfLines) {
    int counted = 0;
    qsizetype at = 0;
    while (at < qtText.size()) {
        const int width = modelWidth(qtText, at, crLfLines);
        if (width > 0 && counted + width > modelPosition) {
            break;
        }
        counted += width;
        ++at;
    }
    return static_cast<int>(at);
}

}  // namespace qtui
