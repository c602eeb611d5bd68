#pragma once
// The design the inventory and library windows share: one row of the register's table at a time, with its
// lending fields (who has the item, date lent, date due, date returned). A record window: Add and Modify open
// the boxes, Save stores and Cancel drops the change, Delete only toggles the row's deletion mark (Compact
// Database removes marked rows), the find list jumps to a row by name.
//
// A loan ends when the row is saved with a return date: the row is stored with its four lending fields
// emptied, and only once that store worked is the loan written to the register's lending-history file. A
// store that fails keeps what was typed, return date included, and writes no history.
//
// Each window is this design over its own register (table, captions, name box, history file); the
// inventory window adds the item's value.
#include <optional>
#include <string>

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "property/lending_history.h"
#include "window_kit/hand_over_modes.h"
#include "window_kit/record_window.h"

namespace quill {

// What sets one register's window apart.
struct LendingRegister {
    const char* window;       // class name, "frmInventory"
    const char* title;        // caption and title label, "Inventory"
    const char* table;        // "Inventory"
    const char* rowsName;     // the data control, "dcInventory"
    const char* nameBox;      // "TroopName"
    const char* nameLabel;    // "Item:"
    ReportMode reportMode;    // the report window's mode for this register
    const char* historyFile;  // "inventhi.txt"
    int linesBelowName;       // the lines between the name and the condition (the inventory's value)
};

class LendingWindow : public forms::Form {
  public:
    explicit LendingWindow(const LendingRegister& lendingRegister);

  private:
    const LendingRegister& register_;  // first: the controls below take their names from it

  public:
    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Reports{this, "Reports", "&Reports"};
    forms::MenuItem Tools{this, "Tools", "&Tools"};
    forms::MenuItem ClearHistory{&Tools, "ClearHistory", "&Clear History File"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // title
    forms::ComboBox cmbNames{this, "cmbNames"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox ItemName{this, register_.nameBox};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Condition{this, "Condition"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox LentTo{this, "LentTo"};
    forms::Label Label6{this, "Label6"};
    forms::DateCombo DateLent{this, "DateLent"};
    forms::Label Label7{this, "Label7"};
    forms::DateCombo DateDue{this, "DateDue"};
    forms::Label Label8{this, "Label8"};
    forms::DateCombo DateRet{this, "DateRet"};
    forms::Label Label9{this, "Label9"};
    forms::TextBox Comments{this, "Comments"};
    forms::TextBox Marked{this, "Marked"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl Rows{this, register_.rowsName};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Rows_Reposition();
    void cmbNames_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void RefreshRecords_Click();
    void Exit_Click();
    void Reports_Click();
    void ClearHistory_Click();
    void Help_Click();

    // --- procedures of the window ---
    void LoadNameList();
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }

  protected:
    // The top of the row `line` lines below the name's row.
    static int LineTop(int line);
    // What the inventory window does itself as the mode changes (its value box).
    virtual void ValueShown(bool /*editing*/) {}

  private:
    bool ItemNameEntered();
    void ModeShown(bool editing);
    // A return date typed: the loan ends with this store, and its fields are emptied before it.
    void EndLoanBeforeStore();
    void WriteLoanAfterStore(runtime::CarryOn& steps);
    void PutBackLoanAfterFailedStore();

    std::optional<ReturnedLoan> returning_;  // the loan the Save under way ends
    RecordWindow record_;                    // last: it reads the controls above
};

}  // namespace quill
