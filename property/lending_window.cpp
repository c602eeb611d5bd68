/*
 * Lays out and drives a lending window. It places a data control over the register's table in name
 * order, bound boxes for the item and its loan, and a find list of names. RecordWindow runs the
 * record commands and mode changes, and it calls back here for the title, the find list, the name
 * check and the three store steps. Those store steps share returning_: it is set from the boxes
 * before a store, appended to the history file after a store that worked, or put back into the
 * boxes after one that failed. Errors raised inside runtime::CarryOn steps are gathered and shown
 * by ReportErrorEncountered.
 */
#include "property/lending_window.h"

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"

namespace quill {

namespace {

constexpr int kNameTop = 630;
constexpr int kLineHeight = 360;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1215;
constexpr int kFieldLeft = 1380;
constexpr int kFieldWidth = 3900;
constexpr int kDateWidth = 1695;
constexpr int kCommandWidth = 1215;
constexpr int kCommandGap = 120;

std::string rowsOf(const LendingRegister& lendingRegister) {
    // The data control and LoadNameList's own recordset both use this query, e.g. "SELECT * FROM
    // Library ORDER BY Name", so the find list and the navigator list rows in the same order.
    return std::string("SELECT * FROM ") + lendingRegister.table + " ORDER BY Name";
}

}  // namespace

int LendingWindow::LineTop(int line) {
    // LineTop(2) = 630 + 2 * 360 = 1350.
    return kNameTop + line * kLineHeight;
}

// record_ is given the controls it switches between modes and callbacks named for the points of a
// Save they serve: before the store, after it worked, and after it failed.
LendingWindow::LendingWindow(const LendingRegister& lendingRegister)
    : Form(lendingRegister.window),
      register_(lendingRegister),
      record_(*this,
              {.rows = Rows,
               .findList = &cmbNames,
               .marked = Marked,
               .deleteCommand = cmdDelete,
               .browseCommands = {&cmdAdd, &cmdModify, &cmdDelete, &cmdClose},
               .editCommands = {&cmdSave, &cmdCancel},
               .swap = CommandSwap::Show,
               .deleteBoxTitle = "Delete Record"},
              {.baseTitle = [this] { return std::string(register_.title); },
               .fillFindList = [this] { LoadNameList(); },
               .entriesPass = [this] { return ItemNameEntered(); },
               .modeShown = [this](bool editing) { ModeShown(editing); },
               .beforeStore = [this] { EndLoanBeforeStore(); },
               .afterStore = [this](runtime::CarryOn& steps) { WriteLoanAfterStore(steps); },
               .storeFailed = [this] { PutBackLoanAfterFailedStore(); }}) {
    // The rows below the name stand `below` lines lower when the value comes between.
    const int below = register_.linesBelowName;
    const auto label = [](forms::Label& l, int top, const char* text) {
        l.at(kLabelLeft, top + 30, kLabelWidth, 255).caption(text);
    };
    const int conditionTop = LineTop(1 + below);
    const int lentToTop = LineTop(2 + below);
    const int dateLentTop = LineTop(4 + below);
    const int commentsTop = LineTop(7 + below);
    // commandsTop is 4350 for the library and 4710 for the inventory; the design height adds 1575
    // below it for the buttons and the navigator.
    const int commandsTop = LineTop(10 + below) + 120;

    SetCaption(register_.title);
    designSize(5505, commandsTop + 1575);
    Label1.at(120, 60, 3000, 465).caption(register_.title).font("MS Sans Serif", 18, true);
    cmbNames.at(3240, 120, 2040, 315).sorted().tab(12);
    label(Label2, kNameTop, register_.nameLabel);
    // The entry boxes all start disabled, so the window opens in browse mode.
    ItemName.at(kFieldLeft, kNameTop, kFieldWidth, 285).maxLength(50).bind(Rows, "Name").disabled().tab(0);
    label(Label4, conditionTop, "Condition:");
    Condition.at(kFieldLeft, conditionTop, kFieldWidth, 285)
        .maxLength(50)
        .bind(Rows, "Condition")
        .disabled()
        .tab(2);
    label(Label5, lentToTop, "Lent To:");
    LentTo.at(kFieldLeft, lentToTop, kFieldWidth, 645)
        .multiLine(forms::vbVertical)
        .maxLength(50)
        .bind(Rows, "LentTo")
        .disabled()
        .tab(3);
    label(Label6, dateLentTop, "Date Lent:");
    DateLent.at(kFieldLeft, dateLentTop, kDateWidth, 315).bind(Rows, "DateLent").disabled().tab(4);
    label(Label7, dateLentTop + kLineHeight, "Date Due:");
    DateDue.at(kFieldLeft, dateLentTop + kLineHeight, kDateWidth, 315)
        .bind(Rows, "DateDue")
        .disabled()
        .tab(5);
    label(Label8, dateLentTop + 2 * kLineHeight, "Date Returned:");
    DateRet.at(kFieldLeft, dateLentTop + 2 * kLineHeight, kDateWidth, 315)
        .bind(Rows, "DateReturned")
        .disabled()
        .tab(6);
    label(Label9, commentsTop, "Comments:");
    Comments.at(kFieldLeft, commentsTop, kFieldWidth, 1005)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(Rows, "Comments")
        .disabled()
        .tab(7);
    // Marked holds the row's deletion mark; it stays hidden and is handed to record_ as the field
    // that Delete toggles.
    Marked.at(120, commentsTop + 360, 615, 285).bind(Rows, "Marked").hidden().noTabStop();
    int left = 120;
    // Four buttons 1215 wide with 120 gaps: left edges 120, 1455, 2790 and 4125.
    for (forms::CommandButton* command : {&cmdAdd, &cmdModify, &cmdDelete, &cmdClose}) {
        command->at(left, commandsTop, kCommandWidth, 375);
        left += kCommandWidth + kCommandGap;
    }
    cmdAdd.caption("&Add").tab(8);
    cmdModify.caption("&Modify").tab(9);
    cmdDelete.caption("&Delete").tab(10);
    cmdClose.caption("&Close").tab(11);
    // In edit mode Save stands over Add and Modify, Cancel over Delete and Close.
    const int doubleWidth = 2 * kCommandWidth + kCommandGap;
    cmdSave.at(120, commandsTop, doubleWidth, 375).caption("&Save").hidden().tab(13);
    cmdCancel.at(120 + doubleWidth + kCommandGap, commandsTop, doubleWidth, 375)
        .caption("&Cancel")
        .hidden()
        .tab(14);
    Rows.at(0, commandsTop + 495, 5385, 360).caption(std::string(36, ' ') + "Navigator");

    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Reports.Click = [this] { Reports_Click(); };
    ClearHistory.Click = [this] { ClearHistory_Click(); };
    Help.Click = [this] { Help_Click(); };
    cmbNames.Click = [this] { cmbNames_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    Rows.Reposition = [this] { Rows_Reposition(); };
}

void LendingWindow::Form_Load() {
    // record_.Load runs before the record source is set; the find list is then filled from a
    // separate read of the same query.
    record_.Load();
    Rows.SetRecordSource(rowsOf(register_));
    LoadNameList();
    runtime::CarryOn steps;
    // A history file that cannot be created is reported and does not stop the load.
    steps.step([this] { CreateLendingHistoryWhenMissing(register_.historyFile); });
    ReportErrorEncountered(steps);
}

void LendingWindow::Form_Activate() {
    // Each activation refreshes the title, as every move of the data control to another row does.
    Rows_Reposition();
}

void LendingWindow::Form_Unload(int& /*Cancel*/) {
    record_.Unload();
}

void LendingWindow::Rows_Reposition() {
    record_.ShowTitle();
}

// A row without a name gets no entry; the others are listed all the same and the gap is reported at the end.
void LendingWindow::LoadNameList() {
    runtime::CarryOn steps;
    // The database and recordset are opened apart from Rows; if opening fails, the list is still
    // cleared and stays empty.
    db::Database database;
    db::Recordset rows;
    steps.step([&] {
        database = db::OpenDatabase("QUILRY.MDB");
        rows = database.OpenRecordset(rowsOf(register_));
    });
    cmbNames.Clear();
    if (rows.isOpen()) {
        for (; !rows.isEOF(); rows.MoveNext()) {
            steps.step([&] {
                // A Null name raises inside its own step, so only that row is skipped, and its
                // error waits with any others for ReportErrorEncountered.
                if (rows.Fields("Name").Value().isNull()) {
                    runtime::raise(runtime::err::InvalidUseOfNull);
                }
                cmbNames.AddItem(RecordEntry(rows.Fields("Name").text(), rows.Fields("ID").Value().toLong()));
            });
        }
        // Only what opened is closed, each in its own step, so a failure closing the recordset
        // still lets the database close.
        steps.step([&rows] { rows.Close(); });
    }
    if (database.isOpen()) {
        steps.step([&database] { database.Close(); });
    }
    ReportErrorEncountered(steps);
}

bool LendingWindow::ItemNameEntered() {
    // An empty name blocks the store; the reply to the box is ignored, and false is returned
    // either way.
    if (ItemName.Text().empty()) {
        Ask("You Must Enter an Inventory Item", forms::vbOKCancel, "Error Box");
        return false;
    }
    return true;
}

void LendingWindow::ModeShown(bool editing) {
    // ValueShown runs on both mode changes, so the inventory window's value boxes swap back on
    // leaving edit mode; the name takes focus only when editing starts.
    ValueShown(editing);
    if (editing) {
        ItemName.SetFocus();
    }
}

void LendingWindow::EndLoanBeforeStore() {
    // Cleared first so that a loan left from an earlier Save never rides along with this one; with
    // no return date the store is an ordinary one.
    returning_.reset();
    if (DateRet.Text().empty()) {
        return;
    }
    // The texts are copied before the boxes are emptied, because the emptied bound boxes are what
    // gets stored; Condition and Comments stay as typed.
    returning_ = ReturnedLoan{.item = ItemName.Text(),
                              .lentTo = LentTo.Text(),
                              .dateLent = DateLent.Text(),
                              .dateDue = DateDue.Text(),
                              .dateReturned = DateRet.Text()};
    DateDue.SetText("");
    DateLent.SetText("");
    DateRet.SetText("");
    LentTo.SetText("");
}

void LendingWindow::WriteLoanAfterStore(runtime::CarryOn& steps) {
    if (returning_) {
        // Appended inside the caller's steps, so a failed history write is reported without
        // undoing the stored row; the reset sits outside the step so a later Save never writes
        // this loan again.
        steps.step([this] { AppendLendingHistory(register_.historyFile, *returning_); });
        returning_.reset();
    }
}

void LendingWindow::PutBackLoanAfterFailedStore() {
    if (returning_) {
        // Only the four emptied boxes are refilled; the name was never cleared.
        LentTo.SetText(returning_->lentTo);
        DateLent.SetText(returning_->dateLent);
        DateDue.SetText(returning_->dateDue);
        DateRet.SetText(returning_->dateReturned);
        returning_.reset();
    }
}

void LendingWindow::cmbNames_Click() {
    record_.FindListClick();
}

void LendingWindow::cmdAdd_Click() {
    runtime::CarryOn steps;
    // Add and Modify take steps so that their errors are gathered and shown here; Save, Cancel and
    // Delete are passed on without steps.
    record_.Add(steps);
    ReportErrorEncountered(steps);
}

void LendingWindow::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    ReportErrorEncountered(steps);
}

void LendingWindow::cmdSave_Click() {
    record_.Save();
}

void LendingWindow::cmdCancel_Click() {
    record_.Cancel();
}

void LendingWindow::cmdDelete_Click() {
    record_.Delete();
}

void LendingWindow::cmdClose_Click() {
    Unload();
}

void LendingWindow::RefreshRecords_Click() {
    record_.Refresh();
}

void LendingWindow::Exit_Click() {
    Unload();
}

void LendingWindow::Reports_Click() {
    // Set before the report window opens, so the shared state holds this register's mode while
    // that modal window is shown.
    shared().ReportMode = register_.reportMode;
    runtime::CarryOn steps;
    steps.step([] { showWhenRegistered("frmReports", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void LendingWindow::ClearHistory_Click() {
    // Any answer other than Yes leaves the file untouched.
    if (Ask("Are You Sure?", forms::vbYesNo, "Clear History") != forms::vbYes) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([this] { ClearLendingHistory(register_.historyFile); });
    ReportErrorEncountered(steps);
}

void LendingWindow::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
