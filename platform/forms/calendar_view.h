#pragma once
// The month view and the year view of the calendar. Both hold a selected date, named style sets with a back
// colour, and a style set per day for any date (kept while the user pages to other months or years), drawn in
// that set's colour when its day shows. Setting SelectedDate by code raises nothing and shows its month or
// year.
#include <functional>
#include <map>
#include <string>

#include "platform/forms/control.h"
#include "platform/runtime/date.h"

namespace forms {

class StyleSetRef;

class CalendarView : public Control {
  public:
    const runtime::Date& SelectedDate() const { return selected_; }
    void SetSelectedDate(runtime::Date date);
    // The style set of that name (created on first use).
    StyleSetRef StyleSet(const std::string& name);
    long StyleBackColor(const std::string& name) const;  // SystemColor for an unknown set
    // The set a day is drawn in; "" for none.
    std::string DayStyleSet(runtime::Date day) const;
    void SetDayStyleSet(runtime::Date day, const std::string& name);            // "" clears
    const std::map<int, std::string>& DayStyles() const { return dayStyles_; }  // by date serial

    // The month (month view) or year (year view) on screen.
    int ShownYear() const { return shownYear_; }
    int ShownMonth() const { return shownMonth_; }

    bool TakesFocus() const override { return true; }

  protected:
    CalendarView(Form* form, ControlKind kind, std::string name);
    void showDate(runtime::Date date);
    void page(int months);

  private:
    friend class StyleSetRef;
    void setStyleBackColor(const std::string& name, long color);

    runtime::Date selected_;
    int shownYear_ = 0;
    int shownMonth_ = 0;
    std::map<std::string, long> styleColors_;
    std::map<int, std::string> dayStyles_;
};

// StyleSet(name).BackColor() / SetBackColor(color).
class StyleSetRef {
  public:
    long BackColor() const { return view_.StyleBackColor(name_); }
    void SetBackColor(long color) { view_.setStyleBackColor(name_, color); }

  private:
    friend class CalendarView;
    StyleSetRef(CalendarView& view, std::string name) : view_(view), name_(std::move(name)) {}
    CalendarView& view_;
    std::string name_;
};

// One month; SelChange when the user selects a day (paging months changes neither the selection nor raises).
class MonthView : public CalendarView {
  public:
    MonthView(Form* form, std::string name);

    std::function<void()> SelChange;

    void userSelectDay(runtime::Date day);
    void userPageMonths(int months);

    MonthView& at(double left, double top, double width, double height);
};

// A whole year, caption "Calendar"; DblClick on a day first makes that day SelectedDate.
class YearView : public CalendarView {
  public:
    YearView(Form* form, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    std::function<void()> DblClick;

    void userSelectDay(runtime::Date day);  // selects; raises nothing
    void userDblClickDay(runtime::Date day);
    void userPageYears(int years);

    YearView& at(double left, double top, double width, double height);

  private:
    std::string caption_ = "Calendar";
};

}  // namespace forms
