#pragma once
// Date field: a text ("" is no date; a typed or half-typed text stays as typed) with a drop-down calendar.
// Bound like a text box: a stored date shows "03/15/2024", Null "". Change is raised at every text change,
// typed or by code; picking a day in the drop-down sets the text, then Change, then Click.
#include <functional>
#include <string>

#include "platform/forms/bound.h"
#include "platform/forms/control.h"
#include "platform/forms/text_editing.h"
#include "platform/runtime/date.h"

namespace forms {

class DateCombo : public Designed<DateCombo>, public Bound {
  public:
    DateCombo(Form* form, std::string name, int index = -1);

    const std::string& Text() const { return edit_.text; }
    void SetText(const std::string& text);  // Change when it differs
    // The day the drop-down opens on: the field's date, else today.
    runtime::Date DropDownDate() const;

    std::function<void()> Change;
    std::function<void()> Click;

    // --- user actions ---
    void userType(const std::string& typed);      // at the end of the text, through the key preview
    void userTypeOver(const std::string& typed);  // replaces the whole text
    void userPickDate(runtime::Date day);         // the drop-down: Text "03/15/2024", Change, Click
    void userEdited(const std::string& text);     // a backend's widget changed the text itself

    bool TakesFocus() const override { return true; }
    void keyPressed(int keyAscii) override;
    Bound* asBound() override { return this; }
    std::string displayed() const override { return edit_.text; }
    std::string displayFor(const runtime::Variant& value) const override;

    DateCombo& bind(DataControl& source, std::string field);

  protected:
    void setDisplayed(const std::string& text) override { SetText(text); }

  private:
    void changeText(const EditableText& edited);

    EditableText edit_;
};

}  // namespace forms
