/*
 * Paints the check box normally when its caption fits beside the indicator. Otherwise it draws the
 * indicator alone and word-wraps the caption into the contents rectangle, keeping mnemonics and
 * the layout direction.
 */
#include "platform/qt/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace qtui {

void WrappingCheckBox::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    if (fontMetrics().size(Qt::TextShowMnemonic, text()).width() <= room.width()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    // With the text cleared, the style draws only the indicator.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    const int alignment =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    painter.drawItemText(room, alignment | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                         text(), QPalette::WindowText);
}

}  // namespace qtui
