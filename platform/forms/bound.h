#pragma once
// A control bound to a column of a data control's current row (text boxes, check boxes, combos, date fields,
// the data-bound combo). Showing a row sets the control without marking it; a user edit, or a code assignment
// after the row was shown, marks it changed, and the data control stores the changed controls before it
// leaves the row and when the window unloads.
#include <string>

#include "platform/runtime/variant.h"

namespace forms {

class DataControl;

class Bound {
  public:
    Bound() = default;
    virtual ~Bound() = default;
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    DataControl* DataSource() const { return source_; }
    void SetDataSource(DataControl* source) { source_ = source; }
    void SetDataSource(DataControl& source) { source_ = &source; }
    const std::string& DataField() const { return field_; }
    void SetDataField(const std::string& field) { field_ = field; }
    bool DataChanged() const { return changed_; }
    void SetDataChanged(bool changed) { changed_ = changed; }
    bool IsBound() const { return source_ != nullptr && !field_.empty(); }

    // --- the data control's side ---
    // Shows a field value without marking the control changed (Change is raised when the text differs).
    void showValue(const runtime::Variant& value);
    // The control's value as shown, for the store ("" is stored as Null in date, number and Yes/No columns).
    virtual std::string displayed() const = 0;
    // What the control would show for a field value: text as it is, numbers in their shortest form, dates
    // "3/15/2024" (date fields "03/15/2024"), Yes/No "-1"/"0" (check boxes 1/0), Null "".
    virtual std::string displayFor(const runtime::Variant& value) const = 0;
    // The value the store writes: the text as shown (check boxes: Yes or No).
    virtual runtime::Variant valueToStore() const { return displayed(); }

  protected:
    // A user edit or a code assignment: marks the control changed unless a row is being shown.
    void noteEdit() {
        if (!showing_) {
            changed_ = true;
        }
    }
    // Sets the control to a shown text (raising its Change when it differs).
    virtual void setDisplayed(const std::string& text) = 0;

  private:
    DataControl* source_ = nullptr;
    std::string field_;
    bool changed_ = false;
    bool showing_ = false;
};

}  // namespace forms
