#pragma once
// Command button, plain or with the 3-D look. No button is a default or cancel button: Enter and Escape click
// nothing; Space clicks the focused button.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class CommandButton : public Designed<CommandButton> {
  public:
    CommandButton(Form* form, std::string name, int index = -1)
        : Designed<CommandButton>(form, ControlKind::CommandButton, std::move(name), index) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) {
        caption_ = caption;
        notify(Prop::Caption);
    }
    bool ThreeD() const { return threeD_; }

    std::function<void()> Click;

    // The focus moves to the button (the old control's LostFocus first), then Click.
    void userClick() {
        userAction("click", [this] {
            takeFocus();
            raiseClick();
        });
    }

    bool TakesFocus() const override { return true; }
    void keyPressed(int keyAscii) override {
        if (keyAscii == ' ') {
            raiseClick();
        }
    }
    std::string accessCaption() const override { return caption_; }
    void accessKeyPressed() override {
        takeFocus();
        raiseClick();
    }

    CommandButton& caption(std::string caption) {
        caption_ = std::move(caption);
        return *this;
    }

  protected:
    void makeThreeD() { threeD_ = true; }

  private:
    void raiseClick() {
        if (Click) {
            Click();
        }
    }

    std::string caption_;
    bool threeD_ = false;
};

// The 3-D command button: the same control with a 3-D look; only its caption is used.
class ThreeDButton : public CommandButton {
  public:
    ThreeDButton(Form* form, std::string name, int index = -1) : CommandButton(form, std::move(name), index) {
        makeThreeD();
    }
};

}  // namespace forms
