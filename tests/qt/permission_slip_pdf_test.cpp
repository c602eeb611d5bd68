// Permission slips printed from the slip choice for three scouts, with and without their medical details,
// each written to PDF through the Qt painter. QUILL_REPORT_PDF_DIR keeps the PDFs in that folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/files.h"
#include "platform/runtime/variant.h"
#include "reports/frmPermSlipChoice.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/sandbox.h"

namespace {

using quill::frmReports;

// Puts three scouts of troop 123 in the table, out of last-name order, plus one outing and an
// information section. Closing the database and committing pending writes makes the rows readable
// to the reports that follow.
void addSlipData() {
    db::Database d = db::OpenDatabase("QUILRY.MDB");
    // Each string is one scout's values in the column order of the INSERT, with '' doubling a
    // quote inside an SQL string. The troop is added at the end of each row.
    for (const std::string values :
         {"'O''Brien', 'Ann', '555-0101', 'Gran O''Brien', 'Dr. Patel', 'Peanuts', 'Carries an inhaler'",
          "'Adams', 'Jo', '555-0111', 'Tom Adams', 'Dr. Lee', 'Bee stings', ''",
          "'Cole', 'Amy', '555-0121', '', 'Dr. Patel', '', ''"}) {
        d.Execute(
            "INSERT INTO [Scout - Personal] (LastName, FirstName, HomePhone, AltContact, PhyName, "
            "Allergies, OtherInfo, Troop) VALUES (" +
            values + ", '123')");
    }
    d.Execute(
        "INSERT INTO Permission (Activity, DateFrom, DateTo, Destination, DepartureFrom, DepartureTime, "
        "ReturnTo, ReturnTime, Adults, Cost, MoneyFor, Equipment, EmergencyAdult, EmergencyPhone, "
        "LeaderPhone) "
        "VALUES ('Spring Campout', #4/17/2026#, #4/19/2026#, 'Camp Wood Lake', 'Church lot, 12 Elm St', "
        "'5:30 PM', 'Church lot, 12 Elm St', '2:00 PM', 'Mrs. O''Hare, Mr. Diaz', '45', 'cabin and food', "
        "'Sleeping bag, flashlight', 'Ruth Meyer', '555-0142', '555-0100')");
    // The info text goes in as a parameter, so its \r\n line break is stored as it is.
    d.Execute("INSERT INTO PermissionInfoSection (Info) VALUES (?)",
              {runtime::Variant(std::string("Girls wear their uniform.\r\nBring a sack lunch."))});
    d.Close();
    db::commitPendingWrites();
}

class PermissionSlipPdf : public ::testing::Test {
  protected:
    PermissionSlipPdf() {
        qttest::application();
        // The current troop matches the troop the scouts were inserted with, so all three are in
        // the list.
        quill::shared().CurrentTroop = "123";
        quill::shared().InactivePrint = "No";
        forms::Forms::Show("frmMainMenu");
        addSlipData();
        pdfFolder = qttest::pdfFolder(sandbox.folder());
    }

    // Prints the slips for every scout in the report window: the slip choice opens modally from
    // PermSlipRpt, and its handler picks list row 0, ticks medical if asked, prints and closes.
    // The document comes from the preview that run added.
    const report::Document& print(bool medical, const std::string& name) {
        quill::shared().ReportMode = quill::ReportMode::Scouts;
        forms::Forms::Show("frmReports");
        auto& reports = forms::Forms::Get<frmReports>();
        reports.cmdSelectAll.userClick();
        // The modal handler must be in place before PermSlipRpt is clicked, since that click
        // blocks until the slip choice window closes.
        sandbox.ui().onModal<quill::frmPermSlipChoice>("frmPermSlipChoice",
                                                       [medical](quill::frmPermSlipChoice& w) {
                                                           w.lstNames.userClick(0);
                                                           if (medical) {
                                                               w.chkMedical.userClick();
                                                           }
                                                           w.cmdPrint.userClick();
                                                           w.cmdClose.userClick();
                                                       });
        reports.PermSlipRpt.userClick();
        reports.cmdClose.userClick();
        const report::Preview& preview = sandbox.ui().previews().back();
        const std::filesystem::path file = pdfFolder / (name + ".pdf");
        EXPECT_TRUE(report::writePdf(*preview.document, QString::fromStdString(file.string()),
                                     QString::fromStdString(name)));
        EXPECT_EQ(runtime::readWholeFile(file).substr(0, 5), "%PDF-");
        return *preview.document;
    }

    // True when any text line on the page contains the given text as a substring.
    static bool pageHas(const report::Page& page, const std::string& text) {
        const std::vector<std::string> lines = report::pageTexts(page);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    testsupport::Sandbox sandbox;
    std::filesystem::path pdfFolder;
};

TEST_F(PermissionSlipPdf, OneSlipPerScoutPerPageWithTheMedicalDetailsOnlyWhenChosen) {
    for (const bool medical : {true, false}) {
        SCOPED_TRACE(medical);
        const report::Document& slips = print(medical, medical ? "permiss-medical" : "permiss");
        // Three pages, one per scout, in the order Adams, Cole, O'Brien, which is sorted by last
        // name and not the insert order.
        ASSERT_EQ(slips.pages.size(), 3u);
        const char* names[] = {"Adams, Jo", "Cole, Amy", "O'Brien, Ann"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(pageHas(slips.pages[i], names[i]));
            // The cost was stored as '45' and appears on every slip as $45.00.
            EXPECT_TRUE(pageHas(slips.pages[i], "$45.00"));
            // "Bring a sack lunch." is the second line of the information section, so the
            // multi-line text is printed in full.
            EXPECT_TRUE(pageHas(slips.pages[i], "Bring a sack lunch."));
            // Every scout has a physician whose name begins with "Dr. ", so that text appears
            // exactly when the medical details are printed.
            EXPECT_EQ(pageHas(slips.pages[i], "Dr. "), medical);
        }
    }
    // No message box was raised by any of the prints.
    EXPECT_EQ(sandbox.ui().boxes().size(), 0u);
}

}  // namespace
