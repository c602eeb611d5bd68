/*
 * Draws page captions as tabs in several rows with the widget's style, and turns clicks and
 * Left/Right into page picks. rowsAt finds the row count from the caption widths, and tabsPerRow
 * and tabRect derive each tab's box from it. paintEvent and mousePressEvent both go through
 * tabRect, so a click hits the tab drawn there. Each setter schedules a repaint.
 */
#include "platform/qt/tab_rows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace qtui {
namespace {

constexpr int kCaptionPadding = 24;  // room beside a caption inside its tab

}  // namespace

TabRows::TabRows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void TabRows::setCaptions(const QStringList& captions) {
    captions_ = captions;
    update();
}

void TabRows::setCurrent(int page) {
    current_ = page;
    update();
}

void TabRows::setRowHeight(int height) {
    rowHeight_ = height;
    update();
}

int TabRows::heightFor(int width) const {
    return rowsAt(width) * rowHeight_;
}

int TabRows::naturalWidth(int page) const {
    // TextShowMnemonic measures the caption as drawn, with its access-key marker not taken as
    // text.
    return fontMetrics().size(Qt::TextShowMnemonic, captions_[page]).width() + kCaptionPadding;
}

int TabRows::rowWidth(int first, int count) const {
    int width = 0;
    for (int page = first; page < std::min<int>(first + count, captions_.size()); ++page) {
        width += naturalWidth(page);
    }
    return width;
}

// As few rows as hold every caption whole, the tabs shared out evenly over them.
int TabRows::rowsAt(int width) const {
    const int count = static_cast<int>(captions_.size());
    // Take five captions 100 wide each at width 250. One row needs 500, and two rows of three need
    // 300. Three rows of two need 200 and fit, so the answer is three rows.
    for (int rows = 1; rows < count; ++rows) {
        const int perRow = (count + rows - 1) / rows;
        bool fits = true;
        for (int first = 0; first < count && fits; first += perRow) {
            fits = rowWidth(first, perRow) <= width;
        }
        if (fits) {
            return rows;
        }
    }
    // One tab per row is the most rows there can be, so the loop stops short of count. With no
    // captions the result is still one row.
    return std::max(1, count);
}

int TabRows::tabsPerRow(int width) const {
    const int count = static_cast<int>(captions_.size());
    const int rows = rowsAt(width);
    return std::max(1, (count + rows - 1) / rows);
}

// Each tab's share of its row follows its caption's width. The row of the page in front lies next to the
// panel, the rows after it above in turn, as the classic tab control moved them.
QRect TabRows::tabRect(int page) const {
    const int perRow = tabsPerRow(width());
    const int rows = rowsAt(width());
    const int first = page - page % perRow;
    const int whole = std::max(1, rowWidth(first, perRow));
    const int before = rowWidth(first, page - first);
    // Edges are scaled from running totals, so neighbouring tabs share an edge and the last tab
    // ends at the full width.
    const int left = width() * before / whole;
    const int right = width() * (before + naturalWidth(page)) / whole;
    // Rows rotate so that the current page's row lands at the bottom. With 3 rows and the front
    // page in row 0, row 0 shows at 2, row 1 at 0 and row 2 at 1.
    const int shownRow = (page / perRow + rows - 1 - current_ / perRow) % rows;
    return {left, shownRow * rowHeight_, right - left, rowHeight_};
}

void TabRows::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    const int perRow = tabsPerRow(width());
    for (int page = 0; page < captions_.size(); ++page) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.shape = QTabBar::RoundedNorth;
        tab.rect = tabRect(page);
        tab.text = captions_[page];
        const bool first = page % perRow == 0;
        const bool last = page % perRow == perRow - 1 || page == captions_.size() - 1;
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        // initFrom gives every tab the widget's focus state, so it is cleared and given back only
        // to the current tab.
        tab.state &= ~QStyle::State_HasFocus;
        if (page == current_) {
            tab.state |= QStyle::State_Selected;
            if (hasFocus()) {
                tab.state |= QStyle::State_HasFocus;
            }
        }
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    for (int page = 0; page < captions_.size(); ++page) {
        if (tabRect(page).contains(event->position().toPoint()) && picked) {
            picked(page);
            return;
        }
    }
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    // Other keys, and arrows that would go past either end, go to QWidget's own handling.
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int page = current_ + step;
    if (step == 0 || page < 0 || page >= captions_.size()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (picked) {
        picked(page);
    }
}

}  // namespace qtui
