#pragma once
// The troop information window: one record of the Troop Information table at a time (name, meeting day and
// time, place, whether the annual financial report is in, comments), the plainest of the record windows.
// A record window: browse mode shows the row with its fields closed; Add and Modify open them (Save and
// Cancel then stand in the place of the browse commands), Save stores and Cancel drops the change. Delete
// only toggles the row's deletion mark (Compact Database removes marked rows); the title and the Delete
// button show the mark. The find list names every row with its ID.
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/record_window.h"

namespace quill {

class frmTroopInfo : public forms::Form {
  public:
    frmTroopInfo();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Close{&File, "Close", "&Exit"};
    forms::MenuItem Query{this, "Query", "&Query"};
    forms::MenuItem Reports{this, "Reports", "&Reports"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::ComboBox cmbNames{this, "cmbNames"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox TroopName{this, "TroopName"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox MeetingDay{this, "MeetingDay"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Time{this, "Time"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Location{this, "Location"};
    forms::CheckBox Financial{this, "Financial"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Comments{this, "Comments"};
    forms::TextBox Marked{this, "Marked"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl dcTroopInfo{this, "dcTroopInfo"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void cmbNames_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void dcTroopInfo_Reposition();
    void RefreshRecords_Click();
    void Close_Click();
    void Query_Click();
    void Reports_Click();
    void Help_Click();

    // --- procedures of the window ---
    void FillTroopList();
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }

  private:
    bool TroopNameEntered();

    RecordWindow record_;  // last: it reads the controls above
};

}  // namespace quill
