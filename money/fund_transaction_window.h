#pragma once
// The three transaction windows of the open fundraiser, one design: Give to Stock (items into the troop's
// stock), Give to Scout (items handed to a scout) and Receive From Scout (items and money a scout brings
// back). Each is a record window over its table's rows of the fundraiser, in date order; what sets them apart
// is a row of the kinds table (their table, date column, whether a scout's name and an amount are kept).
#include <string>
#include <vector>

#include "money/find_subject.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/hand_over_modes.h"
#include "window_kit/record_window.h"

namespace quill {

struct TransactionKind {
    const char* className;
    const char* title;  // "Give to Scout"
    // The inside size, in twips.
    int width;
    int height;
    const char* table;       // "Fundraiser-GiveScout"
    const char* dateColumn;  // "DateGiveScout"
    bool keepsName;          // the scout's name
    bool keepsAmount;        // the money received, with the Amount button
    FindCaller findCaller;
    // Tops of the date, name, item, quantity, amount and comments boxes (0: not on this window), of the
    // button rows and of the navigation bar.
    int fieldTops[6];
    int buttonTop;
    int barTop;
};

class FundTransactionWindow : public forms::Form, public FindSubject {
  public:
    explicit FundTransactionWindow(const TransactionKind& kind);

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Close{&File, "Close", "&Exit"};
    forms::MenuItem Find{this, "Find", "F&ind"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls (a window without a scout's name or an amount has those hidden and unbound) ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::ControlArray<forms::Label> lblLabels{this, "lblLabels", 6};
    forms::DateCombo FundDate{this, "FundDate"};
    forms::ComboBox FundName{this, "FundName"};
    forms::ComboBox Item{this, "Item"};
    forms::TextBox Quantity{this, "Quantity"};
    forms::TextBox FundAmount{this, "FundAmount"};
    forms::TextBox Amount{this, "Amount"};
    forms::TextBox Comments{this, "Comments"};
    forms::TextBox Marked{this, "Marked"};
    forms::TextBox Account{this, "Account"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdAmount{this, "cmdAmount"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl dcFundEntry{this, "dcFundEntry"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void dcFundentry_Reposition();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdAmount_Click();
    void FundAmount_Change();
    void cmdClose_Click();
    void Close_Click();
    void RefreshRecords_Click();
    void Find_Click();
    void Help_Click();

    // --- the find dialog's view of the window ---
    std::vector<FindField> FindFields() override;
    forms::DataControl& FindRows() override { return dcFundEntry; }

    const std::string& Fundraiser() const { return fundraiser_; }
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }

  private:
    void Design();
    bool EntriesPass();
    void ShowEditMode(bool editing);
    void FillNameList();
    void FillItemList();
    static std::vector<std::string> EntriesOf(const forms::ComboBox& list);

    const TransactionKind& kind_;
    std::string fundraiser_;
    RecordWindow record_;  // last: it reads the controls above
};

class frmFundGiveStock : public FundTransactionWindow {
  public:
    frmFundGiveStock();
};

class frmFundGiveScout : public FundTransactionWindow {
  public:
    frmFundGiveScout();
};

class frmFundRecScout : public FundTransactionWindow {
  public:
    frmFundRecScout();
};

}  // namespace quill
