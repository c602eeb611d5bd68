#pragma once
// The entries of a list box or combo box: text, item data and a selection mark each. A sorted list keeps its
// entries in ascending order ignoring letter case, equal texts in the order they were added.
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ListItems {
  public:
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }

    // Adds an entry and returns its index: at `index` when given (-1: at the end, or in order when sorted);
    // error 5 when the index lies outside 0..count.
    int add(const std::string& text, int index = -1);
    void removeAt(int index);  // 381 out of range
    void clear() { entries_.clear(); }
    int count() const { return static_cast<int>(entries_.size()); }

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
};

}  // namespace forms
