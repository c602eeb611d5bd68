/*
 * Draws a year calendar and turns input on it into handler calls. Every rectangle is computed from
 * the widget's current size whenever it is asked for. At the top are two bars, each one font
 * height plus 6 pixels; below them is a 4 by 3 grid of months, and each month is split into 7
 * columns and 8 rows of cells. Painting and hit testing both go through dayRect. The setters only
 * store a value and schedule a repaint, and selection and paging are passed to the handlers, not
 * applied here.
 */
#include "platform/qt/year_grid.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace qtui {
namespace {

constexpr int MonthColumns = 4;
constexpr int MonthRows = 3;
constexpr int DayColumns = 7;
constexpr int CellRows = 8;  // month name, weekday letters, six weeks

// Columns before the first of the month, weeks starting on Sunday.
int leadingDays(int year, int month) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so modulo 7 gives Sunday 0 and Saturday 6.
    // A month that starts on a Wednesday (3) leaves three empty cells.
    return QDate(year, month, 1).dayOfWeek() % 7;
}

}  // namespace

// Strong focus lets the grid receive the arrow and page keys; the Base role fills the background
// behind the months.
YearGrid::YearGrid(QWidget* parent, Handlers handlers) : QWidget(parent), handlers_(std::move(handlers)) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void YearGrid::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void YearGrid::setYear(int year) {
    year_ = year;
    update();
}

void YearGrid::setSelectedDate(QDate day) {
    selected_ = day;
    update();
}

void YearGrid::setDayMarks(std::map<QDate, QColor> marks) {
    marks_ = std::move(marks);
    update();
}

int YearGrid::barHeight() const {
    return fontMetrics().height() + 6;
}

QRect YearGrid::captionBar() const {
    return {0, 0, width(), barHeight()};
}

QRect YearGrid::yearBar() const {
    return {0, barHeight(), width(), barHeight()};
}

QRect YearGrid::previousArrow() const {
    const QRect bar = yearBar();
    // Each arrow is a box twice as wide as the bar is high, 4 pixels in from its end of the bar.
    return {bar.left() + 4, bar.top(), bar.height() * 2, bar.height()};
}

QRect YearGrid::nextArrow() const {
    const QRect bar = yearBar();
    return {bar.right() - 4 - bar.height() * 2, bar.top(), bar.height() * 2, bar.height()};
}

QRect YearGrid::monthRect(int month) const {
    const int top = 2 * barHeight();
    const int index = month - 1;
    const int column = index % MonthColumns;
    const int row = index / MonthColumns;
    // Edges are found by scaling the whole width, so leftover pixels are spread out rather than
    // all going to the last column: at width 403 the columns start at 0, 100, 201 and 302.
    const int left = width() * column / MonthColumns;
    const int right = width() * (column + 1) / MonthColumns;
    const int upper = top + (height() - top) * row / MonthRows;
    const int lower = top + (height() - top) * (row + 1) / MonthRows;
    // QRect's corner points are inclusive, hence the -1; the 3-pixel inset leaves a gap between
    // neighbouring months.
    return QRect(QPoint(left, upper), QPoint(right - 1, lower - 1)).adjusted(3, 3, -3, -3);
}

QRect YearGrid::cellRect(int month, int row, int column) const {
    const QRect area = monthRect(month);
    const int left = area.left() + area.width() * column / DayColumns;
    const int right = area.left() + area.width() * (column + 1) / DayColumns;
    const int top = area.top() + area.height() * row / CellRows;
    const int bottom = area.top() + area.height() * (row + 1) / CellRows;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect YearGrid::dayRect(QDate day) const {
    if (day.year() != year_) {
        return {};
    }
    // slot counts cells from the month's first grid cell. In a month starting on Tuesday (2
    // leading days), the 10th is slot 11, drawn in row 2 + 1 = 3, column 4.
    const int slot = leadingDays(year_, day.month()) + day.day() - 1;
    return cellRect(day.month(), 2 + slot / DayColumns, slot % DayColumns);
}

std::optional<QDate> YearGrid::dayAt(QPoint point) const {
    for (int month = 1; month <= 12; ++month) {
        // Only the month whose rectangle holds the point is searched day by day; a point on the
        // bars or the gaps yields nothing.
        if (!monthRect(month).contains(point)) {
            continue;
        }
        const QDate first(year_, month, 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date(year_, month, day);
            if (dayRect(date).contains(point)) {
                return date;
            }
        }
    }
    return std::nullopt;
}

void YearGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(captionBar(), colours.color(QPalette::Highlight));
    painter.setPen(colours.color(QPalette::HighlightedText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(captionBar(), Qt::AlignCenter, caption_);

    painter.fillRect(yearBar(), colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(yearBar(), Qt::AlignCenter, QString::number(year_));
    // The arrow glyphs are centred in the same rectangles that mousePressEvent tests.
    painter.drawText(previousArrow(), Qt::AlignCenter, QStringLiteral("\u25C0"));
    painter.drawText(nextArrow(), Qt::AlignCenter, QStringLiteral("\u25B6"));
    painter.setFont(font());
    for (int month = 1; month <= 12; ++month) {
        paintMonth(painter, month);
    }
}

// The day numbers' font fits a day's cell, so that two-digit days never run into each other.
QFont YearGrid::dayFont() const {
    // January's first week cell stands for every cell, since all months have the same size to
    // within a pixel of rounding.
    const QRect cell = cellRect(1, 2, 0);
    QFont small = font();
    // The size is three quarters of the cell's height or five eighths of its width, whichever is
    // smaller, and never below 6 pixels: a cell 16 wide and 20 high gives min(15, 10) = 10.
    small.setPixelSize(std::max(6, std::min(cell.height() * 3 / 4, cell.width() * 5 / 8)));
    return small;
}

void YearGrid::paintMonth(QPainter& painter, int month) const {
    const QPalette& colours = palette();
    // A fixed US English locale keeps month and weekday names in English whatever the system
    // locale is.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QRect area = monthRect(month);
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(area);

    const QFont days = dayFont();
    QFont bold = days;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::Text));
    const QRect title(cellRect(month, 0, 0).topLeft(), cellRect(month, 0, DayColumns - 1).bottomRight());
    painter.drawText(title, Qt::AlignCenter, us.standaloneMonthName(month));
    painter.setFont(days);
    for (int column = 0; column < DayColumns; ++column) {
        // QLocale numbers weekdays from Monday 1 to Sunday 7, so column 0 asks for 7.
        const int weekday = column == 0 ? 7 : column;  // Sunday first
        painter.drawText(cellRect(month, 1, column), Qt::AlignCenter,
                         us.dayName(weekday, QLocale::NarrowFormat));
    }
    const QDate first(year_, month, 1);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(year_, month, day);
        const QRect cell = dayRect(date);
        // The mark's colour is filled first so that the selection frame and the number are drawn
        // over it.
        if (const auto mark = marks_.find(date); mark != marks_.end()) {
            painter.fillRect(cell, mark->second);
        }
        if (date == selected_) {
            painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
}

void YearGrid::mousePressEvent(QMouseEvent* event) {
    // Arrows are tested before days. A press on an arrow with no paging handler falls through to
    // dayAt, which finds nothing in the bar.
    const QPoint point = event->position().toPoint();
    if (previousArrow().contains(point) && handlers_.paged) {
        handlers_.paged(-1);
    } else if (nextArrow().contains(point) && handlers_.paged) {
        handlers_.paged(1);
    } else if (const auto day = dayAt(point); day && handlers_.daySelected) {
        handlers_.daySelected(*day);
    }
}

void YearGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto day = dayAt(event->position().toPoint()); day && handlers_.dayDoubleClicked) {
        handlers_.dayDoubleClicked(*day);
    }
}

// Arrow keys move the selection by a day or a week; PageUp and PageDown page years.
void YearGrid::keyPressEvent(QKeyEvent* event) {
    int days = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            days = -1;
            break;
        case Qt::Key_Right:
            days = 1;
            break;
        case Qt::Key_Up:
            days = -7;
            break;
        case Qt::Key_Down:
            days = 7;
            break;
        case Qt::Key_PageUp:
            if (handlers_.paged) {
                handlers_.paged(-1);
            }
            return;
        case Qt::Key_PageDown:
            if (handlers_.paged) {
                handlers_.paged(1);
            }
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // The moved day is only proposed to daySelected; the grid shows it once setSelectedDate is
    // called. With no selection the arrows do nothing. A day that crosses into another year gets
    // an empty dayRect until setYear changes the year.
    if (selected_.isValid() && handlers_.daySelected) {
        handlers_.daySelected(selected_.addDays(days));
    }
}

}  // namespace qtui
