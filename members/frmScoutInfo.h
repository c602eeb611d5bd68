/*
 * Declares the scout window as a Form whose controls are members, each built with the window as
 * owner and a name string, followed by the event handlers, the window's own procedures and the
 * private helpers the per-person windows call. Edit mode lives in record_, a RecordWindow, which
 * InEditMode and Record expose. PersonWindow<frmScoutInfo> is a friend, so it can reach person(),
 * BaseTitle and the parent helpers. C++ builds members in declaration order, so every control
 * exists before record_ is constructed.
 */
#pragma once
// The scout window: the current troop's scouts, one at a time, on five tabbed pages of bound boxes, with the
// name list, the commands and the section list beside the pages. Browse mode shows the scout with her boxes
// closed; Add and Modify (or Enter and Ctrl+E) open them, Save stores and Cancel drops the change. Delete
// only toggles the deletion mark. Go opens the per-person windows for the scout shown; they read her ID,
// names and medical boxes here. The parent page copies the scout's address to a parent and a parent into the
// adults.
#include <string>

#include "members/parent_as_adult.h"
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

// Only declared here: the friend line and the return type of person() need the name, not the full
// template.
template <class Window>
class PersonWindow;

class frmScoutInfo : public forms::Form {
  public:
    frmScoutInfo();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    // The owner &File nests this item under the File menu, as it does Exit below; each item's
    // handler is the method named after it with _Click.
    forms::MenuItem RefreshRecords{&File, "RefreshRecords", "&Refresh"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    // The page comments below group the controls by tab, but every control, framed or not, is
    // constructed with the form itself as owner.
    forms::TabControl SSTab1{this, "SSTab1"};

    // Page "Personal"
    forms::Label lblIndentification{this, "lblIndentification"};
    // Every control's name string is spelled exactly as its member, this one included, as is
    // lblSpare beside Race; keep the two in step when renaming either.
    forms::TextBox Indentification{this, "Indentification"};
    forms::Label lblDateJoined{this, "lblDateJoined"};
    forms::DateCombo DateJoined{this, "DateJoined"};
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
    forms::Label lblSchool{this, "lblSchool"};
    forms::TextBox School{this, "School"};
    forms::Label lblGrade{this, "lblGrade"};
    forms::TextBox Grade{this, "Grade"};
    forms::Label lblDateofBirth{this, "lblDateofBirth"};
    forms::DateCombo DateofBirth{this, "DateofBirth"};
    forms::Label lblHomePhone{this, "lblHomePhone"};
    forms::TextBox HomePhone{this, "HomePhone"};
    forms::Label lblWorkPhone{this, "lblWorkPhone"};
    forms::TextBox WorkPhone{this, "WorkPhone"};
    forms::Label lblEmailAddress{this, "lblEmailAddress"};
    forms::TextBox EmailAddress{this, "EmailAddress"};
    forms::Label lblAltContact{this, "lblAltContact"};
    forms::TextBox AltContact{this, "AltContact"};
    forms::Label lblAltPhoneNumber{this, "lblAltPhoneNumber"};
    forms::TextBox AltPhoneNumber{this, "AltPhoneNumber"};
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

    // Page "Registration/Misc"
    forms::Label lblPatrol{this, "lblPatrol"};
    forms::ComboBox Patrol{this, "Patrol"};
    forms::Label lblSpare{this, "lblSpare"};
    forms::ComboBox Race{this, "Race"};
    forms::Label lblRegDaisy{this, "lblRegDaisy"};
    forms::DateCombo RegDaisy{this, "RegDaisy"};
    forms::Label lblRegBrownie{this, "lblRegBrownie"};
    forms::DateCombo RegBrownie{this, "RegBrownie"};
    forms::Label lblRegJunior{this, "lblRegJunior"};
    forms::DateCombo RegJunior{this, "RegJunior"};
    forms::Label lblRegCadette{this, "lblRegCadette"};
    forms::DateCombo RegCadette{this, "RegCadette"};
    forms::Label lblRegSenior{this, "lblRegSenior"};
    forms::DateCombo RegSenior{this, "RegSenior"};

    // Page "Parent/Guardian"
    forms::Frame fraParent1{this, "fraParent1"};
    forms::Label lblPGName1{this, "lblPGName1"};
    forms::TextBox PGName1{this, "PGName1"};
    forms::Label lblPGAddress1{this, "lblPGAddress1"};
    forms::TextBox PGAddress1{this, "PGAddress1"};
    forms::Label lblPGCity1{this, "lblPGCity1"};
    forms::TextBox PGCity1{this, "PGCity1"};
    forms::Label lblPGState1{this, "lblPGState1"};
    forms::TextBox PGState1{this, "PGState1"};
    forms::Label lblPGZip1{this, "lblPGZip1"};
    forms::TextBox PGZip1{this, "PGZip1"};
    forms::Label lblPGHome1{this, "lblPGHome1"};
    forms::TextBox PGHome1{this, "PGHome1"};
    forms::Label lblPGWork1{this, "lblPGWork1"};
    forms::TextBox PGWork1{this, "PGWork1"};
    forms::Label lblPGComments1{this, "lblPGComments1"};
    forms::TextBox PGComments1{this, "PGComments1"};
    forms::Frame fraParent2{this, "fraParent2"};
    forms::Label lblPGName2{this, "lblPGName2"};
    forms::TextBox PGName2{this, "PGName2"};
    forms::Label lblPGAddress2{this, "lblPGAddress2"};
    forms::TextBox PGAddress2{this, "PGAddress2"};
    forms::Label lblPGCity2{this, "lblPGCity2"};
    forms::TextBox PGCity2{this, "PGCity2"};
    forms::Label lblPGState2{this, "lblPGState2"};
    forms::TextBox PGState2{this, "PGState2"};
    forms::Label lblPGZip2{this, "lblPGZip2"};
    forms::TextBox PGZip2{this, "PGZip2"};
    forms::Label lblPGHome2{this, "lblPGHome2"};
    forms::TextBox PGHome2{this, "PGHome2"};
    forms::Label lblPGWork2{this, "lblPGWork2"};
    forms::TextBox PGWork2{this, "PGWork2"};
    forms::Label lblPGComments2{this, "lblPGComments2"};
    forms::TextBox PGComments2{this, "PGComments2"};
    // There is one of each button for both frames, so which parent they act on is settled when
    // they are clicked; AskWhichParent in frmSelectParent returns 1, 2, or 0 for neither.
    forms::CommandButton cmdCopyAddress{this, "cmdCopyAddress"};
    forms::CommandButton cmdMoveAdult{this, "cmdMoveAdult"};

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
    // Paired by name with dcScoutMain_Reposition below, the handler declared for this data
    // control.
    forms::DataControl dcScoutMain{this, "dcScoutMain"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    // KeyAscii is a reference, so the handler can change the key code the form goes on to use.
    void Form_KeyPress(int& KeyAscii) override;
    // Cancel is a reference, so the handler can keep the window open by setting it.
    void Form_Unload(int& Cancel) override;
    void dcScoutMain_Reposition();
    void cmbNames_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdGo_Click();
    void cmdClose_Click();
    void cmdCopyAddress_Click();
    void cmdMoveAdult_Click();
    void RefreshRecords_Click();
    void Exit_Click();

    // --- procedures of the window ---
    void LoadNameList();
    void EnterEditMode();
    void LeaveEditMode();
    // The window keeps no edit flag of its own; the mode is whatever record_ reports, so every
    // change of mode has to pass through record_.
    bool InEditMode() const { return record_.InEditMode(); }
    // Gives callers the window's own RecordWindow by non-const reference, so it is valid only
    // while this window lives.
    RecordWindow& Record() { return record_; }
    // What Add puts into a new scout: the first CityStateZipAreaCode row, read when the window loads.
    std::string DefaultCity;
    std::string DefaultState;
    std::string DefaultZip;
    std::string DefaultAreaCode;

  private:
    // This friend grant is the only way the private person(), BaseTitle, CopyScoutAddressTo and
    // ParentInBoxes can be reached from outside the class.
    friend class PersonWindow<frmScoutInfo>;
    PersonWindow<frmScoutInfo> person();
    std::string BaseTitle() const;
    // Takes the five target boxes by reference, so one routine fills either parent's set; for
    // example, PGAddress2, PGCity2, PGState2, PGZip2 and PGHome2 for the second parent.
    void CopyScoutAddressTo(forms::TextBox& address, forms::TextBox& city, forms::TextBox& state,
                            forms::TextBox& zip, forms::TextBox& homePhone);
    // Marked const, so it only reads the boxes; parent is a frame number like the 1 or 2 that
    // AskWhichParent returns, and the ParentAsAdult comes back by value.
    ParentAsAdult ParentInBoxes(int parent) const;

    RecordWindow record_;  // last: it reads the controls above
};

}  // namespace quill
