#include "platform/qt/date_combo_mirror.h"

#include <QHBoxLayout>

#include "platform/qt/qt_convert.h"

namespace qtui {

DateComboMirror::DateComboMirror(forms::DateCombo& field, QWidget* parent)
    : ControlMirror(field, new QWidget(parent)),
      field_(field),
      text_(new QLineEdit(widget())),
      dropDown_(new QToolButton(widget())),
      calendar_(new QCalendarWidget(widget())) {
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text_, 1);
    layout->addWidget(dropDown_);
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    dropDown_->setArrowType(Qt::DownArrow);
    dropDown_->setFocusPolicy(Qt::NoFocus);
    dropDown_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    widget()->setFocusProxy(text_);

    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);

    QObject::connect(text_, &QLineEdit::textEdited, context(),
                     [this](const QString& text) { fromUser([&] { field_.userEdited(fromQt(text)); }); });
    QObject::connect(dropDown_, &QToolButton::clicked, context(), [this] { openCalendar(); });
    QObject::connect(calendar_, &QCalendarWidget::clicked, context(), [this](QDate day) { pick(day); });
    QObject::connect(calendar_, &QCalendarWidget::activated, context(), [this](QDate day) { pick(day); });
}

void DateComboMirror::openCalendar() {
    if (!live() || !field_.IsUsable()) {
        return;
    }
    calendar_->setSelectedDate(toQDate(field_.DropDownDate()));
    calendar_->adjustSize();
    calendar_->move(widget()->mapToGlobal(QPoint(0, widget()->height())));
    calendar_->show();
    calendar_->setFocus();
}

void DateComboMirror::pick(QDate day) {
    calendar_->hide();
    fromUser([&] { field_.userPickDate(fromQDate(day)); });
}

void DateComboMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Text && fromQt(text_->text()) != field_.Text()) {
        text_->setText(toQt(field_.Text()));
    }
}

}  // namespace qtui
