#pragma once
// Year view: the whole year with its caption; a click selects a day, a double click is DblClick on it.
#include "platform/forms/calendar_view.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/year_grid.h"

namespace qtui {

class YearViewMirror : public ControlMirror {
  public:
    YearViewMirror(forms::YearView& view, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    static YearGrid::Handlers handlersFor(YearViewMirror* self);

    forms::YearView& view_;
    YearGrid* grid_;
};

}  // namespace qtui
