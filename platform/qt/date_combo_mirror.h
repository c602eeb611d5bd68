#pragma once
// Date field: a text that may be empty or half typed, with a drop-down calendar that opens on the field's
// date (else today); picking a day there is the field's pick (its text, Change, then Click).
#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>

#include "platform/forms/date_combo.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class DateComboMirror : public ControlMirror {
  public:
    DateComboMirror(forms::DateCombo& field, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    QCalendarWidget& calendar();
    void openCalendar();
    void pick(QDate day);

    forms::DateCombo& field_;
    QLineEdit* text_;
    QToolButton* dropDown_;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace qtui
