/*
 * Shows a date field as a line edit with a drop-down button that opens a popup calendar. Typing
 * goes to userEdited. A day clicked or activated in the calendar closes the popup and goes to
 * userPickDate. The Text property is written back only when it differs from what the edit shows.
 * The calendar is made on first use and then reused.
 */
#include "platform/qt/date_combo_mirror.h"

#include <QHBoxLayout>

#include "platform/qt/qt_convert.h"

namespace qtui {

DateComboMirror::DateComboMirror(forms::DateCombo& field, QWidget* parent)
    : ControlMirror(field, new QWidget(parent)),
      field_(field),
      text_(new QLineEdit(widget())),
      dropDown_(new QToolButton(widget())) {
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text_, 1);
    layout->addWidget(dropDown_);
    // Ignored vertical size lets the edit fill whatever height the model's geometry gives.
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    dropDown_->setArrowType(Qt::DownArrow);
    dropDown_->setFocusPolicy(Qt::NoFocus);
    dropDown_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // Focus given to the outer widget lands in the edit, and the window's focus check looks at
    // this proxy.
    widget()->setFocusProxy(text_);

    // textEdited fires only on typing, not on setText, so model writes do not echo back.
    QObject::connect(text_, &QLineEdit::textEdited, context(),
                     [this](const QString& text) { fromUser([&] { field_.userEdited(fromQt(text)); }); });
    // Not wrapped in fromUser because opening the popup changes nothing in the model; openCalendar
    // checks live itself.
    QObject::connect(dropDown_, &QToolButton::clicked, context(), [this] { openCalendar(); });
}

// Made on the first drop-down only: a calendar widget loads its arrow images when it is made, and a window
// with a dozen date fields would otherwise spend a good part of its opening on calendars nobody opens.
QCalendarWidget& DateComboMirror::calendar() {
    if (calendar_ == nullptr) {
        calendar_ = new QCalendarWidget(widget());
        calendar_->setWindowFlags(Qt::Popup);
        // The calendar always uses US English names with Sunday as the first day, whatever the
        // system locale.
        calendar_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setGridVisible(true);
        QObject::connect(calendar_, &QCalendarWidget::clicked, context(), [this](QDate day) { pick(day); });
        // Both mouse clicks and keyboard activation count as a pick.
        QObject::connect(calendar_, &QCalendarWidget::activated, context(), [this](QDate day) { pick(day); });
    }
    return *calendar_;
}

void DateComboMirror::openCalendar() {
    // An unusable field opens nothing.
    if (!live() || !field_.IsUsable()) {
        return;
    }
    QCalendarWidget& dropped = calendar();
    dropped.setSelectedDate(toQDate(field_.DropDownDate()));
    dropped.adjustSize();
    // Mapped to screen coordinates because the popup is its own window; it opens just below the
    // field's lower left corner.
    dropped.move(widget()->mapToGlobal(QPoint(0, widget()->height())));
    dropped.show();
    dropped.setFocus();
}

void DateComboMirror::pick(QDate day) {
    // The popup closes before the pick reaches the model.
    calendar_->hide();
    fromUser([&] { field_.userPickDate(fromQDate(day)); });
}

void DateComboMirror::update(forms::Prop prop) {
    // Comparing first leaves the cursor and text alone when the model already holds what was
    // typed, since setText would move the cursor to the end.
    if (prop == forms::Prop::Text && fromQt(text_->text()) != field_.Text()) {
        text_->setText(toQt(field_.Text()));
    }
}

}  // namespace qtui
