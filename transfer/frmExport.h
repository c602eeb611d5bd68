#pragma once
// The export window: the user picks scouts and adults of the current troop (or of every troop) and a file,
// and "Export" copies them with every history row into that transfer file ("Import/Export File"), a new one,
// an overwritten one or one added to. Opened modeless from the main window's Utilities menu.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "transfer/run_writes.h"
#include "transfer/transfer_tables.h"

namespace db {
class Database;
}

namespace quill {

class frmExport : public forms::Form {
  public:
    frmExport();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ListBox lstScoutNames{this, "lstScoutNames"};
    forms::ListBox lstAdultNames{this, "lstAdultNames"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::TextBox FileName{this, "FileName"};  // the transfer file; the user may also type its name
    forms::CheckBox chkAll{this, "chkAll"};     // lists the people of every troop
    forms::CommandButton cmdExport{this, "cmdExport"};
    forms::CommandButton cmdSelectAll{this, "cmdSelectAll"};
    forms::CommandButton cmdDeselectAll{this, "cmdDeselectAll"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label4{this, "Label4"};  // the export's progress
    forms::CommonDialog CDialog{this, "CDialog"};
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void chkAll_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmdSelect_Click();
    void cmdExport_Click();
    void cmdClose_Click();
    void Exit_Click();

  private:
    void LoadExportNames();
    // Makes the file named in FileName with its empty tables; reports its own failure and then gives false.
    bool CreateExportFile();
    bool exportNameAccepted();
    bool somethingSelected();
    bool targetPrepared(runtime::CarryOn& steps);
    void copySelected(runtime::CarryOn& steps);
    void exportPeople(forms::ListBox& list, PersonKind kind, db::Database& source, db::Database& target,
                      WritesOfTheRun& writes, runtime::CarryOn& steps);

    bool running_ = false;
};

}  // namespace quill
