/*
 * Lays out the ledger window, wires its events and runs the record-window steps. Form_Load fixes
 * the account and limits the rows to it. Reposition and ShowEditMode keep the single Amount
 * display in line with the direction and with the deposit and withdrawal boxes beneath it. The
 * commands go through record_, which calls back EntriesPass to check a row and ShowEditMode when
 * the mode changes.
 */
#include "money/frmFinEntry.h"

#include <string>

#include "money/amount_text.h"
#include "money/ledger_balance.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/strings.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/ledger_categories.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"

namespace quill {

QUILL_REGISTER_FORM(frmFinEntry);

namespace {

// These are the only two values the direction takes. Every side choice compares the combo text
// with them exactly, so "deposit" in lower case matches neither.
constexpr const char* kDeposit = "Deposit";
constexpr const char* kWithdrawal = "Withdrawal";

}  // namespace

// record_ is built from controls declared before it. Its find list is null because the ledger
// searches through the find dialog. Save and Cancel lie on the browse buttons' row, so the two
// sets take turns.
frmFinEntry::frmFinEntry()
    : Form("frmFinEntry"),
      record_(*this,
              {.rows = dcFinanceEntry,
               .findList = nullptr,
               .marked = Marked,
               .deleteCommand = cmdDelete,
               .browseCommands = {&cmdAdd, &cmdModify, &cmdDelete, &cmdBalance, &cmdClose},
               .editCommands = {&cmdSave, &cmdCancel},
               .swap = CommandSwap::Show,
               .deleteBoxTitle = "Delete Record"},
              {.baseTitle = [this] { return "Account: " + account_; },
               .entriesPass = [this] { return EntriesPass(); },
               .modeShown = [this](bool editing) { ShowEditMode(editing); }}) {
    SetCaption("Finance");
    // The inside size: the navigation bar closes its foot.
    designClientSize(5805, 4320);
    // Eight captions and eight tops, one for each label of the eight-label array. The loop bound
    // must match both lists.
    const char* labels[] = {"Date:",  "Cleared:", "Deposit/Withdrawal:", "Check Number:",
                            "Payee:", "Amount:",  "Category:",           "Memo:"};
    const int labelTops[] = {240, 600, 885, 1245, 1560, 1890, 2220, 2640};
    for (int index = 0; index < 8; ++index) {
        lblLabels(index).at(240, labelTops[index], 1815, 255).caption(labels[index]);
    }
    // Fields start disabled; Add and Modify open them.
    finDate.at(2160, 240, 2535, 285).bind(dcFinanceEntry, "finDate").disabled().tab(0);
    finCleared.at(2160, 600, 255, 285).bind(dcFinanceEntry, "finCleared").disabled().tab(1);
    finDepWith.at(2160, 885, 1695, 315)
        .items({kDeposit, kWithdrawal})
        .bind(dcFinanceEntry, "finDepWith")
        .disabled()
        .tab(2);
    finCheckNum.at(2160, 1245, 1605, 285).maxLength(10).bind(dcFinanceEntry, "finNumber").disabled().tab(3);
    finPayee.at(2160, 1560, 3390, 285).maxLength(50).bind(dcFinanceEntry, "finPayee").disabled().tab(4);
    // The three amount boxes lie on one another; one of them shows at a time.
    Amount.at(2160, 1890, 1575, 300).disabled().tab(5);
    finAmountD.at(2160, 1890, 1575, 285).maxLength(15).bind(dcFinanceEntry, "finAmountD").hidden().tab(6);
    finAmountW.at(2160, 1890, 1575, 285).bind(dcFinanceEntry, "finAmountW").hidden().tab(7);
    // The category combo lists the Name of each Finance-Categories row; the refresh set in
    // Form_Load reloads it.
    finCategory.rowSource(dcFinanceCat, "Name");
    finCategory.at(2160, 2220, 2490, 315).bind(dcFinanceEntry, "finCategory").disabled().tab(8);
    finMemo.at(2160, 2640, 3360, 810)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcFinanceEntry, "finMemo")
        .disabled()
        .tab(9);
    // Marked and finAccount are hidden bound boxes. record_ toggles Marked on Delete, and Add
    // writes the ledger's account into finAccount.
    Marked.at(4800, 240, 975, 285).bind(dcFinanceEntry, "Marked").hidden().noTabStop();
    finAccount.at(4800, 600, 975, 285).bind(dcFinanceEntry, "finAccount").hidden().noTabStop();
    cmdAdd.at(0, 3600, 975, 300).caption("&Add").tab(10);
    cmdModify.at(1200, 3600, 975, 300).caption("&Modify").tab(11);
    cmdDelete.at(2400, 3600, 975, 300).caption("&Delete").tab(12);
    cmdBalance.at(3600, 3600, 975, 300).caption("&Balance").tab(13);
    cmdClose.at(4800, 3600, 975, 300).caption("&Close").tab(14);
    cmdSave.at(0, 3600, 2535, 300).caption("&Save").hidden().tab(15);
    cmdCancel.at(3240, 3600, 2535, 300).caption("&Cancel").hidden().tab(16);
    dcFinanceCat.at(3960, 960, 1815, 300).caption("Categories").source("Finance-Categories").hidden();
    // Shows the whole table here; Form_Load narrows it to the ledger's account.
    dcFinanceEntry.at(0, 3975, 5805, 345).source("Finance-Records");

    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Close.Click = [this] { Close_Click(); };
    Find.Click = [this] { Find_Click(); };
    AllAccounts.Click = [this] { AllAccounts_Click(); };
    CurrentAccount.Click = [this] { CurrentAccount_Click(); };
    Select.Click = [this] { Select_Click(); };
    CatAllAccounts.Click = [this] { CatAllAccounts_Click(); };
    CatCurrentAccount.Click = [this] { CatCurrentAccount_Click(); };
    CatSelRecords.Click = [this] { CatSelRecords_Click(); };
    Categories.Click = [this] { Categories_Click(); };
    Help.Click = [this] { Help_Click(); };
    finDepWith.Click = [this] { findepwith_Click(); };
    finDepWith.LostFocus = [this] { findepwith_LostFocus(); };
    finAmountD.Change = [this] { finamountd_Change(); };
    finAmountW.Change = [this] { finamountw_Change(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdBalance.Click = [this] { cmdBalance_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    dcFinanceEntry.Reposition = [this] { dcfinanceentry_Reposition(); };
}

// The account picked last is the ledger's account for as long as it stays open.
void frmFinEntry::Form_Load() {
    runtime::CarryOn steps;
    // The record window loads first. A failure in that step is reported at the end, while the
    // account, source and refresh below are still set.
    steps.step([this] { record_.Load(); });
    // Copied once, so later changes to ActiveAccount, such as a new pick or runOverQuery's swap,
    // leave this ledger's account alone.
    account_ = shared().ActiveAccount;
    SetCaption("Account: " + account_);
    // Rows appear in date order. The quoting keeps an apostrophe in the account name as data.
    dcFinanceEntry.SetRecordSource("Select * from [Finance-Records] WHERE finAccount = " +
                                   db::sqlQuoted(account_) + " ORDER BY finDate");
    // While the ledger is loaded, a category change elsewhere reloads the category rows and
    // refills the combo. Form_Unload clears this callback before the record window unloads.
    SetLedgerCategoryRefresh([this] {
        dcFinanceCat.Refresh();
        finCategory.ReFill();
    });
    ReportErrorEncountered(steps);
}

void frmFinEntry::Form_Activate() {
    // Redraws the position, title and amount each time the window becomes active, for example
    // after a modal window over it closes.
    dcfinanceentry_Reposition();
}

void frmFinEntry::Form_Unload(int& /*Cancel*/) {
    SetLedgerCategoryRefresh(nullptr);
    record_.Unload();
}

void frmFinEntry::dcfinanceentry_Reposition() {
    forms::Screen::SetMousePointer(forms::vbDefault);
    // The position stays -1 when reading it fails, so the caption shows Record: 0. Otherwise the
    // 0-based position 4 shows as Record: 5.
    long position = -1;
    runtime::CarryOn steps;
    steps.step([this, &position] { position = dcFinanceEntry.Recordset().AbsolutePosition(); });
    dcFinanceEntry.SetCaption("Navigator      Record: " + std::to_string(position + 1));
    record_.ShowTitle();
    // The display follows the row shown, also when no row is left to show.
    if (!InEditMode()) {
        ShowAmountOfRow();
    }
}

// Edit mode shows the amount box of the row's side in the place of the currency display; browse mode the
// display of the row's amount. Finding another row is closed while a row is being edited.
void frmFinEntry::ShowEditMode(bool editing) {
    Find.SetEnabled(!editing);
    if (editing) {
        // Only the exact text Deposit shows the deposit box here; any other direction, an empty
        // one too, shows the withdrawal box.
        const bool deposit = finDepWith.Text() == kDeposit;
        finAmountD.SetVisible(deposit);
        finAmountW.SetVisible(!deposit);
        Amount.SetVisible(false);
        // The date is the first field in the tab order.
        finDate.SetFocus();
        return;
    }
    finAmountD.SetVisible(false);
    finAmountW.SetVisible(false);
    Amount.SetVisible(true);
    ShowAmountOfRow();
}

void frmFinEntry::ShowAmountOfRow() {
    // A non-numeric amount is shown as typed, not as currency.
    Amount.SetText(CurrencyText(finDepWith.Text() == kDeposit ? finAmountD.Text() : finAmountW.Text()));
}

void frmFinEntry::ShowAmountSide() {
    // This is the reverse default of ShowEditMode: only the exact text Withdrawal shows the
    // withdrawal box, and any other text, an empty one too, shows the deposit box.
    const bool withdrawal = finDepWith.Text() == kWithdrawal;
    finAmountW.SetVisible(withdrawal);
    finAmountD.SetVisible(!withdrawal);
}

void frmFinEntry::findepwith_Click() {
    // Amount boxes are shown only while editing, so in browse mode a click changes nothing.
    if (InEditMode()) {
        ShowAmountSide();
    }
}

// "w", "withdraw" and the like become "Withdrawal"; anything else, an empty box too, "Deposit".
void frmFinEntry::findepwith_LostFocus() {
    if (!InEditMode()) {
        return;
    }
    // The word is rewritten before the box is chosen, so the box shown matches the word that will
    // be saved.
    finDepWith.SetText(runtime::UCase(runtime::Left(finDepWith.Text(), 1)) == "W" ? kWithdrawal : kDeposit);
    ShowAmountSide();
}

void frmFinEntry::finamountd_Change() {
    // The bound boxes also change when rows move and when EntriesPass writes "0". The guard keeps
    // the column that is not the row's side out of the display.
    if (finDepWith.Text() == kDeposit) {
        Amount.SetText(CurrencyText(finAmountD.Text()));
    }
}

void frmFinEntry::finamountw_Change() {
    if (finDepWith.Text() == kWithdrawal) {
        Amount.SetText(CurrencyText(finAmountW.Text()));
    }
}

void frmFinEntry::cmdAdd_Click() {
    runtime::CarryOn steps;
    // Defaults go in only when a row was added: the category is empty, the account is the
    // ledger's, and the amount box follows the direction, which is the deposit box when the
    // direction is empty.
    if (record_.Add(steps)) {
        finCategory.SetText("");
        finAccount.SetText(account_);
        findepwith_Click();
    }
    ReportErrorEncountered(steps);
}

void frmFinEntry::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    // This failure gets its own message box instead of ReportErrorEncountered, and the answer to
    // it is not used.
    if (steps.failed()) {
        Ask("Error Encountered - " + std::to_string(steps.lastErrorNumber()) +
                ".  Please close the Financial Section and reopen it.  The error should no longer occur.",
            forms::vbOKCancel, "Error");
    }
}

// The direction must be one of the two words; the amount of its side must be a number, and the other side
// holds 0.
bool frmFinEntry::EntriesPass() {
    const std::string direction = finDepWith.Text();
    // Compared exactly, so only the two words pass.
    if (direction != kDeposit && direction != kWithdrawal) {
        Ask("Deposit/Withdrawal Field must have one of the two selections", forms::vbOKCancel, "Error Box");
        return false;
    }
    const bool deposit = direction == kDeposit;
    (deposit ? finAmountW : finAmountD).SetText("0");
    // ParseAmount takes plain numbers only, so "$12.50" and "1,000" are refused here.
    if (!ParseAmount((deposit ? finAmountD : finAmountW).Text())) {
        Ask("Invalid amount.", forms::vbOKCancel, "Error Box");
        return false;
    }
    return true;
}

void frmFinEntry::cmdSave_Click() {
    record_.Save();
}

void frmFinEntry::cmdCancel_Click() {
    record_.Cancel();
}

void frmFinEntry::cmdDelete_Click() {
    record_.Delete();
}

// A balance that could not be read is reported as the failure it is, never as a balance of 0.
void frmFinEntry::cmdBalance_Click() {
    runtime::CarryOn steps;
    runtime::Currency balance;
    // The balance is of account_, not of an ActiveAccount picked since the ledger opened, and it
    // is shown only when the step succeeded.
    if (steps.step([this, &balance] { balance = AccountBalance(account_); })) {
        Ask(BalanceMessage(balance), forms::vbOKOnly, "Balance");
    }
    ReportErrorEncountered(steps);
}

void frmFinEntry::cmdClose_Click() {
    Unload();
}

void frmFinEntry::Close_Click() {
    // File > Exit closes the window the same way as the Close button.
    Unload();
}

void frmFinEntry::RefreshRecords_Click() {
    record_.Refresh();
}

void frmFinEntry::Find_Click() {
    runtime::CarryOn steps;
    // The dialog finds this window again through FindCaller::Ledger, which CurrentFindSubject maps
    // to frmFinEntry.
    steps.step([] { ShowFindDialog(FindCaller::Ledger); });
    ReportErrorEncountered(steps);
}

void frmFinEntry::Categories_Click() {
    // Set before the modal show. Nothing opens if frmLists is not registered in this build.
    shared().AccountListMode = AccountListMode::ListsFinanceCategories;
    runtime::CarryOn steps;
    steps.step([] { showWhenRegistered("frmLists", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmFinEntry::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
