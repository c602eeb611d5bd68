// The report window's lists run by a troop leader over a troop of 30 scouts and 10 adults (names with
// apostrophes, scouts without a patrol, long addresses over several lines, awards of every kind), each
// written to PDF through the Qt painter. QUILL_REPORT_PDF_DIR keeps the PDFs in that folder for a look.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/files.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/sandbox.h"

namespace {

using quill::frmReports;
using quill::ReportMode;

// Report coordinates are in points, 72 to the inch, so dividing text positions by this gives
// inches.
constexpr double kInch = 72;

// Thirty last names, one for each scout index. Adults take them from the far end: adult 0 is
// Brooks (index 29) and adult 9 is Singh (index 20).
const char* const kLastNames[] = {
    "O'Brien", "Adams",  "D'Angelo", "Baker", "Chen",   "Diaz",   "Evans",  "Fox",   "Garcia", "Hill",
    "Ito",     "Jones",  "Khan",     "Lopez", "Miller", "Nguyen", "O'Neil", "Patel", "Quinn",  "Rossi",
    "Singh",   "Torres", "Usher",    "Vance", "Walsh",  "Xu",     "Young",  "Zhang", "Abbott", "Brooks"};
// First names repeat every ten people, chosen by i % 10.
const char* const kFirstNames[] = {"Ann", "Beth", "Cara", "Dana", "Ella", "Fay", "Gwen", "Hope", "Ida", "Jo"};

// count must not exceed 30, because scouts index kLastNames by i and adults by 29 - i. Scouts
// cycle through Daisies, Brownies and no patrol, so 30 scouts make three groups of 10. Every adult
// is in Leaders.
void addPeople(const std::string& table, int count, bool scouts) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    for (int i = 0; i < count; ++i) {
        const std::string patrol = scouts ? (i % 3 == 0   ? "Daisies"
                                             : i % 3 == 1 ? "Brownies"
                                                          : "")
                                          : "Leaders";
        // Every fourth person (i = 0, 4, 8, …) gets a two-line address joined by CR LF, long
        // enough to need wrapping. The rest get "<10+i> Elm Street".
        const std::string address = i % 4 == 0 ? "Apartment 1207, Building C\r\n4550 North Long Meadow Lane"
                                               : std::to_string(10 + i) + " Elm Street";
        // The values bind to the placeholders in order. Troop '123' matches the CurrentTroop set
        // by the fixture. Birth months run 1 + i % 12 and days 1 + i, so days stay at 30 or below
        // and February days are at most 26 (i = 1, 13, 25). Every sixth person (i % 6 == 0) has a
        // 7-seat minivan and the rest have a null capacity: scouts 0, 6, 12, 18, 24 give 35 seats
        // and adults 0 and 6 give 14.
        database.Execute(
            "INSERT INTO [" + table +
                "] (LastName, FirstName, MiddleName, Troop, Patrol, Address, City, State, Zip, "
                "HomePhone, EmailAddress, Birthday, VType1, VCapacity1, VInsCo1, VInsAmt1, "
                "VLicense1) VALUES (?, ?, ?, '123', ?, ?, ?, 'IL', '60045-1234', ?, ?, ?, ?, ?, "
                "'Acme Mutual', '$300,000', ?)",
            {std::string(scouts ? kLastNames[i] : kLastNames[29 - i]), std::string(kFirstNames[i % 10]),
             std::string(i % 2 == 0 ? "Marie" : ""), patrol, address,
             std::string(i % 5 == 0 ? "Lake Forest Township" : "Springfield"),
             "555-01" + std::to_string(10 + i), std::string(i % 3 == 0 ? "" : "girl@example.com"),
             runtime::Variant(runtime::Date::fromYmd(scouts ? 2012 + i % 5 : 1975 + i, 1 + i % 12, 1 + i)),
             std::string(i % 6 == 0 ? "Minivan" : ""),
             i % 6 == 0 ? runtime::Variant(7) : runtime::Variant::null(),
             std::string("IL ABC ") + std::to_string(i)});
    }
    // The connection is closed and pending writes are committed before the tests go on to run
    // reports over these rows.
    database.Close();
    db::commitPendingWrites();
}

// Every scout holds bridges, Try-Its, a badge, a patch with dated requirements and, every third, an other
// award; some are incomplete and some not yet presented.
void addAwards() {
    // IDs 1 to 30 are taken to be the 30 scouts the fixture added. Each scout gets a complete
    // first bridge and an incomplete second one; the first bridge is unawarded when id % 4 == 0.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    for (long id = 1; id <= 30; ++id) {
        database.Execute(
            "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, Unawarded1, DateEarned2, Status2) "
            "VALUES (?, #9/1/2024#, 'Complete', ?, #9/1/2025#, 'Incomplete')",
            {id, id % 4 == 0});
        // Inserts one award row with a fixed earned date and comment. Status is "Complete" or
        // "Incomplete" as asked.
        const auto award = [&](const std::string& table, const std::string& name, bool complete,
                               bool unawarded) {
            database.Execute(
                "INSERT INTO [" + table +
                    "] (ID, Name, DateEarned, Status, Unawarded, Comments) VALUES (?, ?, #3/1/2026#, ?, "
                    "?, 'Presented at the spring court of awards')",
                {id, name, std::string(complete ? "Complete" : "Incomplete"), unawarded});
        };
        award("Scout - TryIts", "Animals", true, id % 5 == 0);
        // Even IDs get "Around the World" and odd IDs "Art to Wear". The award is incomplete for
        // every third scout.
        award("Scout - TryIts", id % 2 == 0 ? "Around the World" : "Art to Wear", id % 3 != 0, false);
        award("Scout - Badges", "Aerospace", id % 2 == 0, id % 7 == 0);
        award("Scout - Patches", "Aerospace", true, false);
        if (id % 3 == 0) {
            // Only IDs 3, 6, …, 30 get this award, all unawarded, which is why the
            // unawarded-by-award report expects 10.
            award("Scout - OtherAwards", "Bronze Award", true, true);
        }
        // Four dated requirements for badge type 3 with an empty category, and four for badge type
        // 4 whose category alternates by requirement number.
        for (int req = 1; req <= 4; ++req) {
            database.Execute(
                "INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                "Category) VALUES (?, ?, 1, ?, #3/1/2026#, ?)",
                {id, 3, req, std::string("")});
            database.Execute(
                "INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                "Category) VALUES (?, ?, 1, ?, #3/1/2026#, ?)",
                {id, 4, req, std::string(req % 2 == 0 ? "Technology" : "Skill Builders")});
        }
    }
    database.Close();
    db::commitPendingWrites();
}

// One report run. answer is the message box reply queued before the click; secondAnswer is queued
// after it for a second question.
struct ListRun {
    ReportMode mode;
    std::string item;
    int answer;  // 0: no question
    int secondAnswer = 0;
};

// Looks two levels deep under the Reports menu, checking each menu's items before the menu itself.
// A missing name throws, which fails the test.
forms::MenuItem& itemNamed(frmReports& window, const std::string& name) {
    for (forms::MenuItem* menu : window.Reports.Items()) {
        for (forms::MenuItem* item : menu->Items()) {
            if (item->Name() == name) {
                return *item;
            }
        }
        if (menu->Name() == name) {
            return *menu;
        }
    }
    throw std::logic_error("no menu item " + name);
}

// Copies out only the text primitives of a page, in page order.
std::vector<report::TextBox> textsOf(const report::Page& page) {
    std::vector<report::TextBox> texts;
    for (const report::Primitive& item : page.items) {
        if (const auto* text = std::get_if<report::TextBox>(&item)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

// A text counts as cut when it contains the ellipsis character "…".
bool anyTextCut(const report::Document& document) {
    for (const report::Page& page : document.pages) {
        for (const report::TextBox& text : textsOf(page)) {
            if (text.text.find("…") != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// Counts exact line matches, as pageTexts gives them, summed over every page.
int countOf(const report::Document& document, const std::string& line) {
    int count = 0;
    for (const report::Page& page : document.pages) {
        const std::vector<std::string> texts = report::pageTexts(page);
        count += static_cast<int>(std::count(texts.begin(), texts.end(), line));
    }
    return count;
}

class ReportWindowPdf : public ::testing::Test {
  protected:
    // The sandbox member is constructed before this body runs. The QApplication must exist before
    // any window is shown, and the troop and inactive setting must be in place before the people
    // are added and the reports run.
    ReportWindowPdf() {
        qttest::application();
        quill::shared().CurrentTroop = "123";
        quill::shared().InactivePrint = "No";
        forms::Forms::Show("frmMainMenu");
        addPeople("Scout - Personal", 30, true);
        addPeople("Adult - Personal", 10, false);
        pdfFolder = qttest::pdfFolder(sandbox.folder());
    }

    // Runs the item over every listed person and writes its PDF; returns the laid-out report.
    const report::Document& run(const ListRun& r) {
        quill::shared().ReportMode = r.mode;
        forms::Forms::Show("frmReports");
        auto& window = forms::Forms::Get<frmReports>();
        window.cmdSelectAll.userClick();
        for (const int answer : {r.answer, r.secondAnswer}) {
            if (answer != 0) {
                sandbox.ui().answerBox(answer);
            }
        }
        const std::size_t before = sandbox.ui().previews().size();
        // For "PrgBadgeRpt(2)" the index is '2' - '0' = 2, and dropping the last six characters
        // "Rpt(2)" leaves the parent "PrgBadge", whose second child is clicked. Only single-digit
        // indexes work this way.
        if (r.item.ends_with(")")) {  // an item of a progress array: "PrgBadgeRpt(2)"
            const int index = r.item[r.item.size() - 2] - '0';
            forms::MenuItem& parent = itemNamed(window, r.item.substr(0, r.item.size() - 6));
            parent.Items().at(static_cast<std::size_t>(index - 1))->userClick();
        } else {
            itemNamed(window, r.item).userClick();
        }
        window.cmdClose.userClick();
        // Each run must add exactly one preview.
        EXPECT_EQ(sandbox.ui().previews().size(), before + 1) << r.item;
        const report::Preview& preview = sandbox.ui().previews().back();
        // The name comes from the report file's stem, plus "-no" after a No answer. A progress
        // item then adds its name without the last three characters, so "PrgBadgeRpt(2)" adds
        // "-PrgBadgeRpt".
        std::string name = std::filesystem::path(preview.settings.fileName).stem().string() +
                           (r.answer == forms::vbNo ? "-no" : "");
        if (r.item.ends_with(")")) {
            name += "-" + r.item.substr(0, r.item.size() - 3);
        }
        EXPECT_TRUE(report::writePdf(*preview.document,
                                     QString::fromStdString((pdfFolder / (name + ".pdf")).string()),
                                     QString::fromStdString(name)));
        EXPECT_EQ(runtime::readWholeFile(pdfFolder / (name + ".pdf")).substr(0, 5), "%PDF-");
        // The returned reference points into the sandbox's list of previews.
        return *preview.document;
    }

    testsupport::Sandbox sandbox;
    std::filesystem::path pdfFolder;
};

// Each person list runs over the whole troop, 30 scouts or 10 adults.
TEST_F(ReportWindowPdf, EveryPersonListPrintsTheWholeTroop) {
    const std::vector<ListRun> runs = {
        {ReportMode::Scouts, "BirthdayByScout", 0},
        {ReportMode::Scouts, "BirthdayByDate", 0},
        {ReportMode::Adults, "BirthdayByDate", 0},
        {ReportMode::Scouts, "EmailAddresses", forms::vbYes},
        {ReportMode::Scouts, "EmailAddresses", forms::vbNo},
        {ReportMode::Scouts, "PhoneAlpha", 0},
        {ReportMode::Scouts, "PhoneAlphaComp", 0},
        {ReportMode::Scouts, "PhoneByPatrol", 0},
        {ReportMode::Scouts, "PhoneByPatrolComp", 0},
        {ReportMode::Scouts, "PhoneByTroop", 0},
        {ReportMode::Scouts, "PhoneByTroopComp", 0},
        {ReportMode::Adults, "PhoneAlpha", 0},
        {ReportMode::Adults, "PhoneAlphaComp", 0},
        {ReportMode::Adults, "PhoneByPatrol", 0},
        {ReportMode::Adults, "PhoneByPatrolComp", 0},
        {ReportMode::Adults, "PhoneByTroop", 0},
        {ReportMode::Adults, "PhoneByTroopComp", 0},
        {ReportMode::Scouts, "RosterAlpha", 0},
        {ReportMode::Scouts, "RosterByPatrol", 0},
        {ReportMode::Scouts, "RosterByTroop", 0},
        {ReportMode::Scouts, "VehicleInfo", 0},
        {ReportMode::Adults, "VehicleInfo", 0},
    };
    for (const ListRun& r : runs) {
        SCOPED_TRACE(r.item + " mode " + std::to_string(static_cast<int>(r.mode)));
        const report::Document& document = run(r);
        EXPECT_FALSE(document.pages.empty());
        const std::string people = r.mode == ReportMode::Scouts ? "Scouts" : "Adults";
        if (r.item.starts_with("Phone") || r.item.starts_with("Birthday") || r.item.starts_with("Roster")) {
            // Phone, birthday and roster lists print the total line exactly once.
            EXPECT_EQ(countOf(document, people + " listed: " + (r.mode == ReportMode::Scouts ? "30" : "10")),
                      1);
        }
        if (r.item == "PhoneByPatrol" && r.mode == ReportMode::Scouts) {
            // The three patrol groups of 10, including the scouts with no patrol, each print their
            // own count. The two-line addresses must wrap rather than be cut with an ellipsis.
            EXPECT_EQ(countOf(document, "Scouts in this patrol: 10"), 3);
            EXPECT_FALSE(anyTextCut(document)) << "the full form wraps long addresses";
        }
        if (r.item == "RosterByPatrol") {
            // Scouts with an empty patrol are gathered under a single "(No Patrol)" heading.
            EXPECT_EQ(countOf(document, "Patrol: (No Patrol)"), 1);
        }
        if (r.item == "VehicleInfo") {
            // The seat totals are 35 for scouts and 14 for adults, as worked out in addPeople.
            EXPECT_EQ(
                countOf(document, "Total seats: " + std::string(r.mode == ReportMode::Scouts ? "35" : "14")),
                1);
        }
    }
}

// Label text stays inside its label, 1/16" from every edge, and a sheet holds 30 or 20 labels.
TEST_F(ReportWindowPdf, LabelsMeetTheirStock) {
    // left is the first label's left edge, pitch is the distance from one label's left edge to the
    // next, width is a label's width and across is the number of columns; each is in inches. Rows
    // are taken to start 0.5" down, each 1" tall.
    struct Stock {
        std::string item;
        ReportMode mode;
        int answer;
        std::size_t pages;
        double left, pitch, width;  // inches
        int across;
    };
    // Avery5160 holds 30 labels in 3 columns and Avery5161 holds 20 in 2 columns. So 30 scouts
    // need 1 and 2 sheets, and 10 adults need 1 sheet of either.
    const std::vector<Stock> stocks = {
        {"Avery5160", ReportMode::Scouts, forms::vbYes, 1, 0.1875, 2.75, 2.625, 3},
        {"Avery5160", ReportMode::Scouts, forms::vbNo, 1, 0.1875, 2.75, 2.625, 3},
        {"Avery5161", ReportMode::Scouts, forms::vbYes, 2, 0.15625, 4.1875, 4, 2},
        {"Avery5161", ReportMode::Scouts, forms::vbNo, 2, 0.15625, 4.1875, 4, 2},
        {"Avery5160", ReportMode::Adults, forms::vbYes, 1, 0.1875, 2.75, 2.625, 3},
        {"Avery5160", ReportMode::Adults, forms::vbNo, 1, 0.1875, 2.75, 2.625, 3},
        {"Avery5161", ReportMode::Adults, forms::vbYes, 1, 0.15625, 4.1875, 4, 2},
        {"Avery5161", ReportMode::Adults, forms::vbNo, 1, 0.15625, 4.1875, 4, 2},
    };
    for (const Stock& s : stocks) {
        SCOPED_TRACE(s.item + " mode " + std::to_string(static_cast<int>(s.mode)) + " answer " +
                     std::to_string(s.answer));
        const report::Document& document = run({s.mode, s.item, s.answer});
        ASSERT_EQ(document.pages.size(), s.pages);
        EXPECT_FALSE(anyTextCut(document));
        for (const report::Page& page : document.pages) {
            for (const report::TextBox& text : textsOf(page)) {
                // Example: on Avery5160, a text at x = 100 pt gives 100 / 72 − 0.1875 = 1.20
                // inches, and 1.20 / 2.75 = 0.44, so column 0 with its label's left edge at 13.5
                // pt.
                const int column = static_cast<int>((text.x / kInch - s.left) / s.pitch);
                ASSERT_LT(column, s.across);
                const double labelLeft = (s.left + column * s.pitch) * kInch;
                // The row is the whole number of inches below the 0.5" top margin. Each label's
                // top is 0.5" plus that many inches.
                const double row = std::floor((text.y / kInch - 0.5));
                const double labelTop = (0.5 + row) * kInch;
                // Each text edge must sit at least 1/16" inside its label. The 0.01 pt allowance
                // absorbs rounding.
                EXPECT_GE(text.x, labelLeft + kInch / 16 - 0.01) << text.text;
                EXPECT_LE(text.x + text.width, labelLeft + s.width * kInch - kInch / 16 + 0.01) << text.text;
                EXPECT_GE(text.y, labelTop + kInch / 16 - 0.01) << text.text;
                EXPECT_LE(text.y + text.height, labelTop + kInch - kInch / 16 + 0.01) << text.text;
            }
        }
    }
}

// The award rows from addAwards are added on top of the fixture's people.
TEST_F(ReportWindowPdf, ProgressAndUnawardedReportsGroupAsAsked) {
    addAwards();
    const std::vector<ListRun> runs = {
        {ReportMode::Scouts, "PrgTroopRpt(1)", forms::vbYes},
        {ReportMode::Scouts, "PrgTroopRpt(2)", forms::vbYes},
        {ReportMode::Scouts, "PrgBadgeRpt(1)", forms::vbNo},
        {ReportMode::Scouts, "PrgPatchRpt(2)", forms::vbYes},
        {ReportMode::Scouts, "PrgIndividual", forms::vbYes, forms::vbYes},
        {ReportMode::Scouts, "PrgIndividual", forms::vbNo, forms::vbNo},
        {ReportMode::Scouts, "UnawardedByScout", 0},
        {ReportMode::Scouts, "UnawardedByAward", 0},
    };
    for (const ListRun& r : runs) {
        SCOPED_TRACE(r.item);
        const report::Document& document = run(r);
        if (r.item == "PrgIndividual" && r.secondAnswer == forms::vbYes) {
            // With Yes to both questions, each of the 30 scouts gets a page of their own.
            EXPECT_EQ(document.pages.size(), 30u) << "one scout per page";
        }
        if (r.item == "PrgTroopRpt(2)") {
            // Bridges in their order, then the kinds in order; a heading repeated on the next page aside.
            std::vector<std::string> headings;
            for (const report::Page& page : document.pages) {
                for (const report::TextBox& text : textsOf(page)) {
                    // Headings are picked out by font size 13 or 11. Repeats marked "(continued)"
                    // are skipped so only the first occurrence of each heading counts.
                    if ((text.font.size == 13 || text.font.size == 11) &&
                        !text.text.ends_with("(continued)")) {
                        headings.push_back(text.text);
                    }
                }
            }
            ASSERT_GE(headings.size(), 4u);
            EXPECT_EQ(
                std::vector<std::string>(headings.begin(), headings.begin() + 4),
                (std::vector<std::string>{"Bridges", "Bridge to Brownie", "Bridge to Junior", "Try-Its"}));
        }
        if (r.item == "UnawardedByAward") {
            // Scouts 3, 6, …, 30 each have an unawarded Bronze Award, which makes 10.
            EXPECT_EQ(countOf(document, "Number to obtain: 10"), 1) << "every third scout's Bronze Award";
        }
    }
}

}  // namespace
