// The inventory and library as a user keeps them: items added, lent and returned through the windows, so the
// history files hold what the windows wrote; then every inventory, library and troop information report of
// the report window written to PDF through the Qt painter. QUILL_REPORT_PDF_DIR keeps the PDFs in that
// folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "property/frmInventory.h"
#include "property/frmLibrary.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/table_rows.h"

namespace qttest {
namespace {

struct Loan {
    std::string name;
    std::string lentTo;
    std::string lent;
    std::string due;
    std::string returned;  // "" while out
};

// Adds each item through the window, lends it and, where it came back, returns it.
void keep(quill::LendingWindow& w, const std::vector<Loan>& loans) {
    for (const Loan& loan : loans) {
        w.cmdAdd.userClick();
        w.ItemName.userType(loan.name);
        w.Condition.userType("Good");
        w.cmdSave.userClick();
        if (loan.lentTo.empty()) {
            continue;
        }
        w.cmdModify.userClick();
        w.LentTo.userType(loan.lentTo);
        w.DateLent.userType(loan.lent);
        w.DateDue.userType(loan.due);
        w.cmdSave.userClick();
        if (!loan.returned.empty()) {
            w.cmdModify.userClick();
            w.DateRet.userType(loan.returned);
            w.cmdSave.userClick();
        }
    }
}

// Today is pinned to 03/05/2027 so the dates below sit at fixed distances from it: the tent, due
// 03/01/2027 and still out, is past its due date, while the Dutch oven, due 03/20/2027, is not yet
// due.
TEST(LendingPdf, TheRegistersKeptThroughTheirWindowsPrintEveryReport) {
    application();
    testsupport::Sandbox box;
    runtime::Date::setToday(runtime::Date::fromYmd(2027, 3, 5));
    forms::Forms::Show("frmMainMenu");
    // The PDFs go to the folder named by QUILL_REPORT_PDF_DIR when it is set, otherwise into the
    // sandbox folder, which is created if needed.
    const std::filesystem::path folder = qttest::pdfFolder(box.folder());

    forms::Forms::Show("frmInventory");
    auto& inventory = forms::Forms::Get<quill::frmInventory>();
    // The four items are one lent and past due, one lent and returned, one lent and not yet due,
    // and one never lent, so the lent-out, overdue and history reports each have rows of their
    // own.
    keep(inventory, {{"Tent (large)", "Ann O'Brien", "02/20/2027", "03/01/2027", ""},
                     {"Camp stove", "Jo Adams", "01/05/2027", "01/12/2027", "01/12/2027"},
                     {"Dutch oven", "Kim Brown", "03/01/2027", "03/20/2027", ""},
                     {"Canoe paddles (6)", "", "", "", ""}});
    // This modify acts on whichever record the window holds after the last save in keep, and gives
    // it a value.
    inventory.cmdModify.userClick();
    inventory.Value.userType("249.99");
    inventory.cmdSave.userClick();

    forms::Forms::Show("frmLibrary");
    auto& library = forms::Forms::Get<quill::frmLibrary>();
    keep(library, {{"Knots and Lashings", "Kim Brown", "01/10/2027", "01/24/2027", "01/20/2027"},
                   {"Birds of Illinois", "Ann O'Brien", "02/01/2027", "02/15/2027", ""}});
    // The troop information has no window here, so its single row is put straight into the table.
    testsupport::addRow(
        "Troop Information",
        {{"Name", "Troop 412"}, {"MeetingDay", "Tuesday"}, {"Time", "7:00 PM"}, {"Financial", true}});

    // Each call runs one report: it sets the mode, opens the report window modally, selects
    // everything, clicks the given menu item through a pointer to member, and then writes the
    // resulting preview to PDF.
    const auto print = [&](quill::ReportMode mode, forms::MenuItem quill::frmReports::*item,
                           const std::string& name) {
        quill::shared().ReportMode = mode;
        // The handler must be registered before the show, because a modal Show does not return
        // until the handler has closed the window.
        box.ui().onModal<quill::frmReports>("frmReports", [&](quill::frmReports& reports) {
            reports.cmdSelectAll.userClick();
            (reports.*item).userClick();
            reports.cmdClose.userClick();
        });
        forms::Forms::Show("frmReports", forms::vbModal);
        // Each report run adds one preview, so the last one belongs to this run; the count check
        // at the end confirms there was one per call.
        const report::Preview& preview = box.ui().previews().back();
        const std::filesystem::path file = folder / (name + ".pdf");
        ASSERT_TRUE(report::writePdf(*preview.document, QString::fromStdString(file.string()),
                                     QString::fromStdString(preview.title)));
        // A PDF file starts with the bytes "%PDF-", so this checks that the painter wrote a real
        // PDF and not an empty file.
        EXPECT_EQ(runtime::readWholeFile(file).substr(0, 5), "%PDF-");
    };
    print(quill::ReportMode::Inventory, &quill::frmReports::FullInventory, "invfull");
    print(quill::ReportMode::Inventory, &quill::frmReports::InventoryChecklist, "invcheck");
    print(quill::ReportMode::Inventory, &quill::frmReports::LentOut, "invfull-lent-out");
    print(quill::ReportMode::Inventory, &quill::frmReports::Overdue, "invfull-overdue");
    print(quill::ReportMode::Inventory, &quill::frmReports::History, "invhist");
    print(quill::ReportMode::Library, &quill::frmReports::FullInventory, "libfull");
    print(quill::ReportMode::Library, &quill::frmReports::InventoryChecklist, "libcheck");
    // The library mode is printed without the lent-out and overdue items, leaving ten calls in
    // all.
    print(quill::ReportMode::Library, &quill::frmReports::History, "libhist");
    print(quill::ReportMode::TroopInformation, &quill::frmReports::FullInformation, "trpfull");
    print(quill::ReportMode::TroopInformation, &quill::frmReports::Checklist, "trpcheck");
    // Ten calls and ten previews show that every menu click produced exactly one report.
    EXPECT_EQ(box.ui().previews().size(), 10U);
    // Releasing the pinned date lets later tests see the real today again.
    runtime::Date::setToday(std::nullopt);
}

}  // namespace
}  // namespace qttest
