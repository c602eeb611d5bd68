#pragma once
// List management: every pick list and award catalogue of the database in one window, the one record of
// address defaults for new people, the requirement texts of the catalogue awards (Edit Reqs) and, by list 15,
// the permission-slip text window. The opener sets the list shown first (AccountListMode: 1 from the main
// window's List Management, 6 from the finance category items); the chooser at the foot changes it.
//
// Names are the key of every list: Add refuses a name the shown list holds in any letter case, and gives a
// new catalogue entry an ID never used by the catalogue's award before (catalogue_id.h). Remove deletes
// exactly the entry selected. Closing by Close lets an open finance ledger read its categories again.
#include <string>

#include "advancement/managed_lists.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmLists : public forms::Form {
  public:
    frmLists();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::DataControl dcList{this, "dcList"};
    forms::DBList lstList{this, "lstList"};
    forms::Label lblCity{this, "lblCity"};
    forms::TextBox City{this, "City"};
    forms::Label lblState{this, "lblState"};
    forms::TextBox State{this, "State"};
    forms::Label lblZipCode{this, "lblZipCode"};
    forms::TextBox ZipCode{this, "ZipCode"};
    forms::Label lblAreaCode{this, "lblAreaCode"};
    forms::TextBox AreaCode{this, "AreaCode"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdEditReqs{this, "cmdEditReqs"};
    forms::CommandButton cmdRemove{this, "cmdRemove"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label1{this, "Label1"};
    forms::ComboBox cmbList{this, "cmbList"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmbList_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdSave_Click();
    void cmdEditReqs_Click();
    void cmdClose_Click();

    // The list being edited (AccountListMode).
    static int ListNumber();
    bool ShowsAddressDefaults() const { return cmdSave.Visible(); }

  private:
    std::vector<ManagedList> lists_;

    const ManagedList& Shown() const;
    std::optional<int> ChosenList() const;
    void LeaveRecordView();
    void ShowList(const ManagedList& list);
    void ShowAddressDefaults();
    void SetRecordViewShown(bool shown);
    void AddEntry(const std::string& name);
    void RemoveSelectedEntry();
    void ReadListAgain();
};

}  // namespace quill
