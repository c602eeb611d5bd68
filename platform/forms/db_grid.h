#pragma once
// The data-bound grid: the rows of its data control in columns bound to fields. The grid's current row is the
// data control's current row: clicking a row moves it (Validate, store, Reposition as any move). With
// AllowUpdate the user edits cells in place; the row is written through the record set, without checks, when
// the user leaves the row or the grid, and a value its column refuses is dropped with the "Error Encountered
// - " box. With AllowDelete the Del key deletes the rows selected by their record selectors at once, without
// a question. No rows are added in the grid.
#include <map>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/runtime/variant.h"

namespace forms {

struct GridColumn {
    std::string Caption;
    std::string DataField;
    bool Visible = true;
    std::string NumberFormat;  // "Currency": the program's money text; otherwise the field's own text
};

class DBGrid : public Designed<DBGrid> {
  public:
    DBGrid(Form* form, std::string name, int index = -1)
        : Designed<DBGrid>(form, ControlKind::DBGrid, std::move(name), index) {}

    DataControl* DataSource() const { return source_; }
    void SetDataSource(DataControl* source);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const GridColumn& Columns(int index) const;  // 381 out of range
    void SetColumnCaption(int index, const std::string& caption);
    void SetColumnVisible(int index, bool visible);
    void SetColumnNumberFormat(int index, const std::string& format);
    bool RecordSelectors() const { return recordSelectors_; }
    bool ColumnHeaders() const { return columnHeaders_; }
    bool AllowRowSizing() const { return allowRowSizing_; }
    bool AllowAddNew() const { return false; }
    bool AllowUpdate() const { return allowUpdate_; }
    void SetAllowUpdate(bool allow);
    bool AllowDelete() const { return allowDelete_; }
    void SetAllowDelete(bool allow);
    // Reads the data control's rows again.
    void ReBind();

    // --- what the grid shows ---
    int RowCount() const { return static_cast<int>(rows_.size()); }
    std::string CellText(int row, int column) const;  // with an edit not yet written, the typed text
    int CurrentRow() const;                           // the data control's current row, -1 when none
    const std::vector<int>& SelectedRows() const { return selectedRows_; }

    // --- user actions ---
    void userClickRow(int row);  // writes the edited row when it is another, then moves the data control
    void userClickRecordSelector(int row);  // toggles the row's selection (and makes it current)
    void userEditCell(int row, int column, const std::string& text);  // needs AllowUpdate
    void userPressDelete();  // needs AllowDelete; other grids ignore the key

    bool TakesFocus() const override { return true; }
    void dataControlOpened(DataControl& source) override;
    void dataControlMoved(DataControl& source) override;
    void dataControlLeavingRow(DataControl& source) override;
    void focusLeft() override { writeEditedRow(); }

    // --- design ---
    DBGrid& bind(DataControl& source);
    DBGrid& caption(std::string caption);
    DBGrid& columns(std::vector<GridColumn> columns);
    DBGrid& allowDelete();
    DBGrid& noRecordSelectors();
    DBGrid& noColumnHeaders();
    DBGrid& allowRowSizing();

  private:
    void checkColumn(int index) const;
    void readRows();
    void writeEditedRow();
    void deleteSelectedRows();

    DataControl* source_ = nullptr;
    std::string caption_;
    std::vector<GridColumn> columns_;
    bool recordSelectors_ = true;
    bool columnHeaders_ = true;
    bool allowRowSizing_ = false;
    bool allowUpdate_ = false;
    bool allowDelete_ = false;
    std::vector<std::vector<runtime::Variant>> rows_;
    std::vector<int> selectedRows_;
    int editedRow_ = -1;
    std::map<int, std::string> editedCells_;  // by column
};

}  // namespace forms
