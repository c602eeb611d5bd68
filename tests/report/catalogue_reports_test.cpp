// The seven catalogue reports of the main window, run on the delivered database as the menu runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/report/report.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"
#include "schema/delivered_database.h"
#include "tests/report/report_test_support.h"
#include "tests/support/error_number.h"

namespace report {
namespace {

using testing::RecordingSink;
using testing::WorkingFolder;

class CatalogueReports : public ::testing::Test {
  protected:
    void SetUp() override {
        schema::copyDeliveredDatabase(folder.path() / "QUILRY.MDB");
        for (const char* name : {"tryitreq.rpt", "tryitwor.rpt", "badgereq.rpt", "badgewor.rpt",
                                 "patchreq.rpt", "patchwor.rpt", "notepad.rpt"}) {
            folder.copyDelivered(name);
        }
    }

    // The menu's steps: file name, empty formula, action 1.
    const Preview& run(const std::string& file) {
        control.SetReportFileName(file);
        control.SetSelectionFormula("");
        control.SetAction(1);
        return sink.previews.back();
    }

    WorkingFolder folder;
    RecordingSink sink;
    Report control;
};

TEST_F(CatalogueReports, EveryCatalogueTemplateRunsOnTheDeliveredDatabase) {
    for (const char* name : {"tryitreq.rpt", "tryitwor.rpt", "badgereq.rpt", "badgewor.rpt", "patchreq.rpt",
                             "patchwor.rpt", "notepad.rpt"}) {
        const Preview& preview = run(name);
        EXPECT_FALSE(preview.document->pages.empty()) << name;
        EXPECT_EQ(preview.left, 50) << name;
        EXPECT_EQ(preview.width, 700) << name;
    }
    EXPECT_EQ(sink.previews.size(), 7u);
}

TEST_F(CatalogueReports, RequirementListsPrintEachAwardWithItsNumberedRequirements) {
    const Preview& preview = run("tryitreq.rpt");
    const std::string dump = dumpText(*preview.document);
    EXPECT_EQ(preview.title, "Try-It List");
    const auto animals = dump.find(": Animals\n");
    ASSERT_NE(animals, std::string::npos);
    EXPECT_LT(animals, dump.find(": Around the World\n"));
    EXPECT_NE(dump.find(": Watch a pet or farm animal", animals), std::string::npos);
    EXPECT_NE(dump.find("Page 1 of " + std::to_string(preview.document->pages.size())), std::string::npos);
}

TEST_F(CatalogueReports, PatchRequirementsComeUnderTheirCategoriesInTheFixedOrder) {
    const std::string dump = dumpText(*run("patchreq.rpt").document);
    const auto first = dump.find(": Skill Builders\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, dump.find(": Technology\n", first));
    EXPECT_LT(dump.find(": Technology\n", first), dump.find(": Service Projects\n", first));
    EXPECT_LT(dump.find(": Service Projects\n", first), dump.find(": Career Exploration\n", first));
}

TEST_F(CatalogueReports, NameListsCountTheAwards) {
    const Preview& preview = run("tryitwor.rpt");
    const std::string dump = dumpText(*preview.document);
    EXPECT_GT(preview.rowsSelected, 30u);
    EXPECT_NE(dump.find("Try-Its listed: " + std::to_string(preview.rowsSelected)), std::string::npos);
}

TEST_F(CatalogueReports, TheNotepadPrintsItsLinesAsWrittenOrEmpty) {
    EXPECT_NE(dumpText(*run("notepad.rpt").document).find(": (empty)\n"), std::string::npos);

    folder.write("NOTES.TXT", "Camp-out list\r\n\r\n- tents\nCaf\xE9 au lait\r\n");
    const auto texts = pageTexts(run("notepad.rpt").document->pages.front());
    const auto at = std::find(texts.begin(), texts.end(), "Camp-out list");
    ASSERT_NE(at, texts.end());
    ASSERT_LT(at + 2, texts.end());
    EXPECT_EQ(at[1], "- tents");  // the blank line between takes a line but prints nothing
    EXPECT_EQ(at[2], "Caf\xC3\xA9 au lait");
}

TEST_F(CatalogueReports, AMissingTemplateOrDatabaseRaisesTheNumberTheWindowsShow) {
    const auto errorOf = [this](const std::string& file) { return testsupport::errorOf([&] { run(file); }); };
    std::filesystem::remove(folder.path() / "tryitreq.rpt");
    EXPECT_EQ(errorOf("tryitreq.rpt"), err::TemplateNotFound);
    std::filesystem::remove(folder.path() / "QUILRY.MDB");
    EXPECT_EQ(errorOf("badgereq.rpt"), err::DatabaseUnreadable);
    EXPECT_TRUE(sink.previews.empty());
}

}  // namespace
}  // namespace report
