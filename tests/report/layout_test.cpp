// Templates laid out into pages, checked through the texts and positions of their primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/report/engine.h"
#include "platform/report/font_metrics.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"
#include "tests/report/report_test_support.h"
#include "tests/support/error_number.h"

namespace report {
namespace {

using runtime::Currency;
using runtime::Date;
using runtime::Variant;
using testing::WorkingFolder;

// Each run writes its template text to test.rpt in the working folder and runs it against the
// in-memory tables registered with reader. Tables come through people() or reader.add, and must be
// added before run is called.
class Layout : public ::testing::Test {
  protected:
    Document run(const std::string& templateText, const std::vector<std::string>& parameters = {},
                 const std::vector<std::string>& sortFields = {}, const std::string& formula = "") {
        folder.write("test.rpt", templateText);
        // The fields are the template file, the selection formula, the sort fields, the
        // parameters, an empty string and a fixed run date.
        RunRequest request{"test.rpt", formula, sortFields, parameters, "", Date::fromYmd(2026, 3, 5)};
        return *runReport(request, reader).document;
    }

    int errorOf(const std::string& templateText, const std::vector<std::string>& parameters = {},
                const std::vector<std::string>& sortFields = {}) {
        // Returns the error number raised while running the template, as testsupport::errorOf
        // reports it.
        return testsupport::errorOf([&] { run(templateText, parameters, sortFields); });
    }

    // The page (from 1) on which a text first appears, 0 when nowhere.
    static int pageOf(const Document& d, const std::string& text) {
        // Pages are searched in order and a text must match exactly; the first match gives a page
        // number counted from 1.
        for (std::size_t i = 0; i < d.pages.size(); ++i) {
            const auto texts = pageTexts(d.pages[i]);
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) {
                return static_cast<int>(i + 1);
            }
        }
        return 0;
    }

    static TextBox find(const Document& d, const std::string& text, int page = 1) {
        // Returns the first TextBox with exactly this text on the given page, counted from 1. A
        // miss adds a nonfatal failure and returns a default box, so the test goes on.
        for (const Primitive& p : d.pages[static_cast<std::size_t>(page - 1)].items) {
            const auto* box = std::get_if<TextBox>(&p);
            if (box != nullptr && box->text == text) {
                return *box;
            }
        }
        ADD_FAILURE() << "no text " << text << " on page " << page;
        return TextBox{};
    }

    // Row i gets ID i, LastName Last(1000+i) and FirstName First i. The first row's patrol is
    // patrolOfFirst, empty by default. Other odd IDs go to Owls and even IDs to Eagles. Birthday
    // is year 2010+i%5, month 1+i%12, day 1, so i=5 gives 6/1/2010; row 3 has a Null birthday.
    void people(int count, const std::string& patrolOfFirst = "") {
        Table t("Scout - Personal", {{"ID", ValueType::Number},
                                     {"LastName", ValueType::Text},
                                     {"FirstName", ValueType::Text},
                                     {"Patrol", ValueType::Text},
                                     {"Birthday", ValueType::Date},
                                     {"Address", ValueType::Text},
                                     {"City", ValueType::Text},
                                     {"Notes", ValueType::Text}});
        for (int i = 1; i <= count; ++i) {
            // i % 2 is nonzero for odd IDs, which become Owls.
            const std::string patrol = i == 1 ? patrolOfFirst : (i % 2 ? "Owls" : "Eagles");
            t.addRow({i, "Last" + std::to_string(1000 + i), "First" + std::to_string(i), patrol,
                      i == 3 ? Variant::null() : Variant(Date::fromYmd(2010 + i % 5, 1 + i % 12, 1)),
                      "1 Main St", "Springfield", Variant::null()});
        }
        reader.add(std::move(t));
    }

    WorkingFolder folder;
    MemoryReader reader;
};

const std::string kHead = "report \"People\"\nsource [Scout - Personal]\n";

TEST_F(Layout, GroupsPrintHeadersFootersAndRepeatHeadersThatCrossAPage) {
    people(130);
    const Document d = run(kHead + R"rpt(
order LastName, FirstName
page-header
  text 0in * "People by Patrol" bold
end
page-footer
  text 0in * "Page " & page() & " of " & pages() right
end
group Patrol
  header
    text 0in * "Patrol: " & ifempty(Patrol, "(No Patrol)") & iif(continued(), " (continued)", "") bold
  end
  footer
    text 0in * "Scouts: " & count()
  end
end
detail
  text 0.25in 3in LastName & ", " & FirstName
end
)rpt");
    // Of the 130 people, ID 1 has an empty patrol and prints as (No Patrol) first. Eagles holds
    // the 65 even IDs from 2 to 130, and Owls the 64 odd IDs from 3 to 129.
    ASSERT_EQ(d.pages.size(), 3u);
    const auto first = pageTexts(d.pages[0]);
    EXPECT_EQ(first[0], "People by Patrol");
    EXPECT_EQ(first[1], "Patrol: (No Patrol)");  // Null sorts first
    EXPECT_EQ(first[2], "Last1001, First1");
    EXPECT_EQ(first[3], "Scouts: 1");
    EXPECT_EQ(first[4], "Patrol: Eagles");
    EXPECT_EQ(first.back(), "Page 1 of 3");
    // Straight after the page header of page 2, the Eagles group that was cut on page 1 repeats
    // its header, with continued() true.
    EXPECT_EQ(pageTexts(d.pages[1])[1], "Patrol: Eagles (continued)");
    EXPECT_EQ(pageOf(d, "Scouts: 65"), 2);  // Eagles: the even IDs
    EXPECT_EQ(pageOf(d, "Scouts: 64"), 3);  // Owls
    EXPECT_EQ(pageTexts(d.pages[2]).back(), "Page 3 of 3");
}

TEST_F(Layout, AGroupHeaderNeverEndsAPageWithoutItsFirstLine) {
    people(10);
    // 60 lines of body: a spacer leaves room for the header alone on page 1.
    const Document d = run(kHead + R"rpt(
report-header
  space 700pt
end
group Patrol
  header
    text 0in * "Patrol: " & Patrol
  end
end
detail
  text 0in * FirstName
end
)rpt");
    // ID 1 has an empty patrol, so its header reads "Patrol: ". The header would fit under the
    // 700pt spacer, but its first detail line would not, so both move to page 2 together.
    EXPECT_EQ(pageOf(d, "Patrol: "), 2);
    EXPECT_EQ(pageOf(d, "First1"), 2);
}

TEST_F(Layout, GroupsBreakAfterOrStayTogetherAndLinesCanBeSuppressed) {
    people(120);
    // withOption replaces %s with a group option and %h with an optional report header. The detail
    // filter keeps only IDs 1, 2, 3 and 116 to 120; each kept row draws a text, a check ticked
    // only for ID 2, and a box.
    const std::string byPatrol = kHead + R"rpt(
order ID
%h
group Patrol %s
  header
    text 0in * "Patrol " & Patrol
  end
end
detail when ID < 4 OR ID > 115
  row
    text 0in 2in FirstName
    check 2in ID = 2
    box 3in
  end
end
)rpt";
    const auto withOption = [&](const std::string& option, const std::string& reportHeader = "") {
        std::string text = byPatrol;
        text.replace(text.find("%s"), 2, option);
        return run(text.replace(text.find("%h"), 2, reportHeader));
    };
    Document d = withOption("page-break-after");
    ASSERT_EQ(d.pages.size(), 3u);  // no empty page after the last group
    // Page 1 holds ID 1's empty-patrol group, page 2 Eagles (IDs 2, 116, 118 and 120) and page 3
    // Owls.
    EXPECT_EQ(pageTexts(d.pages[1]),
              (std::vector<std::string>{"Patrol Eagles", "First2", "First116", "First118", "First120"}));
    std::size_t boxes = 0;
    std::size_t ticks = 0;
    for (const Primitive& p : d.pages[1].items) {
        boxes += std::holds_alternative<Rect>(p);
        ticks += std::holds_alternative<Line>(p);
    }
    // Four detail rows on the Eagles page with two Rects each give 8; only ID 2's check is ticked,
    // and it is drawn as two Lines.
    EXPECT_EQ(boxes, 8u);
    EXPECT_EQ(ticks, 2u);  // one ticked box, two strokes

    // With room for "Patrol " and First1 at the foot of page 1, the next whole group goes to page 2.
    const std::string spacer = "report-header\n  space 672pt\nend";
    // keep-together moves the whole Eagles group to page 2; with no option, the Eagles header
    // still starts on page 1 below the 672pt spacer.
    d = withOption("keep-together", spacer);
    EXPECT_EQ(pageOf(d, "First1"), 1);
    EXPECT_EQ(pageOf(d, "Patrol Eagles"), 2);
    d = withOption("", spacer);
    EXPECT_EQ(pageOf(d, "Patrol Eagles"), 1);
}

TEST_F(Layout, KeptBlocksMoveWholeToTheNextPageAndLongMemosFlowLineByLine) {
    Table t("Scout - Personal",
            {{"ID", ValueType::Number}, {"Name", ValueType::Text}, {"Notes", ValueType::Text}});
    std::string longNotes;
    for (int i = 1; i <= 80; ++i) {
        longNotes += "note line " + std::to_string(i) + "\r\n";
    }
    // Notes lines are split at CRLF: Anne's three lines fit on page 1 under the 600pt spacer
    // together with her name.
    t.addRow({1, "Anne", "one\r\ntwo\r\nthree"});
    t.addRow({2, "Beth", longNotes});
    t.addRow({3, "Cara", "a\r\n\r\nb"});
    reader.add(std::move(t));
    const Document d = run(R"rpt(
report "Notes"
source [Scout - Personal]
report-header
  space 600pt
end
detail keep-together
  text 0in * Name bold
  text 0.25in * Notes wrap
end
)rpt");
    EXPECT_EQ(pageOf(d, "Anne"), 1);
    EXPECT_EQ(pageOf(d, "three"), 1);
    // Beth's 81 lines do not fit any page: they start where they are and flow on.
    EXPECT_EQ(pageOf(d, "Beth"), 1);
    EXPECT_EQ(pageOf(d, "note line 80"), 3);
    EXPECT_EQ(pageOf(d, "Cara"), 3);
    // The blank line inside Cara's notes keeps its place.
    const double gap = find(d, "b", 3).y - find(d, "a", 3).y;
    // The a and b lines are two default-font line heights apart because the empty line between
    // them takes a line's space.
    EXPECT_DOUBLE_EQ(gap, 2 * lineHeight(Font{}));
}

TEST_F(Layout, SumsAreExactMoneyAndRunningSumsStartAgainPerGroup) {
    Table t("Finance-Records", {{"ID", ValueType::Number},
                                {"finAccount", ValueType::Text},
                                {"finDepWith", ValueType::Text},
                                {"finAmountD", ValueType::Number},
                                {"finAmountW", ValueType::Number}});
    // The running sum of Checking is 0.10, then 0.30 (the double 0.2 added exactly), then 0.30 -
    // 25.75 = -25.45, which prints in parentheses. Savings starts again at 5.00. Its group net is
    // the sum of deposits minus the sum of withdrawals, with Null amounts left out.
    t.addRow({1, "Checking", "Deposit", Currency::fromRaw(1000), Variant::null()});
    t.addRow({2, "Checking", "Deposit", 0.2, Variant::null()});
    t.addRow({3, "Checking", "Withdrawal", Variant::null(), Currency::fromCents(2575)});
    t.addRow({4, "Savings", "Deposit", Currency::fromCents(500), Variant::null()});
    reader.add(std::move(t));
    // The report-footer test compares with 'DEPOSIT' and still matches, because text comparison
    // ignores case: 0.10 + 0.20 + 5.00 = 5.30 over all 4 rows.
    const Document d = run(R"rpt(
report "Finance"
source [Finance-Records]
group finAccount
  footer
    text 0in * "Net " & money(sum(finAmountD) - sum(finAmountW))
  end
end
detail
  text 0in * finAccount & " " & money(runningsum(iif(finDepWith = 'Deposit', finAmountD, 0 - finAmountW)))
end
report-footer
  text 0in * "Deposits " & money(sum(iif(finDepWith = 'DEPOSIT', finAmountD, 0))) & " in " & count()
end
)rpt");
    const auto texts = pageTexts(d.pages[0]);
    const std::vector<std::string> expected = {"Checking $0.10",     "Checking $0.30", "Checking ($25.45)",
                                               "Net ($25.45)",       "Savings $5.00",  "Net $5.00",
                                               "Deposits $5.30 in 4"};
    EXPECT_EQ(texts, expected);
}

TEST_F(Layout, ParametersShowSectionsBreakPagesAndGiveText) {
    people(2);
    const std::string book = kHead + R"rpt(
param sect1 yesno
param sect2 yesno
param sectnp1 yesno
param SpareField text default "Race"
page-header
  text 0in * "Book of " & FirstName
end
detail page-break-before
  section when @sect1 break-after @sectnp1
    text 0in * "One for " & FirstName
  end
  section when @sect2
    text 0in * @SpareField & ": " & LastName
  end
end
)rpt";
    // Each parameter is name;value;flag, and a value may itself hold semicolons:
    // "SpareField;Troop; Patrol;TRUE" gives "Troop; Patrol". sect2 is false, so its section is
    // hidden. page-break-before gives each person a page, and gives no empty first page.
    Document d = run(book, {"sect1;True;TRUE", "sect2;false;TRUE", "SpareField;Troop; Patrol;TRUE"});
    EXPECT_EQ(pageTexts(d.pages[0]), (std::vector<std::string>{"Book of First1", "One for First1"}));
    EXPECT_EQ(pageTexts(d.pages[1]), (std::vector<std::string>{"Book of First2", "One for First2"}));

    d = run(book,
            {"sect1;True;TRUE", "sect2;True;TRUE", "sectnp1;True;TRUE", "SpareField;Troop; Patrol;TRUE"});
    ASSERT_EQ(d.pages.size(), 4u);  // no empty page between people, none at the end
    EXPECT_EQ(pageTexts(d.pages[1]), (std::vector<std::string>{"Book of First1", "Troop; Patrol: Last1001"}));
    EXPECT_EQ(pageTexts(d.pages[3]).back(), "Troop; Patrol: Last1002");

    // Rejected with ParameterRejected: a name the template does not declare, a missing flag field
    // and a value that is not a yes/no.
    EXPECT_EQ(errorOf(book, {"sect9;True;TRUE"}), err::ParameterRejected);
    EXPECT_EQ(errorOf(book, {"sect1;True"}), err::ParameterRejected);
    EXPECT_EQ(errorOf(book, {"sect1;maybe;TRUE"}), err::ParameterRejected);
}

TEST_F(Layout, SortFieldsReplaceTheDetailOrderBehindTheGroups) {
    people(6);
    const std::string list = kHead + R"rpt(
order LastName
detail
  text 0in 2in FirstName & " " & date(Birthday)
end
)rpt";
    // The sort field overrides order LastName and sorts Birthday ascending in any case of the
    // field name. The Null birthday of First3 comes first and prints empty.
    Document d = run(list, {}, {"+{Scout - Personal.BIRTHDAY}"});
    EXPECT_EQ(pageTexts(d.pages[0]),
              (std::vector<std::string>{"First3 ", "First5 6/1/2010", "First1 2/1/2011", "First6 7/1/2011",
                                        "First2 3/1/2012", "First4 5/1/2014"}));
    // Also rejected: a field the source lacks, a table other than the source, and a descending '-'
    // prefix.
    EXPECT_EQ(errorOf(list, {}, {"+{Scout - Personal.Nothing}"}), err::SortFieldRejected);
    EXPECT_EQ(errorOf(list, {}, {"+{Adult - Personal.LastName}"}), err::SortFieldRejected);
    EXPECT_EQ(errorOf(list, {}, {"-{Scout - Personal.LastName}"}), err::SortFieldRejected);
}

TEST_F(Layout, ColumnsFlowDownThenAcrossAndShareTheLastPage) {
    people(5);
    const Document d = run(kHead + R"rpt(
detail columns 2 gap 0.5in
  text 0in * FirstName
end
)rpt");
    const TextBox first = find(d, "First1");
    const TextBox third = find(d, "First3");
    const TextBox fourth = find(d, "First4");
    EXPECT_DOUBLE_EQ(third.x, first.x);
    EXPECT_GT(third.y, first.y);
    EXPECT_DOUBLE_EQ(fourth.y, first.y);
    // The test takes a 540pt body width, so each column is (540 - 36) / 2 = 252pt wide, and the
    // second column starts 252 + 36 = 288pt right of the first. Five rows put First1 to First3
    // down the first column and First4 at the top of the second.
    EXPECT_DOUBLE_EQ(fourth.x - first.x, (540 - 36) / 2.0 + 36);
}

TEST_F(Layout, TextTooWideForItsCellIsCutAtAWord) {
    people(1);
    const Document d = run(kHead + R"rpt(
detail
  text 0in 1in "Springfield Avenue North Extension"
end
)rpt");
    const auto texts = pageTexts(d.pages[0]);
    ASSERT_EQ(texts.size(), 1u);
    // A 1in cell is 72pt wide, so the text is cut after the last whole word that fits, with a
    // trailing mark, and the result still fits within 72pt.
    EXPECT_EQ(texts[0], "Springfield\xE2\x80\xA6");
    EXPECT_LE(textWidth(texts[0], Font{}), 72);
}

TEST_F(Layout, LabelsFillEachSheetAcrossThenDownFromItsPublishedGeometry) {
    people(31);
    const Document d = run(kHead + R"rpt(
order ID
labels avery5160
label
  line FirstName & " " & LastName
  lines Address
  line City
end
)rpt");
    // 31 labels over two sheets: the first sheet holds 30, and label 31 opens the second sheet in
    // the first position.
    ASSERT_EQ(d.pages.size(), 2u);
    const double inner = 72.0 / 16;
    // Labels run across and then down: label 2 is one 2.75in pitch to the right, and label 4
    // starts the next row one inch (72pt) lower. Each text sits 1/16in (4.5pt) inside the label,
    // from a 0.1875in left edge.
    EXPECT_NEAR(find(d, "First1 Last1001").x, 0.1875 * 72 + inner, 1e-9);
    EXPECT_NEAR(find(d, "First2 Last1002").x, (0.1875 + 2.75) * 72 + inner, 1e-9);
    EXPECT_NEAR(find(d, "First4 Last1004").x, 0.1875 * 72 + inner, 1e-9);
    EXPECT_NEAR(find(d, "First4 Last1004").y - find(d, "First1 Last1001").y, 72, 1e-9);
    EXPECT_NEAR(find(d, "First31 Last1031", 2).x, find(d, "First1 Last1001").x, 1e-9);
    EXPECT_NEAR(find(d, "First31 Last1031", 2).y, find(d, "First1 Last1001").y, 1e-9);
}

TEST_F(Layout, ALabelThatDoesNotFitShrinksThenDropsMiddleLines) {
    Table t("Scout - Personal",
            {{"Name", ValueType::Text}, {"Address", ValueType::Text}, {"City", ValueType::Text}});
    t.addRow({"Anne Able", "Apt 1\r\n\r\n2 Elm", "Springfield, IL  62701"});
    t.addRow({"Beth Best", "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7", "Dover, DE  19901"});
    reader.add(std::move(t));
    const Document d = run(R"rpt(
report "Labels"
source [Scout - Personal]
labels AVERY5161
label
  line Name
  lines Address
  line City
end
)rpt");
    // Each label's lines from top to bottom: the left label's and the right one's.
    std::vector<std::string> left;
    std::vector<std::string> right;
    // The page has one label in each column; x below 300 puts a text in the left label. find
    // returns the first box with a text, which is enough because every text on this page is
    // unique.
    for (const std::string& text : pageTexts(d.pages[0])) {
        (find(d, text).x < 300 ? left : right).push_back(text);
    }
    // The empty line inside an address is dropped on a label.
    EXPECT_EQ(left, (std::vector<std::string>{"Anne Able", "Apt 1", "2 Elm", "Springfield, IL  62701"}));
    EXPECT_EQ(right,
              (std::vector<std::string>{"Beth Best", "L1", "L2", "L3", "L4", "L5", "Dover, DE  19901"}));
    // Anne's label fits at size 10. Beth's seven address lines still do not fit at size 7, so L6
    // and L7 are dropped while the name and city are kept.
    EXPECT_DOUBLE_EQ(find(d, "Anne Able").font.size, 10);
    EXPECT_DOUBLE_EQ(find(d, "Beth Best").font.size, 7);
    EXPECT_NEAR(find(d, "Beth Best").x, (0.15625 + 4.1875) * 72 + 72.0 / 16, 1e-9);
}

TEST_F(Layout, ChildSourcesLinkByIdWithAFilterOrderAndNoneLine) {
    people(3);
    Table awards("rptAwards",
                 {{"ID", ValueType::Number}, {"Type", ValueType::Text}, {"AwardName", ValueType::Text}});
    awards.addRow({1, "2Try-It", "Dancer"});
    awards.addRow({2, "2Try-It", "Art"});
    awards.addRow({1, "3Badge", "Camper"});
    awards.addRow({1, "2Try-It", "Cook"});
    reader.add(std::move(awards));
    // The child takes rptAwards rows whose ID equals the person's ID, filters Type in any case,
    // and orders by AwardName. So First1 gets Cook and Dancer but not the 3Badge Camper, and
    // First2 gets Art. count() in the footer counts the child's rows, and [Scout -
    // Personal].FirstName reads the parent row.
    const Document d = run(kHead + R"rpt(
order ID
detail
  text 0in * FirstName
  child [rptAwards] link ID where Type = '2try-it' order AwardName
    header
      text 0.25in * "Try-Its:"
    end
    none
      text 0.25in * "(none recorded)"
    end
    detail
      text 0.25in * AwardName & " for " & [Scout - Personal].FirstName
    end
    footer
      text 0.25in * count() & " Try-Its"
    end
  end
end
)rpt");
    // Without rows a child prints its none band alone: no header, no "0 Try-Its".
    EXPECT_EQ(pageTexts(d.pages[0]),
              (std::vector<std::string>{"First1", "Try-Its:", "Cook for First1", "Dancer for First1",
                                        "2 Try-Its", "First2", "Try-Its:", "Art for First2", "1 Try-Its",
                                        "First3", "(none recorded)"}));
}

// A band of body height 720pt with room left for one line at the foot of page 1.
std::string spacerLeavingOneLine() {
    // Subtracting 1.5 line heights from the 720pt body leaves room for one line of the default
    // font but not for two.
    return "report-header\n  space " + std::to_string(720 - 1.5 * lineHeight(Font{})) + "pt\nend\n";
}

TEST_F(Layout, AHeadingAtTheFootOfAPageMovesOnWithItsFirstLine) {
    people(1);
    Table shots("Scout - Shots", {{"ID", ValueType::Number}, {"Name", ValueType::Text}});
    shots.addRow({1, "Tetanus"});
    reader.add(std::move(shots));
    struct Case {
        std::string items;
        std::string heading;
        std::string firstLine;
    };
    const std::vector<Case> cases = {
        {"section\n  text 0in * \"Medical\"\n  text 0in * FirstName\nend", "Medical", "First1"},
        {"child [Scout - Shots] link ID\n  header\n    text 0in * \"Shots\"\n  end\n  detail\n"
         "    text 0in * Name\n  end\nend",
         "Shots", "Tetanus"},
        {"section\n  child [Scout - Shots] link ID\n    header\n      text 0in * \"Shots\"\n    end\n"
         "    detail\n      text 0in * Name\n    end\n  end\nend",
         "Shots", "Tetanus"},
    };
    // In every form (a section, a child header, or a child inside a section), the heading alone
    // would fit at the foot of page 1, but it moves to page 2 together with its first line.
    for (const Case& c : cases) {
        const Document d = run(kHead + spacerLeavingOneLine() + "detail\n" + c.items + "\nend\n");
        EXPECT_EQ(pageOf(d, c.heading), 2) << c.items;
        EXPECT_EQ(pageOf(d, c.firstLine), 2) << c.items;
    }
}

TEST_F(Layout, AChildsHeaderRepeatsWithContinuedOnEachPageItsRowsRunOnTo) {
    people(2);
    Table shots("Scout - Shots", {{"ID", ValueType::Number}, {"Name", ValueType::Text}});
    for (int i = 1; i <= 100; ++i) {
        shots.addRow({1, "Shot " + std::to_string(i)});
    }
    shots.addRow({2, "Tetanus"});
    reader.add(std::move(shots));
    const Document d = run(kHead + R"rpt(
order ID
detail
  text 0in * FirstName
  child [Scout - Shots] link ID
    header
      text 0in * "Shots of " & [Scout - Personal].FirstName & iif(continued(), " (continued)", "")
    end
    detail
      text 0.25in * Name
    end
    footer
      text 0in * count() & " shots"
    end
  end
end
)rpt");
    // Person 1's 100 shots do not fit after the first page, so they run on to page 2, where the
    // child header repeats with continued() true.
    ASSERT_EQ(d.pages.size(), 2u);
    const auto second = pageTexts(d.pages[1]);
    // At least six texts are needed: the continued header, plus the last five compared below.
    ASSERT_GE(second.size(), 6u);
    EXPECT_EQ(second[0], "Shots of First1 (continued)");
    EXPECT_EQ(pageOf(d, "Shot 100"), 2);
    // Past the child's end its header no longer repeats: the next person's child has its own.
    EXPECT_EQ(std::vector<std::string>(second.end() - 5, second.end()),
              (std::vector<std::string>{"100 shots", "First2", "Shots of First2", "Tetanus", "1 shots"}));
    // continued() outside a group or child header is a template fault.
    EXPECT_EQ(errorOf(kHead + "detail\n  text 0in * iif(continued(), \"a\", \"b\")\nend\n"),
              err::TemplateInvalid);
}

TEST_F(Layout, ValuesPrintInTheirUsFormsAndNullPrintsEmpty) {
    Table t("Calendar", {{"caldate", ValueType::Date},
                         {"Amount", ValueType::Number},
                         {"Hours", ValueType::Number},
                         {"Alarm", ValueType::Boolean},
                         {"Type", ValueType::Text},
                         {"Name", ValueType::Text},
                         {"Address", ValueType::Text}});
    t.addRow({Date::fromYmd(2026, 3, 5), Currency::fromCents(-2500), 1.5, true, "3Badge", "  anne  ",
              "Apt 1\r\n\r\n 2 Elm \nSpringfield\r\n"});
    t.addRow(
        {Variant::null(), Variant::null(), Variant::null(), Variant::null(), "9Odd", "", Variant::null()});
    reader.add(std::move(t));
    const Document d = run(R"rpt(
report "Values"
source [Calendar]
lookup info [Calendar]
detail
  text 0in * "[" & date(caldate) & "|" & longdate(caldate) & "|" & monthyear(caldate) & "]"
  text 0in * "[" & money(Amount) & "|" & money(1234.5) & "|" & number(Hours) & "|" & yesno(Alarm) & "]"
  text 0in * "[" & caption(Type, "2Try-It", "Try-Its", "3Badge", "Badges", "Other") & "|" & rank(Type, "9Odd", "3Badge") & "]"
  text 0in * "[" & join(", ", trim(Name), initial(Name), "") & "|" & ifempty(Name, "(none)") & "|" & date(info.caldate) & "]"
  text 0in * "[" & joinlines(" / ", Address) & "]"
end
)rpt");
    // Dates print as m/d/yyyy, money negatives in parentheses and with thousands separators.
    // caption maps value/text pairs with a final default, and rank gives the position of Type in
    // its list, counted from 1. join skips empty parts, while ifempty keeps the untrimmed name.
    // joinlines splits on CRLF or LF, trims each line and drops empty ones. In the Null row every
    // value prints empty except yesno, which gives No. The lookup prints 3/5/2026 on both rows,
    // whatever the detail row's date.
    EXPECT_EQ(pageTexts(d.pages[0]),
              (std::vector<std::string>{
                  "[3/5/2026|Thursday, March 5, 2026|March 2026]", "[($25.00)|$1,234.50|1.5|Yes]",
                  "[Badges|2]", "[anne, a|  anne  |3/5/2026]", "[Apt 1 / 2 Elm / Springfield]", "[||]",
                  "[|$1,234.50||No]", "[Other|1]", "[|(none)|3/5/2026]", "[]"}));
}

TEST_F(Layout, TheLendingHistoryReadsMultiLineRecords) {
    folder.write("inventhi.txt",
                 "\r\nItem: Tent\r\nLent to: Ann Smith\r\nItem: poles in a separate bag\r\nDate Lent: "
                 "3/1/2026  Date Due: 3/8/2026  "
                 "Date Returned: \r\n\r\nItem: Stove\r\nLent to: Troop 7\r\nDate Lent: 4/1/2026  Date Due: "
                 "4/2/2026  Date Returned: 4/2/2026\r\n");
    const Document d = run(R"rpt(
report "Inventory Lending History"
source file "INVENTHI.TXT" lending
detail
  text 0in 1in Item
  text 0in * LentTo wrap
  text 0in * "[" & DateLent & "|" & DateDue & "|" & DateReturned & "]"
end
)rpt");
    // The file is found although the template names it in upper case. Records are separated by
    // blank lines. A second Item: line after Lent to: is kept as part of LentTo and prints as its
    // own wrapped line. An empty Date Returned prints empty.
    EXPECT_EQ(pageTexts(d.pages[0]),
              (std::vector<std::string>{"Tent", "Ann Smith", "Item: poles in a separate bag",
                                        "[3/1/2026|3/8/2026|]", "Stove", "Troop 7",
                                        "[4/1/2026|4/2/2026|4/2/2026]"}));
}

TEST_F(Layout, TemplateFaultsNameTheirNumber) {
    people(1);
    struct Case {
        std::string text;
        int number;
    };
    // Syntax faults, an unknown function, option, parameter or label stock, and functions used in
    // a band that does not allow them, all give TemplateInvalid. So do page() in a detail, count()
    // in a page header and wrap in a page header. A field, child source or source table that is
    // not in the data gives DatabaseUnreadable.
    const std::vector<Case> cases = {
        {"source [Scout - Personal]\ndetail\nend\n", err::TemplateInvalid},  // no title
        {kHead + "detail\n  text 0in * FirstName\n", err::TemplateInvalid},  // no end
        {kHead + "detail\n  text 0in * FirstName &\nend\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0in * \"open\nend\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0 * nosuch(FirstName)\nend\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0in * FirstName sideways\nend\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0in * @undeclared\nend\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0in * page()\nend\n", err::TemplateInvalid},
        {kHead + "page-header\n  text 0in * count()\nend\ndetail\nend\n", err::TemplateInvalid},
        {kHead + "page-header\n  text 0in * FirstName wrap\nend\ndetail\nend\n", err::TemplateInvalid},
        {kHead + "labels avery9999\n", err::TemplateInvalid},
        {kHead + "detail\n  text 0in * Nickname\nend\n", err::DatabaseUnreadable},
        {kHead + "detail\n  child [Nowhere] link ID\n    detail\n    end\n  end\nend\n",
         err::DatabaseUnreadable},
        {"report \"x\"\nsource [Nowhere]\ndetail\nend\n", err::DatabaseUnreadable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(c.text), c.number) << c.text;
    }
}

}  // namespace
}  // namespace report
