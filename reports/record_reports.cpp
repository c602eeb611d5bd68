// The troop information, inventory and library reports of the report window. The full printouts and
// checklists print the selected records; the lent-out and overdue lists print the selected records through
// the full printout with a further test; the history prints the register's whole lending-history file and
// needs no selection.
#include <string>

#include "platform/runtime/date.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"

namespace quill {

namespace {

bool inventoryMode() {
    return shared().ReportMode == ReportMode::Inventory;
}

// The inventory's value in mode 4, the library's in any other mode.
std::string byRegister(const std::string& inventory, const std::string& library) {
    return inventoryMode() ? inventory : library;
}

std::string registerTable() {
    return byRegister("Inventory", "Library");
}

// "Date (2027, 3, 5)": today, without leading zeros.
std::string todayInFormula() {
    const runtime::Date today = runtime::Date::today();
    return "Date (" + std::to_string(today.year()) + ", " + std::to_string(today.month()) + ", " +
           std::to_string(today.day()) + ")";
}

}  // namespace

void frmReports::FullInformation_Click() {
    RunSelectionFirst(
        {.settings = [this] { return ReportRequest{.file = "trpfull.rpt", .formula = SelectionFormula}; }});
}

void frmReports::Checklist_Click() {
    RunSelectionFirst(
        {.settings = [this] { return ReportRequest{.file = "trpcheck.rpt", .formula = SelectionFormula}; }});
}

void frmReports::FullInventory_Click() {
    RunSelectionFirst({.settings = [this] {
        return ReportRequest{.file = byRegister("invfull.rpt", "libfull.rpt"),
                             .formula = SelectionFormula,
                             .title = registerTable()};
    }});
}

void frmReports::InventoryChecklist_Click() {
    RunSelectionFirst({.settings = [this] {
        return ReportRequest{.file = byRegister("invcheck.rpt", "libcheck.rpt"), .formula = SelectionFormula};
    }});
}

void frmReports::LentOut_Click() {
    RunSelectionFirst({.settings = [this] {
        return ReportRequest{
            .file = byRegister("invfull.rpt", "libfull.rpt"),
            .formula = "(" + SelectionFormula + ") AND ({" + registerTable() + ".LentTo}<>'')",
            .title = registerTable() + " (Lent Out)"};
    }});
}

// Items due before today, whether or not anyone is named as having them.
void frmReports::Overdue_Click() {
    RunSelectionFirst({.settings = [this] {
        return ReportRequest{.file = byRegister("invfull.rpt", "libfull.rpt"),
                             .formula = "(" + SelectionFormula + ") AND (" + todayInFormula() + " > {" +
                                        registerTable() + ".DateDue})",
                             .title = registerTable() + " (Overdue)"};
    }});
}

void frmReports::History_Click() {
    ReportRun run;
    run.print({.file = byRegister("invhist.rpt", "libhist.rpt"), .formula = ""}, [this] { ShowWait(); });
    Label6.SetVisible(false);
    run.reportFailure();
}

}  // namespace quill
