#pragma once
// Windows made for the Qt backend's tests: together they hold every control kind the window model has, a
// menu bar with access keys, a sub-menu and the Ctrl+X/C/V shortcuts, and a modal child.
#include <string>
#include <vector>

#include "platform/forms/calendar_view.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/multimedia_control.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/resizer.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"

namespace qttest {

// What the demo windows' handlers saw, in order.
std::vector<std::string>& eventLog();

// A ledger-like record window: bound boxes on a data control, lists, combos, a grid, tabs, pictures.
class frmDemoLedger : public forms::Form {
  public:
    forms::MenuItem mnuFile{this, "mnuFile", "&File"};
    forms::MenuItem mnuFileReports{&mnuFile, "mnuFileReports", "&Reports"};
    forms::MenuItem mnuFileReportAll{&mnuFileReports, "mnuFileReportAll", "&All Entries"};
    forms::MenuItem mnuFileSep{&mnuFile, "mnuFileSep", "-"};
    forms::MenuItem mnuFileExit{&mnuFile, "mnuFileExit", "E&xit"};
    forms::MenuItem mnuEdit{this, "mnuEdit", "&Edit"};
    forms::MenuArray mnuEditItem{&mnuEdit, "mnuEditItem", {"Cu&t", "&Copy", "&Paste"}};
    forms::MenuItem mnuHelp{this, "mnuHelp", "&Help"};

    forms::Resizer ReSize1{this, "ReSize1"};
    forms::CommonDialog CMDialog1{this, "CMDialog1"};
    forms::MultimediaControl MMControl1{this, "MMControl1"};
    forms::TimerControl Timer1{this, "Timer1"};
    forms::DataControl dcLedger{this, "dcLedger"};
    forms::DataControl dcPatrols{this, "dcPatrols"};
    forms::Label lblPayee{this, "lblPayee"};
    forms::TextBox finPayee{this, "finPayee"};
    forms::CheckBox finCleared{this, "finCleared"};
    forms::DateCombo finDate{this, "finDate"};
    forms::Frame fraKind{this, "fraKind"};
    forms::OptionButton optDeposit{this, "optDeposit"};
    forms::OptionButton optWithdrawal{this, "optWithdrawal"};
    forms::Label lblCategory{this, "lblCategory"};
    forms::ComboBox cmbCategory{this, "cmbCategory"};
    forms::ComboBox cmbKind{this, "cmbKind"};
    forms::ListBox lstNames{this, "lstNames"};
    forms::DBList lstPatrols{this, "lstPatrols"};
    forms::DBCombo cmbPatrol{this, "cmbPatrol"};
    forms::TabControl SSTab1{this, "SSTab1"};
    forms::Label lblMemo{this, "lblMemo"};
    forms::TextBox finMemo{this, "finMemo"};
    forms::TextBox txtNotes{this, "txtNotes"};
    forms::DBGrid grdLedger{this, "grdLedger"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Image Image1{this, "Image1"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::ThreeDButton cmdClose{this, "cmdClose"};
    forms::ThreeDCheckBox chkAlarm{this, "chkAlarm"};

    frmDemoLedger();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
};

// The calendar views: a month and a whole year.
class frmDemoCalendar : public forms::Form {
  public:
    forms::MonthView CalMonth{this, "CalMonth"};
    forms::YearView CalYear{this, "CalYear"};

    frmDemoCalendar();
    void Form_Load() override;
};

// Opens its child modally and notes what happens around it.
class frmDemoOwner : public forms::Form {
  public:
    forms::CommandButton cmdOpen{this, "cmdOpen"};
    forms::TextBox txtResult{this, "txtResult"};

    frmDemoOwner();
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

class frmDemoChild : public forms::Form {
  public:
    forms::TextBox txtAnswer{this, "txtAnswer"};
    forms::CommandButton cmdOK{this, "cmdOK"};

    frmDemoChild();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
};

}  // namespace qttest
