// The scout and adult information books: the section choices read from and written to pages.ini and
// pagesa.ini, the refusal with no section chosen, the parameter fields each print passes and clears, and the
// award rows the scout book's fill writes into rptAwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "platform/report/document.h"
#include "platform/runtime/files.h"
#include "reports/frmReports.h"
#include "reports/frmSelectPages.h"
#include "reports/frmSelectPagesA.h"
#include "shell/frmMainMenu.h"
#include "tests/reports/reports_fixture.h"

namespace reportstest {
namespace {

using quill::frmReports;
using quill::frmSelectPages;
using quill::frmSelectPagesA;
using quill::PageChoiceWindow;
using quill::ReportMode;
using quill::shared;

// Each copy is ended by CR LF. For example, repeated(" 1 ", 2) gives " 1 \r\n 1 \r\n", 10 bytes,
// and times 0 gives an empty string.
std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line + "\r\n";
    }
    return text;
}

// The window's boxes as "1" ticked and "0" clear, then "|", then its choices as "Y" and "N".
std::string shownChoices(PageChoiceWindow& window) {
    std::string boxes;
    std::string choices;
    for (int n = 1; n <= window.SectionCount(); ++n) {
        boxes += window.chkPage(n).Value() == forms::vbChecked ? "1" : "0";
        // Any text other than "Yes" or "No" shows as "?", so an unset or unexpected choice stands
        // out in the comparisons.
        choices += window.cmbPage(n).Text() == "Yes" ? "Y" : (window.cmbPage(n).Text() == "No" ? "N" : "?");
    }
    return boxes + "|" + choices;
}

// Adds helpers over the report window: opening a book with a driver, writing the ini files into
// the sandbox, and reading the last print's parameters and the rptAwards rows.
class InformationBookTest : public ReportWindowTest {
  protected:
    // Opens the report window in the mode, selects every entry and opens the book over them; the driver acts
    // on the book's window while it is shown.
    template <class Book>
    void withBook(ReportMode mode, const std::function<void(Book&)>& driver) {
        frmReports& reports = openWindow(mode);
        // Every entry is selected first, because with nothing selected the book never opens.
        reports.cmdSelectAll.userClick();
        const char* name = mode == ReportMode::Scouts ? "frmSelectPages" : "frmSelectPagesA";
        // The handler must be registered before the click below opens the modal window. Closing
        // the book from inside the handler lets that click return so the report window can close.
        ui().onModal<Book>(name, [&](Book& book) {
            driver(book);
            book.cmdClose.userClick();
        });
        (mode == ReportMode::Scouts ? reports.ScoutInfo : reports.AdultInfo).userClick();
        reports.cmdClose.userClick();
    }

    // If the book never opens, the handler never runs and an empty string comes back.
    std::string choicesOpened(ReportMode mode) {
        std::string shown;
        if (mode == ReportMode::Scouts) {
            withBook<frmSelectPages>(ReportMode::Scouts,
                                     [&](frmSelectPages& book) { shown = shownChoices(book); });
        } else {
            withBook<frmSelectPagesA>(ReportMode::Adults,
                                      [&](frmSelectPagesA& book) { shown = shownChoices(book); });
        }
        return shown;
    }

    void writeFile(const std::string& name, const std::string& text) {
        runtime::writeWholeFile(sandbox.file(name), text);
    }

    // Takes the parameter fields of the most recent preview, keyed by field index.
    std::map<int, std::string> lastParameters() { return ui().previews().back().settings.parameterFields; }

    static std::vector<std::string> awardRows() {
        // As the expected strings show, the fields come joined by "|" and a NULL reads as
        // "<null>".
        return rows("SELECT ID, FullName, AwardName, Date, Status, Reqs, Type, Comments FROM rptAwards");
    }
};

TEST_F(InformationBookTest, ChoicesOpenFromTheFileLineByLine) {
    addPerson({.last = "Adams", .first = "Jo"});
    addPerson({.last = "Smith", .first = "Pat"}, "Adult - Personal");
    // All 22 scout boxes are ticked and every choice is Yes, as the book opens when it has no
    // file.
    const std::string all22 = std::string(22, '1') + "|" + std::string(22, 'Y');
    struct Case {
        std::string label;
        ReportMode mode;
        std::optional<std::string> file;  // none: no file
        std::string shown;
        std::optional<std::string> box;  // the message at load
    };
    // The file holds 22 box lines, then 22 choice lines. Each line is 5 bytes with its CR LF.
    std::string oddLines = repeated(" 1 ", 22) + repeated("Yes", 22);
    oddLines.replace(0, 10, "1\r\n 1\r\n");  // lines 1 and 2 lose their blanks: both open clear
    const std::vector<Case> cases = {
        {"missing", ReportMode::Scouts, std::nullopt, all22, std::nullopt},
        {"line 3 clear, line 25 No", ReportMode::Scouts,
         repeated(" 1 ", 2) + repeated(" 0 ", 1) + repeated(" 1 ", 19) + repeated("Yes", 2) + "No\r\n" +
             repeated("Yes", 19),
         "1101111111111111111111|YYNYYYYYYYYYYYYYYYYYYY", std::nullopt},
        {"blanks missing", ReportMode::Scouts, oddLines,
         "00" + std::string(20, '1') + "|" + std::string(22, 'Y'), std::nullopt},
        {"lower-case yes, extra lines ignored", ReportMode::Scouts,
         repeated(" 1 ", 22) + "yes\r\n" + repeated("Yes", 21) + "No\r\nNo\r\n",
         std::string(22, '1') + "|N" + std::string(21, 'Y'), std::nullopt},
        {"only the boxes", ReportMode::Scouts, repeated(" 1 ", 22),
         std::string(22, '1') + "|" + std::string(22, 'N'), "Error Encountered - 62"},
        // Line 2 is the last read: every later box and every choice is judged on it.
        {"short", ReportMode::Adults, " 0 \r\n 1 \r\n", "011111111|NNNNNNNNN", "Error Encountered - 62"},
        {"empty", ReportMode::Adults, "", "000000000|NNNNNNNNN", "Error Encountered - 62"},
        {"adult missing", ReportMode::Adults, std::nullopt, "111111111|YYYYYYYYY", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string file = c.mode == ReportMode::Scouts ? "pages.ini" : "pagesa.ini";
        // Removing the file first stops a file from an earlier case, including the default file
        // written in a missing case, from carrying over.
        std::filesystem::remove(sandbox.file(file));
        if (c.file) {
            writeFile(file, *c.file);
        }
        // The count is taken first so that each case checks only the message its own load shows.
        const std::size_t boxesBefore = ui().boxes().size();
        if (c.box) {
            // The answer is queued before the book opens, because the error box appears during the
            // load.
            ui().expectBox(*c.box, "Error", forms::vbOK);
        }
        const std::string shown = choicesOpened(c.mode);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ui().boxes().size(), boxesBefore + (c.box ? 1 : 0));
        // With no file, opening the book writes one with the defaults: n box lines " 1 " and n
        // "Yes" lines. For the adult book that is 9 sections, 90 bytes.
        if (!c.file) {
            const int n = c.mode == ReportMode::Scouts ? 22 : 9;
            const std::string written = runtime::readWholeFile(sandbox.file(file));
            EXPECT_EQ(written, repeated(" 1 ", n) + repeated("Yes", n));
            EXPECT_EQ(written.size(), n * 10u);  // 220 bytes for the scout book
        }
    }
}

TEST_F(InformationBookTest, SavedDefaultsReopenAndAClearSectionPrintsWithoutItsPageBreak) {
    addPerson({.last = "Adams", .first = "Jo"});
    withBook<frmSelectPages>(ReportMode::Scouts, [&](frmSelectPages& book) {
        // The click unticks section 5, which starts ticked because there is no file.
        book.chkPage(5).userClick();
        book.cmbPage(6).userPick("No");
        book.cmdSave.userClick();
    });
    const std::vector<std::string> lines = runtime::readLines(sandbox.file("pages.ini"));
    // The saved file is laid out as 22 box lines followed by 22 choice lines.
    ASSERT_EQ(lines.size(), 44u);
    // Index 4 is box 5, and indexes 26 and 27 are choices 5 and 6.
    EXPECT_EQ(lines[4], " 0 ");
    EXPECT_EQ(lines[26], "Yes");
    EXPECT_EQ(lines[27], "No");

    withBook<frmSelectPages>(ReportMode::Scouts, [&](frmSelectPages& book) {
        EXPECT_EQ(shownChoices(book), "1111011111111111111111|YYYYYNYYYYYYYYYYYYYYYY");
        book.cmdPrint.userClick();
    });
    const std::map<int, std::string> sent = lastParameters();
    // Section n goes in field n - 1, and its page-break flag goes in field 21 + n.
    EXPECT_EQ(sent.at(4), "sect5;False;TRUE");
    // Choice 5 is still Yes, but its box is clear, so its page-break flag is also False. Section 6
    // is False only because of its No, and section 7 keeps both flags True.
    EXPECT_EQ(sent.at(26), "sectnp5;False;TRUE");
    EXPECT_EQ(sent.at(27), "sectnp6;False;TRUE");
    EXPECT_EQ(sent.at(28), "sectnp7;True;TRUE");
}

TEST_F(InformationBookTest, APrintPassesEverySectionsFlagsThenClearsTheFields) {
    addPerson({.last = "Adams", .first = "Jo"});
    addPerson({.last = "Smith", .first = "Pat"}, "Adult - Personal");
    // The spare field's name is passed in field 44, as expected below.
    shared().SpareField = "Ethnicity";
    // Field 15 is given a stale value. The map comparison proves that the print overwrites it with
    // sect16.
    forms::Forms::Get<quill::frmMainMenu>().Report.SetParameterFields(15, "left by another report");

    withBook<frmSelectPages>(ReportMode::Scouts, [](frmSelectPages& book) { book.cmdPrint.userClick(); });
    std::map<int, std::string> expected;
    for (int n = 1; n <= 22; ++n) {
        // Fields 0 to 21 hold sect1 to sect22, and fields 22 to 43 hold sectnp1 to sectnp22.
        expected[n - 1] = "sect" + std::to_string(n) + ";True;TRUE";
        expected[21 + n] = "sectnp" + std::to_string(n) + ";True;TRUE";
    }
    expected[44] = "SpareField;Ethnicity;TRUE";
    const report::Preview& scoutRun = ui().previews().back();
    EXPECT_EQ(scoutRun.settings.fileName, "scoutper.rpt");
    EXPECT_EQ(scoutRun.settings.formula, "{scout - personal.id}=1");
    EXPECT_EQ(scoutRun.settings.parameterFields, expected);
    // One row is selected, which matches the single scout in the formula.
    EXPECT_EQ(scoutRun.rowsSelected, 1u);

    withBook<frmSelectPagesA>(ReportMode::Adults, [](frmSelectPagesA& book) {
        // The click unticks adult section 2, and section 9 is set to No.
        book.chkPage(2).userClick();
        book.cmbPage(9).userPick("No");
        book.cmdPrint.userClick();
        // After the print, the Print button is enabled again and the wait label is hidden.
        EXPECT_TRUE(book.cmdPrint.Enabled());
        EXPECT_FALSE(book.WaitLabel().Visible());
    });
    std::map<int, std::string> adult;
    for (int n = 1; n <= 9; ++n) {
        // The adult book sends only 9 sections, at fields 0 to 8 and 22 to 30, and no field 44.
        // Section 2's clear box makes both of its flags False, while section 9's No clears only
        // its page break.
        adult[n - 1] = "sect" + std::to_string(n) + (n == 2 ? ";False;TRUE" : ";True;TRUE");
        adult[21 + n] = "sectnp" + std::to_string(n) + (n == 2 || n == 9 ? ";False;TRUE" : ";True;TRUE");
    }
    EXPECT_EQ(lastParameters(), adult);
    EXPECT_EQ(ui().previews().back().settings.fileName, "adultper.rpt");
    EXPECT_EQ(ui().previews().back().settings.formula, "{adult - personal.id}=1");

    // After each print, every field from 0 to 44 on the main menu's report control is empty again,
    // including the field 15 set above.
    const report::Report& control = forms::Forms::Get<quill::frmMainMenu>().Report;
    for (int index = 0; index <= 44; ++index) {
        EXPECT_EQ(control.ParameterFields(index), "") << index;
    }
    EXPECT_EQ(ui().boxes().size(), 0u);
}

TEST_F(InformationBookTest, NoSectionChosenRunsNothingAndNoSelectionOpensNoBook) {
    addPerson({.last = "Adams", .first = "Jo"});
    // There are no adults, so Select All selects nothing. Clicking AdultInfo then shows the error
    // box, and the driver never runs.
    withBook<frmSelectPagesA>(ReportMode::Adults, [](frmSelectPagesA&) {});  // no adults: nothing to select
    EXPECT_EQ(boxesShown(), std::vector<std::string>{"You have not selected any records | Error Box"});
    EXPECT_EQ(ui().modalShows(), std::vector<std::string>{});

    withBook<frmSelectPages>(ReportMode::Scouts, [&](frmSelectPages& book) {
        // Each click unticks a box that opened ticked by default, so no section is left chosen.
        for (int n = 1; n <= 22; ++n) {
            book.chkPage(n).userClick();
        }
        // The queued Cancel answers the refusal. The assertion at the end checks that the book
        // stores this answer in MsgAnswer.
        ui().expectBox("You have not selected any pages", "Error Box", forms::vbCancel);
        book.cmdPrint.userClick();
        EXPECT_TRUE(book.cmdPrint.Enabled());
    });
    EXPECT_EQ(ui().previews().size(), 0u);
    EXPECT_EQ(shared().MsgAnswer, forms::vbCancel);
    // Unticking without Save leaves the default file that the open wrote.
    EXPECT_EQ(runtime::readWholeFile(sandbox.file("pages.ini")), repeated(" 1 ", 22) + repeated("Yes", 22));
}

// Two scouts with awards of every kind. Catalogue IDs: Try-It Animals 1, badge Aerospace 1, patch
// Aerospace 1.
class SectionAwardsTest : public InformationBookTest {
  protected:
    SectionAwardsTest() {
        // The IDs returned here are used in the inserts below.
        adams = addPerson({.last = "Adams", .first = "Jo"});
        brown = addPerson({.last = "Brown", .first = "Amy", .middle = "Lou"});
        // Slot 3 is complete but has no date: no row. Slot 5 is the adult bridge.
        execute(
            "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, Status3, DateEarned5, Status5) VALUES "
            "(?, #9/1/2024#, 'Complete', 'Complete', #6/1/2030#, 'Incomplete')",
            {adams});
        execute("INSERT INTO [Scout - Bridges] (ID, DateEarned4, Status4) VALUES (?, #9/1/2026#, 'Complete')",
                {brown});
        // The date is spliced in as SQL text so that it can be a literal in # marks or Null.
        award("Scout - TryIts", adams, "Animals", "#5/1/2024#", "Complete", "Loved the zoo");
        // Brown's Try-It has no date and empty comments. Its expected row shows both as "<null>".
        award("Scout - TryIts", brown, "Animals", "Null", "Incomplete", "");
        award("Scout - Badges", brown, "Aerospace", "#3/2/2026#", "Incomplete", "");
        award("Scout - Patches", adams, "Aerospace", "#2/2/2026#", "Complete", "");
        award("Scout - OtherAwards", brown, "Bronze Award", "#1/1/2026#", "Complete", "never in the table");
        requirement(adams, 1, 1, 2, "Null");  // a bridge lists every requirement row, dated or not
        requirement(adams, 2, 1, 3, "#4/1/2024#");
        // The requirements are stored as 5 then 1, but Brown's badge row lists them as " 1 5".
        requirement(brown, 3, 1, 5, "#3/1/2026#");
        requirement(brown, 3, 1, 1, "#3/1/2026#");
        // The patch requirements carry their categories, which gives " SB1 T2" in Adams's patch
        // row.
        requirement(adams, 4, 1, 2, "#2/1/2026#", "Technology");
        requirement(adams, 4, 1, 1, "#2/1/2026#", "Skill Builders");
    }

    // The name, status and comments are bound as parameters. Only the date is pasted into the SQL.
    static void award(const std::string& table, long id, const std::string& name, const std::string& date,
                      const std::string& status, const std::string& comments) {
        execute("INSERT INTO [" + table + "] (ID, Name, DateEarned, Status, Comments) VALUES (?, ?, " + date +
                    ", ?, ?)",
                {id, name, status, comments});
    }

    // The data here uses kind 1 for a bridge, 2 for a Try-It, 3 for a badge and 4 for a patch,
    // matching each scout's expected Reqs.
    static void requirement(long scout, int kind, int badge, int req, const std::string& date,
                            const std::string& category = "") {
        execute(
            "INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, Category) "
            "VALUES (?, ?, ?, ?, " +
                date + ", ?)",
            {scout, kind, badge, req, category});
    }

    // Prints the book with only the given sections chosen.
    void printWith(const std::vector<int>& sections) {
        withBook<frmSelectPages>(ReportMode::Scouts, [&](frmSelectPages& book) {
            for (int n = 1; n <= 22; ++n) {
                const bool wanted = std::find(sections.begin(), sections.end(), n) != sections.end();
                // SetValue puts every box in a known state, whatever the file left. A click would
                // only flip the box from its current state.
                book.chkPage(n).SetValue(wanted ? forms::vbChecked : forms::vbUnchecked);
            }
            book.cmdPrint.userClick();
        });
    }

    long adams = 0;
    long brown = 0;
};

TEST_F(SectionAwardsTest, ChosenAwardSectionsWriteTheirKindsScoutByScout) {
    const std::string bridgesOfAdams[] = {"1|Adams, Jo|Bridge to Brownie|9/1/2024|Complete| 2|1Bridge|<null>",
                                          "1|Adams, Jo|Bridge to Adult|6/1/2030|Incomplete||1Bridge|<null>"};
    const std::string bridgeOfBrown = "2|Brown, Amy L|Bridge to Senior|9/1/2026|Complete||1Bridge|<null>";
    const std::string tryIts[] = {
        "1|Adams, Jo|Animals Try-It|5/1/2024|Complete| 3|2Try-It|Loved the zoo",
        "2|Brown, Amy L|Animals Try-It|<null>|Incomplete||2Try-It|<null>",
    };
    const std::string badge = "2|Brown, Amy L|Aerospace Badge|3/2/2026|Incomplete| 1 5|3Badge|<null>";
    const std::string patch = "1|Adams, Jo|Aerospace Patch|2/2/2026|Complete| SB1 T2|4Patch|<null>";
    struct Case {
        std::vector<int> sections;
        std::vector<std::string> rows;
    };
    // The rows come kind after kind, with Adams before Brown within each kind. Section 7 alone
    // gives only the patch row, and sections 1, 8 and 22 give none.
    const std::vector<Case> cases = {
        {{4, 5, 6, 7, 8},
         {bridgesOfAdams[0], bridgesOfAdams[1], bridgeOfBrown, tryIts[0], tryIts[1], badge, patch}},
        {{7}, {patch}},
        {{1, 8, 22}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.sections));
        printWith(c.sections);
        // The empty third case shows that rptAwards is emptied before each fill.
        EXPECT_EQ(awardRows(), c.rows);
    }
    // Every print makes one preview, even when no award row is written.
    EXPECT_EQ(ui().previews().size(), cases.size());
    EXPECT_EQ(ui().boxes().size(), 0u);
}

TEST_F(SectionAwardsTest, TheBookPrintsEachScoutsAwardsInTheirSections) {
    printWith({4, 5, 6, 7, 8});
    std::vector<std::string> lines;
    for (const report::Page& page : ui().previews().back().document->pages) {
        for (const std::string& line : report::pageTexts(page)) {
            lines.push_back(line);
        }
    }
    const auto at = [&](const std::string& text) {
        // When the text is missing, the result equals lines.size().
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    // Brown's name must be found, or the order checks below would compare against the end
    // position.
    ASSERT_LT(at("Brown, Amy L"), static_cast<long>(lines.size()));
    EXPECT_LT(at("Adams, Jo"), at("Brown, Amy L"));
    // The comment is printed once, inside Adams's part of the book.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loved the zoo"), 1);
    EXPECT_GT(at("Loved the zoo"), at("Adams, Jo"));
    EXPECT_LT(at("Loved the zoo"), at("Brown, Amy L"));
}

TEST_F(SectionAwardsTest, AFailingFillRunsNoReport) {
    // Without the bridges table the fill fails partway through.
    execute("DROP TABLE [Scout - Bridges]");
    withBook<frmSelectPages>(ReportMode::Scouts, [&](frmSelectPages& book) {
        ui().answerBoxWith([](const forms::MessageBoxRequest& box) {
            EXPECT_TRUE(box.prompt.starts_with("Report Error - ")) << box.prompt;
            EXPECT_EQ(box.title, "Report Error");
            return forms::vbOK;
        });
        book.cmdPrint.userClick();
        // After the failure, the Print button is enabled again and the wait label is hidden.
        EXPECT_TRUE(book.cmdPrint.Enabled());
        EXPECT_FALSE(book.WaitLabel().Visible());
    });
    EXPECT_EQ(ui().previews().size(), 0u);
    // No report file was set up, so the fill's failure stopped the print before any report was
    // loaded.
    EXPECT_EQ(forms::Forms::Get<quill::frmMainMenu>().Report.ReportFileName(), "");
}

}  // namespace
}  // namespace reportstest
