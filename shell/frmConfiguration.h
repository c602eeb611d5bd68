#pragma once
// Miscellaneous Configuration: the settings that have no window of their own (the spare field's caption,
// inactive people in reports, remembered window sizes, the requirement-dating question, the main window's
// background picture and the report preview's geometry). Save applies the picture and the geometry at once,
// keeps the settings and rewrites quilry.ini; Close keeps nothing of what was typed.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmConfiguration : public forms::Form {
  public:
    frmConfiguration();

    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Save{&File, "Save", "&Save"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    forms::Label Label1{this, "Label1"};
    forms::TextBox Spare{this, "Spare"};
    forms::CheckBox chkInactive{this, "chkInactive"};
    forms::CheckBox chkWindowSize{this, "chkWindowSize"};
    forms::CheckBox chkReqAllAsk{this, "chkReqAllAsk"};
    forms::Label Label7{this, "Label7"};
    forms::CommandButton cmdSelect{this, "cmdSelect"};
    forms::TextBox MainMenuPic{this, "MainMenuPic"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox RHeight{this, "RHeight"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox RWidth{this, "RWidth"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox RTop{this, "RTop"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox RLeft{this, "RLeft"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommonDialog CDialog{this, "CDialog"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void cmdSave_Click();
    void Save_Click();
    void cmdSelect_Click();
    void cmdClose_Click();
    void Exit_Click();
};

}  // namespace quill
