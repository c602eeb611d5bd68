/*
 * Mirrors a MonthView model in a QCalendarWidget. update() pushes the model's selected date, shown
 * month and day styles into the widget. The two signal handlers send a person's day choice and
 * month paging back to the model through fromUser. A selection is reported as a SelectedDate
 * change only while the mirror is live().
 */
#include "platform/qt/month_view_mirror.h"

#include <QTextCharFormat>

#include "platform/qt/qt_convert.h"

namespace qtui {

MonthViewMirror::MonthViewMirror(forms::MonthView& view, QWidget* parent)
    : ControlMirror(view, new QCalendarWidget(parent)),
      view_(view),
      calendar_(static_cast<QCalendarWidget*>(widget())) {
    // The locale and the first weekday are fixed, so the grid looks the same whatever the system
    // locale is.
    calendar_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    QObject::connect(calendar_, &QCalendarWidget::selectionChanged, context(), [this] {
        const QDate day = calendar_->selectedDate();
        fromUser([&] { view_.userSelectDay(fromQDate(day)); });
        if (live()) {
            changed(forms::Prop::SelectedDate);
        }
    });
    QObject::connect(calendar_, &QCalendarWidget::currentPageChanged, context(), [this](int year, int month) {
        if (!live()) {
            return;
        }
        // Months are counted on one running scale to get the paging step: with November 2024
        // shown, paging to February 2025 gives (2025*12+2) - (2024*12+11) = 3. When update() sets
        // the page to the model's own month, the step is 0 and nothing goes back to the model.
        const int months = (year * 12 + month) - (view_.ShownYear() * 12 + view_.ShownMonth());
        if (months != 0) {
            fromUser([&] { view_.userPageMonths(months); });
        }
    });
}

void MonthViewMirror::showDayMarks() {
    // A null date clears every date's format first, so days whose style lost its colour, or that
    // left DayStyles, go back to plain.
    calendar_->setDateTextFormat(QDate(), QTextCharFormat());
    for (const auto& [serial, styleSet] : view_.DayStyles()) {
        // Style sets without a back colour leave their day unmarked.
        if (const auto colour = qtColor(view_.StyleBackColor(styleSet))) {
            QTextCharFormat format;
            format.setBackground(*colour);
            calendar_->setDateTextFormat(toQDate(runtime::Date::fromSerial(serial)), format);
        }
    }
}

void MonthViewMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::SelectedDate:
            // The page moves as well, so the month shown is the one the model shows.
            calendar_->setSelectedDate(toQDate(view_.SelectedDate()));
            calendar_->setCurrentPage(view_.ShownYear(), view_.ShownMonth());
            break;
        case forms::Prop::DisplayedMonth:
            calendar_->setCurrentPage(view_.ShownYear(), view_.ShownMonth());
            break;
        case forms::Prop::DayStyles:
            showDayMarks();
            break;
        default:
            break;
    }
}

}  // namespace qtui
