#pragma once
// Text box: a one-line editor, or a plain multi-line editor with the designed scroll bars (lines wrap unless
// there is a horizontal bar). Typing, deleting and selecting reach the model as the box's user actions; a
// locked box is read-only; typing stops at MaxLength.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/text_box.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class LineTextBoxMirror : public ControlMirror {
  public:
    LineTextBoxMirror(forms::TextBox& box, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void sendSelection();

    forms::TextBox& box_;
    QLineEdit* view_;
};

class MultiLineTextBoxMirror : public ControlMirror {
  public:
    MultiLineTextBoxMirror(forms::TextBox& box, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void sendText();
    void sendSelection();

    forms::TextBox& box_;
    QPlainTextEdit* view_;
};

}  // namespace qtui
