/*
 * Runs the report window for the mode held in shared().ReportMode. It lists that kind of record
 * from QUILRY.MDB in lstNames and turns the selected entries into SelectionFormula for the report
 * handlers in the other source files. On load the window is sized, its captions and menus are set
 * for the mode, and the list is filled. listStatement picks the rows and entryOf writes each entry
 * with its ID. BuildSelectionFormula later reads the ID back with IdFromEntry and joins one
 * formulaTerm per selected entry with OR. The query builder path instead selects entries whose ID
 * its statement returns. RunSelectionFirst and RunWaitFirst drive each report through a ReportRun,
 * and VehicleSelection holds kVehicleFormula only while the vehicle report's formula is being
 * built.
 */
#include "reports/frmReports.h"

#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "query/run_query_builder.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmReports);

namespace {

// The query builder picks the same kind of records (the Query command is hidden for inventory and library).
QueryMode queryModeOf(ReportMode mode) {
    // Inventory and Library fall to the default and get QueryMode::None.
    switch (mode) {
        case ReportMode::Scouts:
            return QueryMode::Scouts;
        case ReportMode::Adults:
            return QueryMode::Adults;
        case ReportMode::TroopInformation:
            return QueryMode::TroopInformation;
        default:
            return QueryMode::None;
    }
}

bool isPersonMode(ReportMode mode) {
    return mode == ReportMode::Scouts || mode == ReportMode::Adults;
}

// Example: scouts, one troop, InactivePrint "No" gives "SELECT * From [Scout - Personal] Where
// Troop=<quoted troop> AND [Scout - Personal].Inactive=No". With All Troops checked, the same
// inactive test starts the clause as " WHERE". Any mode not named here reads the Library table.
std::string listStatement(ReportMode mode, bool allTroops) {
    switch (mode) {
        case ReportMode::Scouts:
        case ReportMode::Adults: {
            const std::string table =
                mode == ReportMode::Scouts ? "[Scout - Personal]" : "[Adult - Personal]";
            std::string sql = "SELECT * From " + table;
            if (!allTroops) {
                sql += " Where Troop=" + db::sqlQuoted(shared().CurrentTroop);
            }
            if (shared().InactivePrint == "No") {
                sql += std::string(allTroops ? " WHERE" : " AND") + " " + table + ".Inactive=No";
            }
            return sql;
        }
        case ReportMode::TroopInformation:
            return "SELECT * From [Troop Information]";
        case ReportMode::Inventory:
            return "SELECT * From [Inventory]";
        default:
            return "SELECT * From [Library]";
    }
}

// Person entries are built from the three name columns and other kinds from Name, always with the
// ID so the selection can recover it.
std::string entryOf(ReportMode mode, const db::Recordset& row) {
    const long id = row.Fields("ID").Value().toLong();
    if (isPersonMode(mode)) {
        return PersonEntry(row.Fields("LastName").text(), row.Fields("FirstName").text(),
                           row.Fields("MiddleName").text(), id);
    }
    return RecordEntry(row.Fields("Name").text(), id);
}

// The test of one selected record in the mode's formula: "{scout - personal.id}=31", or in the vehicle form
// that test joined with "has a vehicle" in parentheses.
std::string formulaTerm(ReportMode mode, bool vehicleForm, const std::string& id) {
    switch (mode) {
        case ReportMode::Scouts:
        case ReportMode::Adults: {
            const std::string table = mode == ReportMode::Scouts ? "scout - personal" : "adult - personal";
            const std::string idTest = "{" + table + ".id}=" + id;
            if (!vehicleForm) {
                return idTest;
            }
            return "(" + idTest + " AND (({" + table + ".vtype1}<>'') OR ({" + table + ".vtype2}<>'')))";
        }
        case ReportMode::TroopInformation:
            return "{troop information.id}=" + id;
        case ReportMode::Inventory:
            return "{Inventory.id}=" + id;
        default:
            return "{library.id}=" + id;
    }
}

}  // namespace

// The mode-specific menu items start hidden, and ApplyModeCaptionsAndMenus shows the ones its mode
// uses. Label6 spans the whole width from 720 down, over the list heading, and stays hidden until
// ShowWait.
frmReports::frmReports() : Form("frmReports") {
    SetCaption("Scout Reports");
    designClientSize(4680, 5640);
    Label1.at(120, 0, 4455, 495).caption("Scout Reports").font("MS Sans Serif", 18, true).centred();
    Label2.at(120, 720, 2655, 375).caption("Scout Records").font("MS Sans Serif", 13.5).centred();
    lstNames.at(120, 1200, 2655, 4350).sorted().multiSelect().tab(0);
    chkAll.at(3120, 1200, 1215, 375).caption("All &Troops").tab(1);
    cmdSelectAll.at(3120, 2400, 1215, 375).caption("Select &All").tab(2);
    cmdQuery.at(3120, 3000, 1215, 615).caption("Select by &Query").tab(3);
    cmdDeselectAll.at(3120, 3840, 1215, 375).caption("&Deselect All").tab(4);
    cmdClose.at(2880, 5040, 1695, 495).caption("&Close").tab(5);
    Label6.at(0, 720, 4695, 495)
        .caption("Please Wait......")
        .font("MS Sans Serif", 18, true)
        .centred()
        .hidden();
    AdultInfo.hidden();
    FullInformation.hidden();
    Checklist.hidden();
    FullInventory.hidden();
    InventoryChecklist.hidden();
    LentOut.hidden();
    Overdue.hidden();
    History.hidden();

    Exit.Click = [this] { Exit_Click(); };
    Help.Click = [this] { Help_Click(); };
    chkAll.Click = [this] { chkAll_Click(); };
    cmdSelectAll.Click = [this] { cmdSelectAll_Click(); };
    cmdDeselectAll.Click = [this] { cmdDeselectAll_Click(); };
    cmdQuery.Click = [this] { cmdQuery_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };

    BirthdayByScout.Click = [this] { BirthdayByScout_Click(); };
    BirthdayByDate.Click = [this] { BirthdayByDate_Click(); };
    EmailAddresses.Click = [this] { EmailAddresses_Click(); };
    Avery5160.Click = [this] { Avery5160_Click(); };
    Avery5161.Click = [this] { Avery5161_Click(); };
    PhoneAlpha.Click = [this] { PhoneAlpha_Click(); };
    PhoneAlphaComp.Click = [this] { PhoneAlphaComp_Click(); };
    PhoneByPatrol.Click = [this] { PhoneByPatrol_Click(); };
    PhoneByPatrolComp.Click = [this] { PhoneByPatrolComp_Click(); };
    PhoneByTroop.Click = [this] { PhoneByTroop_Click(); };
    PhoneByTroopComp.Click = [this] { PhoneByTroopComp_Click(); };
    RosterAlpha.Click = [this] { RosterAlpha_Click(); };
    RosterByPatrol.Click = [this] { RosterByPatrol_Click(); };
    RosterByTroop.Click = [this] { RosterByTroop_Click(); };
    VehicleInfo.Click = [this] { VehicleInfo_Click(); };

    PrgIndividual.Click = [this] { PrgIndividual_Click(); };
    // The progress menu arrays pass the Index of the chosen entry to their handlers.
    PrgTroopRpt.Click = [this](int Index) { PrgTroopRpt_Click(Index); };
    PrgBridgeRpt.Click = [this](int Index) { PrgBridgeRpt_Click(Index); };
    PrgTryitRpt.Click = [this](int Index) { PrgTryitRpt_Click(Index); };
    PrgBadgeRpt.Click = [this](int Index) { PrgBadgeRpt_Click(Index); };
    PrgPatchRpt.Click = [this](int Index) { PrgPatchRpt_Click(Index); };
    UnawardedByScout.Click = [this] { UnawardedByScout_Click(); };
    UnawardedByAward.Click = [this] { UnawardedByAward_Click(); };

    ScoutInfo.Click = [this] { ScoutInfo_Click(); };
    AdultInfo.Click = [this] { AdultInfo_Click(); };
    PermSlipDatabase.Click = [this] { PermSlipDatabase_Click(); };
    PermSlipRpt.Click = [this] { PermSlipRpt_Click(); };

    FullInformation.Click = [this] { FullInformation_Click(); };
    Checklist.Click = [this] { Checklist_Click(); };
    FullInventory.Click = [this] { FullInventory_Click(); };
    InventoryChecklist.Click = [this] { InventoryChecklist_Click(); };
    LentOut.Click = [this] { LentOut_Click(); };
    Overdue.Click = [this] { Overdue_Click(); };
    History.Click = [this] { History_Click(); };
}

// --- loading and unloading ---

void frmReports::Form_Load() {
    // Each step runs under steps, and ReportErrorEncountered is called with them after all three.
    // The list is filled only after the captions and menus are set.
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] { ApplyModeCaptionsAndMenus(); });
    steps.step([this] { FillRecordList(); });
    ReportErrorEncountered(steps);
}

void frmReports::ApplyModeCaptionsAndMenus() {
    // Scouts mode keeps the designed captions and hides nothing. Adults keep the person reports
    // but lose the scout-only items (Permission, Roster, Unawarded, Progress, ScoutInfo). Troop
    // information, inventory and library also lose the person lists and the All Troops box.
    // History is shown only for inventory and library, and the Query button is hidden only in
    // those two modes.
    const ReportMode mode = shared().ReportMode;
    const auto title = [this](const std::string& caption, const std::string& heading) {
        SetCaption(caption);
        Label1.SetCaption(caption);
        Label2.SetCaption(heading);
    };
    if (mode == ReportMode::Adults) {
        title("Adult Reports", "Adult Records");
        AdultInfo.SetVisible(true);
        BirthdayByScout.SetCaption("By Adult");
    } else if (mode == ReportMode::TroopInformation) {
        title("Troop Information Reports", "Troop Records");
        FullInformation.SetVisible(true);
        Checklist.SetVisible(true);
    } else if (mode == ReportMode::Inventory || mode == ReportMode::Library) {
        const bool inventory = mode == ReportMode::Inventory;
        title(inventory ? "Inventory Reports" : "Library Reports",
              inventory ? "Inventory Records" : "Library Records");
        FullInventory.SetCaption(inventory ? "Full Inventory Printout" : "Full Library Printout");
        InventoryChecklist.SetCaption(inventory ? "Inventory Checklist" : "Library Checklist");
        LentOut.SetCaption(inventory ? "Inventory Items Lent Out" : "Library Items Lent Out");
        Overdue.SetCaption(inventory ? "Inventory Items Overdue" : "Library Items Overdue");
        for (forms::MenuItem* item : {&FullInventory, &InventoryChecklist, &LentOut, &Overdue, &History}) {
            item->SetVisible(true);
        }
        cmdQuery.SetVisible(false);
    }
    if (mode != ReportMode::Scouts) {
        for (forms::MenuItem* item : {&Permission, &Roster, &Unawarded, &Progress, &ScoutInfo}) {
            item->SetVisible(false);
        }
    }
    if (!isPersonMode(mode)) {
        for (forms::MenuItem* item : {&Birthday, &Labels, &PhoneAddress, &VehicleInfo, &EmailAddresses}) {
            item->SetVisible(false);
        }
        chkAll.SetVisible(false);
    }
}

void frmReports::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// --- the record list and the selection ---

void frmReports::FillRecordList() {
    const ReportMode mode = shared().ReportMode;
    // The database is opened again on each fill. The statement depends on the All Troops box, so
    // checking it refills the list.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    lstNames.Clear();
    db::Recordset rows = database.OpenRecordset(listStatement(mode, chkAll.Value() == forms::vbChecked));
    for (; !rows.isEOF(); rows.MoveNext()) {
        lstNames.AddItem(entryOf(mode, rows));
    }
}

void frmReports::BuildSelectionFormula() {
    // The state is reset before any test, so a refused selection leaves SelectionOK false and an
    // empty formula.
    SelectionOK = true;
    SelectionFormula.clear();
    if (lstNames.SelCount() == 0) {
        Ask("You have not selected any records", forms::vbOKCancel, "Error Box");
        SelectionOK = false;
        return;
    }
    const ReportMode mode = shared().ReportMode;
    // The vehicle form applies only to scouts and adults, while CheckSelection has
    // VehicleSelection set to kVehicleFormula.
    const bool vehicleForm = VehicleSelection == kVehicleFormula && isPersonMode(mode);
    // Terms follow list order, which is sorted. Example: two selected scouts with IDs 12 and 31
    // give "{scout - personal.id}=12 OR {scout - personal.id}=31".
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        if (lstNames.Selected(i)) {
            const std::string term = formulaTerm(mode, vehicleForm, IdFromEntry(lstNames.List(i)));
            SelectionFormula += SelectionFormula.empty() ? term : " OR " + term;
        }
    }
}

void frmReports::SetAllSelected(bool selected) {
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        lstNames.SetSelected(i, selected);
    }
}

void frmReports::cmdSelectAll_Click() {
    SetAllSelected(true);
}

void frmReports::cmdDeselectAll_Click() {
    SetAllSelected(false);
}

// Refilling the list clears it, so every selection is lost when the box is toggled.
void frmReports::chkAll_Click() {
    runtime::CarryOn steps;
    steps.step([this] { FillRecordList(); });
    ReportErrorEncountered(steps);
}

void frmReports::cmdQuery_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        // When the builder returns no statement, the current selection is left as it is.
        if (const std::optional<std::string> sql = query::runQueryBuilder(queryModeOf(shared().ReportMode))) {
            SelectByStatement(*sql);
        }
    });
    ReportErrorEncountered(steps);
}

void frmReports::SelectByStatement(const std::string& sql) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset(sql);
    // For each returned row, the entries are scanned and only the first entry with that ID is
    // selected. A returned ID with no entry in the list, such as another troop's record while All
    // Troops is unchecked, is skipped.
    for (; !rows.isEOF(); rows.MoveNext()) {
        const long id = rows.Fields("ID").Value().toLong();
        for (int i = 0; i < lstNames.ListCount(); ++i) {
            if (IdNumberFromEntry(lstNames.List(i)) == id) {
                lstNames.SetSelected(i, true);
                break;
            }
        }
    }
}

// --- closing and help ---

void frmReports::cmdClose_Click() {
    Unload();
}

void frmReports::Exit_Click() {
    Unload();
}

void frmReports::Help_Click() {
    ShowHelpContents();
}

// --- the report run ---

void frmReports::CheckSelection(ReportRun& run, bool vehicleForm) {
    // VehicleSelection is returned to 0 once the build step is over, so a later report builds the
    // plain formula.
    if (vehicleForm) {
        VehicleSelection = kVehicleFormula;
    }
    run.step([this] { BuildSelectionFormula(); });
    VehicleSelection = 0;
}

void frmReports::PrintSelected(ReportRun& run, const ReportSteps& report, bool waitFirst) {
    // A report with no fill skips straight to its settings. When a fill step fails, nothing is
    // printed.
    if (report.fill && !run.fill(report.fill)) {
        return;
    }
    ReportRequest request;
    // The settings are read only after the questions and the fill, and the run happens only if
    // reading them succeeds. When the wait label is already up, run.print gets an empty function;
    // otherwise ShowWait is passed for the run to show the label.
    if (run.step([&] { request = report.settings(); })) {
        run.print(
            request, waitFirst ? std::function<void()>{} : [this] { ShowWait(); });
    }
}

bool frmReports::GoesOn(ReportRun& run, const ReportSteps& report) {
    bool goOn = true;
    // A report without questions always goes on.
    if (report.ask) {
        run.step([&] { goOn = report.ask(); });
    }
    return goOn;
}

void frmReports::ShowWait() {
    Label6.SetVisible(true);
    // DoEvents lets the label appear before the long report work ties up the window.
    forms::DoEvents();
}

void frmReports::RunSelectionFirst(const ReportSteps& report) {
    ReportRun run;
    CheckSelection(run, report.vehicleForm);
    // The label can only come up inside PrintSelected, so it needs hiding only on this branch.
    // reportFailure is called on every path.
    if (SelectionOK && GoesOn(run, report)) {
        PrintSelected(run, report, false);
        Label6.SetVisible(false);
    }
    run.reportFailure();
}

void frmReports::RunWaitFirst(const ReportSteps& report) {
    ReportRun run;
    // A cancelled question ends the run before the label is shown; any failure so far is still
    // reported.
    if (!GoesOn(run, report)) {
        run.reportFailure();
        return;
    }
    run.step([this] { ShowWait(); });
    CheckSelection(run, report.vehicleForm);
    if (SelectionOK) {
        PrintSelected(run, report, true);
    }
    // The label was raised before the selection check, so it is hidden whether or not a selection
    // was made.
    Label6.SetVisible(false);
    run.reportFailure();
}

}  // namespace quill
