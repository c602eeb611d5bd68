/*
 * Connects a model year view to a YearGrid. The grid's handlers pass day clicks, double clicks and
 * paging to the view as user actions, and update copies the caption, selection, shown year and day
 * colours back into the grid.
 */
#include "platform/qt/year_view_mirror.h"

#include "platform/qt/qt_convert.h"

namespace qtui {

YearViewMirror::YearViewMirror(forms::YearView& view, QWidget* parent)
    : ControlMirror(view, new YearGrid(parent, handlersFor(this))),
      view_(view),
      grid_(static_cast<YearGrid*>(widget())) {}

// The grid calls these only once the mirror is built.
YearGrid::Handlers YearViewMirror::handlersFor(YearViewMirror* self) {
    return {[self](QDate day) { self->fromUser([&] { self->view_.userSelectDay(fromQDate(day)); }); },
            [self](QDate day) { self->fromUser([&] { self->view_.userDblClickDay(fromQDate(day)); }); },
            [self](int years) { self->fromUser([&] { self->view_.userPageYears(years); }); }};
}

void YearViewMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            grid_->setCaption(toQt(view_.Caption()));
            break;
        case forms::Prop::SelectedDate:
            // A new selection can lie in another year, so the shown year is refreshed along with
            // it.
            grid_->setSelectedDate(toQDate(view_.SelectedDate()));
            grid_->setYear(view_.ShownYear());
            break;
        case forms::Prop::DisplayedMonth:
            grid_->setYear(view_.ShownYear());
            break;
        case forms::Prop::DayStyles: {
            std::map<QDate, QColor> marks;
            for (const auto& [serial, styleSet] : view_.DayStyles()) {
                // Only style sets that give a back colour mark their day; the keys are date
                // serials, turned into QDates here.
                if (const auto colour = qtColor(view_.StyleBackColor(styleSet))) {
                    marks[toQDate(runtime::Date::fromSerial(serial))] = *colour;
                }
            }
            grid_->setDayMarks(std::move(marks));
            break;
        }
        default:
            break;
    }
}

}  // namespace qtui
