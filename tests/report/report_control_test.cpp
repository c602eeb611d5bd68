// The report control: what a run reads, what stays on the control, and the numbered errors of a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/report/data_reader.h"
#include "platform/report/report.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"
#include "tests/report/report_test_support.h"
#include "tests/support/error_number.h"

namespace report {
namespace {

using testing::RecordingSink;
using testing::WorkingFolder;

// A one-section template that lists scouts by last name and ends each line with the SpareField
// parameter, which defaults to Race.
const char* const kList = R"rpt(
report "Scout List"
param SpareField text default "Race"
source [Scout - Personal]
order LastName
detail
  text 0in * LastName & " " & FirstName & " " & @SpareField
end
)rpt";

// Each test gets a fresh folder holding list.rpt and three scouts whose last-name order (Adams,
// Baker, Cole) differs from their ID order.
class ReportControl : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("list.rpt", kList);
        fill({{1, "Cole", "Amy"}, {2, "Adams", "Beth"}, {3, "Baker", "Cara"}});
    }

    void fill(const std::vector<std::tuple<int, const char*, const char*>>& rows) {
        Table t("Scout - Personal",
                {{"ID", ValueType::Number}, {"LastName", ValueType::Text}, {"FirstName", ValueType::Text}});
        for (const auto& [id, last, first] : rows) {
            t.addRow({id, last, first});
        }
        data.add(std::move(t));
    }

    // The error number that SetAction(1) raises, as errorOf reports it.
    int runError() {
        return testsupport::errorOf([this] { control.SetAction(1); });
    }

    WorkingFolder folder;
    RecordingSink sink;
    MemoryReader data;
    // Each run copy-constructs a reader from data, so rows added after a run reach only later
    // runs.
    Report control{[this] { return std::make_unique<MemoryReader>(data); }};
};

TEST_F(ReportControl, ARunReadsEverySettingAndChangesNone) {
    EXPECT_EQ(control.WindowLeft(), 50);
    EXPECT_EQ(control.WindowTop(), 50);
    EXPECT_EQ(control.WindowWidth(), 700);
    EXPECT_EQ(control.WindowHeight(), 500);
    // The file is written as list.rpt, so this run shows that the name matches regardless of case,
    // while the setting keeps the name as given.
    control.SetReportFileName("LIST.rpt");
    // Lower-case table and field names still select IDs 1 and 3, Cole and Baker.
    control.SetSelectionFormula("{scout - personal.id}=1 OR {scout - personal.id}=3");
    // Sorting by first name puts Amy before Cara, so Cole comes before Baker.
    control.SetSortFields(0, "+{Scout - Personal.FirstName}");
    // Replaces SpareField's default, so each line ends in Patrol rather than Race.
    control.SetParameterFields(0, "SpareField;Patrol;TRUE");
    control.SetWindowTitle("Chosen Scouts");
    control.SetWindowLeft(10);
    control.SetWindowHeight(300);
    control.SetAction(1);

    ASSERT_EQ(sink.previews.size(), 1u);
    const Preview& p = sink.previews.front();
    EXPECT_EQ(pageTexts(p.document->pages.front()),
              (std::vector<std::string>{"Cole Amy Patrol", "Baker Cara Patrol"}));
    EXPECT_EQ(p.title, "Chosen Scouts");
    EXPECT_EQ(p.rowsSelected, 2u);
    EXPECT_EQ(p.left, 10);
    EXPECT_EQ(p.height, 300);
    EXPECT_EQ(p.settings.fileName, "LIST.rpt");
    EXPECT_EQ(p.settings.sortFields, (std::map<int, std::string>{{0, "+{Scout - Personal.FirstName}"}}));
    EXPECT_EQ(p.settings.parameterFields, (std::map<int, std::string>{{0, "SpareField;Patrol;TRUE"}}));

    // Clearing sort and parameter fields is the caller's job: the run leaves every setting as it was.
    EXPECT_EQ(control.ReportFileName(), "LIST.rpt");
    EXPECT_EQ(control.SelectionFormula(), "{scout - personal.id}=1 OR {scout - personal.id}=3");
    EXPECT_EQ(control.SortFields(0), "+{Scout - Personal.FirstName}");
    EXPECT_EQ(control.ParameterFields(0), "SpareField;Patrol;TRUE");
    EXPECT_EQ(control.SortFields(1), "");
    EXPECT_EQ(control.WindowTitle(), "Chosen Scouts");

    // The caller clears the fields it used; an empty index is no setting.
    control.SetSortFields(0, "");
    control.SetParameterFields(0, "");
    // The template's LastName order and its default come back; the formula, still set, keeps Adams
    // out, giving Baker then Cole.
    control.SetAction(1);
    EXPECT_EQ(pageTexts(sink.previews.back().document->pages.front()),
              (std::vector<std::string>{"Baker Cara Race", "Cole Amy Race"}));
    EXPECT_TRUE(sink.previews.back().settings.sortFields.empty());
}

TEST_F(ReportControl, ARunWithoutATitleShowsTheLastOneSetOrTheTemplatesOwn) {
    control.SetReportFileName("list.rpt");
    control.SetAction(1);
    EXPECT_EQ(sink.previews.back().title, "Scout List");
    // A title outlives later runs and file-name changes; the template's report name shows only
    // when no title has been set.
    control.SetWindowTitle("Inventory (Overdue)");
    control.SetAction(1);
    control.SetReportFileName("list.rpt");
    control.SetAction(1);
    EXPECT_EQ(sink.previews.back().title, "Inventory (Overdue)");
}

TEST_F(ReportControl, FailuresRaiseTheNumbersTheWindowsShowAndOpenNoPreview) {
    const auto failing = [this](const std::string& file, const std::string& formula) {
        control.SetReportFileName(file);
        control.SetSelectionFormula(formula);
        return runError();
    };
    EXPECT_EQ(failing("missing.rpt", ""), err::TemplateNotFound);
    // An absolute path and a parent-folder path are both refused as not found, even though the
    // absolute path names the written file.
    EXPECT_EQ(failing(folder.path().string() + "/list.rpt", ""), err::TemplateNotFound);
    EXPECT_EQ(failing("..\\list.rpt", ""), err::TemplateNotFound);
    // A formula cut off after "=" has its own error number, and none of the four failures reaches
    // the sink.
    EXPECT_EQ(failing("list.rpt", "{scout - personal.id}="), err::FormulaRejected);
    EXPECT_TRUE(sink.previews.empty());

    control.SetSelectionFormula("");
    // With no sink, or with one that throws, the run reports OutputFailed instead of passing the
    // exception on.
    setPreviewSink(nullptr);
    EXPECT_EQ(runError(), err::OutputFailed);

    struct BrokenSink : PreviewSink {
        void showPreview(const Preview&) override { throw std::runtime_error("no display"); }
    } broken;
    setPreviewSink(&broken);
    EXPECT_EQ(runError(), err::OutputFailed);
    setPreviewSink(&sink);

    try {
        // Action 0 is refused with the runtime's InvalidPropertyValue number rather than a report
        // error.
        control.SetAction(0);
        ADD_FAILURE() << "action 0 accepted";
    } catch (const runtime::RuntimeError& e) {
        EXPECT_EQ(e.number(), runtime::err::InvalidPropertyValue);
    }
}

TEST_F(ReportControl, AnOpenPreviewKeepsTheRowsReadAtItsRun) {
    control.SetReportFileName("list.rpt");
    control.SetAction(1);
    // The first preview's document stays as it was after a row is added and the control runs
    // again, while the second run shows the new scout.
    const std::string before = dumpText(*sink.previews.front().document);
    fill({{9, "Zed", "Zoe"}});
    control.SetAction(1);
    EXPECT_EQ(dumpText(*sink.previews.front().document), before);
    EXPECT_NE(dumpText(*sink.previews.back().document), before);
}

}  // namespace
}  // namespace report
