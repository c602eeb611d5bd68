/*
 * Declares the window as a forms::Form whose controls are public members, each built with the
 * window as owner and a name, so they are constructed in the order declared here. The public
 * handlers are the window's event entry points. The private helpers and requirementChoices_ carry
 * state from picking an update type to starting the update. UpdateKind and the controls are
 * public, so other code can read or set them directly.
 */
#pragma once
// The global update window: the user picks scouts or adults (the kind the window was opened for), one update
// type and its values, and Start Update applies that one change to every person picked.
#include <optional>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "query/update_run.h"
#include "query/update_types.h"

namespace quill {

class frmGlobalUpdate : public forms::Form {
  public:
    frmGlobalUpdate();

    // --- window state ---
    GlobalUpdateKind UpdateKind = GlobalUpdateKind::Scouts;  // GlobalUpdateKind as it stood at load

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::ListBox lstNames{this, "lstNames"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::CheckBox chkAll{this, "chkAll"};
    forms::CommandButton cmdStart{this, "cmdStart"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label5{this, "Label5"};
    forms::ComboBox cmbGroup{this, "cmbGroup"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox cmbPatrol{this, "cmbPatrol"};
    forms::CommandButton cmdSelectAll{this, "cmdSelectAll"};
    forms::CommandButton cmdDeselectAll{this, "cmdDeselectAll"};
    forms::Label Label6{this, "Label6"};
    forms::ComboBox cmbType{this, "cmbType"};
    forms::Label Label7{this, "Label7"};
    forms::ComboBox cmbValue{this, "cmbValue"};
    forms::DateCombo dteValue{this, "dteValue"};
    forms::CheckBox Unawarded{this, "Unawarded"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox EvName{this, "EvName"};
    forms::Label Label11{this, "Label11"};
    forms::ComboBox cmbStatus{this, "cmbStatus"};
    forms::Label Label9{this, "Label9"};
    forms::TextBox EvDistance{this, "EvDistance"};
    forms::Label Label12{this, "Label12"};
    forms::DateCombo dteUpdated{this, "dteUpdated"};
    forms::Label Label10{this, "Label10"};
    forms::TextBox Comments{this, "Comments"};
    forms::Label Label4{this, "Label4"};

    forms::MenuItem File{this, "File", "&File"};
    // Exit is built with File as its owner rather than the window, so it sits under the File menu,
    // while File and Help hang from the window itself.
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Help{this, "Help", "&Help"};

    // --- handlers ---
    void Form_Load() override;
    // Cancel is taken by reference so the handler can set it; no other handler here takes an
    // argument.
    void Form_Unload(int& Cancel) override;
    void chkAll_Click();
    void cmbGroup_Click();
    void cmbPatrol_Click();
    void cmdSelect_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmbType_Click();
    void cmdStart_Click();
    void cmdClose_Click();
    void Exit_Click();
    void Help_Click();

  private:
    void LoadUpdateNames();
    void SelectPeople(const std::vector<long>& ids);
    void HideValueFields();
    void ShowFieldsOf(const UpdateType& type);
    void FillValueList(ValueList list);
    void ListRequirements();
    // ReadRequest and SelectedPeople are const, so reading the chosen update and the picked IDs
    // leaves the window's state unchanged.
    UpdateRequest ReadRequest() const;
    std::vector<long> SelectedPeople() const;
    bool StartConfirmed();

    // The requirement each entry of cmbValue stands for, while the type is "Requirement".
    std::vector<RequirementChoice> requirementChoices_;
};

}  // namespace quill
