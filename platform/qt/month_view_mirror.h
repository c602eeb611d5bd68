#pragma once
// Month view: one month with its day marks drawn in their style sets' colours; selecting a day (click or
// keys) is SelChange, paging months changes nothing else.
#include <QCalendarWidget>

#include "platform/forms/calendar_view.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class MonthViewMirror : public ControlMirror {
  public:
    MonthViewMirror(forms::MonthView& view, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void showDayMarks();

    forms::MonthView& view_;
    QCalendarWidget* calendar_;
};

}  // namespace qtui
