#pragma once
// The import window: brings people into QUILRY.MDB from an "Import/Export File". A transfer file of ours is
// opened and its scouts and adults listed; "Import" copies the selected ones, with every history row, under
// new IDs (ImportExchangeRecords). With "Quillery 2.0 (DOS) File" ticked the file is one of the older DOS
// edition's, which cannot be listed; its readers hang off "Import" and the "Import (2.0)" menu. Opened
// modeless from the main window's Utilities menu.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

class frmImport : public forms::Form {
  public:
    frmImport();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ListBox lstScoutNames{this, "lstScoutNames"};  // the chosen file's scouts
    forms::ListBox lstAdultNames{this, "lstAdultNames"};  // the chosen file's adults
    forms::Label Label5{this, "Label5"};                  // seen in the scout list's place while it is hidden
    forms::Label Label6{this, "Label6"};                  // seen in the adult list's place while it is hidden
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::TextBox FileName{this, "FileName"};  // the source file; the user may also type its name
    forms::CheckBox chkQY20{this, "chkQY20"};   // the file is one of the DOS edition's
    forms::CommandButton cmdImport{this, "cmdImport"};
    forms::CommandButton cmdSelectAll{this, "cmdSelectAll"};
    forms::CommandButton cmdDeselectAll{this, "cmdDeselectAll"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label4{this, "Label4"};  // the import's progress and outcome
    forms::CommonDialog CDialog{this, "CDialog"};
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Import{this, "Import", "&Import (2.0)"};
    forms::MenuItem Finance{&Import, "Finance", "&Finance"};
    forms::MenuItem Fundraiser{&Import, "Fundraiser", "F&undraiser"};
    forms::MenuItem Inventory{&Import, "Inventory", "&Inventory"};
    forms::MenuItem Library{&Import, "Library", "&Library"};
    forms::MenuItem TroopInfo{&Import, "TroopInfo", "&Troop Information"};

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void chkQY20_Click();
    void cmdSelect_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmdImport_Click();
    void cmdClose_Click();
    void Exit_Click();
    void Finance_Click();
    void Fundraiser_Click();
    void Inventory_Click();
    void Library_Click();
    void TroopInfo_Click();

  private:
    // The frame of the "Import (2.0)" items: the name guard on the name as typed, the confirmation, for the
    // money kinds the pick of the account or fundraiser (AccountListMode), then the reader over the named
    // file. A reader answers false when it refused the file or the user cancelled it.
    void RunDosItem(const std::function<bool(const std::filesystem::path&)>& reader,
                    std::optional<AccountListMode> accountListMode = std::nullopt);
    void endDosItem(const std::string& outcome);
    bool importNameAccepted();
    bool somethingSelected();
    void runImportExchangeRecords();
    // The kind question, then the scout or adult reader; false when cancelled or the file was refused.
    bool runDosPeopleImport();
    void reportImportError(int number);

    bool running_ = false;
};

}  // namespace quill
