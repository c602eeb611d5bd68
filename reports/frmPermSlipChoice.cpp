/*
 * Lets the user pick one permission slip and print it for every scout selected in the reports
 * window. Form_Load fills the list from PermissionSlipEntries. Print checks that a slip is chosen
 * and shows the wait label. CreatePermissionQuery then rebuilds rptPermission with one row per
 * scout, repeating the slip's values on each row beside that scout's personal columns. Finally
 * permiss.rpt prints, with the medical choice as its parameter.
 */
#include "reports/frmPermSlipChoice.h"

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/format.h"
#include "reports/frmReports.h"
#include "reports/permission_slips.h"
#include "reports/selected_people.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/list_entry.h"
#include "window_kit/report_run.h"
#include "window_kit/rows_by_person.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmPermSlipChoice);

namespace {

// The slip's columns copied to every printed row as they stand; the cost goes as an amount.
constexpr const char* kSlipColumns[] = {"Activity",    "DateFrom",      "DateTo",
                                        "Destination", "DepartureFrom", "DepartureTime",
                                        "ReturnTo",    "ReturnTime",    "Adults"};
constexpr const char* kSlipColumnsAfterCost[] = {"MoneyFor", "Equipment", "EmergencyAdult", "EmergencyPhone",
                                                 "LeaderPhone"};
// These columns are read from Scout - Personal in this order and written under the same names.
// CreatePermissionQuery indexes this array by column position.
constexpr const char* kScoutColumns[] = {"HomePhone", "AltContact", "AltPhone", "PhyName",
                                         "PhyPhone",  "Allergies",  "OtherInfo"};

std::string slipCost(const runtime::Variant& cost) {
    // For example, a cost of 1234.5 becomes $1,234.50.
    return "$" + runtime::Format(cost, "##,##0.00");
}

// The first selected entry; "" when none is.
std::string chosenEntry(const forms::ListBox& list) {
    // Only the first selected entry counts, so one slip is used even if more are selected.
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) {
            return list.List(i);
        }
    }
    return "";
}

}  // namespace

frmPermSlipChoice::frmPermSlipChoice() : Form("frmPermSlipChoice") {
    SetCaption("Permission Slip Information");
    designSize(6345, 5505);
    Label1.at(120, 60, 6000, 465).caption("Select Permission Slip").font("MS Sans Serif", 18, true);
    lstNames.at(120, 600, 6000, 3180).tab(0);
    chkMedical.at(120, 3900, 3600, 285).caption("Print Medical Information").tab(1);
    cmdPrint.at(1200, 4380, 1695, 375).caption("&Print").tab(2);
    cmdClose.at(3360, 4380, 1695, 375).caption("&Close").tab(3);
    // Hidden until ShowWait shows it over the list during a print.
    Label6.at(120, 1800, 6000, 600).caption("Please Wait......").font("MS Sans Serif", 18, true).hidden();

    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmPermSlipChoice::Form_Load() {
    sizeWindowOnLoad(*this);
    runtime::CarryOn steps;
    // The list is cleared before the read, so a reload does not duplicate entries. A failing read
    // is reported through ReportErrorEncountered.
    lstNames.Clear();
    steps.step([this] {
        for (const std::string& entry : PermissionSlipEntries()) {
            lstNames.AddItem(entry);
        }
    });
    ReportErrorEncountered(steps);
}

void frmPermSlipChoice::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// The work table is emptied and refilled before anything prints, and a fill that fails prints nothing: the
// preview never shows the slips of an earlier print, with other scouts' medical details.
void frmPermSlipChoice::cmdPrint_Click() {
    if (chosenEntry(lstNames).empty()) {
        // The answer is not used; the click ends here whichever button is pressed.
        Ask("You have not selected a permission slip", forms::vbOKCancel, "Error Box");
        return;
    }
    ReportRun run;
    run.step([this] { ShowWait(true); });
    if (run.fill([this] { CreatePermissionQuery(); })) {
        // The checkbox becomes the text True or False inside the report's medical parameter.
        const std::string medical = chkMedical.Value() == forms::vbChecked ? "True" : "False";
        run.print(
            {.file = "permiss.rpt", .formula = "", .parameters = {{0, "medical;" + medical + ";TRUE"}}});
    }
    run.step([this] { ShowWait(false); });
    run.reportFailure();
}

void frmPermSlipChoice::ShowWait(bool waiting) {
    cmdPrint.SetEnabled(!waiting);
    Label6.SetVisible(waiting);
    // DoEvents lets the label and the disabled button repaint before the fill takes over the
    // window.
    forms::DoEvents();
}

void frmPermSlipChoice::CreatePermissionQuery() {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("Delete * from [rptPermission]");
    // The slip's ID is taken from the text of the chosen list entry.
    const long slipId = IdNumberFromEntry(chosenEntry(lstNames));
    db::Recordset slip =
        database.OpenRecordset("Select * From Permission WHERE ID=" + std::to_string(slipId));
    // The scouts are those selected in the reports window's name list, not anything on this form.
    const std::vector<ListedPerson> scouts = SelectedPeople(forms::Forms::Get<frmReports>().lstNames);
    db::Recordset printed = database.OpenRecordset("rptPermission");
    for (const std::span<const ListedPerson> batch : InBatches(scouts)) {
        // Each batch's personal columns are read together rather than scout by scout.
        const RowsByPerson people(
            database,
            {.table = "Scout - Personal", .columns = {std::begin(kScoutColumns), std::end(kScoutColumns)}},
            IdsOf(batch));
        for (const ListedPerson& scout : batch) {
            const PersonRow& person = people.rowOf(scout.id);
            printed.AddNew();
            for (const char* column : kSlipColumns) {
                printed.Fields(column).setValue(slip.Fields(column).Value());
            }
            printed.Fields("Cost").setValue(slipCost(slip.Fields("Cost").Value()));
            for (const char* column : kSlipColumnsAfterCost) {
                printed.Fields(column).setValue(slip.Fields(column).Value());
            }
            printed.Fields("ID").setValue(scout.id);
            printed.Fields("Name").setValue(scout.name);
            // The person's columns follow kScoutColumns' order, so index c names the same column
            // on both sides.
            for (std::size_t c = 0; c < person.size(); ++c) {
                printed.Fields(kScoutColumns[c]).setValue(person[c]);
            }
            printed.Update();
        }
    }
    printed.Close();
    slip.Close();
    database.Close();
}

void frmPermSlipChoice::cmdClose_Click() {
    Unload();
}

}  // namespace quill
