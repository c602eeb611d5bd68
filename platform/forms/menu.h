#pragma once
// Menu items: on the menu bar, in menus, nested to any depth, and in arrays sharing one handler by index.
// An item whose caption is "-" is a separator. An item with sub-items opens its menu, and its own Click is
// raised as it opens; a menu-bar item without sub-items is a command.
//     forms::MenuItem File{this, "File", "&File"};
//     forms::MenuItem Exit{&File, "Exit", "&Exit"};
//     forms::MenuArray mnuFileItem{&mnuFile, "mnuFileItem", {"&New", "&Open", "-", "E&xit"}};
//     ... mnuFileItem.Click = [this](int Index) { mnuFileItem_Click(Index); };
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/ui_backend.h"

namespace forms {

class Form;
class MenuArray;

enum class ShortcutKey { None, CtrlX, CtrlC, CtrlV };

class MenuItem {
  public:
    MenuItem(Form* form, std::string name, std::string caption);        // on the menu bar
    MenuItem(MenuItem* parent, std::string name, std::string caption);  // in the parent's menu
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 unless the item belongs to a MenuArray
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    ShortcutKey Shortcut() const { return shortcut_; }
    bool IsSeparator() const { return caption_ == "-"; }

    Form& Parent() const { return *form_; }
    MenuItem* ParentItem() const { return parent_; }  // nullptr on the menu bar
    const std::vector<MenuItem*>& Items() const { return items_; }
    MenuArray* Array() const { return array_; }

    // Raised for an item outside an array; items of an array raise the array's Click with their index.
    std::function<void()> Click;

    // Usable: its window usable, the item and every parent visible and enabled, not a separator.
    bool IsUsable() const { return !whyUnusable().has_value(); }
    std::optional<std::string> whyUnusable() const;
    // A person clicks the item: each parent menu opens first (its Click raised), then the item's Click.
    void userClick();
    // Raises the item's Click (or its array's) without opening anything: shortcut keys.
    void raiseClick();

    // Design setters.
    MenuItem& shortcut(ShortcutKey key);
    MenuItem& checked();
    MenuItem& disabled();
    MenuItem& hidden();

  private:
    friend class MenuArray;
    MenuItem(MenuArray* array, MenuItem* parent, std::string name, int index, std::string caption);
    void notify(Prop prop);
    std::string describe() const;

    Form* form_;
    MenuItem* parent_ = nullptr;
    MenuArray* array_ = nullptr;
    std::string name_;
    int index_ = -1;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    ShortcutKey shortcut_ = ShortcutKey::None;
    std::vector<MenuItem*> items_;
};

// A family of items sharing a name, one handler and consecutive indexes (from firstIndex).
class MenuArray {
  public:
    MenuArray(MenuItem* parent, std::string name, const std::vector<std::string>& captions,
              int firstIndex = 0);
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;

    const std::string& Name() const { return name_; }
    MenuItem& operator()(int index);  // an index outside the array is a programming error (std::out_of_range)
    int LBound() const { return firstIndex_; }
    int UBound() const { return firstIndex_ + static_cast<int>(items_.size()) - 1; }
    int Count() const { return static_cast<int>(items_.size()); }

    std::function<void(int)> Click;

  private:
    std::string name_;
    int firstIndex_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace forms
