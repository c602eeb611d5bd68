#pragma once
// Option button: the buttons in one container (the form, a frame, a tab page) form a group; selecting one,
// by the user or by code, clears the others.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class OptionButton : public Designed<OptionButton> {
  public:
    OptionButton(Form* form, std::string name, int index = -1)
        : Designed<OptionButton>(form, ControlKind::OptionButton, std::move(name), index) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) {
        caption_ = caption;
        notify(Prop::Caption);
    }
    bool Value() const { return value_; }
    void SetValue(bool value);

    std::function<void()> Click;

    // The focus moves here, the button is selected (the others of its group cleared), then Click.
    void userClick();

    bool TakesFocus() const override { return true; }
    void keyPressed(int keyAscii) override {
        if (keyAscii == ' ') {
            selectAndClick();
        }
    }
    std::string accessCaption() const override { return caption_; }
    void accessKeyPressed() override { selectAndClick(); }

    OptionButton& caption(std::string caption) {
        caption_ = std::move(caption);
        return *this;
    }
    OptionButton& selected() {
        value_ = true;
        return *this;
    }

  private:
    void selectAndClick();

    std::string caption_;
    bool value_ = false;
};

}  // namespace forms
