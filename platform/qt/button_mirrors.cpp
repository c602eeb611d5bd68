/*
 * Each mirror builds its Qt widget, passes it to ControlMirror and keeps a typed pointer to it. A
 * click in Qt goes through fromUser to the model's userClick, and update re-reads only Caption and
 * Value, so what the widget shows always comes from the model.
 */
#include "platform/qt/button_mirrors.h"

#include "platform/qt/qt_convert.h"
#include "platform/qt/wrapping_check_box.h"

namespace qtui {

CommandButtonMirror::CommandButtonMirror(forms::CommandButton& button, QWidget* parent)
    : ControlMirror(button, new QPushButton(parent)),
      button_(button),
      view_(static_cast<QPushButton*>(widget())) {
    // Both settings off, so a focused push button does not become the one Enter presses.
    view_->setAutoDefault(false);
    view_->setDefault(false);
    QObject::connect(view_, &QPushButton::clicked, context(),
                     [this] { fromUser([this] { button_.userClick(); }); });
}

void CommandButtonMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Caption) {
        view_->setText(withLineFeeds(button_.Caption()));
    }
}

CheckBoxMirror::CheckBoxMirror(forms::CheckBox& box, QWidget* parent)
    : ControlMirror(box, new WrappingCheckBox(parent)), box_(box), view_(static_cast<QCheckBox*>(widget())) {
    // Alignment 1 puts the box to the right of its caption by laying the widget out right to left.
    if (box.Alignment() == 1) {
        view_->setLayoutDirection(Qt::RightToLeft);
    }
    QObject::connect(view_, &QCheckBox::clicked, context(), [this] {
        fromUser([this] { box_.userClick(); });
        // Qt has already toggled its own check mark; re-reading Value puts back the state the
        // model kept, for example when the click was refused.
        if (live()) {
            changed(forms::Prop::Value);  // the model decides what the box shows
        }
    });
}

void CheckBoxMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            view_->setText(withLineFeeds(box_.Caption()));
            break;
        case forms::Prop::Value:
            // Value 2 shows as partly checked; the tristate mode is on only then, so a plain box
            // is not clicked into the partial state.
            view_->setTristate(box_.Value() == 2);
            view_->setCheckState(box_.Value() == forms::vbChecked ? Qt::Checked
                                 : box_.Value() == 2              ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
            break;
        default:
            break;
    }
}

OptionButtonMirror::OptionButtonMirror(forms::OptionButton& option, QWidget* parent)
    : ControlMirror(option, new QRadioButton(parent)),
      option_(option),
      view_(static_cast<QRadioButton*>(widget())) {
    // Qt's own grouping is off, so clicking one button does not uncheck its siblings; which
    // buttons show checked follows each one's Value.
    view_->setAutoExclusive(false);
    QObject::connect(view_, &QRadioButton::clicked, context(), [this] {
        fromUser([this] { option_.userClick(); });
        if (live()) {
            changed(forms::Prop::Value);
        }
    });
}

void OptionButtonMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            view_->setText(withLineFeeds(option_.Caption()));
            break;
        case forms::Prop::Value:
            // Any nonzero Value shows as checked.
            view_->setChecked(option_.Value());
            break;
        default:
            break;
    }
}

}  // namespace qtui
