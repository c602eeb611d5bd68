#pragma once
// The row steps of a record window, each on the window's data control: is there a row at all, open the
// current row for editing, drop a pending add or edit, find the row a list entry names, and toggle the
// deletion mark that the hidden Marked box shows.
#include <string>

namespace forms {
class DataControl;
class TextBox;
}  // namespace forms
namespace runtime {
class CarryOn;
}

namespace quill {

// The rows are empty (at their start and their end at once).
bool HasNoRows(forms::DataControl& rows);

// Opens the current row for editing; standing on no row (3021), opens the first row instead. The 3021 stays
// recorded in the steps.
void EditCurrentRow(forms::DataControl& rows, runtime::CarryOn& steps);

// Drops a pending add or edit and shows the stored row again: after an add, the row that was current before.
void DropPendingEdit(forms::DataControl& rows);

// Makes the row whose ID ends the list entry the current row; a row that is no longer there leaves the
// current row as it was.
void FindRowOfEntry(forms::DataControl& rows, const std::string& entry);

// The Marked box holds a non-zero number ("-1"); "0" and an empty box (no row, a new row) are not marked.
bool MarkedBoxSet(const std::string& markedText);

// Stores the opposite of the mark that the Marked box shows into the current row, together with the bound
// boxes (in browse mode only boxes written by another window differ from the row). A store that fails leaves
// the row and the boxes as they were stored.
void ToggleMarked(forms::DataControl& rows, forms::TextBox& marked);

}  // namespace quill
