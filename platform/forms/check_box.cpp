/*
 * Implements the check box. SetValue validates and stores the value, and through Bound marks it
 * edited unless a row is being shown. A click, the Space key and the access key all toggle between
 * checked and unchecked and then raise Click.
 */
#include "platform/forms/check_box.h"

#include "platform/runtime/error.h"

namespace forms {

CheckBox::CheckBox(Form* form, std::string name, int index)
    : Designed<CheckBox>(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

void CheckBox::SetValue(int value) {
    // Values outside 0..2 raise InvalidPropertyValue. 2 is accepted, and toggling from 2 goes to
    // checked.
    if (value < 0 || value > 2) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    // Setting the value it already has neither marks the box changed nor notifies.
    if (value != value_) {
        value_ = value;
        noteEdit();
        notify(Prop::Value);
    }
}

std::string CheckBox::displayFor(const runtime::Variant& value) const {
    // Null and Empty show as clear without going through toBool.
    if (value.isNull() || value.isEmpty()) {
        return "0";
    }
    return value.toBool() ? "1" : "0";
}

void CheckBox::toggleAndClick() {
    SetValue(value_ == vbChecked ? vbUnchecked : vbChecked);
    if (Click) {
        Click();
    }
}

void CheckBox::userClick() {
    userAction("click", [this] {
        takeFocus();
        toggleAndClick();
    });
}

void CheckBox::keyPressed(int keyAscii) {
    if (keyAscii == ' ') {
        toggleAndClick();
    }
}

void CheckBox::accessKeyPressed() {
    takeFocus();
    toggleAndClick();
}

CheckBox& CheckBox::caption(std::string caption) {
    caption_ = std::move(caption);
    return *this;
}

CheckBox& CheckBox::ticked() {
    // The design setters write fields directly and send no notices.
    value_ = vbChecked;
    return *this;
}

CheckBox& CheckBox::boxOnRight() {
    alignment_ = 1;
    return *this;
}

CheckBox& CheckBox::bind(DataControl& source, std::string field) {
    SetDataSource(source);
    SetDataField(field);
    return *this;
}

}  // namespace forms
