// Every delivered template laid out on the sample data of tests/report/sample, as its handler runs it, and
// compared with the reviewed page text in tests/report/reference.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/database_reader.h"
#include "platform/report/engine.h"
#include "platform/report/font_metrics.h"
#include "schema/data_loader.h"
#include "schema/delivered_database.h"
#include "tests/report/reference_pages.h"
#include "tests/report/report_test_support.h"

namespace report {
namespace {

using testing::WorkingFolder;

// One run as a handler makes it, under the name of its reference file.
struct TemplateRun {
    std::string reference;
    std::string templateFile;
    std::string formula;
    std::vector<std::string> sortFields;
    std::vector<std::string> parameterFields;
    std::string windowTitle;
    std::vector<std::string> sampleFiles;  // text files of tests/report/sample copied beside the database
    // A folder of tests/report/sample/fills whose rows replace the work table's, as the handler's fill leaves
    // it before the run; none keeps the sample's own rows.
    std::string workFill = {};
};

// gtest names a failing run by its reference file rather than by the bytes of the case.
void PrintTo(const TemplateRun& run, std::ostream* out) {
    *out << run.reference;
}

const std::filesystem::path kSampleFolder = QUILL_REPORT_SAMPLE_DIR;

// The sample database, built from the sample data files once for every suite that runs on it.
const std::filesystem::path& sampleDatabase() {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("quill-report-sample-" + std::to_string(::getpid()) + ".mdb");
    if (!std::filesystem::exists(file)) {
        schema::buildDeliveredDatabase(file, kSampleFolder);
    }
    return file;
}

// A template laid out on the sample data as a handler runs it.
class SampleRun : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { std::filesystem::remove(sampleDatabase()); }

    Document run(const TemplateRun& r) {
        std::filesystem::copy_file(sampleDatabase(), folder.path() / "QUILRY.MDB");
        folder.copyDelivered(r.templateFile);
        for (const std::string& name : r.sampleFiles) {
            std::filesystem::copy_file(kSampleFolder / name, folder.path() / name);
        }
        if (!r.workFill.empty()) {
            fillWorkTable(r.workFill);
        }
        const RunRequest request{r.templateFile,    r.formula,     r.sortFields,
                                 r.parameterFields, r.windowTitle, runtime::Date::fromYmd(2026, 3, 5)};
        DatabaseReader reader("QUILRY.MDB");
        return *runReport(request, reader).document;
    }

    static void fillWorkTable(const std::string& fill) {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("Delete * from [rptAwards]");
        schema::loadDataFolder(database, kSampleFolder / "fills" / fill);
    }

    WorkingFolder folder;
};

class TemplateReference : public SampleRun, public ::testing::WithParamInterface<TemplateRun> {};

TEST_P(TemplateReference, PrintsAsItsReviewedReference) {
    testing::expectMatchesReference(GetParam().reference, testing::pagesAsText(run(GetParam())));
}

// Where a text box's text lies across the page, as the painter draws it.
struct Extent {
    double from = 0;
    double to = 0;
};

Extent drawnExtent(const TextBox& box) {
    const double width = std::min(textWidth(box.text, box.font), box.width);
    switch (box.align) {
        case Align::Right:
            return {box.x + box.width - width, box.x + box.width};
        case Align::Center:
            return {box.x + (box.width - width) / 2, box.x + (box.width + width) / 2};
        case Align::Left:
            break;
    }
    return {box.x, box.x + width};
}

bool onOneLine(const TextBox& a, const TextBox& b) {
    return std::abs((a.y + a.height / 2) - (b.y + b.height / 2)) < std::min(a.height, b.height) / 2;
}

// A label and its value, or two column headings, with no more than a blank between them read as one text
// ("Phone:(555)", "Deposit Withdrawal"): texts side by side on a line stand further apart than that.
TEST_P(TemplateReference, TextsSideBySideStandMoreThanABlankApart) {
    const Document document = run(GetParam());
    for (std::size_t page = 0; page < document.pages.size(); ++page) {
        std::vector<const TextBox*> texts;
        for (const Primitive& item : document.pages[page].items) {
            const auto* text = std::get_if<TextBox>(&item);
            if (text != nullptr && !text->text.empty()) {
                texts.push_back(text);
            }
        }
        for (const TextBox* left : texts) {
            for (const TextBox* right : texts) {
                const Extent a = drawnExtent(*left);
                const Extent b = drawnExtent(*right);
                if (left == right || !onOneLine(*left, *right) || a.from >= b.from) {
                    continue;
                }
                EXPECT_GT(b.from - a.to, 1.5 * textWidth(" ", left->font))
                    << "page " << page + 1 << ": \"" << left->text << "\" runs into \"" << right->text
                    << "\"";
            }
        }
    }
}

// The selections of the report window's person lists: four of the five sample scouts, both adults.
const std::string kScouts =
    "{scout - personal.id}=2 OR {scout - personal.id}=3 OR {scout - personal.id}=4 OR "
    "{scout - personal.id}=1";
const std::string kAdults = "{adult - personal.id}=2 OR {adult - personal.id}=1";
const std::string kScoutVehicles =
    "({scout - personal.id}=2 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) OR "
    "({scout - personal.id}=3 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) OR "
    "({scout - personal.id}=4 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) OR "
    "({scout - personal.id}=1 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>'')))";
const std::string kAdultVehicles =
    "({adult - personal.id}=2 AND (({adult - personal.vtype1}<>'') OR ({adult - personal.vtype2}<>''))) OR "
    "({adult - personal.id}=1 AND (({adult - personal.vtype1}<>'') OR ({adult - personal.vtype2}<>'')))";
// The troop information, inventory and library selections: every record but the last of the inventory and
// the library; their lent-out and overdue forms on the print date.
const std::string kTroops =
    "{troop information.id}=1 OR {troop information.id}=2 OR {troop information.id}=3";
const std::string kItems = "{Inventory.id}=1 OR {Inventory.id}=2 OR {Inventory.id}=3 OR {Inventory.id}=4";
const std::string kBooks = "{library.id}=1 OR {library.id}=2 OR {library.id}=3";

const std::string kTwoScouts = "{scout - personal.id}=1 OR {scout - personal.id}=2";

// The parameter fields an information book's print passes: every section chosen except those left out, a new
// page after those listed, and for the scout book the spare field's caption.
std::vector<std::string> bookParameters(int sections, const std::vector<int>& leftOut,
                                        const std::vector<int>& newPageAfter, const std::string& spareField) {
    const auto has = [](const std::vector<int>& list, int n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    std::vector<std::string> fields;
    for (int n = 1; n <= sections; ++n) {
        fields.push_back("sect" + std::to_string(n) + (has(leftOut, n) ? ";False;TRUE" : ";True;TRUE"));
    }
    for (int n = 1; n <= sections; ++n) {
        fields.push_back("sectnp" + std::to_string(n) +
                         (has(newPageAfter, n) ? ";True;TRUE" : ";False;TRUE"));
    }
    if (!spareField.empty()) {
        fields.push_back("SpareField;" + spareField + ";TRUE");
    }
    return fields;
}

const std::vector<TemplateRun> kRuns = {
    // The main window's catalogue items: no formula, sort fields, parameters or title.
    {"tryitreq", "tryitreq.rpt", "", {}, {}, "", {}},
    {"tryitwor", "tryitwor.rpt", "", {}, {}, "", {}},
    {"badgereq", "badgereq.rpt", "", {}, {}, "", {}},
    {"badgewor", "badgewor.rpt", "", {}, {}, "", {}},
    {"patchreq", "patchreq.rpt", "", {}, {}, "", {}},
    {"patchwor", "patchwor.rpt", "", {}, {}, "", {}},
    {"notepad", "notepad.rpt", "", {}, {}, "", {"notes.txt"}},
    {"notepad-empty", "notepad.rpt", "", {}, {}, "", {}},
    // The report window's person lists: four of the five sample scouts (or both adults) selected.
    {"bday1-by-name",
     "bday1.rpt",
     kScouts,
     {"+{Scout - Personal.LastName}", "+{Scout - Personal.FirstName}"},
     {},
     "",
     {}},
    {"bday1-by-date", "bday1.rpt", kScouts, {"+{Scout - Personal.BIRTHDAY}"}, {}, "", {}},
    {"bdayad1-by-date", "bdayad1.rpt", kAdults, {"+{Adult - Personal.BIRTHDAY}"}, {}, "", {}},
    {"labels1", "labels1.rpt", kScouts, {}, {}, "", {}},
    {"labels1l", "labels1l.rpt", kScouts, {}, {}, "", {}},
    {"labels2", "labels2.rpt", kScouts, {}, {}, "", {}},
    {"labels2l", "labels2l.rpt", kScouts, {}, {}, "", {}},
    {"labela1", "labela1.rpt", kAdults, {}, {}, "", {}},
    {"labela1l", "labela1l.rpt", kAdults, {}, {}, "", {}},
    {"labela2", "labela2.rpt", kAdults, {}, {}, "", {}},
    {"labela2l", "labela2l.rpt", kAdults, {}, {}, "", {}},
    {"phone1", "phone1.rpt", kScouts, {}, {}, "", {}},
    {"phone2", "phone2.rpt", kScouts, {}, {}, "", {}},
    {"phone3", "phone3.rpt", kScouts, {}, {}, "", {}},
    {"phone4", "phone4.rpt", kScouts, {}, {}, "", {}},
    {"phone5", "phone5.rpt", kScouts, {}, {}, "", {}},
    {"phone6", "phone6.rpt", kScouts, {}, {}, "", {}},
    {"phonead1", "phonead1.rpt", kAdults, {}, {}, "", {}},
    {"phonead2", "phonead2.rpt", kAdults, {}, {}, "", {}},
    {"phonead3", "phonead3.rpt", kAdults, {}, {}, "", {}},
    {"phonead4", "phonead4.rpt", kAdults, {}, {}, "", {}},
    {"phonead5", "phonead5.rpt", kAdults, {}, {}, "", {}},
    {"phonead6", "phonead6.rpt", kAdults, {}, {}, "", {}},
    {"roster1", "roster1.rpt", "", {}, {}, "", {}},
    {"roster2", "roster2.rpt", "", {}, {}, "", {}},
    {"roster3", "roster3.rpt", "", {}, {}, "", {}},
    // The other lists of the work table rptAwards, over the fill of their handler.
    {"email1", "email1.rpt", "", {}, {}, "", {}, "email"},
    {"email2", "email2.rpt", "", {}, {}, "", {}, "email"},
    {"unscout", "unscout.rpt", "", {}, {}, "", {}, "unawarded"},
    {"unaward", "unaward.rpt", "", {}, {}, "", {}, "unawarded"},
    {"progs", "progs.rpt", "", {}, {}, "Troop Progress Report (By Scout)", {}, "progress"},
    {"proga", "proga.rpt", "", {}, {}, "Troop Progress Report (By Award)", {}, "progress"},
    {"progipn", "progipn.rpt", "", {}, {}, "", {}, "progress"},
    {"progipp", "progipp.rpt", "", {}, {}, "", {}, "progress"},
    {"vehicals", "vehicals.rpt", kScoutVehicles, {}, {}, "", {}},
    {"vehicala", "vehicala.rpt", kAdultVehicles, {}, {}, "", {}},
    // The ledger's reports: every account, one account (its name with an apostrophe), rows a query picked.
    {"finance", "finance.rpt", "", {}, {}, "Finance Report (All Accounts)", {}},
    {"finance-account",
     "finance.rpt",
     "{finance-records.finAccount}='Girl''s Camp Fund'",
     {},
     {},
     "Finance Report (Girl's Camp Fund)",
     {}},
    {"finance-selected",
     "finance.rpt",
     "{finance-records.id}=3 OR {finance-records.id}=1",
     {},
     {},
     "Finance Report (Selected Entries)",
     {}},
    {"fincat", "fincat.rpt", "", {}, {}, "Category Totals (All Accounts)", {}},
    {"fincat-account",
     "fincat.rpt",
     "{finance-records.finAccount}='General Fund'",
     {},
     {},
     "Category Totals (General Fund)",
     {}},
    // The information books: two people with every section, first without page breaks, then with a new page
    // after the first section only and the middle sections left out.
    {"scoutper", "scoutper.rpt", kTwoScouts, {}, bookParameters(22, {}, {}, "Race"), "", {}},
    {"scoutper-some-sections",
     "scoutper.rpt",
     kTwoScouts,
     {},
     bookParameters(22, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {1}, "School"),
     "",
     {}},
    {"adultper", "adultper.rpt", kAdults, {}, bookParameters(9, {}, {}, ""), "", {}},
    {"adultper-some-sections",
     "adultper.rpt",
     kAdults,
     {},
     bookParameters(9, {3, 4, 5, 6, 7, 8}, {2}, ""),
     "",
     {}},
    // The fundraiser reports: the transaction lists of one fundraiser or of picked rows, and the totals
    // over a fill of FundQuery.
    {"fragscou",
     "fragscou.rpt",
     "{fundraiser-givescout.Account}='Cookie Sale'",
     {},
     {},
     "Items Given to Scouts (Cookie Sale)",
     {}},
    {"fragscou-selected",
     "fragscou.rpt",
     "{fundraiser-givescout.id}=4 OR {fundraiser-givescout.id}=2",
     {},
     {},
     "Items Given to Scouts (Selected Entries)",
     {}},
    {"fragstoc",
     "fragstoc.rpt",
     "{fundraiser-givestock.Account}='Cookie Sale'",
     {},
     {},
     "Items Given to Stock (Cookie Sale)",
     {}},
    {"frarecei",
     "frarecei.rpt",
     "{fundraiser-receivescout.Account}='Cookie Sale'",
     {},
     {},
     "Items and Money Received from Scouts (Cookie Sale)",
     {}},
    {"funditem", "funditem.rpt", "", {}, {}, "Item Totals (Cookie Sale)", {}},
    {"fundname", "fundname.rpt", "", {}, {}, "Name Totals (Cookie Sale)", {}},
    {"fundstoc", "fundstoc.rpt", "", {}, {}, "Current Stock Quantities (Cookie Sale)", {}},
    // The month window's calendar reports: every entry, the entries with an alarm, and a range of dates.
    {"calend", "calend.rpt", "", {}, {}, "Calendar", {}},
    {"calend-alarms", "calend.rpt", "{Calendar.Alarm}", {}, {}, "Calendar (Entries with Alarm Set)", {}},
    {"calend-range",
     "calend.rpt",
     "{Calendar.caldate} in Date(2026,03,05) to Date(2026,03,21)",
     {},
     {},
     "Calendar Entries Between 03/05/2026 and 03/21/2026",
     {}},
    // The permission slips for three scouts, with and without their medical details.
    {"permiss-medical", "permiss.rpt", "", {}, {"medical;True;TRUE"}, "", {}},
    {"permiss", "permiss.rpt", "", {}, {"medical;False;TRUE"}, "", {}},
    // The query results window: the listed names under the query's conditions.
    {"queryres", "queryres.rpt", "", {}, {"Query;Patrol = Daisy's \"Bees\", Birthday<1/1/2012;TRUE"}, "", {}},
    // The report window's troop information, inventory and library reports, and the lending histories (one
    // with a "Lent to" of two lines, one missing).
    {"trpfull", "trpfull.rpt", kTroops, {}, {}, "", {}},
    {"trpcheck", "trpcheck.rpt", kTroops, {}, {}, "", {}},
    {"invfull", "invfull.rpt", kItems, {}, {}, "Inventory", {}},
    {"invfull-lent-out",
     "invfull.rpt",
     "(" + kItems + ") AND ({Inventory.LentTo}<>'')",
     {},
     {},
     "Inventory (Lent Out)",
     {}},
    {"invfull-overdue",
     "invfull.rpt",
     "(" + kItems + ") AND (Date (2026, 3, 5) > {Inventory.DateDue})",
     {},
     {},
     "Inventory (Overdue)",
     {}},
    {"libfull", "libfull.rpt", kBooks, {}, {}, "Library", {}},
    {"libfull-lent-out",
     "libfull.rpt",
     "(" + kBooks + ") AND ({Library.LentTo}<>'')",
     {},
     {},
     "Library (Lent Out)",
     {}},
    {"libfull-overdue",
     "libfull.rpt",
     "(" + kBooks + ") AND (Date (2026, 3, 5) > {Library.DateDue})",
     {},
     {},
     "Library (Overdue)",
     {}},
    {"invcheck", "invcheck.rpt", kItems, {}, {}, "", {}},
    {"libcheck", "libcheck.rpt", kBooks, {}, {}, "", {}},
    {"invhist", "invhist.rpt", "", {}, {}, "", {"inventhi.txt"}},
    {"libhist", "libhist.rpt", "", {}, {}, "", {"librahis.txt"}},
    {"invhist-missing", "invhist.rpt", "", {}, {}, "", {}},
};

std::string runName(const ::testing::TestParamInfo<TemplateRun>& run) {
    std::string name = run.param.reference;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Delivered, TemplateReference, ::testing::ValuesIn(kRuns), runName);

const TemplateRun& runNamed(const std::string& reference) {
    return *std::find_if(kRuns.begin(), kRuns.end(),
                         [&](const TemplateRun& r) { return r.reference == reference; });
}

// The texts of the page that holds the text given.
std::vector<TextBox> textsOfPageWith(const Document& document, const std::string& text) {
    for (const Page& page : document.pages) {
        std::vector<TextBox> texts;
        for (const Primitive& item : page.items) {
            if (const auto* box = std::get_if<TextBox>(&item)) {
                texts.push_back(*box);
            }
        }
        if (std::any_of(texts.begin(), texts.end(), [&](const TextBox& box) { return box.text == text; })) {
            return texts;
        }
    }
    return {};
}

TEST_F(SampleRun, TheScoutBookPrintsTheGsusaNumberInLineWithTheOtherValuesUnderItsWholeLabel) {
    const std::vector<TextBox> texts = textsOfPageWith(run(runNamed("scoutper")), "GS-10442");
    const auto named = [&](const std::string& text) {
        return std::find_if(texts.begin(), texts.end(), [&](const TextBox& box) { return box.text == text; });
    };
    const auto number = named("GS-10442");
    const auto school = named("Lincoln Elementary");
    const auto label = std::find_if(texts.begin(), texts.end(),
                                    [](const TextBox& box) { return box.text.starts_with("GSUSA"); });
    ASSERT_NE(number, texts.end());
    ASSERT_NE(school, texts.end());
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(number->x, school->x) << "the number stands where the school and the other values stand";
    EXPECT_EQ(number->y, label->y);
    // A label too long for its column wraps onto the line below, whole.
    std::string whole = label->text;
    if (whole != "GSUSA Identification #:" && label + 1 != texts.end()) {
        const auto below =
            std::find_if(label + 1, texts.end(), [&](const TextBox& box) { return box.x == label->x; });
        whole += below != texts.end() ? " " + below->text : "";
    }
    EXPECT_EQ(whole, "GSUSA Identification #:");
}

TEST(ReferenceDiff, ShowsTheChangedLinesWithTheirContext) {
    const std::string reference = "title\none\ntwo\nthree\nfour\nfive\nsix\nseven\n";
    const std::string run = "title\none\n2\nthree\nfour\nfive\nsix\nseven\neight\n";
    EXPECT_EQ(testing::lineDiff(reference, run),
              "  title\n  one\n- two\n+ 2\n  three\n  four\n...\n  six\n  seven\n+ eight\n");
    EXPECT_EQ(testing::lineDiff(run, run), "");
}

}  // namespace
}  // namespace report
