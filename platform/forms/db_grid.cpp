/*
 * Keeps rows_ as a copy of the data control's rows, read through rowsOf with one field per column
 * in column order. Typed cells wait in editedRow_ and editedCells_ until writeEditedRow stores
 * them through the raw record set. That happens when the user leaves the row, leaves the grid, or
 * the data control leaves its row. The data control's callbacks keep the copy and the current row
 * in step. User actions run inside userAction and move the data control with moveToRow.
 */
#include "platform/forms/db_grid.h"

#include <algorithm>

#include "platform/forms/data_control.h"
#include "platform/forms/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace forms {

void DBGrid::SetDataSource(DataControl* source) {
    source_ = source;
    ReBind();
}

void DBGrid::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

// Raises ListIndexOutOfRange below zero or at ColumnCount and above; with 3 columns, index 3
// raises.
void DBGrid::checkColumn(int index) const {
    if (index < 0 || index >= ColumnCount()) {
        runtime::raise(err::ListIndexOutOfRange);
    }
}

const GridColumn& DBGrid::Columns(int index) const {
    checkColumn(index);
    return columns_[static_cast<std::size_t>(index)];
}

void DBGrid::SetColumnCaption(int index, const std::string& caption) {
    checkColumn(index);
    columns_[static_cast<std::size_t>(index)].Caption = caption;
    notify(Prop::Columns);
}

void DBGrid::SetColumnVisible(int index, bool visible) {
    checkColumn(index);
    columns_[static_cast<std::size_t>(index)].Visible = visible;
    notify(Prop::Columns);
}

void DBGrid::SetColumnNumberFormat(int index, const std::string& format) {
    checkColumn(index);
    columns_[static_cast<std::size_t>(index)].NumberFormat = format;
    notify(Prop::Columns);
}

void DBGrid::SetAllowUpdate(bool allow) {
    allowUpdate_ = allow;
    notify(Prop::AllowEdits);
}

void DBGrid::SetAllowDelete(bool allow) {
    allowDelete_ = allow;
    notify(Prop::AllowEdits);
}

void DBGrid::readRows() {
    // Without a source the grid shows no rows; when rowsOf yields nothing, rows_ keeps the rows it
    // last read.
    if (source_ == nullptr) {
        rows_.clear();
        return;
    }
    std::vector<std::string> fields;
    for (const GridColumn& column : columns_) {
        fields.push_back(column.DataField);
    }
    if (auto rows = source_->rowsOf(fields)) {
        rows_ = std::move(*rows);
    }
}

void DBGrid::ReBind() {
    // The pending edit and the selection refer to row indices of the old copy, so they are dropped
    // before the rows are read again.
    editedRow_ = -1;
    editedCells_.clear();
    selectedRows_.clear();
    readRows();
    notify(Prop::Rows);
}

std::string DBGrid::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount()) {
        runtime::raise(err::ListIndexOutOfRange);
    }
    checkColumn(column);
    // Typed text replaces the stored value only in the edited row and only for the columns
    // actually typed into.
    if (row == editedRow_) {
        const auto edited = editedCells_.find(column);
        if (edited != editedCells_.end()) {
            return edited->second;
        }
    }
    const runtime::Variant& value = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const std::string& format = columns_[static_cast<std::size_t>(column)].NumberFormat;
    // NumberFormat applies only to non-Null values; with no format, or on Null, the value's own
    // text is shown.
    return format.empty() || value.isNull() ? value.toText() : runtime::Format(value, format);
}

int DBGrid::CurrentRow() const {
    return source_ == nullptr ? -1 : static_cast<int>(source_->currentRow());
}

void DBGrid::dataControlOpened(DataControl& source) {
    // Callbacks from other data controls on the form are ignored.
    if (&source == source_) {
        ReBind();
    }
}

void DBGrid::dataControlMoved(DataControl& source) {
    if (&source == source_) {
        notify(Prop::CurrentRow);
    }
}

void DBGrid::dataControlLeavingRow(DataControl& source) {
    if (&source == source_) {
        // The pending edit is written while the data control's current row is still the edited
        // one.
        writeEditedRow();
    }
}

// The edited cells go into their row through the record set, without checks; a value the column refuses drops
// the whole edit and the row shows its stored values.
void DBGrid::writeEditedRow() {
    if (editedRow_ < 0 || editedCells_.empty() || source_ == nullptr) {
        return;
    }
    // The edit state is reset before anything is written, so a nested call during the write finds
    // nothing pending.
    const std::map<int, std::string> cells = std::move(editedCells_);
    // A moved-from map is left in an unspecified state, so clear makes it empty.
    editedCells_.clear();
    editedRow_ = -1;
    db::Recordset& set = source_->rawSet();
    try {
        set.Edit();
        for (const auto& [column, text] : cells) {
            db::Field field = set.Fields(columns_[static_cast<std::size_t>(column)].DataField);
            const bool textColumn =
                field.Type() == db::FieldType::Text || field.Type() == db::FieldType::Memo;
            // An emptied cell stores Null in non-text fields and "" in Text and Memo fields;
            // clearing a number cell stores Null.
            field.setValue(text.empty() && !textColumn ? runtime::Variant::null() : runtime::Variant(text));
        }
        set.Update();
    } catch (const runtime::RuntimeError& error) {
        // The failure can come from Edit itself, before any edit began, so CancelUpdate runs only
        // while the set is open and editing.
        if (set.isOpen() && set.EditMode() != db::EditMode::None) {
            set.CancelUpdate();
        }
        DataControl::reportFailure(error.number());
    }
    // Rows are read again after success and after failure, so a dropped edit shows the stored
    // values.
    readRows();
    notify(Prop::Rows);
}

void DBGrid::userClickRow(int row) {
    if (row < 0 || row >= RowCount()) {
        refuse("click a row", "there is no row " + std::to_string(row));
        return;
    }
    userAction("click a row", [this, row] {
        takeFocus();
        // Clicking the row being edited keeps its pending edit; clicking another row writes that
        // edit first.
        if (row != editedRow_) {
            writeEditedRow();
        }
        source_->moveToRow(row);
    });
}

void DBGrid::userClickRecordSelector(int row) {
    if (row < 0 || row >= RowCount()) {
        refuse("select a row", "there is no row " + std::to_string(row));
        return;
    }
    userAction("select a row", [this, row] {
        takeFocus();
        const auto found = std::find(selectedRows_.begin(), selectedRows_.end(), row);
        // The click toggles the row: an unselected row is appended, so selectedRows_ keeps click
        // order, and a selected one is removed.
        if (found == selectedRows_.end()) {
            selectedRows_.push_back(row);
        } else {
            selectedRows_.erase(found);
        }
        notify(Prop::Rows);
        if (row != editedRow_) {
            writeEditedRow();
        }
        source_->moveToRow(row);
    });
}

void DBGrid::userEditCell(int row, int column, const std::string& text) {
    if (!allowUpdate_) {
        refuse("edit a cell", "the grid does not allow updates");
        return;
    }
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
        refuse("edit a cell", "there is no such cell");
        return;
    }
    userClickRow(row);
    userAction("edit a cell", [this, row, column, &text] {
        if (CurrentRow() != row) {
            return;  // the move was refused (Validate cancelled it, or a store failed)
        }
        // Edits to several columns of one row accumulate; a second edit of the same column
        // replaces the first.
        editedRow_ = row;
        editedCells_[column] = text;
        notify(Prop::Rows);
    });
}

void DBGrid::deleteSelectedRows() {
    std::vector<int> rows = selectedRows_;
    // Deleting from the highest row down leaves the positions of lower rows unchanged; with rows
    // {1, 4} selected, row 4 goes first, then row 1.
    std::sort(rows.rbegin(), rows.rend());
    selectedRows_.clear();
    editedRow_ = -1;
    editedCells_.clear();
    db::Recordset& set = source_->rawSet();
    try {
        for (int row : rows) {
            // Each row is reached by counting MoveNext steps from the first record.
            set.MoveFirst();
            for (int i = 0; i < row; ++i) {
                set.MoveNext();
            }
            set.Delete();
        }
        // A failing step ends the loop and skips Refresh; rows deleted before it stay deleted.
        source_->Refresh();
    } catch (const runtime::RuntimeError& error) {
        DataControl::reportFailure(error.number());
    }
}

void DBGrid::userPressDelete() {
    userAction("Del key", [this] {
        takeFocus();
        // The key still takes focus when nothing is deleted.
        if (allowDelete_ && source_ != nullptr && !selectedRows_.empty()) {
            deleteSelectedRows();
        }
    });
}

DBGrid& DBGrid::bind(DataControl& source) {
    // Unlike SetDataSource, this does not read rows; dataControlOpened reads them once the data
    // control opens.
    source_ = &source;
    return *this;
}

DBGrid& DBGrid::caption(std::string caption) {
    caption_ = std::move(caption);
    return *this;
}

DBGrid& DBGrid::columns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    return *this;
}

DBGrid& DBGrid::allowDelete() {
    allowDelete_ = true;
    return *this;
}

DBGrid& DBGrid::noRecordSelectors() {
    recordSelectors_ = false;
    return *this;
}

DBGrid& DBGrid::noColumnHeaders() {
    columnHeaders_ = false;
    return *this;
}

DBGrid& DBGrid::allowRowSizing() {
    allowRowSizing_ = true;
    return *this;
}

}  // namespace forms
