#include "platform/forms/list_box.h"

#include "platform/runtime/error.h"

namespace forms {

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= items_.count()) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    listIndex_ = index;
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
    return listIndex_ >= 0 ? items_.text(listIndex_) : std::string();
}

void ListBox::SetSelected(int index, bool selected) {
    items_.selected(index);  // 381 out of range
    if (multiSelect_ == vbMultiSelectNone) {
        if (selected) {
            SetListIndex(index);
        } else if (index == listIndex_) {
            SetListIndex(-1);
        }
        return;
    }
    items_.setSelected(index, selected);
    notify(Prop::Selected);
}

void ListBox::AddItem(const std::string& text, int index) {
    newIndex_ = items_.add(text, index);
    if (listIndex_ >= newIndex_) {
        ++listIndex_;
    }
    notify(Prop::Items);
}

void ListBox::RemoveItem(int index) {
    items_.removeAt(index);
    if (listIndex_ == index) {
        listIndex_ = -1;
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    notify(Prop::Items);
}

void ListBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    notify(Prop::Items);
}

void ListBox::replaceItems(const std::vector<std::string>& entries) {
    const std::string selectedText = Text();
    items_.clear();
    for (const std::string& entry : entries) {
        items_.add(entry);
    }
    newIndex_ = -1;
    listIndex_ = selectedText.empty() ? -1 : items_.find(selectedText);
    if (listIndex_ >= 0 && multiSelect_ == vbMultiSelectNone) {
        items_.setSelected(listIndex_, true);
    }
    notify(Prop::Items);
    notify(Prop::ListIndex);
}

void ListBox::clickEntry(int index) {
    takeFocus();
    if (multiSelect_ == vbMultiSelectNone) {
        SetListIndex(index);
    } else {
        items_.setSelected(index, !items_.selected(index));
        listIndex_ = index;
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
