/*
 * Implements the month and year calendar views. Each view keeps a selected date, the year and
 * month on screen, a back colour per style set name, and a style set name per day serial.
 * Selection by code and by the user both go through showDate, which notifies SelectedDate and also
 * notifies DisplayedMonth when the month differs. Paging moves the shown month without touching
 * the selection. User actions run through userAction, so they are refused while the control is
 * unusable, and focus moves before any handler runs.
 */
#include "platform/forms/calendar_view.h"

namespace forms {

CalendarView::CalendarView(Form* form, ControlKind kind, std::string name)
    : Control(form, kind, std::move(name)), selected_(runtime::Date::today()) {
    shownYear_ = selected_.year();
    shownMonth_ = selected_.month();
}

void CalendarView::showDate(runtime::Date date) {
    selected_ = date;
    notify(Prop::SelectedDate);
    // The shown month changes only when the new date falls outside it, so picking another day of
    // the same month sends just the SelectedDate notice.
    if (shownYear_ != date.year() || shownMonth_ != date.month()) {
        shownYear_ = date.year();
        shownMonth_ = date.month();
        notify(Prop::DisplayedMonth);
    }
}

void CalendarView::SetSelectedDate(runtime::Date date) {
    showDate(date);
}

void CalendarView::page(int months) {
    // Months are counted from year zero so that crossing a year end is plain division. For
    // example, March 2024 paged by -3 gives index 24287, which is year 2023, month 12.
    const int index = shownYear_ * 12 + (shownMonth_ - 1) + months;
    shownYear_ = index / 12;
    shownMonth_ = index % 12 + 1;
    notify(Prop::DisplayedMonth);
}

StyleSetRef CalendarView::StyleSet(const std::string& name) {
    return StyleSetRef(*this, name);
}

long CalendarView::StyleBackColor(const std::string& name) const {
    const auto found = styleColors_.find(name);
    // An unknown set name reads as SystemColor and is not added to the map.
    return found == styleColors_.end() ? SystemColor : found->second;
}

void CalendarView::setStyleBackColor(const std::string& name, long color) {
    styleColors_[name] = color;
    notify(Prop::DayStyles);
}

std::string CalendarView::DayStyleSet(runtime::Date day) const {
    const auto found = dayStyles_.find(day.serial());
    return found == dayStyles_.end() ? std::string() : found->second;
}

void CalendarView::SetDayStyleSet(runtime::Date day, const std::string& name) {
    // An empty name erases the day's entry, so the map holds only styled days; the DayStyles
    // notice is sent either way.
    if (name.empty()) {
        dayStyles_.erase(day.serial());
    } else {
        dayStyles_[day.serial()] = name;
    }
    notify(Prop::DayStyles);
}

MonthView::MonthView(Form* form, std::string name)
    : CalendarView(form, ControlKind::MonthView, std::move(name)) {}

void MonthView::userSelectDay(runtime::Date day) {
    userAction("select a day", [this, day] {
        takeFocus();
        showDate(day);
        // SelChange runs after focus and selection have moved, and only when a handler is set.
        if (SelChange) {
            SelChange();
        }
    });
}

void MonthView::userPageMonths(int months) {
    userAction("page", [this, months] { page(months); });
}

MonthView& MonthView::at(double left, double top, double width, double height) {
    designAt({left, top, width, height});
    return *this;
}

YearView::YearView(Form* form, std::string name)
    : CalendarView(form, ControlKind::YearView, std::move(name)) {}

void YearView::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

void YearView::userSelectDay(runtime::Date day) {
    userAction("select a day", [this, day] {
        takeFocus();
        showDate(day);
    });
}

void YearView::userDblClickDay(runtime::Date day) {
    userAction("double-click a day", [this, day] {
        takeFocus();
        showDate(day);
        if (DblClick) {
            DblClick();
        }
    });
}

void YearView::userPageYears(int years) {
    // Paging by years reuses the month arithmetic, at twelve months per year.
    userAction("page", [this, years] { page(12 * years); });
}

YearView& YearView::at(double left, double top, double width, double height) {
    designAt({left, top, width, height});
    return *this;
}

}  // namespace forms
