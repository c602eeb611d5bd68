#pragma once
// The entries a list or combo widget shows, kept beside it so that the model's entries after a burst of
// changes reach the widget as one change: the rows between the unchanged start and the unchanged end are
// replaced. A refill that changed one entry replaces one row; a refill with other texts replaces them all in
// one insert.
#include <QAbstractItemModel>
#include <QStringList>
#include <string>
#include <vector>

namespace qtui {

class ShownEntries {
  public:
    // Makes the widget's rows read `entries`. insertRows(row, texts) inserts texts before the row (the
    // widget's insertItems); the rows are removed through the widget's model.
    template <class Widget>
    void show(Widget& widget, std::vector<std::string> entries) {
        const Change change = changeTo(entries);
        if (change.removed > 0) {
            widget.model()->removeRows(change.first, change.removed);
        }
        if (!change.inserted.isEmpty()) {
            widget.insertItems(change.first, change.inserted);
        }
        shown_ = std::move(entries);
    }

  private:
    struct Change {
        int first = 0;
        int removed = 0;
        QStringList inserted;
    };
    Change changeTo(const std::vector<std::string>& entries) const;

    std::vector<std::string> shown_;
};

}  // namespace qtui
