#include "platform/forms/text_box.h"

#include "platform/forms/form.h"
#include "platform/runtime/error.h"

namespace forms {

TextBox::TextBox(Form* form, std::string name, int index)
    : Designed<TextBox>(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::changeText(const EditableText& edited) {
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

void TextBox::SetText(const std::string& text) {
    if (text == edit_.text) {
        return;
    }
    changeText(EditableText{text, 0, 0});
}

void TextBox::SetMaxLength(int maxLength) {
    if (maxLength < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    maxLength_ = maxLength;
    notify(Prop::MaxLength);
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    notify(Prop::Locked);
}

void TextBox::SetSelStart(int start) {
    if (start < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    edit_.select(start, 0);
    notify(Prop::TextSelection);
}

void TextBox::SetSelLength(int length) {
    if (length < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    edit_.select(edit_.selStart, length);
    notify(Prop::TextSelection);
}

void TextBox::SetSelText(const std::string& text) {
    EditableText edited = edit_;
    edited.replaceSelection(text);
    changeText(edited);
}

std::string TextBox::displayFor(const runtime::Variant& value) const {
    return value.toText();
}

void TextBox::keyPressed(int keyAscii) {
    if (locked_) {
        return;
    }
    EditableText edited = edit_;
    if (keyAscii == 8) {
        edited.backspace();
    } else if (keyAscii == 13) {
        if (!multiLine_) {
            return;
        }
        edited.replaceSelection("\r\n");
    } else if (keyAscii < 32) {
        return;
    } else {
        edited.replaceSelection(textOfKey(keyAscii), maxLength_);
    }
    changeText(edited);
}

void TextBox::userType(const std::string& typed) {
    if (locked_) {
        refuse("typing", "it is locked");
        return;
    }
    userFocus();
    for (int key : keysOf(typed)) {
        Parent().userKeyPress(key);
    }
}

void TextBox::userTypeOver(const std::string& typed) {
    userSelect(0, edit_.length());
    if (typed.empty()) {
        if (locked_) {
            refuse("deleting", "it is locked");
            return;
        }
        userAction("delete", [this] {
            EditableText edited = edit_;
            edited.replaceSelection("");
            changeText(edited);
        });
        return;
    }
    userType(typed);
}

void TextBox::userSelect(int start, int length) {
    userAction("select", [this, start, length] {
        takeFocus();
        edit_.select(start, length);
        notify(Prop::TextSelection);
    });
}

void TextBox::userEdited(const std::string& text) {
    if (locked_) {
        refuse("editing", "it is locked");
        return;
    }
    userAction("edit", [this, &text] {
        EditableText edited = edit_;
        edited.text = text;
        edited.select(edited.length(), 0);
        changeText(edited);
    });
}

TextBox& TextBox::text(std::string text) {
    edit_ = EditableText{std::move(text), 0, 0};
    return *this;
}

TextBox& TextBox::maxLength(int maxLength) {
    maxLength_ = maxLength;
    return *this;
}

TextBox& TextBox::locked() {
    locked_ = true;
    return *this;
}

TextBox& TextBox::multiLine(int scrollBars) {
    multiLine_ = true;
    scrollBars_ = scrollBars;
    return *this;
}

TextBox& TextBox::bind(DataControl& source, std::string field) {
    SetDataSource(source);
    SetDataField(field);
    return *this;
}

}  // namespace forms
