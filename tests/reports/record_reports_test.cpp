// The troop information, inventory and library reports of the report window: the template, title and
// formula each item passes in its mode (plain, lent out, overdue on a fixed today), the history that needs no
// selection, and the run refused without a selection.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/date.h"
#include "tests/reports/reports_fixture.h"

namespace {

using quill::ReportMode;
using reportstest::ReportWindowTest;

// Every test here runs with today fixed at 5 March 2027, so the Overdue items' formulas in kItems
// can be matched exactly as "Date (2027, 3, 5)"; the destructor clears the fixed date again.
class RecordReports : public ReportWindowTest {
  protected:
    RecordReports() { runtime::Date::setToday(runtime::Date::fromYmd(2027, 3, 5)); }
    // Clearing the fixed today when the test ends keeps it from carrying into the tests that run
    // after this one.
    ~RecordReports() override { runtime::Date::setToday(std::nullopt); }

    // Opens the window in the mode over rows named Alpha, Beta and Gamma, selects Alpha and Gamma (IDs 1 and
    // 3) and runs the item; what the run left on the report control.
    report::RunSettings runOnTwo(quill::ReportMode mode, const std::string& table,
                                 const std::function<void(quill::frmReports&)>& item) {
        // Inserted in this order, the rows get IDs 1, 2 and 3; Marked is false on every row.
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            testsupport::addRow(table, {{"Name", name}, {"Marked", false}});
        }
        quill::frmReports& window = openWindow(mode);
        // Record modes list rows sorted by name, so indexes 0 and 2 are Alpha and Gamma, which
        // become IDs 1 and 3 in the expected formulas.
        window.lstNames.SetSelected(0, true);
        window.lstNames.SetSelected(2, true);
        item(window);
        // Each item must produce exactly one preview, and the wait label must be hidden again once
        // the run is over.
        EXPECT_EQ(ui().previews().size(), 1U);
        EXPECT_FALSE(window.Label6.Visible());
        // If nothing was previewed, empty settings are returned instead of calling back() on an
        // empty list; the size check above has already reported the failure.
        return ui().previews().empty() ? report::RunSettings{} : ui().previews().back().settings;
    }
};

// One Reports menu item and what its run must leave on the report control: the template file, the
// window title and the exact selection formula.
struct ItemCase {
    const char* name;
    ReportMode mode;
    const char* table;
    std::function<void(quill::frmReports&)> item;
    const char* file;
    const char* title;  // "" when the item sets none
    // This is compared character for character, so case matters: Library items use "{library.id}"
    // in the ID part but "{Library.LentTo}" and "{Library.DateDue}" in the filter.
    const char* formula;
};

// gtest prints a failing case by its name instead of dumping its fields.
void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << c.name;
}

// The Lent Out and Overdue items reuse the full printout's template and title stem; their formula
// puts the ID part in brackets and ANDs a bracketed filter onto it.
const ItemCase kItems[] = {
    {"TroopFull", ReportMode::TroopInformation, "Troop Information",
     [](quill::frmReports& w) { w.FullInformation.userClick(); }, "trpfull.rpt", "",
     "{troop information.id}=1 OR {troop information.id}=3"},
    {"TroopChecklist", ReportMode::TroopInformation, "Troop Information",
     [](quill::frmReports& w) { w.Checklist.userClick(); }, "trpcheck.rpt", "",
     "{troop information.id}=1 OR {troop information.id}=3"},
    {"InventoryFull", ReportMode::Inventory, "Inventory",
     [](quill::frmReports& w) { w.FullInventory.userClick(); }, "invfull.rpt", "Inventory",
     "{Inventory.id}=1 OR {Inventory.id}=3"},
    {"InventoryChecklist", ReportMode::Inventory, "Inventory",
     [](quill::frmReports& w) { w.InventoryChecklist.userClick(); }, "invcheck.rpt", "",
     "{Inventory.id}=1 OR {Inventory.id}=3"},
    {"InventoryLentOut", ReportMode::Inventory, "Inventory",
     [](quill::frmReports& w) { w.LentOut.userClick(); }, "invfull.rpt", "Inventory (Lent Out)",
     "({Inventory.id}=1 OR {Inventory.id}=3) AND ({Inventory.LentTo}<>'')"},
    {"InventoryOverdue", ReportMode::Inventory, "Inventory",
     [](quill::frmReports& w) { w.Overdue.userClick(); }, "invfull.rpt", "Inventory (Overdue)",
     "({Inventory.id}=1 OR {Inventory.id}=3) AND (Date (2027, 3, 5) > {Inventory.DateDue})"},
    {"LibraryFull", ReportMode::Library, "Library", [](quill::frmReports& w) { w.FullInventory.userClick(); },
     "libfull.rpt", "Library", "{library.id}=1 OR {library.id}=3"},
    {"LibraryChecklist", ReportMode::Library, "Library",
     [](quill::frmReports& w) { w.InventoryChecklist.userClick(); }, "libcheck.rpt", "",
     "{library.id}=1 OR {library.id}=3"},
    {"LibraryLentOut", ReportMode::Library, "Library", [](quill::frmReports& w) { w.LentOut.userClick(); },
     "libfull.rpt", "Library (Lent Out)", "({library.id}=1 OR {library.id}=3) AND ({Library.LentTo}<>'')"},
    {"LibraryOverdue", ReportMode::Library, "Library", [](quill::frmReports& w) { w.Overdue.userClick(); },
     "libfull.rpt", "Library (Overdue)",
     "({library.id}=1 OR {library.id}=3) AND (Date (2027, 3, 5) > {Library.DateDue})"},
};

class RecordReportItems : public RecordReports, public ::testing::WithParamInterface<ItemCase> {};

// Besides the run settings, an item with two records selected must show no message box at all.
TEST_P(RecordReportItems, PassItsTemplateTitleAndFormulaInItsMode) {
    const ItemCase& c = GetParam();
    const report::RunSettings run = runOnTwo(c.mode, c.table, c.item);
    EXPECT_EQ(run.fileName, c.file);
    EXPECT_EQ(run.windowTitle, c.title);
    EXPECT_EQ(run.formula, c.formula);
    EXPECT_TRUE(ui().boxes().empty());
}

// Each instance is named after its case's name (for example InventoryOverdue), so those names must
// stay unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryItem, RecordReportItems, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<ItemCase>& c) {
                             return std::string(c.param.name);
                         });

// Today is moved to 1 February 2027 so the formula has to show "2, 1" and not "02, 01"; because
// the comparison is a strict ">", an item due today is not overdue.
TEST_F(RecordReports, TheOverdueDateHasNoLeadingZerosAndItemsDueTodayAreNotOverdue) {
    runtime::Date::setToday(runtime::Date::fromYmd(2027, 2, 1));
    testsupport::addRow("Inventory",
                        {{"Name", "Due today"}, {"DateDue", runtime::Date::fromYmd(2027, 2, 1)}});
    testsupport::addRow("Inventory",
                        {{"Name", "Due yesterday"}, {"DateDue", runtime::Date::fromYmd(2027, 1, 31)}});
    quill::frmReports& window = openWindow(ReportMode::Inventory);
    window.cmdSelectAll.userClick();
    window.Overdue.userClick();
    ASSERT_EQ(ui().previews().size(), 1U);
    const report::Preview& preview = ui().previews().back();
    // The formula holds today's date with no leading zeros, compared against the row's DateDue.
    EXPECT_NE(preview.settings.formula.find("Date (2027, 2, 1) > {Inventory.DateDue}"), std::string::npos);
    EXPECT_EQ(preview.rowsSelected, 1U);  // yesterday's only, though nobody is named as having it
}

// With nothing selected, Full Printout shows the error box and previews nothing. History then runs
// libhist.rpt with an empty formula and shows no second box.
TEST_F(RecordReports, HistoryPrintsWithoutASelectionAndTheOthersNeedOne) {
    quill::frmReports& window = openWindow(ReportMode::Library);
    window.FullInventory.userClick();
    EXPECT_EQ(boxesShown(), std::vector<std::string>{"You have not selected any records | Error Box"});
    EXPECT_TRUE(ui().previews().empty());

    window.History.userClick();
    ASSERT_EQ(ui().previews().size(), 1U);
    EXPECT_EQ(ui().previews().back().settings.fileName, "libhist.rpt");
    EXPECT_EQ(ui().previews().back().settings.formula, "");
    EXPECT_EQ(boxesShown().size(), 1U);
    EXPECT_FALSE(window.Label6.Visible());
}

// The full printout runs first and sets the title "Inventory"; the checklist run that follows must
// preview under "Inventory Checklist", not under the title left by the earlier run.
TEST_F(RecordReports, AChecklistAfterTheFullPrintoutShowsItsOwnTitle) {
    testsupport::addRow("Inventory", {{"Name", "Tent"}});
    quill::frmReports& window = openWindow(ReportMode::Inventory);
    window.cmdSelectAll.userClick();
    window.FullInventory.userClick();
    window.InventoryChecklist.userClick();
    ASSERT_EQ(ui().previews().size(), 2U);
    EXPECT_EQ(ui().previews().back().settings.fileName, "invcheck.rpt");
    EXPECT_EQ(ui().previews().back().title, "Inventory Checklist");
}

}  // namespace
