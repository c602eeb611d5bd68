#pragma once
// List box: single select (MultiSelect 0) or each click toggling one entry (MultiSelect 1). In a
// multi-select list ListIndex is the entry last clicked or set, Text its text. Click and DblClick come from
// the user only.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/list_items.h"

namespace forms {

inline constexpr int vbMultiSelectNone = 0;
inline constexpr int vbMultiSelectSimple = 1;

class ListBox : public Designed<ListBox> {
  public:
    ListBox(Form* form, std::string name, int index = -1)
        : Designed<ListBox>(form, ControlKind::ListBox, std::move(name), index) {}

    bool Sorted() const { return items_.sorted(); }
    int MultiSelect() const { return multiSelect_; }
    const std::string& List(int index) const { return items_.text(index); }
    int ListCount() const { return items_.count(); }
    int ListIndex() const { return items_.current(); }
    // -1 .. ListCount-1, else 380. Single select: that entry alone is selected. No Click.
    void SetListIndex(int index);
    std::string Text() const;  // the entry at ListIndex, "" when none
    bool Selected(int index) const { return items_.selected(index); }
    void SetSelected(int index, bool selected);  // 381 out of range
    int SelCount() const { return items_.selCount(); }
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    long ItemData(int index) const { return items_.itemData(index); }
    void SetItemData(int index, long data) { items_.setItemData(index, data); }
    int NewIndex() const { return items_.addedLast(); }

    std::function<void()> Click;
    std::function<void()> DblClick;

    // --- user actions ---
    // Single select: selects the entry; multi-select: toggles it. Then Click.
    void userClick(int index);
    void userClick(const std::string& entryText);
    // The click's steps, then DblClick.
    void userDblClick(int index);
    void userDblClick(const std::string& entryText);

    bool TakesFocus() const override { return true; }

    ListBox& sorted() {
        items_.setSorted(true);
        return *this;
    }
    ListBox& multiSelect(int mode = vbMultiSelectSimple) {
        multiSelect_ = mode;
        return *this;
    }

  protected:
    ListBox(Form* form, ControlKind kind, std::string name, int index)
        : Designed<ListBox>(form, kind, std::move(name), index) {}
    // Replaces the entries; the selection stays on the entry of the same text while it is still listed.
    void replaceItems(const std::vector<std::string>& entries);

  private:
    void clickEntry(int index);
    int entryIndex(const std::string& entryText, std::string_view action) const;

    ListItems items_;
    int multiSelect_ = vbMultiSelectNone;
};

}  // namespace forms
