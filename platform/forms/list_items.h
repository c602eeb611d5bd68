#pragma once
// The entries of a list box or combo box: text, item data and a selection mark each, with the current entry
// and the one added last kept on their entries as entries come and go. A sorted list keeps its entries in
// ascending order ignoring letter case, equal texts in the order they were added.
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ListItems {
  public:
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }

    // Adds an entry and returns its index: at `index` when given (-1: at the end, or in order when sorted);
    // error 5 when the index lies outside 0..count. The current entry stays current; the new one is the one
    // added last.
    int add(const std::string& text, int index = -1);
    void removeAt(int index);  // 381 out of range; when it was the current entry, none is current
    void clear();              // no entries, none current, none added last
    // Replaces the entries; none is current and none added last.
    void assign(const std::vector<std::string>& texts);
    int count() const { return static_cast<int>(entries_.size()); }

    // The current entry (ListIndex) and the entry added last (NewIndex): -1 for none. The caller checks the
    // index it makes current.
    int current() const { return current_; }
    void setCurrent(int index) { current_ = index; }
    int addedLast() const { return addedLast_; }

    // 381 when the index is out of range.
    const std::string& text(int index) const;
    long itemData(int index) const;
    void setItemData(int index, long data);
    bool selected(int index) const;
    void setSelected(int index, bool selected);
    void clearSelection();
    int selCount() const;

    // The first entry equal to the text ignoring letter case, or -1.
    int find(std::string_view text) const;

  private:
    struct Entry {
        std::string text;
        long itemData = 0;
        bool selected = false;
    };
    const Entry& at(int index) const;
    Entry& at(int index);

    bool sorted_ = false;
    std::vector<Entry> entries_;
    int current_ = -1;
    int addedLast_ = -1;
};

}  // namespace forms
