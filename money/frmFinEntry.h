#pragma once
// The ledger of one finance account: its deposits and withdrawals one row at a time in date order, with the
// account's balance on request. A record window: browse mode shows the row with its fields closed and the
// amount as currency; Add and Modify open the fields (Save and Cancel stand in the place of the browse
// commands), and the one "Amount:" box is the deposit or the withdrawal column, as the row's direction says.
// Delete only toggles the row's deletion mark. The ledger keeps the account it was opened on for all it
// does; the picker opens it anew for another account.
#include <string>
#include <vector>

#include "money/find_subject.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/record_window.h"

namespace quill {

class frmFinEntry : public forms::Form, public FindSubject {
  public:
    frmFinEntry();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Close{&File, "Close", "&Exit"};
    forms::MenuItem Find{this, "Find", "F&ind"};
    forms::MenuItem QueryReports{this, "QueryReports", "&Query/Reports"};
    forms::MenuItem All{&QueryReports, "All", "&All Transactions"};
    forms::MenuItem AllAccounts{&All, "AllAccounts", "All Accounts"};
    forms::MenuItem CurrentAccount{&All, "CurrentAccount", "Current Account"};
    forms::MenuItem Select{&QueryReports, "Select", "&Select Transactions"};
    forms::MenuItem Category{&QueryReports, "Category", "&Category Totals"};
    forms::MenuItem CatAllAccounts{&Category, "CatAllAccounts", "All Accounts"};
    forms::MenuItem CatCurrentAccount{&Category, "CatCurrentAccount", "Current Account"};
    forms::MenuItem CatSelRecords{&Category, "CatSelRecords", "Select Records"};
    forms::MenuItem Categories{this, "Categories", "&Categories"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::ControlArray<forms::Label> lblLabels{this, "lblLabels", 8};
    forms::DateCombo finDate{this, "finDate"};
    forms::CheckBox finCleared{this, "finCleared"};
    forms::ComboBox finDepWith{this, "finDepWith"};
    forms::TextBox finCheckNum{this, "finCheckNum"};
    forms::TextBox finPayee{this, "finPayee"};
    forms::TextBox Amount{this, "Amount"};
    forms::TextBox finAmountD{this, "finAmountD"};
    forms::TextBox finAmountW{this, "finAmountW"};
    forms::DBCombo finCategory{this, "finCategory"};
    forms::TextBox finMemo{this, "finMemo"};
    forms::TextBox Marked{this, "Marked"};
    forms::TextBox finAccount{this, "finAccount"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdBalance{this, "cmdBalance"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl dcFinanceCat{this, "dcFinanceCat"};
    forms::DataControl dcFinanceEntry{this, "dcFinanceEntry"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void dcfinanceentry_Reposition();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdBalance_Click();
    void findepwith_Click();
    void findepwith_LostFocus();
    void finamountd_Change();
    void finamountw_Change();
    void cmdClose_Click();
    void Close_Click();
    void RefreshRecords_Click();
    void Find_Click();
    void Categories_Click();
    void Help_Click();
    // The reports (finance_reports.cpp).
    void AllAccounts_Click();
    void CurrentAccount_Click();
    void Select_Click();
    void CatAllAccounts_Click();
    void CatCurrentAccount_Click();
    void CatSelRecords_Click();

    // --- the find dialog's view of the ledger ---
    std::vector<FindField> FindFields() override;
    forms::DataControl& FindRows() override { return dcFinanceEntry; }

    // --- procedures of the window ---
    // The account the ledger was opened on.
    const std::string& Account() const { return account_; }
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }

  private:
    bool EntriesPass();
    void ShowEditMode(bool editing);
    void ShowAmountSide();
    void ShowAmountOfRow();

    std::string account_;
    RecordWindow record_;  // last: it reads the controls above
};

}  // namespace quill
