/*
 * Mirrors a list box model in a QListWidget. The person's selection changes and double clicks go
 * to the model through sendSelectionChange and sendDoubleClick. The model's changes come back
 * through update: entry changes are held back and later shown in one go by showHeldBack, and
 * selection changes are shown by showSelection unless entries are still pending.
 */
#include "platform/qt/list_box_mirror.h"

#include <algorithm>

#include "platform/forms/program.h"
#include "platform/qt/qt_convert.h"

namespace qtui {

ListBoxMirror::ListBoxMirror(forms::ListBox& list, QWidget* parent)
    : ControlMirror(list, new QListWidget(parent)), list_(list), view_(static_cast<QListWidget*>(widget())) {
    const bool multi = list.MultiSelect() != forms::vbMultiSelectNone;
    // Any MultiSelect other than none gives Qt's toggle-per-click mode.
    view_->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    view_->setUniformItemSizes(true);
    QObject::connect(view_, &QListWidget::itemSelectionChanged, context(), [this] { sendSelectionChange(); });
    QObject::connect(view_, &QListWidget::itemDoubleClicked, context(), [this] { sendDoubleClick(); });
}

// The entry whose mark differs from the model's is the one the person clicked; the model then decides what
// is selected.
void ListBoxMirror::sendSelectionChange() {
    // Changes made while syncing come from showSelection itself and are not sent back.
    if (!live() || syncing()) {
        return;
    }
    int clicked = -1;
    // A newly marked row wins over a newly unmarked one. Example: the model has row 1 selected and
    // the person clicks row 3; row 1 differs first, then row 3 differs and is marked, so 3 is
    // sent.
    for (int row = 0; row < view_->count() && row < list_.ListCount(); ++row) {
        if (view_->item(row)->isSelected() != list_.Selected(row)) {
            clicked = row;
            if (view_->item(row)->isSelected()) {
                break;
            }
        }
    }
    if (clicked >= 0) {
        fromUser([&] { list_.userClick(clicked); });
    }
    // Afterwards the selection is shown again from the model, if the mirror is still live.
    if (live()) {
        changed(forms::Prop::Selected);
    }
}

// The click of a double click reached the model already: only DblClick is left.
void ListBoxMirror::sendDoubleClick() {
    fromUser([this] {
        if (list_.IsUsable() && list_.DblClick) {
            forms::runUserAction(list_.DblClick);
        }
    });
}

void ListBoxMirror::showHeldBack() {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list_.ListCount()));
    for (int i = 0; i < list_.ListCount(); ++i) {
        entries.push_back(list_.List(i));
    }
    shown_.show(*view_, std::move(entries));
    showSelection();
}

// One change of the selection model for all the marks.
void ListBoxMirror::showSelection() {
    QItemSelection marks;
    const int rows = std::min(view_->count(), list_.ListCount());
    for (int row = 0; row < rows; ++row) {
        if (list_.Selected(row)) {
            const QModelIndex index = view_->model()->index(row, 0);
            marks.select(index, index);
        }
    }
    view_->selectionModel()->select(marks, QItemSelectionModel::ClearAndSelect);
    if (list_.ListIndex() >= 0 && list_.ListIndex() < view_->count()) {
        view_->setCurrentRow(list_.ListIndex(), QItemSelectionModel::NoUpdate);
        view_->scrollToItem(view_->item(list_.ListIndex()));
    }
}

void ListBoxMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Items:
            holdBack();
            break;
        case forms::Prop::ListIndex:
        case forms::Prop::Selected:
            // While entries are held back, the selection waits for showHeldBack, which shows it
            // after them.
            if (!heldBack()) {
                showSelection();
            }
            break;
        default:
            break;
    }
}

}  // namespace qtui
