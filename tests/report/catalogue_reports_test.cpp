// The seven catalogue reports of the main window, run on the delivered database as the menu runs them. What
// they print is checked against reference page texts (template_reference_test.cpp).
#include <gtest/gtest.h>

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
        // The runs read the database under this exact name, so deleting this copy is what makes a
        // later run fail with DatabaseUnreadable.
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
        // Action 1 runs the report after the file name and an empty formula are set; run then
        // returns the newest recorded preview, so it relies on this call appending one.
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
        // Every catalogue preview is expected at left 50 and width 700, whichever template
        // produced it.
        EXPECT_EQ(preview.left, 50) << name;
        EXPECT_EQ(preview.width, 700) << name;
    }
    // One preview per run: seven templates give seven recorded previews.
    EXPECT_EQ(sink.previews.size(), 7u);
}

TEST_F(CatalogueReports, AMissingTemplateOrDatabaseRaisesTheNumberTheWindowsShow) {
    const auto errorOf = [this](const std::string& file) { return testsupport::errorOf([&] { run(file); }); };
    // errorOf returns the error number that run raises; a run that throws never reaches
    // sink.previews.back().
    std::filesystem::remove(folder.path() / "tryitreq.rpt");
    // The database is still present here, so the only fault is the missing template.
    EXPECT_EQ(errorOf("tryitreq.rpt"), err::TemplateNotFound);
    std::filesystem::remove(folder.path() / "QUILRY.MDB");
    // The badgereq.rpt template is still present, so the error now comes from the database removed
    // just above.
    EXPECT_EQ(errorOf("badgereq.rpt"), err::DatabaseUnreadable);
    // Neither failed run records a preview.
    EXPECT_TRUE(sink.previews.empty());
}

}  // namespace
}  // namespace report
