#pragma once
// A whole year on one widget: a caption bar, the year with paging arrows, and the twelve months in four
// columns, each day drawn in its mark's colour. Clicks and double clicks on days and arrows are handed on.
#include <QColor>
#include <QDate>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace qtui {

class YearGrid : public QWidget {
  public:
    struct Handlers {
        std::function<void(QDate)> daySelected;
        std::function<void(QDate)> dayDoubleClicked;
        std::function<void(int)> paged;  // -1 the year before, +1 the year after
    };

    YearGrid(QWidget* parent, Handlers handlers);

    void setCaption(const QString& caption);
    void setYear(int year);
    void setSelectedDate(QDate day);
    void setDayMarks(std::map<QDate, QColor> marks);

    // The day under a point of the widget, if any.
    std::optional<QDate> dayAt(QPoint point) const;
    // Where a day is drawn (for tests and hit testing).
    QRect dayRect(QDate day) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int barHeight() const;
    QRect captionBar() const;
    QRect yearBar() const;
    QRect previousArrow() const;
    QRect nextArrow() const;
    QRect monthRect(int month) const;
    QRect cellRect(int month, int row, int column) const;
    QFont dayFont() const;
    void paintMonth(QPainter& painter, int month) const;

    Handlers handlers_;
    QString caption_;
    int year_ = 2000;
    QDate selected_;
    std::map<QDate, QColor> marks_;
};

}  // namespace qtui
