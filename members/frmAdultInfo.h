#pragma once
// The adult window: the current troop's adults, one at a time, on four tabbed pages of bound boxes, with the
// name list, the commands and the section list beside the pages. It works as the scout window does (browse
// and edit modes, Delete toggling the deletion mark, Go to the per-person windows), with its own pages, a
// business address, and no parents. Its two phone boxes carry crossed names: the box under "Home Phone" is
// WorkPhone, bound to the column HomePhone, and the other way round.
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "window_kit/record_window.h"

namespace quill {

template <class Window>
class PersonWindow;

class frmAdultInfo : public forms::Form {
  public:
    frmAdultInfo();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::TabControl SSTab1{this, "SSTab1"};

    // Page "Personal"
    forms::Label lblIndentification{this, "lblIndentification"};
    forms::TextBox Indentification{this, "Indentification"};
    forms::Label lblDateofBirth{this, "lblDateofBirth"};
    forms::DateCombo DateofBirth{this, "DateofBirth"};
    forms::CheckBox Inactive{this, "Inactive"};
    forms::Label lblFirstName{this, "lblFirstName"};
    forms::TextBox FirstName{this, "FirstName"};
    forms::Label lblMiddleName{this, "lblMiddleName"};
    forms::TextBox MiddleName{this, "MiddleName"};
    forms::Label lblLastName{this, "lblLastName"};
    forms::TextBox LastName{this, "LastName"};
    forms::Label lblAddress{this, "lblAddress"};
    forms::TextBox Address{this, "Address"};
    forms::Label lblCity{this, "lblCity"};
    forms::TextBox City{this, "City"};
    forms::Label lblState{this, "lblState"};
    forms::TextBox State{this, "State"};
    forms::Label lblZip{this, "lblZip"};
    forms::TextBox Zip{this, "Zip"};
    forms::Label lblHomePhone{this, "lblHomePhone"};
    forms::TextBox WorkPhone{this, "WorkPhone"};  // under "Home Phone", bound to the column HomePhone
    forms::Label lblWorkPhone{this, "lblWorkPhone"};
    forms::TextBox HomePhone{this, "HomePhone"};  // under "Work Phone", bound to the column WorkPhone
    forms::Label lblEmailAddress{this, "lblEmailAddress"};
    forms::TextBox EmailAddress{this, "EmailAddress"};
    forms::Frame fraBusiness{this, "fraBusiness"};
    forms::Label lblBusAddress{this, "lblBusAddress"};
    forms::TextBox BusAddress{this, "BusAddress"};
    forms::Label lblBusCity{this, "lblBusCity"};
    forms::TextBox BusCity{this, "BusCity"};
    forms::Label lblBusState{this, "lblBusState"};
    forms::TextBox BusState{this, "BusState"};
    forms::Label lblBusZip{this, "lblBusZip"};
    forms::TextBox BusZip{this, "BusZip"};
    forms::Label lblComments{this, "lblComments"};
    forms::TextBox Comments{this, "Comments"};
    // Hidden boxes: the row's ID, troop and mark, and the medical details the medical window reads and
    // writes.
    forms::TextBox ID{this, "ID"};
    forms::TextBox Troop{this, "Troop"};
    forms::TextBox Marked{this, "Marked"};
    forms::TextBox PhysicianName{this, "PhysicianName"};
    forms::TextBox PhysicianPhone{this, "PhysicianPhone"};
    forms::TextBox Allergies{this, "Allergies"};
    forms::TextBox OtherInfo{this, "OtherInfo"};

    // Page "Vehicle"
    forms::Frame fraVehicle1{this, "fraVehicle1"};
    forms::Label lblVType1{this, "lblVType1"};
    forms::TextBox VType1{this, "VType1"};
    forms::Label lblVCapacity1{this, "lblVCapacity1"};
    forms::TextBox VCapacity1{this, "VCapacity1"};
    forms::Label lblVInsCo1{this, "lblVInsCo1"};
    forms::TextBox VInsCo1{this, "VInsCo1"};
    forms::Label lblVInsAmt1{this, "lblVInsAmt1"};
    forms::TextBox VInsAmt1{this, "VInsAmt1"};
    forms::Label lblVLicense1{this, "lblVLicense1"};
    forms::TextBox VLicense1{this, "VLicense1"};
    forms::Frame fraVehicle2{this, "fraVehicle2"};
    forms::Label lblVType2{this, "lblVType2"};
    forms::TextBox VType2{this, "VType2"};
    forms::Label lblVCapacity2{this, "lblVCapacity2"};
    forms::TextBox VCapacity2{this, "VCapacity2"};
    forms::Label lblVInsCo2{this, "lblVInsCo2"};
    forms::TextBox VInsCo2{this, "VInsCo2"};
    forms::Label lblVInsAmt2{this, "lblVInsAmt2"};
    forms::TextBox VInsAmt2{this, "VInsAmt2"};
    forms::Label lblVLicense2{this, "lblVLicense2"};
    forms::TextBox VLicense2{this, "VLicense2"};

    // Page "Patrol/Misc"
    forms::Label lblPatrol{this, "lblPatrol"};
    forms::ComboBox Patrol{this, "Patrol"};
    forms::Label lblYearsLeader{this, "lblYearsLeader"};
    forms::TextBox YearsLeader{this, "YearsLeader"};
    forms::Label lblYISC{this, "lblYISC"};
    forms::TextBox YISC{this, "YISC"};
    forms::Label lblLastFingerprintDate{this, "lblLastFingerprintDate"};
    forms::DateCombo LastFingerprintDate{this, "LastFingerprintDate"};
    forms::Label lblYIST{this, "lblYIST"};
    forms::TextBox YIST{this, "YIST"};

    // Page "Notes"
    forms::Label lblNotes{this, "lblNotes"};
    forms::TextBox Notes{this, "Notes"};

    // Right-hand column
    forms::ComboBox cmbNames{this, "cmbNames"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdModify{this, "cmdModify"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::Label lblSections{this, "lblSections"};
    forms::ComboBox cmbGo{this, "cmbGo"};
    forms::CommandButton cmdGo{this, "cmdGo"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::DataControl dcAdultMain{this, "dcAdultMain"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    void dcAdultMain_Reposition();
    void cmbNames_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdGo_Click();
    void cmdClose_Click();
    void RefreshRecords_Click();
    void Exit_Click();

    // --- procedures of the window ---
    void LoadNameList();
    void EnterEditMode();
    void LeaveEditMode();
    bool InEditMode() const { return record_.InEditMode(); }
    RecordWindow& Record() { return record_; }
    // What Add puts into a new adult: the first CityStateZipAreaCode row, read when the window loads.
    std::string DefaultCity;
    std::string DefaultState;
    std::string DefaultZip;
    std::string DefaultAreaCode;

  private:
    friend class PersonWindow<frmAdultInfo>;
    PersonWindow<frmAdultInfo> person();
    std::string BaseTitle() const;

    RecordWindow record_;  // last: it reads the controls above
};

}  // namespace quill
