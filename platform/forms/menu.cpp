/*
 * Builds the menu tree as items are constructed. A menu-bar item registers itself with its window,
 * a sub-item appends itself to its parent's items, and a MenuArray owns its items and numbers them
 * from firstIndex. Property setters store the value and tell the backend only while the window is
 * loaded. userClick checks the item is usable, then inside runUserAction raises each parent's
 * Click from the menu bar down, checks again, and raises the item's Click or its array's.
 */
#include "platform/forms/menu.h"

#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace forms {

// Registration happens in the constructor, so the menu bar's order is the order in which the items
// are constructed.
MenuItem::MenuItem(Form* form, std::string name, std::string caption)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)) {
    form->addMenu(this);
}

// The item takes its parent's window, so the parent must be constructed first.
MenuItem::MenuItem(MenuItem* parent, std::string name, std::string caption)
    : form_(parent->form_), parent_(parent), name_(std::move(name)), caption_(std::move(caption)) {
    parent->items_.push_back(this);
}

MenuItem::MenuItem(MenuArray* array, MenuItem* parent, std::string name, int index, std::string caption)
    : form_(parent->form_),
      parent_(parent),
      array_(array),
      name_(std::move(name)),
      index_(index),
      caption_(std::move(caption)) {
    parent->items_.push_back(this);
}

void MenuItem::notify(Prop prop) {
    // While the window is not loaded, changes are only stored.
    if (form_->IsLoaded()) {
        backend().menuChanged(*this, prop);
    }
}

void MenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    notify(Prop::Enabled);
}

void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    notify(Prop::Visible);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    notify(Prop::Checked);
}

std::string MenuItem::describe() const {
    // For example, "frmMain.mnuFileItem(3)" for an array item and "frmMain.Exit" for any other
    // item.
    std::string text = form_->ClassName() + "." + name_;
    if (index_ >= 0) {
        text += "(" + std::to_string(index_) + ")";
    }
    return text;
}

std::optional<std::string> MenuItem::whyUnusable() const {
    if (!form_->IsUsable()) {
        return "its window is not usable";
    }
    if (IsSeparator()) {
        return "it is a separator";
    }
    // Walks from the item up to the menu bar, and the first hidden or disabled item on the way
    // gives the reason. A hidden item in a disabled menu therefore reports "it is hidden".
    for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
        if (!item->visible_) {
            return item == this ? "it is hidden" : "its menu is hidden";
        }
        if (!item->enabled_) {
            return item == this ? "it is disabled" : "its menu is disabled";
        }
    }
    return std::nullopt;
}

void MenuItem::raiseClick() {
    // An array item raises only the array's Click, with its index; its own Click member is never
    // called.
    if (array_ != nullptr) {
        if (array_->Click) {
            array_->Click(index_);
        }
    } else if (Click) {
        Click();
    }
}

void MenuItem::userClick() {
    if (auto why = whyUnusable()) {
        backend().userActionRefused(describe() + ": click refused: " + *why);
        return;
    }
    runUserAction([this] {
        // Parents are collected from the nearest one up, then raised in reverse, from the menu bar
        // down. For Exit under File, File's Click runs first.
        std::vector<MenuItem*> parents;
        for (MenuItem* item = parent_; item != nullptr; item = item->parent_) {
            parents.push_back(item);
        }
        for (auto parent = parents.rbegin(); parent != parents.rend(); ++parent) {
            (*parent)->raiseClick();
        }
        // Opening a menu may have disabled the item (the editor's Edit menu does).
        if (auto why = whyUnusable()) {
            // The parents' Clicks have already run by the time this refusal is reported.
            backend().userActionRefused(describe() + ": click refused: " + *why);
            return;
        }
        raiseClick();
    });
}

MenuItem& MenuItem::shortcut(ShortcutKey key) {
    shortcut_ = key;
    return *this;
}

MenuItem& MenuItem::checked() {
    checked_ = true;
    return *this;
}

MenuItem& MenuItem::disabled() {
    enabled_ = false;
    return *this;
}

MenuItem& MenuItem::hidden() {
    visible_ = false;
    return *this;
}

MenuArray::MenuArray(MenuItem* parent, std::string name, const std::vector<std::string>& captions,
                     int firstIndex)
    : name_(std::move(name)), firstIndex_(firstIndex) {
    int index = firstIndex;
    for (const std::string& caption : captions) {
        // MenuItem's array constructor is private and reachable only as a friend, hence the new.
        // Captions {"&New", "&Open", "-", "E&xit"} with firstIndex 0 get indexes 0 to 3, and the
        // separator is an item too, at 2.
        items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(this, parent, name_, index++, caption)));
    }
}

MenuItem& MenuArray::operator()(int index) {
    // With firstIndex 1 and 4 items, the valid indexes are 1 to 4, and index 3 maps to items_[2].
    if (index < firstIndex_ || index > UBound()) {
        throw std::out_of_range(name_ + ": no menu item " + std::to_string(index));
    }
    return *items_[static_cast<std::size_t>(index - firstIndex_)];
}

}  // namespace forms
