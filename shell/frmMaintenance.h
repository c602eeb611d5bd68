#pragma once
// Maintenance of a named list: the troops, the finance accounts or the fundraisers, as AccountListMode named
// the list when the window loaded. Add lists a new name (a name already listed in any letter case is
// refused); Delete removes the selected name together with the rows that carry it (a troop's scouts and
// adults, an account's ledger rows, a fundraiser's transactions), all or nothing, after two questions. The
// current troop and the last name of a list are never deleted.
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

class frmMaintenance : public forms::Form {
  public:
    frmMaintenance();

    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::Label Label2{this, "Label2"};  // list heading
    forms::DBList lstAccNames{this, "lstAccNames"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::Label Label3{this, "Label3"};  // entry heading
    forms::TextBox txtAccName{this, "txtAccName"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::DataControl dcAccNames{this, "dcAccNames"};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    // AccountListMode as it was when the window loaded.
    AccountListMode ListMode = AccountListMode::None;

  private:
    // The refusals and the two questions of Delete; true when the name may go.
    bool MayDelete(const std::string& name, long listedNames);
};

}  // namespace quill
