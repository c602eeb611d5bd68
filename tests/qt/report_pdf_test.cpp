// A catalogue report written to PDF through the Qt painter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include <filesystem>
#include <string>

#include "platform/qt/report_painter.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "schema/delivered_database.h"
#include "tests/report/report_test_support.h"

namespace report {
namespace {

// Creates a QApplication only if the process has none yet, and picks the offscreen platform only
// when QT_QPA_PLATFORM is unset. argc and argv are static because QApplication keeps references to
// them for as long as it lives.
void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
}

// Lays out the delivered badgereq.rpt over the delivered database with no selection formula.
// Action 1 leads to exactly one preview in the recording sink, and the test needs more than one
// page so the page count is meaningful.
TEST(ReportPdf, ACatalogueReportWritesANonEmptyPdfOfAllItsPages) {
    ensureApplication();
    testing::WorkingFolder folder;
    testing::RecordingSink sink;
    schema::copyDeliveredDatabase(folder.path() / "QUILRY.MDB");
    folder.copyDelivered("badgereq.rpt");
    Report control;
    control.SetReportFileName("badgereq.rpt");
    control.SetSelectionFormula("");
    control.SetAction(1);
    ASSERT_EQ(sink.previews.size(), 1u);
    const Document& document = *sink.previews.front().document;
    ASSERT_GT(document.pages.size(), 1u);

    const auto file = folder.path() / "badges.pdf";
    ASSERT_TRUE(writePdf(document, QString::fromStdString(file.string()), "Proficiency Badge List"));
    const std::string pdf = runtime::readWholeFile(file);
    // Every PDF file starts with the "%PDF-" header.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 10000u);
    // One page object per laid-out page.
    std::size_t pages = 0;
    // The trailing newline in the pattern skips "/Type /Pages", the page tree node, so only
    // individual page objects are counted.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1)) {
        ++pages;
    }
    EXPECT_EQ(pages, document.pages.size());
}

TEST(ReportPdf, AFileThatCannotBeWrittenIsReported) {
    ensureApplication();
    // An empty document aimed at a folder that does not exist makes writePdf return false rather
    // than throw.
    EXPECT_FALSE(writePdf(Document{}, "/nonexistent-folder/x.pdf", "x"));
}

}  // namespace
}  // namespace report
