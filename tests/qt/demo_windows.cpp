/*
 * Builds four demo windows and registers them by name, and every handler notes its call in one
 * shared log that the tests read and clear. The ledger's constructor places each control and binds
 * fields to dcLedger or fills lists from dcPatrols. It also wires the menu and button handlers,
 * and its Form_Load fills the names list and loads demo.bmp, which must already exist. The
 * calendar window marks appointment days at load. The owner shows the child modally from cmdOpen,
 * and the child's OK copies its answer into the owner's txtResult before unloading itself.
 */
#include "tests/qt/demo_windows.h"

#include "platform/forms/forms_registry.h"
#include "platform/forms/picture.h"

namespace qttest {

// Registration is what lets Forms::Show("frmDemoLedger") and the rest find each window by its name
// string.
QUILL_REGISTER_FORM(frmDemoLedger);
QUILL_REGISTER_FORM(frmDemoCalendar);
QUILL_REGISTER_FORM(frmDemoOwner);
QUILL_REGISTER_FORM(frmDemoChild);

std::vector<std::string>& eventLog() {
    // A function-local static, made on first use and shared by every window and test; nothing here
    // clears it.
    static std::vector<std::string> log;
    return log;
}

frmDemoLedger::frmDemoLedger() : Form("frmDemoLedger") {
    designClientSize(9360, 6240);
    SetCaption("Demo Ledger");
    SetKeyPreview(true);
    // Items 0 to 2 of the array get Ctrl+X, Ctrl+C and Ctrl+V, so Ctrl+C raises mnuEditItem_Click
    // with Index 1.
    mnuEditItem(0).shortcut(forms::ShortcutKey::CtrlX);
    mnuEditItem(1).shortcut(forms::ShortcutKey::CtrlC);
    mnuEditItem(2).shortcut(forms::ShortcutKey::CtrlV);
    mnuEdit.Click = [] { eventLog().push_back("mnuEdit_Click"); };
    // The array's single handler receives the index of the item picked.
    mnuEditItem.Click = [](int Index) { eventLog().push_back("mnuEditItem_Click " + std::to_string(Index)); };
    mnuFileReportAll.Click = [] { eventLog().push_back("mnuFileReportAll_Click"); };
    mnuHelp.Click = [] { eventLog().push_back("mnuHelp_Click"); };

    Timer1.interval(60000);
    // Rows come in ID order, so the grid's first row and the data control's first record are the
    // first row inserted.
    dcLedger.source("SELECT * FROM [Finance-Records] ORDER BY ID")
        .caption("Navigator")
        .at(120, 5760, 4560, 360);
    // The hidden control only feeds rows: lstPatrols and cmbPatrol both take their entries from
    // its Name column.
    dcPatrols.source("Patrols").hidden();
    lblPayee.at(120, 135, 960, 255).caption("&Payee:");
    finPayee.at(1080, 120, 2520, 285).maxLength(50).bind(dcLedger, "finPayee");
    finCleared.at(3720, 120, 1200, 285).caption("C&leared").bind(dcLedger, "finCleared");
    finDate.at(4920, 105, 1560, 315);
    finDate.bind(dcLedger, "finDate");
    fraKind.at(120, 540, 2640, 1020).caption("Kind");
    // optDeposit starts selected, and both options sit inside fraKind.
    optDeposit.at(120, 270, 2280, 285).caption("&Deposit").selected().in(fraKind);
    optWithdrawal.at(120, 600, 2280, 285).caption("&Withdrawal").in(fraKind);
    lblCategory.at(2880, 570, 1080, 255).caption("Ca&tegory:");
    cmbCategory.at(3960, 540, 2520, 315).sorted().items({"Dues", "Cookies", "Camp"});
    cmbKind.at(3960, 960, 2520, 315).dropDownList().items({"Deposit", "Withdrawal"});
    lstNames.at(6600, 120, 2640, 1440).sorted().multiSelect();
    lstPatrols.rowSource(dcPatrols, "Name").at(6600, 1680, 2640, 960);
    cmbPatrol.rowSource(dcPatrols, "Name").at(6600, 2760, 2640, 315);
    // Controls given onPage(SSTab1, n) are shown only while page n is in front.
    SSTab1.at(120, 1680, 4560, 1920).pages({"&General", "&Notes"});
    lblMemo.at(120, 480, 960, 255).caption("&Memo:").onPage(SSTab1, 0);
    finMemo.at(1080, 465, 3240, 285).onPage(SSTab1, 0).bind(dcLedger, "finMemo");
    txtNotes.at(120, 420, 4320, 1380).multiLine(forms::vbVertical).onPage(SSTab1, 1);
    // Each column lists a caption, a field, a visible flag and a format. The ID column is hidden,
    // and finAmountD is formatted as Currency, so 1234.5 shows as "$1,234.50".
    grdLedger.at(120, 3720, 9120, 1920)
        .caption("Entries")
        .columns({{"ID", "ID", false, ""},
                  {"Date", "finDate", true, ""},
                  {"Payee", "finPayee", true, ""},
                  {"Deposit", "finAmountD", true, "Currency"}})
        .bind(dcLedger);
    Picture1.at(4800, 1680, 1440, 1440);
    Image1.at(6360, 3120, 1200, 480).stretch();
    cmdSave.at(4800, 3240, 1215, 375).caption("&Save");
    cmdClose.at(7680, 3240, 1215, 375).caption("Cl&ose");
    chkAlarm.at(4800, 5760, 1800, 285).caption("&Alarm");
    MMControl1.device("WaveAudio", "ALARM.WAV");

    cmdSave.Click = [this] {
        eventLog().push_back("cmdSave_Click");
        // The click is logged before UpdateRecord writes the bound boxes into the current row.
        dcLedger.UpdateRecord();
    };
    cmdClose.Click = [this] { Unload(); };
    finPayee.LostFocus = [] { eventLog().push_back("finPayee_LostFocus"); };
}

void frmDemoLedger::Form_Load() {
    eventLog().push_back("frmDemoLedger.Form_Load");
    // The names are added out of order; the sorted list shows Ann first.
    for (const char* name : {"Carol", "Ann", "Beth", "Dora"}) {
        lstNames.AddItem(name);
    }
    Image1.SetPicture(forms::LoadPicture("demo.bmp"));
}

void frmDemoLedger::Form_Activate() {
    eventLog().push_back("frmDemoLedger.Form_Activate");
}

void frmDemoLedger::Form_KeyPress(int& KeyAscii) {
    // KeyAscii is left as it came, so the key still reaches the focused box after being logged,
    // for example "Form_KeyPress 97" for a.
    eventLog().push_back("Form_KeyPress " + std::to_string(KeyAscii));
}

frmDemoCalendar::frmDemoCalendar() : Form("frmDemoCalendar") {
    designClientSize(9600, 6000);
    SetCaption("Demo Calendar");
    CalMonth.at(120, 120, 3600, 2880);
    CalYear.at(3840, 120, 5640, 5760);
}

void frmDemoCalendar::Form_Load() {
    // Both views get a yellow "appointment" style. They share the selected date and the marks on
    // 5, 15 and 22 March 2024, while 4 July is marked on the year view only.
    CalMonth.StyleSet("appointment").SetBackColor(forms::RGB(255, 255, 0));
    CalYear.StyleSet("appointment").SetBackColor(forms::RGB(255, 255, 0));
    const runtime::Date marked = runtime::Date::fromYmd(2024, 3, 15);
    CalMonth.SetSelectedDate(marked);
    CalYear.SetSelectedDate(marked);
    for (int day : {5, 15, 22}) {
        CalMonth.SetDayStyleSet(runtime::Date::fromYmd(2024, 3, day), "appointment");
        CalYear.SetDayStyleSet(runtime::Date::fromYmd(2024, 3, day), "appointment");
    }
    CalYear.SetDayStyleSet(runtime::Date::fromYmd(2024, 7, 4), "appointment");
}

frmDemoOwner::frmDemoOwner() : Form("frmDemoOwner") {
    designSize(4800, 2400);
    SetCaption("Owner");
    cmdOpen.at(240, 240, 1800, 375).caption("&Open");
    txtResult.at(240, 840, 3600, 285);
    // The "modal show returned" entry's place in the log, against the child's entries, records
    // when the modal Show came back.
    cmdOpen.Click = [this] {
        eventLog().push_back("cmdOpen_Click");
        forms::Forms::Show("frmDemoChild", forms::vbModal);
        eventLog().push_back("modal show returned");
    };
}

void frmDemoOwner::Form_Activate() {
    eventLog().push_back("frmDemoOwner.Form_Activate");
}

// Cancel is left alone, so the unload goes on; only UnloadMode is logged.
void frmDemoOwner::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    eventLog().push_back("frmDemoOwner.Form_QueryUnload " + std::to_string(UnloadMode));
}

frmDemoChild::frmDemoChild() : Form("frmDemoChild") {
    designSize(3600, 1800);
    SetCaption("Child");
    txtAnswer.at(240, 240, 2400, 285);
    cmdOK.at(240, 720, 1200, 375).caption("OK");
    cmdOK.Click = [this] {
        // The answer is copied into the owner before Unload, while the child's box still holds it.
        forms::Forms::Get<frmDemoOwner>().txtResult.SetText(txtAnswer.Text());
        Unload();
    };
}

void frmDemoChild::Form_Load() {
    eventLog().push_back("frmDemoChild.Form_Load");
}

void frmDemoChild::Form_Activate() {
    eventLog().push_back("frmDemoChild.Form_Activate");
}

void frmDemoChild::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    eventLog().push_back("frmDemoChild.Form_QueryUnload " + std::to_string(UnloadMode));
}

// Like the other handlers, this only logs and leaves Cancel untouched.
void frmDemoChild::Form_Unload(int& /*Cancel*/) {
    eventLog().push_back("frmDemoChild.Form_Unload");
}

}  // namespace qttest
