#pragma once
// Command buttons, check boxes and option buttons. A button is never a default button: Enter and Escape click
// nothing; Space and the "&" key click the focused or named one. Option buttons are grouped by the model, not
// by Qt.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/option_button.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class CommandButtonMirror : public ControlMirror {
  public:
    CommandButtonMirror(forms::CommandButton& button, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::CommandButton& button_;
    QPushButton* view_;
};

class CheckBoxMirror : public ControlMirror {
  public:
    CheckBoxMirror(forms::CheckBox& box, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::CheckBox& box_;
    QCheckBox* view_;
};

class OptionButtonMirror : public ControlMirror {
  public:
    OptionButtonMirror(forms::OptionButton& option, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::OptionButton& option_;
    QRadioButton* view_;
};

}  // namespace qtui
