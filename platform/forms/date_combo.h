#pragma once
// Date field: a text ("" is no date; a typed or half-typed text stays as typed) with a drop-down calendar.
// Bound like a text box: a stored date shows "03/15/2024", Null "". Change is raised at every text change,
// typed or by code; picking a day in the drop-down sets the text, then Change, then Click.
#include <functional>
#include <string>

#include "platform/forms/text_entry.h"
#include "platform/runtime/date.h"

namespace forms {

class DateCombo : public Designed<DateCombo, TextEntry> {
  public:
    DateCombo(Form* form, std::string name, int index = -1);

    void SetText(const std::string& text) { replaceText(text); }  // Change when it differs
    // The day the drop-down opens on: the field's date, else today.
    runtime::Date DropDownDate() const;

    std::function<void()> Click;

    // --- user actions ---
    void userType(const std::string& typed) { typeAtEnd(typed); }  // at the end, through the key preview
    void userTypeOver(const std::string& typed) { typeOverAll(typed); }  // replaces the whole text
    void userPickDate(runtime::Date day);      // the drop-down: Text "03/15/2024", Change, Click
    void userEdited(const std::string& text);  // a backend's widget changed the text itself

    void keyPressed(int keyAscii) override;
    std::string displayFor(const runtime::Variant& value) const override;

    DateCombo& bind(DataControl& source, std::string field);
};

}  // namespace forms
