// The report preview and the help window: companions of the program's windows that stay usable while a
// modal window is up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "platform/forms/forms_registry.h"
#include "platform/qt/help_window.h"
#include "platform/qt/preview_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/runtime/files.h"
#include "tests/qt/demo_windows.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// Builds a three-page document with one heading per page, plus a title and a 700 by 500 window
// placed at 50, 50.
report::Preview threePagePreview() {
    auto document = std::make_shared<report::Document>();
    for (int page = 1; page <= 3; ++page) {
        report::TextBox heading;
        heading.x = 36;
        heading.y = 36;
        heading.width = 300;
        heading.height = 14;
        heading.text = "Finance Report page " + std::to_string(page);
        document->pages.push_back({{heading}});
    }
    report::Preview preview;
    preview.document = document;
    preview.title = "Finance Report (General)";
    preview.left = 50;
    preview.top = 50;
    preview.width = 700;
    preview.height = 500;
    return preview;
}

// Searches every descendant button of the window, not only its direct children, and returns
// nullptr when no text matches.
QAbstractButton* buttonReading(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Returns the first label whose text starts with "Page ", or an empty string if there is none.
QString pageLabel(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Page "))) {
            return label->text();
        }
    }
    return {};
}

TEST(QtPreview, ShowsTheRunsPagesUnderItsTitleAndGeometryAndSavesThemAsPdf) {
    QtSandbox sandbox;
    // The preview is kept as a companion window of the backend, not as a form.
    sandbox.qt().showPreview(threePagePreview());
    ASSERT_EQ(sandbox.qt().companionWindows().size(), 1u);
    auto* preview = dynamic_cast<qtui::PreviewWindow*>(sandbox.qt().companionWindows().front());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Finance Report (General)"));
    EXPECT_EQ(preview->size(), QSize(700, 500));
    EXPECT_EQ(pageLabel(*preview), QStringLiteral("Page 1 of 3"));
    // ">|" jumps to the last page, and on the last page the ">" button is disabled.
    buttonReading(*preview, QStringLiteral(">|"))->click();
    EXPECT_EQ(pageLabel(*preview), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(buttonReading(*preview, QStringLiteral(">"))->isEnabled());

    const auto pdf = sandbox.sandbox().file("report.pdf");
    // Saving writes the same pages the window shows to a PDF file in the sandbox.
    ASSERT_TRUE(preview->saveAsPdf(qtui::toQt(pdf.string())));
    EXPECT_EQ(runtime::readWholeFile(pdf).substr(0, 5), "%PDF-");
}

// The preview is opened from inside the modal window's nested loop and must still take a click
// while that window blocks the others.
TEST(QtPreview, APreviewOpenedFromAModalWindowTakesClicksWhileThatWindowIsUp) {
    QtSandbox sandbox;
    forms::runUserAction([] { forms::Forms::Show("frmDemoOwner"); });
    QString seenUnderModal;
    whenModalAppears([&](QWidget& modal) {
        sandbox.qt().showPreview(threePagePreview());
        QWidget* preview = sandbox.qt().companionWindows().front();
        // One click on ">" moves from page 1 to page 2; unloading the child afterwards ends the
        // nested loop.
        QTest::mouseClick(buttonReading(*preview, QStringLiteral(">")), Qt::LeftButton);
        seenUnderModal = pageLabel(*preview);
        forms::runUserAction([&] { forms::Forms::Get<frmDemoChild>().Unload(); });
        (void)modal;
    });
    static_cast<QPushButton*>(sandbox.qt().widgetOf(forms::Forms::Get<frmDemoOwner>().cmdOpen))->click();
    EXPECT_EQ(seenUnderModal, QStringLiteral("Page 2 of 3"));
    ASSERT_EQ(sandbox.qt().companionWindows().size(), 1u);  // the preview outlives the modal window
    EXPECT_TRUE(sandbox.qt().companionWindows().front()->isVisible());
}

TEST(QtHelp, ShowsTheHelpFileAtItsContentsAndSaysSoWhenItIsMissing) {
    QtSandbox sandbox;
    // The help file is HTML, stored under the name the program asks for.
    runtime::writeLines(sandbox.sandbox().file("quilry.hlp"),
                        {"<html><body><h1 id=\"contents\">Quillery Help</h1><p>Contents</p></body></html>"});
    sandbox.qt().showHelp(sandbox.sandbox().file("quilry.hlp"), 3);
    ASSERT_NE(sandbox.qt().helpWindow(), nullptr);
    EXPECT_TRUE(sandbox.qt().helpWindow()->isVisible());
    EXPECT_TRUE(
        sandbox.qt().helpWindow()->browser()->toPlainText().startsWith(QStringLiteral("Quillery Help")));

    std::string missing;
    whenModalAppears([&](QWidget& modal) {
        missing = qtui::fromQt(dynamic_cast<QMessageBox&>(modal).text());
        dynamic_cast<QMessageBox&>(modal).accept();
    });
    // A missing file does not open the help window; it raises a message box naming the file.
    sandbox.qt().showHelp(sandbox.sandbox().file("nohelp.hlp"), 3);
    EXPECT_EQ(missing, "Cannot find the help file nohelp.hlp.");
}

}  // namespace
}  // namespace qttest
