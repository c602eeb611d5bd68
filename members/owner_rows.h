#pragma once
// The row steps of the windows that keep one person's rows of a history table on a data control with a grid
// over it: the per-person history windows and the service and activities window.
//
// Add works out every value for its column before it starts the row: a value a column cannot take adds
// nothing, keeps what was typed and is reported. Remove asks "Are You Sure?" and deletes the data control's
// current row. Each step carries on past a failing part and reports the last failure at its end ("Error
// Encountered - " and the number).
#include <functional>
#include <string>
#include <vector>

#include "members/history_column_value.h"

namespace forms {
class Control;
class DataControl;
class DBGrid;
}  // namespace forms

namespace quill {

// An entry the Add needs is missing or wrong: the message (OK, no icon), the focus to the box at fault.
void RefuseEntry(const std::string& message, const std::string& title, forms::Control& field);

// Adds one row for the owner (ID = ownerId) from the entries. When a value fails, or the store fails, nothing
// is added and the failure is reported. After a stored row the rows are read again, resetEntries runs and a
// failure of those steps is reported at the end.
void AddOwnerRow(forms::DataControl& rows, forms::DBGrid& grid, const std::string& ownerId,
                 const std::vector<EntryText>& entries, const std::function<void()>& resetEntries);

// Asks "Are You Sure?" (title "Delete") and deletes the data control's current row; nothing at all when there
// are no rows.
void RemoveCurrentOwnerRow(forms::DataControl& rows, forms::DBGrid& grid);

}  // namespace quill
