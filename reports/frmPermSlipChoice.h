#pragma once
// The permission-slip print: the user chooses one slip and it prints once for every scout selected in the
// report window beneath (which stays open under this modal window), with or without the scouts' medical
// details. The slips are laid out by permiss.rpt from the work table rptPermission.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

namespace quill {

class frmPermSlipChoice : public forms::Form {
  public:
    frmPermSlipChoice();

    // --- controls ---
    forms::Label Label1{this, "Label1"};  // heading
    forms::ListBox lstNames{this, "lstNames"};
    forms::CheckBox chkMedical{this, "chkMedical"};
    forms::CommandButton cmdPrint{this, "cmdPrint"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label6{this, "Label6"};  // "Please Wait......" while the slips are prepared

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdPrint_Click();
    void cmdClose_Click();

  private:
    // Empties rptPermission, then writes one row per scout selected in the report window, in that list's
    // order: the chosen slip's columns (the cost as an amount), the scout's ID and name from her entry, her
    // phones, alternate contact and medical columns. A failure raises and ends the fill.
    void CreatePermissionQuery();
    void ShowWait(bool waiting);
};

}  // namespace quill
