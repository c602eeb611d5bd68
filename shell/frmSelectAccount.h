#pragma once
// The picker of a named list: the troops, the finance accounts or the fundraisers, as AccountListMode named
// the list when the window loaded. A double-click on a name acts by that mode and closes the picker:
//     1 finance account: ActiveAccount, then the ledger of that account opens;
//     2 troop: CurrentTroop, the main window's caption and the settings file;
//     3 fundraiser: ActiveAccount, and the fundraiser window opens the fundraiser (menus and caption);
//     4, 5 an import's account or fundraiser: ActiveAccount only, for the import that waits for it.
// The window keeps the mode it loaded with, so its list and the action of a pick always belong together.
// AccountPicked tells whoever waits for the picker whether a name was picked: Cancel and the close box leave
// it False.
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

class frmSelectAccount : public forms::Form {
  public:
    frmSelectAccount();

    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::Label Label2{this, "Label2"};  // hint
    forms::DBList lstAccNames{this, "lstAccNames"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::DataControl dcAccNames{this, "dcAccNames"};

    void Form_Load() override;
    void lstAccNames_DblClick();
    void cmdCancel_Click();

    // AccountListMode as it was when the window loaded.
    AccountListMode ListMode = AccountListMode::None;
};

}  // namespace quill
