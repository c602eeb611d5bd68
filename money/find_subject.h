#pragma once
// What the find dialog searches: the window that opens it (the ledger or a fundraiser transaction window)
// names its searchable fields, what value each one takes, the check of that value and the find criterion
// built from it, and hands over the data control whose rows the dialog moves. The dialog itself knows no
// column of any table.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window_kit/hand_over_modes.h"

namespace forms {
class DataControl;
}

namespace quill {

// The control a field's value is typed or picked in.
enum class FindValueKind { Text, Date, PickList };

// A value the field refuses: the message (title "Invalid Entry"), and whether the text box is emptied after.
struct FindRefusal {
    std::string message;
    bool clearsTextBox = false;
};

struct FindField {
    std::string name;  // as the field list shows it: "Date", "Payee", ...
    FindValueKind kind = FindValueKind::Text;
    // The pick list's entries (PickList fields).
    std::function<std::vector<std::string>()> entries = [] { return std::vector<std::string>{}; };
    // The refusal of a value, or nothing when the value may be searched for.
    std::function<std::optional<FindRefusal>(const std::string& value)> check = [](const std::string&) {
        return std::optional<FindRefusal>{};
    };
    // The criterion on the caller's rows: a date field's value is its date as "03/15/2024"; every value
    // enters the criterion as data.
    std::function<std::string(const std::string& value)> criterion;
};

class FindSubject {
  public:
    virtual ~FindSubject() = default;
    virtual std::vector<FindField> FindFields() = 0;
    virtual forms::DataControl& FindRows() = 0;
};

// "finDate=#3/15/2024#": the column equals the date of the date text ("03/15/2024").
std::string DateCriterion(const std::string& column, const std::string& dateText);

// Sets FindCaller and shows the find dialog modally over the caller.
void ShowFindDialog(FindCaller caller);

// The loaded window of the caller numbered in FindCaller; nullptr for another number or a window not loaded.
FindSubject* CurrentFindSubject();

}  // namespace quill
