#pragma once
// The permission-slip window: the troop's slips for trips and activities, one row of the Permission table at
// a time (the activity, its dates, where the girls leave from and return to and when, the accompanying
// adults, the cost and what it pays for, the equipment, whom the leaders call in an emergency). A record
// window: Add and Modify open the boxes, Save stores and Cancel drops the change, Delete only toggles the
// slip's deletion mark; the find list names every slip, marked or not, with its ID. Opened modally from the
// report window.
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/record_window.h"

namespace quill {

class frmPermission : public forms::Form {
  public:
    frmPermission();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::ComboBox cmbNames{this, "cmbNames"};
    forms::Label lblActivity{this, "lblActivity"};
    forms::TextBox Activity{this, "Activity"};
    forms::Label lblDateFrom{this, "lblDateFrom"};
    forms::DateCombo DateFrom{this, "DateFrom"};
    forms::Label lblDateTo{this, "lblDateTo"};
    forms::DateCombo DateTo{this, "DateTo"};
    forms::Label lblDestination{this, "lblDestination"};
    forms::TextBox Destination{this, "Destination"};
    forms::Label lblDepartingFrom{this, "lblDepartingFrom"};
    forms::TextBox DepartingFrom{this, "DepartingFrom"};
    forms::Label lblDepartTime{this, "lblDepartTime"};
    forms::TextBox DepartTime{this, "DepartTime"};
    forms::Label lblReturningTo{this, "lblReturningTo"};
    forms::TextBox ReturningTo{this, "ReturningTo"};
    forms::Label lblReturnTime{this, "lblReturnTime"};
    forms::TextBox ReturnTime{this, "ReturnTime"};
    forms::Label lblAdults{this, "lblAdults"};
    forms::TextBox Adults{this, "Adults"};
    forms::Label lblCost{this, "lblCost"};
    forms::TextBox Cost{this, "Cost"};
    forms::Label lblMoneyFor{this, "lblMoneyFor"};
    forms::TextBox MoneyFor{this, "MoneyFor"};
    forms::Label lblEquipment{this, "lblEquipment"};
    forms::TextBox EquipmentNeeded{this, "EquipmentNeeded"};
    forms::Label lblEmergencyContact{this, "lblEmergencyContact"};
    forms::TextBox EmergencyContact{this, "EmergencyContact"};
    forms::Label lblEmergencyPhone{this, "lblEmergencyPhone"};
    forms::TextBox EmergencyPhone{this, "EmergencyPhone"};
    forms::Label lblLeadersPhone{this, "lblLeadersPhone"};
    forms::TextBox LeadersPhone{this, "LeadersPhone"};
    forms::TextBox Marked{this, "Marked"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl dcPermission{this, "dcPermission"};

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
    void Exit_Click();
    void dcPermission_Reposition();
    void RefreshRecords_Click();
    void Help_Click();

    // --- procedures of the window ---
    void FillActivityList();
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }

  private:
    bool ActivityEntered();

    RecordWindow record_;  // last: it reads the controls above
};

}  // namespace quill
