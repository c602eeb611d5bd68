// The award progress and unawarded-award reports: the questions and what each run sets on the report
// control, the rows the fills write into rptAwards, the requirement numbers, and what the templates print.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "platform/report/document.h"
#include "reports/frmReports.h"
#include "reports/requirement_numbers.h"
#include "shell/frmMainMenu.h"
#include "tests/reports/reports_fixture.h"
#include "tests/support/refusing_disk.h"

namespace reportstest {
namespace {

using quill::AwardKind;
using quill::frmReports;
using quill::ReportMode;
using quill::shared;

// Exercises the progress and unawarded-award reports. The fixture seeds two scouts with bridges,
// Try-Its, a badge, a patch and an other award, plus dated and undated requirement rows. Each test
// clicks a menu array entry or item, then reads rptAwards, the last preview and
// shared().MsgAnswer. Progress items first ask the question this function builds, whose text
// differs only in the award word. The individual report then also asks about new pages, and Cancel
// on either question stops the run. The expected Reqs strings fix the order and prefixes that
// RequirementNumbers produces.
std::string allOrCompleted(const std::string& awards) {
    return "Should this report print all " + awards + " (Choose 'Yes') or just completed " + awards +
           " (Choose 'No')?";
}

// Two scouts with awards of every kind in every state. Catalogue IDs: Try-It Animals 1, badge Aerospace 1,
// patch Aerospace 1.
class ProgressTest : public ReportWindowTest {
  protected:
    // Adams has three bridges. Bridge 1 is complete; bridge 2 is incomplete and flagged unawarded;
    // bridge 3 is complete, undated and flagged; bridge 5 is explicitly not flagged. Brown's badge
    // is incomplete yet flagged, and Adams' patch is complete but not flagged.
    ProgressTest() {
        adams = addPerson({.last = "Adams", .first = "Jo"});
        brown = addPerson({.last = "Brown", .first = "Amy", .middle = "Lou"});
        execute(
            "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, DateEarned2, Status2, Status3, "
            "Unawarded2, Unawarded3, Unawarded5) VALUES (?, #9/1/2024#, 'Complete', #9/1/2025#, "
            "'Incomplete', "
            "'Complete', -1, -1, 0)",
            {adams});
        award("Scout - TryIts", adams, "Animals", "#5/1/2024#", "Complete", true);
        award("Scout - TryIts", adams, "Art to Wear", "Null", "Incomplete", false);
        award("Scout - Badges", brown, "Aerospace", "#3/2/2026#", "Incomplete", true);
        award("Scout - Patches", adams, "Aerospace", "#2/2/2026#", "Complete", false);
        award("Scout - OtherAwards", brown, "Bronze Award", "#1/1/2026#", "Complete", true, "Park clean-up");
        requirement(adams, 1, 1, 2, "#1/1/2024#");  // bridge 1: every row counts, dated or not
        requirement(adams, 1, 1, 1, "Null");
        requirement(adams, 2, 1, 3, "#4/1/2024#");
        requirement(adams, 2, 1, 4, "Null");  // an undated Try-It requirement adds nothing
        requirement(brown, 3, 1, 5, "#3/1/2026#");
        requirement(brown, 3, 1, 1, "#3/1/2026#");
        requirement(brown, 3, 1, 2, "#3/1/2026#");
        // These patch requirements carry categories. The expected Reqs ' SB1 SB3 T2 CE4 6' shows
        // each number prefixed by its category's code, grouped Skill Builders, Technology, Career
        // Exploration, with the uncategorised number last.
        requirement(adams, 4, 1, 2, "#2/1/2026#", "Technology");
        requirement(adams, 4, 1, 4, "#2/1/2026#", "Career Exploration");
        requirement(adams, 4, 1, 3, "#2/1/2026#", "Skill Builders");
        requirement(adams, 4, 1, 1, "#2/1/2026#", "Skill Builders");
        requirement(adams, 4, 1, 6, "#2/1/2026#", "");
    }

    // date is spliced into the SQL text so Null or a #m/d/yyyy# literal can be passed; the other
    // values are bound parameters.
    static void award(const std::string& table, long id, const std::string& name, const std::string& date,
                      const std::string& status, bool unawarded, const std::string& comments = "") {
        execute("INSERT INTO [" + table +
                    "] (ID, Name, DateEarned, Status, Unawarded, Comments) VALUES (?, ?, " + date +
                    ", ?, ?, ?)",
                {id, name, status, unawarded, comments});
    }

    // kind is the BadgeType number, which the Type column bears out as 1 bridge, 2 Try-It, 3
    // badge, 4 patch. badge is the catalogue ID within that kind.
    static void requirement(long scout, int kind, int badge, int req, const std::string& date,
                            const std::string& category = "") {
        execute(
            "INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, Category) "
            "VALUES (?, ?, ?, ?, " +
                date + ", ?)",
            {scout, kind, badge, req, category});
    }

    // Select All picks Adams, Brown and any scout a test adds later.
    frmReports& openWithBothSelected() {
        frmReports& window = openWindow(ReportMode::Scouts);
        window.cmdSelectAll.userClick();
        return window;
    }

    // Columns in the order every expected row string uses; unset columns show as <null>.
    static std::vector<std::string> awardRows() {
        return rows("SELECT ID, FullName, AwardName, Date, Status, Reqs, Type, Comments FROM rptAwards");
    }

    long adams = 0;
    long brown = 0;
};

// Each one-kind item asks whether to include incomplete awards. Yes writes all of the kind's
// awards; No writes only Complete ones, so the badge case with No writes nothing. Reqs has a space
// before each counted number, sorted. Bridge 1's rows 2 and 1 give ' 1 2', because bridges count
// undated rows. Art to Wear's only row is undated and gives ''.
TEST_F(ProgressTest, OneKindFillsWriteTheKindsAwardsWithTheirRequirementNumbers) {
    struct Case {
        std::string item;
        std::string awards;
        int answer;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"PrgBridgeRpt",
         "Bridges",
         forms::vbYes,
         {"1|Adams, Jo|Bridge to Brownie|9/1/2024|Complete| 1 2|<null>|<null>",
          "1|Adams, Jo|Bridge to Junior|9/1/2025|Incomplete||<null>|<null>"}},
        {"PrgBridgeRpt",
         "Bridges",
         forms::vbNo,
         {"1|Adams, Jo|Bridge to Brownie|9/1/2024|Complete| 1 2|<null>|<null>"}},
        {"PrgTryitRpt",
         "Try-Its",
         forms::vbYes,
         {"1|Adams, Jo|Animals|5/1/2024|Complete| 3|<null>|<null>",
          "1|Adams, Jo|Art to Wear|<null>|Incomplete||<null>|<null>"}},
        {"PrgTryitRpt", "Try-Its", forms::vbNo, {"1|Adams, Jo|Animals|5/1/2024|Complete| 3|<null>|<null>"}},
        {"PrgBadgeRpt",
         "Badges",
         forms::vbYes,
         {"2|Brown, Amy L|Aerospace|3/2/2026|Incomplete| 1 2 5|<null>|<null>"}},
        {"PrgBadgeRpt", "Badges", forms::vbNo, {}},
        {"PrgPatchRpt",
         "Patches",
         forms::vbYes,
         {"1|Adams, Jo|Aerospace|2/2/2026|Complete| SB1 SB3 T2 CE4 6|<null>|<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + std::to_string(c.answer));
        frmReports& window = openWithBothSelected();
        ui().expectBox(allOrCompleted(c.awards), "All or Completed", c.answer);
        // Each item is a menu array; index 1 is the by-scout entry, as the title test shows.
        forms::MenuArray& array = c.item == "PrgBridgeRpt"  ? window.PrgBridgeRpt
                                  : c.item == "PrgTryitRpt" ? window.PrgTryitRpt
                                  : c.item == "PrgBadgeRpt" ? window.PrgBadgeRpt
                                                            : window.PrgPatchRpt;
        array(1).userClick();
        EXPECT_EQ(awardRows(), c.rows);
        // The all-or-completed answer is kept in shared().MsgAnswer after the run.
        EXPECT_EQ(shared().MsgAnswer, c.answer);
        window.cmdClose.userClick();
    }
}

// The troop report at index 2 fills the kinds in turn: bridges, Try-Its, badges, patches, then
// other awards. Inside each kind, scouts come in list order. Type gets the kind number and name.
// Try-Its, badges and patches get the kind as a suffix, while bridges and other awards keep their
// names. The other award carries its comments.
TEST_F(ProgressTest, AllKindsFillGoesKindByKindThroughTheScoutsWithKindCodesAndSuffixes) {
    frmReports& window = openWithBothSelected();
    ui().answerBox(forms::vbYes);
    window.PrgTroopRpt(2).userClick();
    EXPECT_EQ(awardRows(),
              (std::vector<std::string>{
                  "1|Adams, Jo|Bridge to Brownie|9/1/2024|Complete| 1 2|1Bridge|<null>",
                  "1|Adams, Jo|Bridge to Junior|9/1/2025|Incomplete||1Bridge|<null>",
                  "1|Adams, Jo|Animals Try-It|5/1/2024|Complete| 3|2Try-It|<null>",
                  "1|Adams, Jo|Art to Wear Try-It|<null>|Incomplete||2Try-It|<null>",
                  "2|Brown, Amy L|Aerospace Badge|3/2/2026|Incomplete| 1 2 5|3Badge|<null>",
                  "1|Adams, Jo|Aerospace Patch|2/2/2026|Complete| SB1 SB3 T2 CE4 6|4Patch|<null>",
                  "2|Brown, Amy L|Bronze Award|1/1/2026|Complete||5OtherAward|Park clean-up",
              }));
    const std::vector<std::string> troop = awardRows();

    // Yes to both the all-or-completed and the new-page question gives progipn.rpt and exactly the
    // troop fill's rows.
    ui().answerBox(forms::vbYes);
    ui().expectBox("Should a new page be printed after each scout?", "New Page", forms::vbYes);
    window.PrgIndividual.userClick();
    EXPECT_EQ(awardRows(), troop) << "the individual report fills the same rows";
    EXPECT_EQ(ui().previews().back().settings.fileName, "progipn.rpt");
}

// Index 1 of every array runs progs.rpt and index 2 runs proga.rpt, with no formula and no sort
// fields. The title reaches both the window-title setting and the rendered preview.
TEST_F(ProgressTest, EachItemRunsItsTemplateUnderItsTitleAndCancelRunsNothing) {
    struct Case {
        forms::MenuItem* (*item)(frmReports&);
        std::string file;
        std::string title;
    };
    const std::vector<Case> cases = {
        {[](frmReports& w) { return &w.PrgTroopRpt(1); }, "progs.rpt", "Troop Progress Report (By Scout)"},
        {[](frmReports& w) { return &w.PrgTroopRpt(2); }, "proga.rpt", "Troop Progress Report (By Award)"},
        {[](frmReports& w) { return &w.PrgBridgeRpt(1); }, "progs.rpt", "Bridge Progress Report (By Scout)"},
        {[](frmReports& w) { return &w.PrgBridgeRpt(2); }, "proga.rpt", "Bridge Progress Report (By Award)"},
        {[](frmReports& w) { return &w.PrgTryitRpt(1); }, "progs.rpt", "Try-It Progress Report (By Scout)"},
        {[](frmReports& w) { return &w.PrgTryitRpt(2); }, "proga.rpt", "Try-It Progress Report (By Award)"},
        {[](frmReports& w) { return &w.PrgBadgeRpt(1); }, "progs.rpt", "Badge Progress Report (By Scout)"},
        {[](frmReports& w) { return &w.PrgBadgeRpt(2); }, "proga.rpt", "Badge Progress Report (By Award)"},
        {[](frmReports& w) { return &w.PrgPatchRpt(1); }, "progs.rpt", "Patch Progress Report (By Scout)"},
        {[](frmReports& w) { return &w.PrgPatchRpt(2); }, "proga.rpt", "Patch Progress Report (By Award)"},
    };
    frmReports& window = openWithBothSelected();
    // The bridge array's second entry is captioned By Bridge, yet its run is titled By Award.
    EXPECT_EQ(window.PrgBridgeRpt(2).Caption(), "By Bridge");
    for (const Case& c : cases) {
        ui().answerBox(forms::vbNo);
        c.item(window)->userClick();
        const report::Preview& run = ui().previews().back();
        EXPECT_EQ(run.settings.fileName, c.file);
        EXPECT_EQ(run.settings.windowTitle, c.title);
        EXPECT_EQ(run.title, c.title);
        EXPECT_EQ(run.settings.formula, "");
        EXPECT_TRUE(run.settings.sortFields.empty());
    }
    EXPECT_EQ(ui().previews().size(), cases.size());

    // Cancel on either question: no label, no fill, nothing on the control.
    const std::vector<std::string> before = awardRows();
    // Cancel on the first question stops the badge run. For the individual report, No passes the
    // first question and Cancel on the new-page question stops it. Neither adds a preview or
    // changes rptAwards, and DoEvents still counts only the ten earlier runs.
    ui().answerBox(forms::vbCancel);
    window.PrgBadgeRpt(1).userClick();
    ui().answerBox(forms::vbNo);
    ui().answerBox(forms::vbCancel);
    window.PrgIndividual.userClick();
    EXPECT_EQ(ui().previews().size(), cases.size());
    EXPECT_EQ(awardRows(), before);
    EXPECT_EQ(ui().doEventsCount(), static_cast<int>(cases.size()));

    // Individual: No, No prints completed awards only without page breaks, under its template's own title,
    // not the one the runs before it named.
    ui().answerBox(forms::vbNo);
    ui().answerBox(forms::vbNo);
    window.PrgIndividual.userClick();
    // No to the new-page question picks progipp.rpt, and the preview takes that template's title
    // rather than the last window title set.
    EXPECT_EQ(ui().previews().back().settings.fileName, "progipp.rpt");
    EXPECT_EQ(ui().previews().back().title, "Individual Progress Report");
    EXPECT_EQ(rows("SELECT AwardName FROM rptAwards WHERE Status <> 'Complete'"), std::vector<std::string>{});
    EXPECT_EQ(shared().MsgAnswer, forms::vbNo) << "the new-page answer is not kept";
}

// A badge whose name has no catalogue entry gets empty Reqs, even though Adams has a badge
// requirement row with ID 1. RequirementNumbers called directly also returns empty with no
// catalogue ID and for the other-award kind.
TEST_F(ProgressTest, RequirementNumbersOfAnAwardNotInTheCatalogueAreEmpty) {
    award("Scout - Badges", adams, "Retired Badge", "#1/1/2020#", "Complete", false);
    requirement(adams, 3, 1, 7, "#1/1/2020#");  // Aerospace's numbers must not reach the retired badge
    frmReports& window = openWithBothSelected();
    ui().answerBox(forms::vbYes);
    window.PrgBadgeRpt(1).userClick();
    EXPECT_EQ(rows("SELECT AwardName, Reqs FROM rptAwards"),
              (std::vector<std::string>{"Retired Badge|", "Aerospace| 1 2 5"}));
    // Opens the database file by name to call RequirementNumbers outside any report run.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    EXPECT_EQ(quill::RequirementNumbers(database, adams, AwardKind::Badge, std::nullopt), "");
    EXPECT_EQ(quill::RequirementNumbers(database, adams, AwardKind::OtherAward, 1), "");
}

// A second scout with the same name gets ID 3 and her own flagged Animals award. The fill lists
// every flagged award, complete or not, with the owner's ID.
TEST_F(ProgressTest, UnawardedFillListsFlaggedAwardsWithTheScoutsId) {
    const long twin = addPerson({.last = "Adams", .first = "Jo"});
    award("Scout - TryIts", twin, "Animals", "#6/1/2025#", "Complete", true);
    frmReports& window = openWithBothSelected();
    std::vector<bool> waitShownAtFill;
    ui().atNextDoEvents([&] { waitShownAtFill.push_back(window.Label6.Visible()); });
    window.UnawardedByScout.userClick();
    // Bridges keep their name; Try-Its, badges and other awards get ' Try-It', ' Proficiency
    // Badge' and ' (Other Award)'. Unflagged awards are left out: bridge 1, bridge 5, the patch
    // and Art to Wear.
    const std::vector<std::string> expected = {
        "1|Adams, Jo|Bridge to Junior|9/1/2025",
        "1|Adams, Jo|Bridge to Cadette|<null>",
        "1|Adams, Jo|Animals Try-It|5/1/2024",
        "3|Adams, Jo|Animals Try-It|6/1/2025",
        "2|Brown, Amy L|Aerospace Proficiency Badge|3/2/2026",
        "2|Brown, Amy L|Bronze Award (Other Award)|1/1/2026",
    };
    EXPECT_EQ(rows("SELECT ID, FullName, AwardName, Date FROM rptAwards"), expected);
    EXPECT_EQ(ui().previews().back().settings.fileName, "unscout.rpt");
    EXPECT_EQ(waitShownAtFill, std::vector<bool>{true});

    // The by-award run writes the same rows and prints them with unaward.rpt.
    window.UnawardedByAward.userClick();
    EXPECT_EQ(rows("SELECT ID, FullName, AwardName, Date FROM rptAwards"), expected);
    EXPECT_EQ(ui().previews().back().settings.fileName, "unaward.rpt");
    EXPECT_EQ(ui().previews().back().settings.formula, "");

    // By scout: the two Jo Adams print as two scouts.
    const report::Document& byScout = *ui().previews()[0].document;
    std::vector<std::string> lines;
    for (const report::Page& page : byScout.pages) {
        for (const std::string& line : report::pageTexts(page)) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Adams, Jo"), 2);
    // The summary line appears once and counts all six rows.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Awards to present in all: 6"), 1);
}

// A disk that refuses the commit of a fill makes SQLite undo it: the run prints nothing rather than the rows
// an earlier run left in the work table, and says why.
TEST_F(ProgressTest, AFillTheDiskUndoesPrintsNothing) {
    frmReports& window = openWithBothSelected();
    window.UnawardedByScout.userClick();
    const std::size_t previews = ui().previews().size();
    // The new flagged badge makes this fill's rows differ from the earlier run's, so a preview of
    // the stale rows could not pass for the new one.
    award("Scout - Badges", brown, "Camping", "#4/2/2026#", "Complete", true);
    testsupport::RefusingDisk disk;
    // The disk refuses the journal write of the fill's commit once, reporting it full. The run
    // must add no preview, and its last box must read 'Report Error - 3026'.
    disk.refuseTheCommitsJournalWrite(testsupport::RefusingDisk::Full);
    window.UnawardedByAward.userClick();
    EXPECT_EQ(disk.refusals(), 1);
    EXPECT_EQ(ui().previews().size(), previews);
    EXPECT_EQ(ui().boxes().back().prompt, "Report Error - 3026");
}

}  // namespace
}  // namespace reportstest
