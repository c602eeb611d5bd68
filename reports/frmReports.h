#pragma once
// The report window: one window for the reports on scouts, adults, troop information records, inventory items
// and library items, its kind chosen by ReportMode when it opens. It lists the records of that kind; the user
// selects some by hand, all at once or through the query builder, and every report of its Reports menu
// prints only the selected ones, either through a selection formula on the person or record table or
// through a work table filled with the selected records.
//
// Every report handler runs through RunSelectionFirst or RunWaitFirst (below), which check the selection,
// ask the report's questions, fill its work table, put the settings on the main window's report control,
// show "Please Wait......" while the report runs, and report a failed step at the end.
//
// The class is written over seven source files, one for each group of handlers; each heading below names the
// file that holds its members. frmReports.cpp holds the window's own handlers, the selection and the shared
// report run.
#include <functional>
#include <optional>
#include <string>

#include "advancement/award_kind.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "window_kit/report_run.h"

namespace quill {

// VehicleSelection holds this while the vehicle report builds its formula.
inline constexpr int kVehicleFormula = 25000;

class frmReports : public forms::Form {
  public:
    frmReports();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    forms::MenuItem Reports{this, "Reports", "&Reports"};
    forms::MenuItem AdultInfo{&Reports, "AdultInfo", "&Adult Information"};
    forms::MenuItem Birthday{&Reports, "Birthday", "&Birthday List"};
    forms::MenuItem BirthdayByScout{&Birthday, "BirthdayByScout", "By Scout"};
    forms::MenuItem BirthdayByDate{&Birthday, "BirthdayByDate", "By Date"};
    forms::MenuItem EmailAddresses{&Reports, "EmailAddresses", "Email Addresses"};
    forms::MenuItem Labels{&Reports, "Labels", "&Labels (Address)"};
    forms::MenuItem Avery5160{&Labels, "Avery5160", "Avery 5160/5260"};
    forms::MenuItem Avery5161{&Labels, "Avery5161", "Avery 5161/5261"};
    forms::MenuItem Permission{&Reports, "Permission", "&Permission Slips"};
    forms::MenuItem PermSlipDatabase{&Permission, "PermSlipDatabase", "Permission Slip Database"};
    forms::MenuItem PermSlipRpt{&Permission, "PermSlipRpt", "Print Permission Slips"};
    forms::MenuItem PhoneAddress{&Reports, "PhoneAddress", "P&hone/Address List"};
    forms::MenuItem PhoneAlpha{&PhoneAddress, "PhoneAlpha", "Alphabetical"};
    forms::MenuItem PhoneAlphaComp{&PhoneAddress, "PhoneAlphaComp", "Alphabetical (Compressed)"};
    forms::MenuItem PhoneByPatrol{&PhoneAddress, "PhoneByPatrol", "Alphabetical/By Patrol"};
    forms::MenuItem PhoneByPatrolComp{&PhoneAddress, "PhoneByPatrolComp",
                                      "Alphabetical/By Patrol (Compressed)"};
    forms::MenuItem PhoneByTroop{&PhoneAddress, "PhoneByTroop", "Alphabetical/By Troop"};
    forms::MenuItem PhoneByTroopComp{&PhoneAddress, "PhoneByTroopComp", "Alphabetical/By Troop (Compressed)"};
    forms::MenuItem Progress{&Reports, "Progress", "Pr&ogress Reports"};
    forms::MenuItem PrgIndividual{&Progress, "PrgIndividual", "Individual Progress"};
    forms::MenuItem PrgTroop{&Progress, "PrgTroop", "Troop Progress"};
    forms::MenuArray PrgTroopRpt{&PrgTroop, "PrgTroopRpt", {"By Scout", "By Award"}, 1};
    forms::MenuItem PrgBridge{&Progress, "PrgBridge", "Bridge Progress"};
    forms::MenuArray PrgBridgeRpt{&PrgBridge, "PrgBridgeRpt", {"By Scout", "By Bridge"}, 1};
    forms::MenuItem PrgTryit{&Progress, "PrgTryit", "Try-It Progress"};
    forms::MenuArray PrgTryitRpt{&PrgTryit, "PrgTryitRpt", {"By Scout", "By Try-It"}, 1};
    forms::MenuItem PrgBadge{&Progress, "PrgBadge", "Badge Progress"};
    forms::MenuArray PrgBadgeRpt{&PrgBadge, "PrgBadgeRpt", {"By Scout", "By Badge"}, 1};
    forms::MenuItem PrgPatch{&Progress, "PrgPatch", "Patch Progress"};
    forms::MenuArray PrgPatchRpt{&PrgPatch, "PrgPatchRpt", {"By Scout", "By Patch"}, 1};
    forms::MenuItem Roster{&Reports, "Roster", "&Roster"};
    forms::MenuItem RosterAlpha{&Roster, "RosterAlpha", "Alphabetical"};
    forms::MenuItem RosterByPatrol{&Roster, "RosterByPatrol", "Alphabetical/By Patrol"};
    forms::MenuItem RosterByTroop{&Roster, "RosterByTroop", "Alphabetical/By Troop"};
    forms::MenuItem ScoutInfo{&Reports, "ScoutInfo", "&Scout Information"};
    forms::MenuItem Unawarded{&Reports, "Unawarded", "&Unawarded Awards"};
    forms::MenuItem UnawardedByScout{&Unawarded, "UnawardedByScout", "By Scout"};
    forms::MenuItem UnawardedByAward{&Unawarded, "UnawardedByAward", "By Award"};
    forms::MenuItem VehicleInfo{&Reports, "VehicleInfo", "&Vehicle Information"};
    forms::MenuItem FullInformation{&Reports, "FullInformation", "&Full Information"};
    forms::MenuItem Checklist{&Reports, "Checklist", "&Checklist"};
    forms::MenuItem FullInventory{&Reports, "FullInventory", "&Full Inventory Printout"};
    forms::MenuItem InventoryChecklist{&Reports, "InventoryChecklist", "&Inventory Checklist"};
    forms::MenuItem LentOut{&Reports, "LentOut", "Inventory &Lent Out"};
    forms::MenuItem Overdue{&Reports, "Overdue", "Inventory &Overdue"};
    forms::MenuItem History{&Reports, "History", "&History"};

    forms::MenuItem Help{this, "Help", "&Help"};

    // --- controls ---
    forms::Label Label1{this, "Label1"};  // title
    forms::Label Label2{this, "Label2"};  // heading above the list
    forms::ListBox lstNames{this, "lstNames"};
    forms::CheckBox chkAll{this, "chkAll"};
    forms::CommandButton cmdSelectAll{this, "cmdSelectAll"};
    forms::CommandButton cmdQuery{this, "cmdQuery"};
    forms::CommandButton cmdDeselectAll{this, "cmdDeselectAll"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label6{this, "Label6"};  // "Please Wait......" while a report is prepared and run
    forms::Resizer ReSize1{this, "ReSize1"};

    // --- selection state, left by the last selection check ---
    bool SelectionOK = false;
    std::string SelectionFormula;
    int VehicleSelection = 0;

    // --- handlers: the window (frmReports.cpp) ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void chkAll_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmdQuery_Click();
    void cmdClose_Click();
    void Exit_Click();
    void Help_Click();

    // --- handlers: person lists (person_list_reports.cpp) ---
    void BirthdayByScout_Click();
    void BirthdayByDate_Click();
    void EmailAddresses_Click();
    void Avery5160_Click();
    void Avery5161_Click();
    void PhoneAlpha_Click();
    void PhoneAlphaComp_Click();
    void PhoneByPatrol_Click();
    void PhoneByPatrolComp_Click();
    void PhoneByTroop_Click();
    void PhoneByTroopComp_Click();
    void RosterAlpha_Click();
    void RosterByPatrol_Click();
    void RosterByTroop_Click();
    void VehicleInfo_Click();

    // --- handlers: award progress (progress_reports.cpp) ---
    void PrgIndividual_Click();
    void PrgTroopRpt_Click(int Index);
    void PrgBridgeRpt_Click(int Index);
    void PrgTryitRpt_Click(int Index);
    void PrgBadgeRpt_Click(int Index);
    void PrgPatchRpt_Click(int Index);

    // --- handlers: unawarded awards (unawarded_reports.cpp) ---
    void UnawardedByScout_Click();
    void UnawardedByAward_Click();

    // --- handlers: the information books opened from here (information_books.cpp) ---
    void ScoutInfo_Click();
    void AdultInfo_Click();

    // --- handlers: the permission slips opened from here (permission_slip_items.cpp) ---
    void PermSlipDatabase_Click();
    void PermSlipRpt_Click();

    // --- handlers: troop information, inventory and library (record_reports.cpp) ---
    void FullInformation_Click();
    void Checklist_Click();
    void FullInventory_Click();
    void InventoryChecklist_Click();
    void LentOut_Click();
    void Overdue_Click();
    void History_Click();

    // --- operations (frmReports.cpp) ---
    // Clears the list and fills it with the records of the current mode; every selection is lost.
    void FillRecordList();
    // Sets SelectionOK and SelectionFormula from the selected entries, in list order; says "You have not
    // selected any records" when there are none.
    void BuildSelectionFormula();
    // Selects the entries whose IDs the statement returns (column ID); never unselects one.
    void SelectByStatement(const std::string& sql);

    // What one report adds to the shared run: its questions (false when the user cancelled: the run ends
    // there), its work-table fill (which empties the table first and sets SelectionFormula to ""), and its
    // settings, read once the questions and fill are done.
    struct ReportSteps {
        std::function<bool()> ask{};
        std::function<void()> fill{};
        std::function<ReportRequest()> settings{};
        bool vehicleForm = false;
    };
    // The selection is checked first; with a selection the questions, fill, settings, the wait label and the
    // run follow.
    void RunSelectionFirst(const ReportSteps& report);
    // The questions come first, then the wait label, then the selection check; with a selection the fill,
    // settings and run follow; the label is hidden in every case.
    void RunWaitFirst(const ReportSteps& report);

  private:
    // --- the window and the shared run (frmReports.cpp) ---
    void ApplyModeCaptionsAndMenus();
    void CheckSelection(ReportRun& run, bool vehicleForm);
    // Fill, settings and run; the wait label comes up just before the run unless it is already up.
    void PrintSelected(ReportRun& run, const ReportSteps& report, bool waitFirst);
    // Asks the report's questions; false when the user cancelled.
    bool GoesOn(ReportRun& run, const ReportSteps& report);
    void ShowWait();
    void SetAllSelected(bool selected);

    // --- person lists (person_list_reports.cpp) ---
    // The template of the current mode: the scout one for ReportMode::Scouts, the adult one otherwise.
    std::string ForMode(const std::string& scoutTemplate, const std::string& adultTemplate) const;
    // The direct lists: the person table itself, the built formula.
    void RunPersonList(const std::string& scoutTemplate, const std::string& adultTemplate);
    void RunBirthdayList(const std::vector<std::string>& columns);
    void RunLabels(const std::string& firstNameFirst, const std::string& lastNameFirst,
                   const std::string& adultFirstNameFirst, const std::string& adultLastNameFirst);
    void RunRoster(const std::string& templateFile);
    void CreateRosterQuery();
    void CreateEmailQuery();

    // --- award progress (progress_reports.cpp) ---
    // The progress reports: the question's noun ("Awards", "Bridges"), the kind (none: all kinds), the
    // template and the preview's title (none for the individual reports).
    void RunProgress(const std::string& awards, std::optional<AwardKind> kind, const std::string& file,
                     std::optional<std::string> title);
    // The by-scout (Index 1) or by-award form of a progress report on one subject ("Troop", "Bridge", ...).
    void RunKindProgress(int Index, const std::string& awards, std::optional<AwardKind> kind,
                         const std::string& subject);
    void CreateProgressQuery(AwardKind kind, bool completedOnly);
    void CreateFullProgressQuery(bool completedOnly);

    // --- unawarded awards (unawarded_reports.cpp) ---
    void CreateUnQuery();
};

}  // namespace quill
