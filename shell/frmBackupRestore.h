#pragma once
// The backup and restore window: copies the whole database QUILRY.MDB into a file the user names (a backup)
// and replaces QUILRY.MDB with the contents of such a file (a restore), keeping the database it replaces as
// the safety copy QUILRY.RDB. Both copies are freshly compacted databases, never byte copies. Opened
// modeless from the main window's Utilities menu; it hands nothing back.
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmBackupRestore : public forms::Form {
  public:
    frmBackupRestore();

    forms::Label Label1{this, "Label1"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::TextBox FileName{this, "FileName"};  // the file to back up to or restore from; the user may type
    forms::CommandButton cmdBackup{this, "cmdBackup"};
    forms::CommandButton cmdRestore{this, "cmdRestore"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label4{this, "Label4"};  // the status of the last Backup or Restore
    forms::CommonDialog CDialog{this, "CDialog"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void cmdSelect_Click();
    void cmdBackup_Click();
    void cmdRestore_Click();
    void cmdClose_Click();
};

}  // namespace quill
