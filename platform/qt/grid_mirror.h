#pragma once
// Data-bound grid: its caption over a table of the data control's rows. The record selectors mark the current
// row and select rows for Del; a click on a cell moves the data control; with AllowUpdate cells are edited in
// place, and the model writes the row when the person leaves it.
#include <QLabel>

#include "platform/forms/db_grid.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

class GridTable;

class GridMirror : public ControlMirror {
  public:
    GridMirror(forms::DBGrid& grid, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    void showColumns();
    void fitColumns();
    void showRows();
    void showCurrentRow();
    void showEditing();

    forms::DBGrid& grid_;
    QLabel* caption_;
    GridTable* table_;
};

}  // namespace qtui
