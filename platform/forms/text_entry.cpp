/*
 * Every change of the text reaches changeText: text set by code through replaceText, and typed
 * changes through changeTypedText, which subclasses can override. Typing sends each character's
 * key through the window's key preview rather than editing edit_ directly.
 */
#include "platform/forms/text_entry.h"

#include "platform/forms/form.h"

namespace forms {

void TextEntry::changeText(const EditableText& edited) {
    const bool differs = edited.text != edit_.text;
    edit_ = edited;
    // Notified even when only the caret or selection moved, so the backend re-reads them as well.
    notify(Prop::Text);
    if (differs) {
        noteEdit();
        if (Change) {
            Change();
        }
    }
}

void TextEntry::replaceText(const std::string& text) {
    if (text != edit_.text) {
        // A new text starts with the caret at position 0 and nothing selected.
        changeText(EditableText{text, 0, 0});
    }
}

void TextEntry::widgetEdited(const std::string& text) {
    EditableText edited{text, 0, 0};
    // The caret goes after the last character, the place the widget's own edit leaves it.
    edited.select(edited.length(), 0);
    changeTypedText(edited);
}

void TextEntry::typeKeys(const std::string& typed) {
    for (int key : keysOf(typed)) {
        Parent().userKeyPress(key);
    }
}

void TextEntry::typeAtEnd(const std::string& typed) {
    userFocus();
    edit_.select(edit_.length(), 0);
    typeKeys(typed);
}

void TextEntry::typeOverAll(const std::string& typed) {
    userAction("select all", [this] {
        takeFocus();
        edit_.selectAll();
    });
    if (typed.empty()) {
        // An empty EditableText clears the text as a typed change, which raises Change when the
        // text was not empty.
        userAction("delete", [this] { changeTypedText(EditableText{}); });
        return;
    }
    typeKeys(typed);
}

}  // namespace forms
