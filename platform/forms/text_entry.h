#pragma once
// What the controls a person types text into share (text box, combo box, date field): the text with its caret
// and selection, bound to a column like a text box, and Change raised at every change of the text, typed or
// by code.
#include <functional>
#include <string>

#include "platform/forms/bound.h"
#include "platform/forms/control.h"
#include "platform/forms/text_editing.h"

namespace forms {

class TextEntry : public Control, public Bound {
  public:
    using Control::Control;

    const std::string& Text() const { return edit_.text; }

    std::function<void()> Change;

    bool TakesFocus() const override { return true; }
    Bound* asBound() override { return this; }
    std::string displayed() const override { return edit_.text; }
    std::string displayFor(const runtime::Variant& value) const override { return value.toText(); }

  protected:
    void setDisplayed(const std::string& text) override { replaceText(text); }

    // Takes the edited text, caret and selection; when the text differs, marks a bound control changed and
    // raises Change.
    void changeText(const EditableText& edited);
    // A text set by code, the caret at its start; nothing happens when it is the text already.
    void replaceText(const std::string& text);
    // A change the person typed (a key, an edit in the backend's widget, deleting all).
    virtual void changeTypedText(const EditableText& edited) { changeText(edited); }
    // The backend's widget changed the text itself: the caret goes to its end.
    void widgetEdited(const std::string& text);

    // Each character through the window's key preview, at the caret.
    void typeKeys(const std::string& typed);
    // Focuses the control and types at the end of the text.
    void typeAtEnd(const std::string& typed);
    // Focuses the control, selects the whole text and types over it (an empty text deletes it all).
    void typeOverAll(const std::string& typed);

    EditableText edit_;
};

}  // namespace forms
