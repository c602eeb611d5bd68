#include "platform/forms/date_combo.h"

#include "platform/forms/form.h"

namespace forms {

DateCombo::DateCombo(Form* form, std::string name, int index)
    : Designed<DateCombo>(form, ControlKind::DateCombo, std::move(name), index) {}

void DateCombo::changeText(const EditableText& edited) {
    const bool differs = edited.text != edit_.text;
    edit_ = edited;
    notify(Prop::Text);
    if (differs) {
        noteEdit();
        if (Change) {
            Change();
        }
    }
}

void DateCombo::SetText(const std::string& text) {
    if (text != edit_.text) {
        changeText(EditableText{text, 0, 0});
    }
}

runtime::Date DateCombo::DropDownDate() const {
    return runtime::Date::parseUs(edit_.text).value_or(runtime::Date::today());
}

std::string DateCombo::displayFor(const runtime::Variant& value) const {
    if (value.kind() == runtime::VarKind::Date) {
        return value.toDate().toUsPadded();
    }
    return value.toText();
}

void DateCombo::keyPressed(int keyAscii) {
    EditableText edited = edit_;
    if (keyAscii == 8) {
        edited.backspace();
    } else if (keyAscii < 32) {
        return;
    } else {
        edited.replaceSelection(textOfKey(keyAscii));
    }
    changeText(edited);
}

void DateCombo::userType(const std::string& typed) {
    userFocus();
    edit_.select(edit_.length(), 0);
    for (int key : keysOf(typed)) {
        Parent().userKeyPress(key);
    }
}

void DateCombo::userTypeOver(const std::string& typed) {
    userAction("select all", [this] {
        takeFocus();
        edit_.selectAll();
    });
    if (typed.empty()) {
        userAction("delete", [this] { changeText(EditableText{}); });
        return;
    }
    for (int key : keysOf(typed)) {
        Parent().userKeyPress(key);
    }
}

void DateCombo::userPickDate(runtime::Date day) {
    userAction("pick a day", [this, day] {
        takeFocus();
        EditableText picked{day.toUsPadded(), 0, 0};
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
    userAction("edit", [this, &text] {
        EditableText edited{text, 0, 0};
        edited.select(edited.length(), 0);
        changeText(edited);
    });
}

DateCombo& DateCombo::bind(DataControl& source, std::string field) {
    SetDataSource(source);
    SetDataField(field);
    return *this;
}

}  // namespace forms
