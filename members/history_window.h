#pragma once
// The history-window pattern shared by the ten per-person history windows: a modal window over one person's
// rows of one history table, shown in a grid on a hidden data control, with entry controls under it.
//
// The window is opened from a person window (the owner), whose ID and names it reads once when it loads. It
// is editable only while the shared EditMode is on: when it loads with EditMode on, or after Enter or Ctrl+E
// typed anywhere in it (which also turn EditMode on). Editing opens the grid for changes in place and enables
// Add, Remove and the entry controls; nothing closes it again. When the window closes it turns EditMode off
// again unless EditMode was on when it opened, so editing opened inside it ends with it.
//
// Add checks the entries (each window its own messages), works out every value for its column, and only then
// starts the row: a value a column cannot take adds nothing, keeps what was typed and is reported. Remove
// asks "Are You Sure?" and deletes the data control's current row. Loading, adding and removing carry on past
// a failing step and report the last failure at their end ("Error Encountered - " and the number).
#include <functional>
#include <string>
#include <vector>

#include "members/history_column_value.h"
#include "members/history_owner.h"
#include "platform/forms/form.h"

namespace forms {
class ComboBox;
class Control;
class DataControl;
class DBGrid;
}  // namespace forms

namespace quill {

// The statement that selects the owner's rows: the text before the owner's ID and the text after it.
struct OwnerRowsStatement {
    std::string beforeOwner;  // "Select * from [Scout - Positions] WHERE ID = "
    std::string afterOwner;   // " ORDER BY DateFrom, DateTo"
};

// What one history window reads and where.
struct HistoryTable {
    OwnerWindow owner;
    std::string captionPrefix;          // followed by the owner's names: "Positions for "
    OwnerRowsStatement scoutRows = {};  // for a scout owner (unused by a window that serves adults only)
    OwnerRowsStatement adultRows = {};  // for an adult owner (unused by a window that serves scouts only)
    std::string scoutPickList = {};     // the table whose names fill the pick list for a scout ("" for none)
    std::string adultPickList = {};     // the same for an adult
};

class HistoryWindow : public forms::Form {
  public:
    // The owner's person ID, as the person window's ID box held it when this window loaded.
    std::string OwnerID;

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    void EnableSubRecordEditing();

  protected:
    HistoryWindow(std::string className, HistoryTable table);

    // --- the window's own controls ---
    virtual forms::DataControl& RowsControl() = 0;
    virtual forms::DBGrid& Grid() = 0;
    // The Add and Remove buttons and every entry control: enabled when editing opens.
    virtual std::vector<forms::Control*> EditingControls() = 0;
    // The name combo the pick-list table fills; nullptr when the window has none.
    virtual forms::ComboBox* PickList() { return nullptr; }
    // The medical window's copy of the owner's medical boxes: at load, and at unload with EditMode on.
    virtual void CopyFromOwner(const PersonBoxes& /*owner*/) {}
    virtual void CopyToOwner(PersonBoxes& /*owner*/) {}

    // --- steps of the windows' handlers ---
    // An entry the Add needs is missing or wrong: the message (OK, no icon), the focus to the box at fault.
    void RefuseEntry(const std::string& message, const std::string& title, forms::Control& field);
    // Adds one row for the owner from the entries (ID = OwnerID is added here); see AddOwnerRow.
    void AddRow(const std::vector<EntryText>& entries, const std::function<void()>& resetEntries);
    // Asks "Are You Sure?" and deletes the data control's current row; nothing at all when there are no rows.
    void RemoveCurrentRow();

  private:
    bool OwnerIsScout() const;
    void TakeOwner();
    void SelectOwnerRows();
    void FillPickList();

    HistoryTable table_;
};

}  // namespace quill
