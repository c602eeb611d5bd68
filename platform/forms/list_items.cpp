/*
 * Keeps a vector of entries plus two indexes, current_ and addedLast_, which must shift whenever
 * an entry is inserted or removed before them. Index checks go through at, which raises 381 for
 * any index outside the entries; add raises 5 for an insert position outside 0..count. Sorting
 * applies only when add gets no index: an explicit index inserts there even in a sorted list.
 */
#include "platform/forms/list_items.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace forms {

int ListItems::add(const std::string& text, int index) {
    // index == count is allowed and appends at the end.
    if (index < -1 || index > count()) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    auto position = entries_.end();
    if (index >= 0) {
        position = entries_.begin() + index;
    } else if (sorted_) {
        // upper_bound places the new text after any equal ones. With "apple", "Banana", "banana",
        // adding "BANANA" puts it at 3, which keeps equal texts in the order they were added.
        position = std::upper_bound(
            entries_.begin(), entries_.end(), text,
            [](const std::string& t, const Entry& e) { return runtime::compareNoCase(t, e.text) < 0; });
    }
    // The insert may move the entries: the new entry's place is measured from the begin after it.
    const auto inserted = entries_.insert(position, Entry{text});
    addedLast_ = static_cast<int>(inserted - entries_.begin());
    // With current 2, inserting at 1 or at 2 moves the old current entry to 3. When none is
    // current (-1), it stays -1.
    if (current_ >= addedLast_) {
        ++current_;
    }
    return addedLast_;
}

void ListItems::removeAt(int index) {
    // Called only for its range check, which raises before anything is erased.
    at(index);
    entries_.erase(entries_.begin() + index);
    // Removing the current entry leaves none current; when the current entry lies after the
    // removed one, its index drops by one.
    if (current_ == index) {
        current_ = -1;
    } else if (current_ > index) {
        --current_;
    }
}

void ListItems::clear() {
    entries_.clear();
    current_ = -1;
    addedLast_ = -1;
}

void ListItems::assign(const std::vector<std::string>& texts) {
    clear();
    for (const std::string& text : texts) {
        add(text);
    }
    // add set addedLast on every call, so it is reset here; current_ stays -1 from clear, because
    // -1 is never >= a new index.
    addedLast_ = -1;
}

const ListItems::Entry& ListItems::at(int index) const {
    if (index < 0 || index >= count()) {
        runtime::raise(err::ListIndexOutOfRange);
    }
    return entries_[static_cast<std::size_t>(index)];
}

ListItems::Entry& ListItems::at(int index) {
    // The non-const overload reuses the const one's range check. The cast removes a const that the
    // object itself does not have, since this overload is reached only through a non-const
    // ListItems.
    return const_cast<Entry&>(static_cast<const ListItems&>(*this).at(index));
}

const std::string& ListItems::text(int index) const {
    return at(index).text;
}

long ListItems::itemData(int index) const {
    return at(index).itemData;
}

void ListItems::setItemData(int index, long data) {
    at(index).itemData = data;
}

bool ListItems::selected(int index) const {
    return at(index).selected;
}

void ListItems::setSelected(int index, bool selected) {
    at(index).selected = selected;
}

void ListItems::clearSelection() {
    for (Entry& entry : entries_) {
        entry.selected = false;
    }
}

int ListItems::selCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.selected; }));
}

// A linear scan that returns the first match, so among duplicate texts the lowest index wins.
int ListItems::find(std::string_view text) const {
    for (int i = 0; i < count(); ++i) {
        if (runtime::equalsNoCase(entries_[static_cast<std::size_t>(i)].text, text)) {
            return i;
        }
    }
    return -1;
}

}  // namespace forms
