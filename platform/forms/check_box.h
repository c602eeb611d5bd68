#pragma once
// Check box, plain or 3-D: Value 0 clear, 1 ticked. Click is raised by the user only; bound boxes show Yes
// ticked, No and Null clear.
#include <functional>
#include <string>

#include "platform/forms/bound.h"
#include "platform/forms/control.h"

namespace forms {

inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;

class CheckBox : public Designed<CheckBox>, public Bound {
  public:
    CheckBox(Form* form, std::string name, int index = -1);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Value() const { return value_; }
    void SetValue(int value);                     // 0, 1 or 2 (greyed); 380 otherwise
    int Alignment() const { return alignment_; }  // 1: the box on the right
    bool ThreeD() const { return threeD_; }

    std::function<void()> Click;

    // The focus moves to the box, the value toggles, then Click.
    void userClick();

    bool TakesFocus() const override { return true; }
    void keyPressed(int keyAscii) override;
    std::string accessCaption() const override { return caption_; }
    void accessKeyPressed() override;
    Bound* asBound() override { return this; }
    std::string displayed() const override { return value_ == vbChecked ? "1" : "0"; }
    std::string displayFor(const runtime::Variant& value) const override;
    runtime::Variant valueToStore() const override { return value_ == vbChecked; }

    CheckBox& caption(std::string caption);
    CheckBox& ticked();
    CheckBox& boxOnRight();
    CheckBox& bind(DataControl& source, std::string field);

  protected:
    void setDisplayed(const std::string& text) override { SetValue(text == "1" ? vbChecked : vbUnchecked); }
    void makeThreeD() { threeD_ = true; }

  private:
    void toggleAndClick();

    std::string caption_;
    int value_ = vbUnchecked;
    int alignment_ = 0;
    bool threeD_ = false;
};

class ThreeDCheckBox : public CheckBox {
  public:
    ThreeDCheckBox(Form* form, std::string name, int index = -1) : CheckBox(form, std::move(name), index) {
        makeThreeD();
    }
};

}  // namespace forms
