// The scout and adult information books printed from their windows for two scouts and two adults with a row
// in every section, each written to PDF through the Qt painter.
// QUILL_REPORT_PDF_DIR keeps the PDFs in that folder for a look.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/files.h"
#include "reports/frmReports.h"
#include "reports/frmSelectPages.h"
#include "reports/frmSelectPagesA.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/sandbox.h"

namespace {

using quill::frmReports;
using quill::ReportMode;

// Runs a statement with no bound parameters. Values are written into the SQL text, with quotes
// doubled as in 'O''Brien'.
void execute(db::Database& database, const std::string& sql) {
    database.Execute(sql);
}

// Two people of each kind, with a row in every table a book section reads. The second scout's awards carry
// requirement numbers of every kind.
void addBookData() {
    db::Database d = db::OpenDatabase("QUILRY.MDB");
    // Both person tables get the same two people. The first has nearly every field filled and the
    // second only a few.
    for (const std::string person : {"Scout - Personal", "Adult - Personal"}) {
        execute(
            d, "INSERT INTO [" + person +
                   "] (LastName, FirstName, MiddleName, Troop, Patrol, Address, City, State, Zip, HomePhone, "
                   "EmailAddress, Birthday, PhyName, PhyPhone, Allergies, OtherInfo, Comments, Notes, "
                   "VType1, VCapacity1, VInsCo1) VALUES ('O''Brien', 'Ann', 'Marie', '123', 'Daisies', "
                   "'12 Elm Street', 'Springfield', 'IL', '62701', '555-0101', 'ann@example.com', "
                   "#5/9/1985#, 'Dr. Patel', '555-0150', 'Peanuts', 'Carries a pen', 'Helps at camp', "
                   "'A long note that runs on.', 'Minivan', 7, 'Acme Mutual')");
        execute(d, "INSERT INTO [" + person +
                       "] (LastName, FirstName, Troop, HomePhone, Notes) VALUES ('Adams', 'Jo', '123', "
                       "'555-0111', 'Second person''s note')");
    }
    // With no WHERE clause, both scouts get these values, including the Race column the fixture's
    // SpareField names.
    execute(d,
            "UPDATE [Scout - Personal] SET Race = 'Irish', School = 'Lincoln', Grade = '5', PGName1 = "
            "'Mary O''Brien', PGHomePhone1 = '555-0101', RegDaisy = #9/15/2020#");
    // Likewise, both adults get the YAL and fingerprint date.
    execute(d, "UPDATE [Adult - Personal] SET YAL = 3, LastFingerprintDate = #8/20/2024#");
    // IDs 1 and 2 get one row in each child table below, so every section has a row for each
    // person.
    for (int id = 1; id <= 2; ++id) {
        const std::string i = std::to_string(id);
        for (const std::string table : {"Scout - Shots", "Adult - Shots"}) {
            execute(d, "INSERT INTO [" + table + "] (ID, DateShot, Name) VALUES (" + i +
                           ", #8/1/2025#, 'Tetanus')");
        }
        for (const std::string table : {"Scout - Positions", "Adult - Positions"}) {
            execute(d, "INSERT INTO [" + table + "] (ID, Name, DateFrom) VALUES (" + i +
                           ", 'Troop Scribe', #9/1/2025#)");
        }
        for (const std::string table : {"Scout - Groups", "Adult - Groups"}) {
            execute(d,
                    "INSERT INTO [" + table + "] (ID, Name, Position) VALUES (" + i + ", 'Choir', 'Alto')");
        }
        for (const std::string table : {"Scout - Events", "Adult - Events"}) {
            execute(d, "INSERT INTO [" + table + "] (ID, DateEvent, Name) VALUES (" + i +
                           ", #12/5/2025#, 'Holiday parade')");
        }
        // These six scout tables share their other columns and differ only in the name of the date
        // column.
        for (const auto& [table, column] :
             std::vector<std::pair<std::string, std::string>>{{"Scout - CadSvcHours", "DateCSH"},
                                                              {"Scout - CadTraining", "DateCT"},
                                                              {"Scout - CadLeadership", "DateCL"},
                                                              {"Scout - SenSvcHours", "DateSSH"},
                                                              {"Scout - SenTraining", "DateST"},
                                                              {"Scout - SenLeadership", "DateSL"}}) {
            execute(d, "INSERT INTO [" + table + "] (ID, " + column + ", Type, Hours, UsedTowards) VALUES (" +
                           i + ", #4/5/2025#, 'Food drive', 2.5, 'Silver Award')");
        }
        execute(d, "INSERT INTO [Scout - Camping] (ID, DateCamping, Name, Days, Comments) VALUES (" + i +
                       ", #7/10/2025#, 'Camp Tall Pines', '3', 'Rain')");
        execute(d, "INSERT INTO [Scout - Hiking] (ID, DateHiking, Name, Distance) VALUES (" + i +
                       ", #5/3/2025#, 'River trail', '4 miles')");
        execute(d, "INSERT INTO [Scout - NonDuesMoney] (ID, DateNDM, CheckNum, Amount) VALUES (" + i +
                       ", #11/1/2025#, '1042', 12.5)");
        execute(d, "INSERT INTO [Scout - Attendance] (ID, DateAtt, Uniform) VALUES (" + i +
                       ", #1/6/2026#, 'Yes')");
        execute(d, "INSERT INTO [Scout - Dues] (ID, DateDues, CheckNum, Amount) VALUES (" + i +
                       ", #1/6/2026#, 'Cash', 2)");
        execute(d, "INSERT INTO [Scout - OtherAwards] (ID, DateEarned, Name, Status, Comments) VALUES (" + i +
                       ", #1/1/2026#, 'Bronze Award', 'Complete', 'Park clean-up')");
        execute(d, "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, DateEarned2, Status2) VALUES (" +
                       i + ", #9/1/2024#, 'Complete', #9/1/2025#, 'Incomplete')");
        execute(d, "INSERT INTO [Scout - TryIts] (ID, DateEarned, Name, Status) VALUES (" + i +
                       ", #3/1/2026#, 'Animals', 'Complete')");
        for (const std::string table : {"Scout - Badges", "Scout - Patches"}) {
            execute(d, "INSERT INTO [" + table + "] (ID, DateEarned, Name, Status, Comments) VALUES (" + i +
                           ", #3/1/2026#, 'Aerospace', 'Complete', 'Presented at the spring court')");
        }
        // For each ID there are 4 badge kinds × 3 requirements = 12 requirement rows on BadgeID 1.
        // Only kind 4 carries a category.
        for (int kind = 1; kind <= 4; ++kind) {
            for (int req = 1; req <= 3; ++req) {
                execute(d,
                        "INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                        "Category) VALUES (" +
                            i + ", " + std::to_string(kind) + ", 1, " + std::to_string(req) +
                            ", #3/1/2026#, '" + (kind == 4 ? "Technology" : "") + "')");
            }
        }
        execute(d, "INSERT INTO [Adult - TroopHistory] (ID, Name, TroopType, DateFrom) VALUES (" + i +
                       ", '123', 'Junior', #9/1/2019#)");
        execute(d,
                "INSERT INTO [Adult - Awards] (ID, DateAward, Name) VALUES (" + i + ", #4/22/2024#, 'Pin')");
        execute(d, "INSERT INTO [Adult - Training] (ID, DateTraining, Name, Hours) VALUES (" + i +
                       ", #3/3/2020#, 'Outdoor skills', 8)");
    }
    // Closed and committed so the report windows read all the rows inserted above.
    d.Close();
    db::commitPendingWrites();
}

// The constructor sets shared state, shows the main menu and fills the database before each test
// runs. The sandbox member is built before the constructor body runs.
class InformationBookPdf : public ::testing::Test {
  protected:
    InformationBookPdf() {
        qttest::application();
        // The troop set here matches the Troop value '123' given to every person inserted.
        quill::shared().CurrentTroop = "123";
        quill::shared().InactivePrint = "No";
        quill::shared().SpareField = "Race";
        forms::Forms::Show("frmMainMenu");
        addBookData();
        // Read from the sandbox only after the data is in place.
        pdfFolder = qttest::pdfFolder(sandbox.folder());
    }

    // Prints the book of the mode over both people with every section, a new page after none, and writes it.
    const report::Document& print(ReportMode mode, const std::string& name) {
        // The mode picks the scout or the adult book, both the page window it waits for and the
        // menu item clicked.
        quill::shared().ReportMode = mode;
        forms::Forms::Show("frmReports");
        auto& reports = forms::Forms::Get<frmReports>();
        // Selects every person listed, so both people in the mode's table are printed.
        reports.cmdSelectAll.userClick();
        // Registered before the menu click below, which brings up the page window. The handler
        // sets each section's choice to "No", prints, and closes the window.
        sandbox.ui().onModal<quill::PageChoiceWindow>(
            mode == ReportMode::Scouts ? "frmSelectPages" : "frmSelectPagesA",
            [](quill::PageChoiceWindow& book) {
                // Sections are numbered from 1 to SectionCount() inclusive.
                for (int n = 1; n <= book.SectionCount(); ++n) {
                    book.cmbPage(n).userPick("No");
                }
                book.cmdPrint.userClick();
                book.cmdClose.userClick();
            });
        (mode == ReportMode::Scouts ? reports.ScoutInfo : reports.AdultInfo).userClick();
        // The reports window is closed before the newest preview is read.
        reports.cmdClose.userClick();
        const report::Preview& preview = sandbox.ui().previews().back();
        const std::filesystem::path file = pdfFolder / (name + ".pdf");
        // EXPECT rather than ASSERT lets print still return the document when the write fails.
        EXPECT_TRUE(report::writePdf(*preview.document, QString::fromStdString(file.string()),
                                     QString::fromStdString(name)));
        EXPECT_EQ(runtime::readWholeFile(file).substr(0, 5), "%PDF-");
        // The reference points into the sandbox's preview list, so callers turn it into lines at
        // once.
        return *preview.document;
    }

    // Gathers the text of every page in page order into one list, so a phrase can be searched
    // without knowing its page.
    static std::vector<std::string> lines(const report::Document& document) {
        std::vector<std::string> all;
        for (const report::Page& page : document.pages) {
            for (const std::string& line : report::pageTexts(page)) {
                all.push_back(line);
            }
        }
        return all;
    }

    testsupport::Sandbox sandbox;
    std::filesystem::path pdfFolder;
};

TEST_F(InformationBookPdf, BothBooksPrintEverySectionOfBothPeople) {
    // Each book is flattened to lines right after printing, before the next print adds a preview.
    const std::vector<std::string> scouts = lines(print(ReportMode::Scouts, "scoutper"));
    const std::vector<std::string> adults = lines(print(ReportMode::Adults, "adultper"));
    EXPECT_EQ(sandbox.ui().boxes().size(), 0u);
    // Each expected phrase is searched as a substring of any line of its book. "Meetings attended:
    // 1" and "Total hours: 8" follow from the one attendance row and the one 8-hour training row
    // per person.
    for (const auto& [book, expected] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {scouts,
              {"Animals Try-It", "Aerospace Badge", "Aerospace Patch", "Bridge to Junior", "Bronze Award",
               "Second person's note", "Meetings attended: 1"}},
             {adults, {"Pin", "Outdoor skills", "Second person's note", "Total hours: 8"}}}) {
        for (const std::string& text : expected) {
            EXPECT_NE(
                std::find_if(book.begin(), book.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }),
                book.end())
                << text;
        }
        // No section printed its empty-section text, since every table has a row for each person.
        EXPECT_EQ(std::count(book.begin(), book.end(), "(none recorded)"), 0);
    }
}

}  // namespace
