/*
 * Implements the date field on top of TextEntry: key presses and days picked in the drop-down
 * become text changes of edit_, and bound values are rendered as padded US dates.
 */
#include "platform/forms/date_combo.h"

namespace forms {

DateCombo::DateCombo(Form* form, std::string name, int index)
    : Designed<DateCombo, TextEntry>(form, ControlKind::DateCombo, std::move(name), index) {}

runtime::Date DateCombo::DropDownDate() const {
    // Empty or half-typed text fails the US parse, so the drop-down opens on today.
    return runtime::Date::parseUs(edit_.text).value_or(runtime::Date::today());
}

std::string DateCombo::displayFor(const runtime::Variant& value) const {
    if (value.kind() == runtime::VarKind::Date) {
        return value.toDate().toUsPadded();
    }
    return value.toText();
}

void DateCombo::keyPressed(int keyAscii) {
    // The key is tried on a copy, so the shown text changes only when typeKey accepts the key.
    EditableText edited = edit_;
    if (edited.typeKey(keyAscii)) {
        changeText(edited);
    }
}

void DateCombo::userPickDate(runtime::Date day) {
    userAction("pick a day", [this, day] {
        takeFocus();
        EditableText picked{day.toUsPadded(), 0, 0};
        // Picking the day already shown skips changeText, so the text does not change; noteEdit is
        // called instead.
        if (picked.text != edit_.text) {
            changeText(picked);
        } else {
            noteEdit();
        }
        if (Click) {
            Click();
        }
    });
}

void DateCombo::userEdited(const std::string& text) {
    userAction("edit", [this, &text] { widgetEdited(text); });
}

DateCombo& DateCombo::bind(DataControl& source, std::string field) {
    SetDataSource(source);
    SetDataField(field);
    return *this;
}

}  // namespace forms
