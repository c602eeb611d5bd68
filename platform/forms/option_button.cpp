/*
 * Keeps option buttons exclusive within their group. Setting one true clears every other set
 * button on the form that has the same container and container page, and each cleared button
 * reports its own Value change.
 */
#include "platform/forms/option_button.h"

#include "platform/forms/form.h"

namespace forms {

void OptionButton::SetValue(bool value) {
    if (value) {
        for (Control* control : Parent().Controls()) {
            auto* other = dynamic_cast<OptionButton*>(control);
            // Only buttons that are already set are touched, so unset ones send no notification.
            if (other != nullptr && other != this && other->value_ && other->Container() == Container() &&
                other->ContainerPage() == ContainerPage()) {
                other->value_ = false;
                other->notify(Prop::Value);
            }
        }
    }
    value_ = value;
    notify(Prop::Value);
}

void OptionButton::selectAndClick() {
    takeFocus();
    SetValue(true);
    if (Click) {
        Click();
    }
}

void OptionButton::userClick() {
    userAction("click", [this] { selectAndClick(); });
}

}  // namespace forms
