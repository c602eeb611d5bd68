/*
 * Builds the troop information window and hands its record logic to a RecordWindow. The
 * constructor places the controls, binds each field to the dcTroopInfo data control and connects
 * every menu item and button to its handler. Loading starts the record logic, gives the data
 * control its rows and fills the find list. Activation and each move of the data control redraw
 * the title through the record window. The find list, Add, Modify, Save, Cancel and Delete pass
 * straight to RecordWindow, while Query and Reports set the shared mode before showing their
 * window.
 */
#include "shell/frmTroopInfo.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"

namespace quill {

QUILL_REGISTER_FORM(frmTroopInfo);

namespace {

// One statement feeds both the data control and the find list, so both show the rows in the same
// Name order.
constexpr const char* kTroopInformationRows = "SELECT * FROM [Troop Information] ORDER BY Name";

}  // namespace

// record_ gets references to the data control, the find list, the hidden Marked field and both
// sets of command buttons, plus three callbacks: the base of the title, the refill of the find
// list, and TroopNameEntered as the entry check.
frmTroopInfo::frmTroopInfo()
    : Form("frmTroopInfo"),
      record_(*this,
              {.rows = dcTroopInfo,
               .findList = &cmbNames,
               .marked = Marked,
               .deleteCommand = cmdDelete,
               .browseCommands = {&cmdAdd, &cmdModify, &cmdDelete, &cmdClose},
               .editCommands = {&cmdSave, &cmdCancel},
               .swap = CommandSwap::Show,
               .deleteBoxTitle = "Delete Record"},
              {.baseTitle = [] { return std::string("Troop Information"); },
               .fillFindList = [this] { FillTroopList(); },
               .entriesPass = [this] { return TroopNameEntered(); }}) {
    SetCaption("Troop Information");
    designSize(5220, 5610);
    Label1.at(120, 60, 3495, 465).caption("Troop Information").font("MS Sans Serif", 18, true);
    // Tab indexes 0 to 5 run through the fields from top to bottom, 6 to 11 through the buttons,
    // and 12 puts the find list last.
    cmbNames.at(3660, 120, 1320, 315).sorted().tab(12);
    Label2.at(120, 660, 1215, 255).caption("Troop:");
    TroopName.at(1380, 630, 3600, 285).maxLength(50).bind(dcTroopInfo, "Name").disabled().tab(0);
    Label3.at(120, 1020, 1215, 255).caption("Meeting Day:");
    MeetingDay.at(1380, 990, 1845, 315)
        .items({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        .bind(dcTroopInfo, "MeetingDay")
        .disabled()
        .tab(1);
    Label4.at(120, 1410, 1215, 255).caption("Time:");
    Time.at(1380, 1380, 1845, 285).bind(dcTroopInfo, "Time").disabled().tab(2);
    Label5.at(120, 1770, 1215, 255).caption("Location:");
    Location.at(1380, 1740, 3600, 735)
        .multiLine(forms::vbVertical)
        .maxLength(250)
        .bind(dcTroopInfo, "Location")
        .disabled()
        .tab(3);
    Financial.at(1380, 2550, 3600, 285)
        .caption("Annual Financial Report Turned In")
        .bind(dcTroopInfo, "Financial")
        .disabled()
        .tab(4);
    Label6.at(120, 2940, 1215, 255).caption("Comments:");
    Comments.at(1380, 2910, 3600, 1005)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcTroopInfo, "Comments")
        .disabled()
        .tab(5);
    // Marked is bound to its column but hidden and has no tab stop; the record window reaches it
    // through the .marked setting.
    Marked.at(120, 3600, 615, 285).bind(dcTroopInfo, "Marked").hidden().noTabStop();
    cmdAdd.at(120, 4050, 1125, 375).caption("&Add").tab(6);
    cmdModify.at(1365, 4050, 1125, 375).caption("&Modify").tab(7);
    cmdDelete.at(2610, 4050, 1125, 375).caption("&Delete").tab(8);
    cmdClose.at(3855, 4050, 1125, 375).caption("&Close").tab(9);
    // In edit mode Save stands over Add and Modify, Cancel over Delete and Close.
    cmdSave.at(120, 4050, 2370, 375).caption("&Save").hidden().tab(10);
    cmdCancel.at(2610, 4050, 2370, 375).caption("&Cancel").hidden().tab(11);
    // The 36 leading spaces shift the word Navigator to the right in the data control's caption.
    dcTroopInfo.at(0, 4545, 5100, 360).caption(std::string(36, ' ') + "Navigator");

    // Menu items and buttons get their handlers here; the data control's Reposition event drives
    // the title.
    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Close.Click = [this] { Close_Click(); };
    Query.Click = [this] { Query_Click(); };
    Reports.Click = [this] { Reports_Click(); };
    Help.Click = [this] { Help_Click(); };
    cmbNames.Click = [this] { cmbNames_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    dcTroopInfo.Reposition = [this] { dcTroopInfo_Reposition(); };
}

void frmTroopInfo::Form_Load() {
    // FillTroopList opens the database itself, so the find list does not depend on the data
    // control's rows.
    record_.Load();
    dcTroopInfo.SetRecordSource(kTroopInformationRows);
    FillTroopList();
}

void frmTroopInfo::Form_Activate() {
    // Each time the window is activated, the title is shown again through the same path that a
    // move of the data control takes.
    dcTroopInfo_Reposition();
}

void frmTroopInfo::Form_Unload(int& /*Cancel*/) {
    // This handler never sets Cancel, so it does not stop the window from unloading.
    record_.Unload();
}

// Each open, read and close runs as a step of one CarryOn, and ReportErrorEncountered reports its
// failures at the end. Each entry is the name followed by the ID in brackets, for example
// "Brownies (7)".
void frmTroopInfo::FillTroopList() {
    runtime::CarryOn steps;
    db::Database database;
    db::Recordset rows;
    steps.step([&] {
        database = db::OpenDatabase("QUILRY.MDB");
        rows = database.OpenRecordset(kTroopInformationRows);
    });
    // Clearing sits outside the steps, so the old list goes even when the open fails.
    cmbNames.Clear();
    steps.step([&] {
        for (; !rows.isEOF(); rows.MoveNext()) {
            cmbNames.AddItem(RecordEntry(rows.Fields("Name").text(), rows.Fields("ID").Value().toLong()));
        }
    });
    // The recordset and the database are closed only if they are open.
    if (rows.isOpen()) {
        steps.step([&rows] { rows.Close(); });
    }
    if (database.isOpen()) {
        steps.step([&database] { database.Close(); });
    }
    ReportErrorEncountered(steps);
}

bool frmTroopInfo::TroopNameEntered() {
    // Only an empty text fails, so a name made only of blanks passes. The answer to Ask is
    // ignored, and an empty name returns false whichever button is chosen.
    if (TroopName.Text().empty()) {
        Ask("You Must Enter a Troop Name", forms::vbOKCancel, "Error Box");
        return false;
    }
    return true;
}

void frmTroopInfo::cmbNames_Click() {
    record_.FindListClick();
}

void frmTroopInfo::cmdAdd_Click() {
    runtime::CarryOn steps;
    // Only Add and Modify take a CarryOn from this window; its failures are reported once the call
    // returns.
    record_.Add(steps);
    ReportErrorEncountered(steps);
}

void frmTroopInfo::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    ReportErrorEncountered(steps);
}

void frmTroopInfo::cmdSave_Click() {
    record_.Save();
}

void frmTroopInfo::cmdCancel_Click() {
    record_.Cancel();
}

void frmTroopInfo::cmdDelete_Click() {
    record_.Delete();
}

void frmTroopInfo::cmdClose_Click() {
    // The Close button and the Exit menu item both unload the window.
    Unload();
}

void frmTroopInfo::dcTroopInfo_Reposition() {
    record_.ShowTitle();
}

void frmTroopInfo::RefreshRecords_Click() {
    record_.Refresh();
}

void frmTroopInfo::Close_Click() {
    Unload();
}

void frmTroopInfo::Query_Click() {
    // QueryForReport is cleared and the troop information mode is set before the query window
    // shows. That window is modeless, so this window stays usable beside it.
    SharedState& state = shared();
    state.QueryForReport = false;
    state.QueryMode = QueryMode::TroopInformation;
    runtime::CarryOn steps;
    steps.step([] { showWhenRegistered("frmQuery", forms::vbModeless); });
    ReportErrorEncountered(steps);
}

void frmTroopInfo::Reports_Click() {
    shared().ReportMode = ReportMode::TroopInformation;
    runtime::CarryOn steps;
    // The reports window shows modally, so this call returns only once it closes.
    steps.step([] { showWhenRegistered("frmReports", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmTroopInfo::Help_Click() {
    runtime::CarryOn steps;
    // Showing help is a CarryOn step, so its failure is reported rather than left to escape.
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
