#pragma once
// Combo box: style 0 (a drop-down whose text may also be typed) or 2 (a drop-down list: the text is always an
// entry or ""). Click is raised only when the user picks an entry; Change by typing and by code.
#include <functional>
#include <string>

#include "platform/forms/list_items.h"
#include "platform/forms/text_entry.h"

namespace forms {

inline constexpr int vbComboDropdown = 0;
inline constexpr int vbComboDropdownList = 2;

class ComboBox : public Designed<ComboBox, TextEntry> {
  public:
    ComboBox(Form* form, std::string name, int index = -1);

    int Style() const { return style_; }
    bool Sorted() const { return items_.sorted(); }
    // Style 0: any text (the entry of that text becomes current, if any). Style 2: selects the entry of that
    // text, "" clears, any other text fails with 383. Raises Change when the text differs.
    void SetText(const std::string& text);
    const std::string& List(int index) const { return items_.text(index); }
    int ListCount() const { return items_.count(); }
    int ListIndex() const { return items_.current(); }
    void SetListIndex(int index);  // -1 .. ListCount-1, else 380; sets the text; no Click
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();  // entries and text
    long ItemData(int index) const { return items_.itemData(index); }
    void SetItemData(int index, long data) { items_.setItemData(index, data); }
    int NewIndex() const { return items_.addedLast(); }  // index of the entry added last

    std::function<void()> Click;

    // --- user actions ---
    // Picks an entry from the drop-down: the focus moves here, the text becomes the entry's, then Click.
    void userPick(int index);
    void userPick(const std::string& entryText);  // refused when no entry has that text
    // Types at the end of the text (style 0 only): each character through the key preview, then Change.
    void userType(const std::string& typed);
    void userTypeOver(const std::string& typed);
    void userEdited(const std::string& text);  // a backend's widget changed the typed text itself

    void keyPressed(int keyAscii) override;

    // --- design ---
    ComboBox& dropDownList();
    ComboBox& sorted();
    ComboBox& items(const std::vector<std::string>& entries);  // the design list (NewIndex stays -1)
    ComboBox& bind(DataControl& source, std::string field);

  protected:
    ComboBox(Form* form, ControlKind kind, std::string name, int index);
    void setDisplayed(const std::string& text) override;
    // Typing leaves no entry current.
    void changeTypedText(const EditableText& edited) override;
    // Replaces the entries, keeping the text; the entry of that text becomes current.
    void replaceItems(const std::vector<std::string>& entries);

  private:
    void setListIndexQuietly(int index);

    int style_ = vbComboDropdown;
    ListItems items_;
};

}  // namespace forms
