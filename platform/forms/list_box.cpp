/*
 * Implements list box selection on top of ListItems, which holds the entries, their selection
 * marks and the current index. In single select, SetListIndex drives everything: it makes one
 * entry current and the only one selected, and both SetSelected and clicks go through it. In
 * multi-select, clicks toggle the marks directly and the current index follows the last click. The
 * user methods check that the entry exists, report a refusal otherwise, and run the click through
 * userAction; Click and DblClick are raised only in clickEntry and userDblClick.
 */
#include "platform/forms/list_box.h"

#include "platform/runtime/error.h"

namespace forms {

void ListBox::SetListIndex(int index) {
    // Valid from -1 to count-1: with 3 entries, 3 raises and -1 leaves none current. In
    // multi-select the marks are left alone.
    if (index < -1 || index >= items_.count()) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    items_.setCurrent(index);
    if (multiSelect_ == vbMultiSelectNone) {
        items_.clearSelection();
        if (index >= 0) {
            items_.setSelected(index, true);
        }
        notify(Prop::Selected);
    }
    notify(Prop::ListIndex);
}

std::string ListBox::Text() const {
    return ListIndex() >= 0 ? items_.text(ListIndex()) : std::string();
}

void ListBox::SetSelected(int index, bool selected) {
    // Called only for its range check: selected raises 381 for a bad index before anything
    // changes.
    items_.selected(index);  // 381 out of range
    if (multiSelect_ == vbMultiSelectNone) {
        if (selected) {
            SetListIndex(index);
        } else if (index == ListIndex()) {
            SetListIndex(-1);
        }
        return;
    }
    items_.setSelected(index, selected);
    notify(Prop::Selected);
}

void ListBox::AddItem(const std::string& text, int index) {
    items_.add(text, index);
    notify(Prop::Items);
}

void ListBox::RemoveItem(int index) {
    items_.removeAt(index);
    notify(Prop::Items);
}

void ListBox::Clear() {
    items_.clear();
    notify(Prop::Items);
}

void ListBox::replaceItems(const std::vector<std::string>& entries) {
    // Read before assign, because assign clears the current entry.
    const std::string selectedText = Text();
    items_.assign(entries);
    // For example, with "Beta" current and new entries {"alpha", "beta"}, the case-blind find
    // gives 1 and that entry becomes current. If the text is gone, or was empty, the result is -1
    // and no entry is current.
    const int selectedIndex = selectedText.empty() ? -1 : items_.find(selectedText);
    items_.setCurrent(selectedIndex);
    // A multi-select list keeps no marks here, since assign rebuilt every entry unselected.
    if (selectedIndex >= 0 && multiSelect_ == vbMultiSelectNone) {
        items_.setSelected(selectedIndex, true);
    }
    notify(Prop::Items);
    notify(Prop::ListIndex);
}

void ListBox::clickEntry(int index) {
    // Focus moves before the selection changes and before Click runs.
    takeFocus();
    if (multiSelect_ == vbMultiSelectNone) {
        SetListIndex(index);
    } else {
        // selected also checks the range before the toggle.
        items_.setSelected(index, !items_.selected(index));
        items_.setCurrent(index);
        notify(Prop::Selected);
        notify(Prop::ListIndex);
    }
    if (Click) {
        Click();
    }
}

int ListBox::entryIndex(const std::string& entryText, std::string_view action) const {
    const int index = items_.find(entryText);
    if (index < 0) {
        // If refuse returns, -1 comes back and the text overloads of userClick and userDblClick do
        // nothing further.
        refuse(action, "no entry reads \"" + entryText + "\"");
    }
    return index;
}

void ListBox::userClick(int index) {
    if (index < 0 || index >= items_.count()) {
        refuse("click", "there is no entry " + std::to_string(index));
        return;
    }
    userAction("click", [this, index] { clickEntry(index); });
}

void ListBox::userClick(const std::string& entryText) {
    const int index = entryIndex(entryText, "click");
    if (index >= 0) {
        userClick(index);
    }
}

void ListBox::userDblClick(int index) {
    if (index < 0 || index >= items_.count()) {
        refuse("double-click", "there is no entry " + std::to_string(index));
        return;
    }
    // DblClick follows the full click steps inside the same user action, so a double-click raises
    // Click first.
    userAction("double-click", [this, index] {
        clickEntry(index);
        if (DblClick) {
            DblClick();
        }
    });
}

void ListBox::userDblClick(const std::string& entryText) {
    const int index = entryIndex(entryText, "double-click");
    if (index >= 0) {
        userDblClick(index);
    }
}

}  // namespace forms
