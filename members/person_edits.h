#pragma once
// The record steps the scout and adult windows share, each on the window's data control: is there a row at
// all, open the current row for editing, drop a pending add or edit, toggle the deletion mark, and Save's
// checks of what was typed.
namespace forms {
class DataControl;
class TextBox;
}  // namespace forms
namespace runtime {
class CarryOn;
}

namespace quill {

// The rows are empty (at their start and their end at once).
bool HasNoRows(forms::DataControl& people);

// Opens the current row for editing; standing on no row (3021), opens the first row instead. The 3021 stays
// recorded in the steps.
void EditCurrentRow(forms::DataControl& people, runtime::CarryOn& steps);

// Drops a pending add or edit and shows the stored row again: after an add, the row that was current before.
void DropPendingEdit(forms::DataControl& people);

// Stores the opposite of the mark that the Marked box shows into the current row, together with the bound
// boxes (in browse mode only boxes written by another window differ from the row). A store that fails leaves
// the row and the boxes as they were stored.
void ToggleMarked(forms::DataControl& people, forms::TextBox& marked);

// Save's checks, each refusal with its message (OK, title "Error"): a first and a last name, and vehicle
// capacities that are empty or numeric.
bool PersonEntriesPass(const forms::TextBox& firstName, const forms::TextBox& lastName,
                       const forms::TextBox& capacity1, const forms::TextBox& capacity2);

}  // namespace quill
