/*
 * Implements the combo box on top of TextEntry and ListItems. The text lives in the inherited edit
 * state and the current index lives in the item list, and the code keeps the two in step. Code
 * paths go through SetText and SetListIndex, which raise errors for bad values. User paths go
 * through userAction or refuse, so an unusable box, or typing into a drop-down list, reports a
 * refusal instead of raising. Within this code only userPick raises Click.
 */
#include "platform/forms/combo_box.h"

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"

namespace forms {

ComboBox::ComboBox(Form* form, std::string name, int index)
    : ComboBox(form, ControlKind::ComboBox, std::move(name), index) {}

ComboBox::ComboBox(Form* form, ControlKind kind, std::string name, int index)
    : Designed<ComboBox, TextEntry>(form, kind, std::move(name), index) {}

void ComboBox::replaceItems(const std::vector<std::string>& entries) {
    items_.assign(entries);
    // After the entries are replaced, the entry matching the current text becomes current, or -1
    // when none matches.
    items_.setCurrent(items_.find(edit_.text));
    notify(Prop::Items);
    notify(Prop::ListIndex);
}

void ComboBox::changeTypedText(const EditableText& edited) {
    // Typed text no longer corresponds to a picked entry, so the index is cleared before the text
    // changes.
    setListIndexQuietly(-1);
    changeText(edited);
}

void ComboBox::setListIndexQuietly(int index) {
    if (items_.current() != index) {
        items_.setCurrent(index);
        notify(Prop::ListIndex);
    }
}

void ComboBox::SetText(const std::string& text) {
    const int found = items_.find(text);
    if (style_ == vbComboDropdownList) {
        // In a drop-down list an empty text selects index -1 and clears the text; any other text
        // must already be an entry.
        if (!text.empty() && found < 0) {
            runtime::raise(err::TextNotInList);
        }
        SetListIndex(found);
        return;
    }
    setListIndexQuietly(found);
    replaceText(text);
}

void ComboBox::setDisplayed(const std::string& text) {
    // A stored value missing from a drop-down list shows as no selection rather than raising
    // TextNotInList, so showing a row cannot fail on it.
    if (style_ == vbComboDropdownList && !text.empty() && items_.find(text) < 0) {
        // A stored value that is not in the list shows as no entry.
        SetListIndex(-1);
        return;
    }
    SetText(text);
}

void ComboBox::SetListIndex(int index) {
    // -1 is allowed and means no entry; anything beyond the last entry raises
    // InvalidPropertyValue.
    if (index < -1 || index >= items_.count()) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    setListIndexQuietly(index);
    replaceText(index >= 0 ? items_.text(index) : std::string());
}

void ComboBox::AddItem(const std::string& text, int index) {
    items_.add(text, index);
    notify(Prop::Items);
}

void ComboBox::RemoveItem(int index) {
    items_.removeAt(index);
    notify(Prop::Items);
}

void ComboBox::Clear() {
    items_.clear();
    notify(Prop::Items);
    // changeText is called only when there is text to clear.
    if (!edit_.text.empty()) {
        changeText(EditableText{});
    }
}

void ComboBox::userPick(int index) {
    // An index outside the list is refused before the usability check runs.
    if (index < 0 || index >= items_.count()) {
        refuse("pick", "there is no entry " + std::to_string(index));
        return;
    }
    userAction("pick", [this, index] {
        takeFocus();
        setListIndexQuietly(index);
        const std::string& text = items_.text(index);
        // The text is written directly here, not through changeText. noteEdit then marks the pick
        // as an edit even when the text was already that entry's.
        if (text != edit_.text) {
            edit_ = EditableText{text, 0, 0};
            notify(Prop::Text);
        }
        noteEdit();
        if (Click) {
            Click();
        }
    });
}

void ComboBox::userPick(const std::string& entryText) {
    const int index = items_.find(entryText);
    if (index < 0) {
        refuse("pick", "no entry reads \"" + entryText + "\"");
        return;
    }
    userPick(index);
}

void ComboBox::keyPressed(int keyAscii) {
    // A drop-down list ignores keys, so its text changes only by picking or by code.
    if (style_ == vbComboDropdownList) {
        return;
    }
    EditableText edited = edit_;
    if (edited.typeKey(keyAscii)) {
        changeTypedText(edited);
    }
}

void ComboBox::userType(const std::string& typed) {
    if (style_ == vbComboDropdownList) {
        refuse("typing", "it is a drop-down list");
        return;
    }
    typeAtEnd(typed);
}

void ComboBox::userTypeOver(const std::string& typed) {
    if (style_ == vbComboDropdownList) {
        refuse("typing", "it is a drop-down list");
        return;
    }
    typeOverAll(typed);
}

void ComboBox::userEdited(const std::string& text) {
    if (style_ == vbComboDropdownList) {
        refuse("typing", "it is a drop-down list");
        return;
    }
    userAction("edit", [this, &text] { widgetEdited(text); });
}

ComboBox& ComboBox::dropDownList() {
    style_ = vbComboDropdownList;
    return *this;
}

ComboBox& ComboBox::sorted() {
    items_.setSorted(true);
    return *this;
}

ComboBox& ComboBox::items(const std::vector<std::string>& entries) {
    items_.assign(entries);
    return *this;
}

ComboBox& ComboBox::bind(DataControl& source, std::string field) {
    SetDataSource(source);
    SetDataField(field);
    return *this;
}

}  // namespace forms
