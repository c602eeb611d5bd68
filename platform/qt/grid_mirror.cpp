/*
 * Mirrors a data-bound grid model as a caption label stacked over a Qt table. The constructor
 * wires the table's signals (current cell, record selector clicks, cell edits, Del and room
 * changes) to the model's user calls through fromUser. update() answers model changes by calling
 * showColumns, showRows, fitColumns, showEditing and showCurrentRow, which read the model and
 * write the widgets. The model stays in charge: after a click the current row is reported as
 * changed, and the table's own selection is switched off so only showCurrentRow marks rows.
 */
#include "platform/qt/grid_mirror.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "platform/qt/qt_convert.h"

namespace qtui {

// The table hands the Del key to the model instead of clearing a cell, and tells when the room for the
// columns changes (the grid resized, a scroll bar or the record selectors come or go).
class GridTable : public QTableWidget {
  public:
    explicit GridTable(QWidget* parent) : QTableWidget(parent) {}
    // Set by GridMirror; either may be empty, so both are checked before they are called.
    std::function<void()> deletePressed;
    std::function<void()> roomChanged;

  protected:
    // The base runs first, so the viewport width that roomChanged reads is already the new one.
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        if (roomChanged) {
            roomChanged();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Outside editing, Del goes to the model and stops here, so the table never acts on it;
        // while a cell is being edited, Del stays with the editor.
        if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
            if (deletePressed) {
                deletePressed();
            }
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

GridMirror::GridMirror(forms::DBGrid& grid, QWidget* parent)
    : ControlMirror(grid, new QWidget(parent)),
      grid_(grid),
      caption_(new QLabel(widget())),
      table_(new GridTable(widget())) {
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(caption_);
    layout->addWidget(table_, 1);
    // Focus given to the container lands in the table.
    widget()->setFocusProxy(table_);

    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The person cannot select cells directly; row marks come only from showCurrentRow, which
    // selects through the selection model.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->verticalHeader()->setSectionsClickable(true);
    // Rows are the font's line height plus 6 pixels, e.g. 16 + 6 = 22.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setHighlightSections(false);

    // -1 means there is no current cell, as when rows are cleared; the second check keeps a row
    // that showCurrentRow set from the model from being sent back as a click.
    QObject::connect(table_, &QTableWidget::currentCellChanged, context(), [this](int row) {
        if (row >= 0 && row != grid_.CurrentRow()) {
            fromUser([&] { grid_.userClickRow(row); });
        }
        // fromUser may leave the mirror no longer live, so this check comes after the call.
        if (live()) {
            changed(forms::Prop::CurrentRow);
        }
    });
    QObject::connect(table_->verticalHeader(), &QHeaderView::sectionClicked, context(),
                     [this](int row) { fromUser([&] { grid_.userClickRecordSelector(row); }); });
    // Row, column and text are copied out of the item before the model is called with them.
    QObject::connect(table_, &QTableWidget::itemChanged, context(), [this](QTableWidgetItem* item) {
        const int row = item->row();
        const int column = item->column();
        const std::string text = fromQt(item->text());
        fromUser([&] { grid_.userEditCell(row, column, text); });
    });
    table_->deletePressed = [this] { fromUser([this] { grid_.userPressDelete(); }); };
    table_->roomChanged = [this] { fitColumns(); };
}

void GridMirror::showColumns() {
    // Column count, hidden state and headers all come from the model, so a later fitColumns counts
    // the right visible columns.
    table_->setColumnCount(grid_.ColumnCount());
    QStringList headers;
    for (int column = 0; column < grid_.ColumnCount(); ++column) {
        headers << toQt(grid_.Columns(column).Caption);
        table_->setColumnHidden(column, !grid_.Columns(column).Visible);
    }
    table_->setHorizontalHeaderLabels(headers);
    // The last section stretches and takes whatever width fitColumns leaves over or lacks.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setVisible(grid_.ColumnHeaders());
    table_->verticalHeader()->setVisible(grid_.RecordSelectors());
    table_->verticalHeader()->setSectionResizeMode(grid_.AllowRowSizing() ? QHeaderView::Interactive
                                                                          : QHeaderView::Fixed);
}

// Cells are updated in place: the item a person just edited may still be in use by Qt.
// The visible columns share the room beside the record selectors and the scroll bar, so no column runs past
// the grid's edge (the person may widen one; the last takes what is left).
void GridMirror::fitColumns() {
    int visible = 0;
    for (int column = 0; column < table_->columnCount(); ++column) {
        visible += table_->isColumnHidden(column) ? 0 : 1;
    }
    if (visible == 0) {
        return;
    }
    // Example: a 500-pixel viewport with 3 visible columns gives each 166; with 100 pixels each
    // one gets the floor of 60.
    const int width = std::max(60, table_->viewport()->width() / visible);
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (!table_->isColumnHidden(column)) {
            table_->horizontalHeader()->resizeSection(column, width);
        }
    }
}

void GridMirror::showRows() {
    // Existing items are reused and only their text and alignment are set; a cell without an item
    // gets a new one.
    table_->setRowCount(grid_.RowCount());
    for (int row = 0; row < grid_.RowCount(); ++row) {
        for (int column = 0; column < grid_.ColumnCount(); ++column) {
            QTableWidgetItem* item = table_->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                table_->setItem(row, column, item);
            }
            item->setText(toQt(grid_.CellText(row, column)));
            // Columns with a NumberFormat are right-aligned, the others left-aligned.
            item->setTextAlignment(grid_.Columns(column).NumberFormat.empty()
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // New items need the edit flags and a changed row count needs new selectors, so both are shown
    // again.
    showEditing();
    showCurrentRow();
}

void GridMirror::showEditing() {
    // One flag set for every item, editable only while AllowUpdate holds.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                (grid_.AllowUpdate() ? Qt::ItemIsEditable : Qt::NoItemFlags);
    for (int row = 0; row < table_->rowCount(); ++row) {
        for (int column = 0; column < table_->columnCount(); ++column) {
            if (QTableWidgetItem* item = table_->item(row, column)) {
                item->setFlags(flags);
            }
        }
    }
    // With AllowUpdate, a double click, the edit key or any typed key starts editing.
    table_->setEditTriggers(grid_.AllowUpdate()
                                ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

// The record selector of the current row carries the arrow; rows picked by their selectors are highlighted.
void GridMirror::showCurrentRow() {
    const int current = grid_.CurrentRow();
    QStringList selectors;
    // One selector label per row; only the model's current row gets the marker.
    for (int row = 0; row < table_->rowCount(); ++row) {
        selectors << (row == current ? QStringLiteral("\u25B6") : QString());
    }
    table_->setVerticalHeaderLabels(selectors);
    // Marks are rebuilt from SelectedRows each time; rows past the table's row count are skipped.
    table_->clearSelection();
    for (int row : grid_.SelectedRows()) {
        if (row < table_->rowCount()) {
            table_->selectionModel()->select(table_->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Moves the table's current cell only when it differs, keeping the current column if it is
    // visible and otherwise taking the first visible one. Example: column -1 with column 0 hidden
    // and 1 visible: candidate 0 gives -1, candidate 1 gives 1 and the loop stops. With every
    // column hidden, column 0 is used.
    if (current >= 0 && current < table_->rowCount() && table_->currentRow() != current) {
        int column = table_->currentColumn();
        for (int candidate = 0;
             (column < 0 || table_->isColumnHidden(column)) && candidate < table_->columnCount();
             ++candidate) {
            column = table_->isColumnHidden(candidate) ? -1 : candidate;
        }
        // NoUpdate keeps the marks just set; the currentCellChanged handler then finds the row
        // equal to CurrentRow and sends no click.
        table_->setCurrentCell(current, std::max(0, column), QItemSelectionModel::NoUpdate);
    }
}

void GridMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            caption_->setText(toQt(grid_.Caption()));
            caption_->setVisible(!grid_.Caption().empty());
            break;
        case forms::Prop::Columns:
            // Order matters: columns first, then the cells for them, then widths from the new
            // hidden state.
            showColumns();
            showRows();
            fitColumns();
            break;
        case forms::Prop::Geometry:
            // Activating the layout first sizes the table, so fitColumns reads the new viewport
            // width.
            widget()->layout()->activate();
            fitColumns();
            break;
        case forms::Prop::Rows:
            showRows();
            break;
        case forms::Prop::CurrentRow:
            showCurrentRow();
            break;
        case forms::Prop::AllowEdits:
            showEditing();
            break;
        default:
            break;
    }
}

}  // namespace qtui
