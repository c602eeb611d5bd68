/*
 * Implements a text box's setters and user input on the EditableText held in edit_. Edits are made
 * on a copy and handed to changeText, so the stored text changes in one step. The user* methods go
 * through userAction. A locked box refuses user typing, deleting and editing, and ignores key
 * presses, but its code-facing setters still work.
 */
#include "platform/forms/text_box.h"

#include "platform/runtime/error.h"

namespace forms {

TextBox::TextBox(Form* form, std::string name, int index)
    : Designed<TextBox, TextEntry>(form, ControlKind::TextBox, std::move(name), index) {}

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
    // Setting SelStart collapses the selection to zero length at that position.
    edit_.select(start, 0);
    notify(Prop::TextSelection);
}

void TextBox::SetSelLength(int length) {
    if (length < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    // The start is kept and only the length changes.
    edit_.select(edit_.selStart, length);
    notify(Prop::TextSelection);
}

void TextBox::SetSelText(const std::string& text) {
    EditableText edited = edit_;
    edited.replaceSelection(text);
    changeText(edited);
}

void TextBox::keyPressed(int keyAscii) {
    if (locked_) {
        return;
    }
    EditableText edited = edit_;
    // Enter inserts CR LF only in a multi-line box, and a single-line box ignores it.
    if (keyAscii == 13) {
        if (!multiLine_) {
            return;
        }
        edited.replaceSelection("\r\n");
    } else if (!edited.typeKey(keyAscii, maxLength_)) {
        return;
    }
    changeText(edited);
}

void TextBox::userType(const std::string& typed) {
    if (locked_) {
        refuse("typing", "it is locked");
        return;
    }
    userFocus();
    typeKeys(typed);
}

void TextBox::userTypeOver(const std::string& typed) {
    // Everything is selected first, so typed text replaces the whole contents and an empty string
    // deletes them.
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
    userAction("edit", [this, &text] { widgetEdited(text); });
}

TextBox& TextBox::text(std::string text) {
    // Design-time text puts the caret at the start with nothing selected.
    edit_ = EditableText{std::move(text), 0, 0};
    return *this;
}

TextBox& TextBox::maxLength(int maxLength) {
    // Unlike SetMaxLength, the design setter neither rejects negatives nor notifies.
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
