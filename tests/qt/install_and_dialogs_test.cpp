// The installation folder never loses a user's files; the file dialogs read the windows' filter strings and
// take a typed name of a file that does not exist yet.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/program.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/qt_convert.h"
#include "platform/runtime/files.h"
#include "shell/frmBackupRestore.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/temporary_folder.h"

namespace qttest {
namespace {

// Pairs are split on "|", with a description before each pattern. "*.*" becomes "*", patterns
// joined by ";" become space-separated, a trailing "|" adds nothing, and an empty string gives no
// filters.
TEST(QtFileDialog, FilterStringsBecomeNameFiltersThatShowTheirDescriptions) {
    struct Case {
        std::string filter;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|",
         {"All Files (*.*) (*)", "Backup Files (*.mdb) (*.mdb)"}},
        {"Pictures|*.bmp;*.ico", {"Pictures (*.bmp *.ico)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qtui::nameFilters(c.filter), c.expected) << c.filter;
    }
}

TEST(QtFileDialog, OpensWithTheTitleAndFilterIndexAskedForAndReturnsTheFullPath) {
    QtSandbox sandbox;
    // The file exists, so the open dialog can select it by name.
    runtime::writeLines(sandbox.sandbox().file("backup1.mdb"), {"x"});
    QString title;
    QString filter;
    // Registered before fileDialog is called, because that call blocks until the dialog closes.
    whenModalAppears([&](QWidget& modal) {
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        title = dialog.windowTitle();
        filter = dialog.selectedNameFilter();
        dialog.selectFile(QStringLiteral("backup1.mdb"));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    // Index 2 selects the second pair, Backup Files, so the index counts from 1.
    const auto chosen =
        sandbox.qt().fileDialog({forms::FileDialogKind::Open,
                                 "All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|", 2, "Select File", ""});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), sandbox.sandbox().file("backup1.mdb"));
    EXPECT_EQ(title, QStringLiteral("Select File"));
    EXPECT_EQ(filter, QStringLiteral("Backup Files (*.mdb)"));  // as the person sees it

    // A rejected dialog yields no value.
    whenModalAppears([](QWidget& modal) { dynamic_cast<QFileDialog&>(modal).reject(); });
    EXPECT_FALSE(
        sandbox.qt().fileDialog({forms::FileDialogKind::Save, "Text Files (*.txt)|*.txt", 1, "Save", ""}));
}

// Types a name into the file dialog's name box and presses Enter, as a person does. A box the dialog puts up
// instead of taking the name is read and closed, and the dialog is then cancelled; its text is returned.
std::string typeNameAndPressEnter(QFileDialog& dialog, const QString& name) {
    // The 10 ms timer runs inside any nested event loop that the Return key starts, so a box the
    // dialog shows is read and dismissed there.
    std::string refusal;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&refusal] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = qtui::fromQt(box->text());
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    // The dialog's name box is found by its object name. When it is missing, the failure is
    // recorded and nothing is typed.
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(nameBox, nullptr);
    if (nameBox != nullptr) {
        QTest::keyClicks(nameBox, name);
        QTest::keyClick(nameBox, Qt::Key_Return);
    }
    watch.stop();
    // If the dialog is still open after Enter, it did not take the name, so it is cancelled and
    // the caller gets no value.
    if (dialog.isVisible()) {
        dialog.reject();
    }
    return refusal;
}

// No window asks its dialog to insist on an existing file: the open dialog takes a new name as the save
// dialog does (a backup is written to a file that does not exist yet).
TEST(QtFileDialog, BothKindsTakeATypedNameOfAFileThatDoesNotExistYet) {
    QtSandbox sandbox;
    // Both kinds are checked with the same name, and SCOPED_TRACE labels any failure with the
    // kind.
    for (const forms::FileDialogKind kind : {forms::FileDialogKind::Open, forms::FileDialogKind::Save}) {
        SCOPED_TRACE(kind == forms::FileDialogKind::Open ? "open" : "save");
        std::string refusal;
        whenModalAppears([&](QWidget& modal) {
            refusal = typeNameAndPressEnter(dynamic_cast<QFileDialog&>(modal), "troop512-backup.bdb");
        });
        const auto chosen = sandbox.qt().fileDialog(
            {kind, "All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|", 2, "Select File", ""});
        EXPECT_EQ(refusal, "");
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(std::filesystem::path(*chosen), sandbox.sandbox().file("troop512-backup.bdb"));
        // Accepting the name must not create the file.
        EXPECT_FALSE(std::filesystem::exists(*chosen));
    }
}

TEST(QtFileDialog, TheBackupWindowsSelectTakesANewFileName) {
    QtSandbox sandbox;
    // Set to the sandbox folder before the backup window is shown.
    quill::shared().ProgramPath = sandbox.sandbox().folder().string();
    forms::runUserAction([] { forms::Forms::Show("frmBackupRestore"); });
    auto& backup = forms::Forms::Get<quill::frmBackupRestore>();
    std::string refusal;
    whenModalAppears([&](QWidget& modal) {
        refusal = typeNameAndPressEnter(dynamic_cast<QFileDialog&>(modal), "troop512-backup.bdb");
    });
    // Clicking Select opens the file dialog. The handler above answers it from inside this click.
    static_cast<QPushButton*>(sandbox.qt().widgetOf(backup.cmdSelect))->click();
    EXPECT_EQ(refusal, "");
    // The typed name comes back into FileName as a full path in the sandbox folder.
    EXPECT_EQ(std::filesystem::path(backup.FileName.Text()), sandbox.sandbox().file("troop512-backup.bdb"));
}

// Each test builds a delivery in a temporary folder: a data folder with a template and help file,
// a database at the root, and an empty install folder.
class InstallFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "Quillery");
        runtime::writeLines(root / "data" / "phone1.rpt", {"new template"});
        runtime::writeLines(root / "data" / "quilry.hlp", {"<html>help</html>"});
        runtime::writeLines(root / "QUILRY.MDB", {"delivered database"});
    }
    // Runs the CMake script in -P mode, with the data folder, database and install folder passed
    // as quoted -D values. Because ASSERT in a void helper only returns from the helper, the
    // calling test goes on after a failed run.
    void assemble() {
        const std::string command = std::string("\"") + QUILL_CMAKE_COMMAND + "\" -DDATA_DIR=\"" +
                                    (root / "data").string() + "\" -DDATABASE=\"" +
                                    (root / "QUILRY.MDB").string() + "\" -DINSTALL_DIR=\"" +
                                    (root / "Quillery").string() + "\" -P \"" + QUILL_SOURCE_DIR +
                                    "/cmake/AssembleInstallFolder.cmake\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // Returns the file's first line. at(0) throws when the file is empty.
    std::string read(const std::string& name) { return runtime::readLines(root / "Quillery" / name).at(0); }

  private:
    // Declared before root, so it is constructed first and root can be initialised from its path.
    testsupport::TemporaryFolder temporary_{"quill-install"};

  protected:
    const std::filesystem::path root = temporary_.path();
};

TEST_F(InstallFolder, AFreshFolderGetsTheDeliveredDatabaseAndFiles) {
    assemble();
    EXPECT_EQ(read("QUILRY.MDB"), "delivered database");
    EXPECT_EQ(read("phone1.rpt"), "new template");
    EXPECT_EQ(read("quilry.hlp"), "<html>help</html>");
    const auto settings = runtime::readLines(root / "Quillery" / "quilry.ini");
    // The fresh settings file has 13 lines. Only some are checked, including ProgramPath, which
    // points at the install folder.
    ASSERT_EQ(settings.size(), 13u);
    EXPECT_EQ(settings[0], "[Configuration]");
    EXPECT_EQ(settings[1], "ProgramPath=" + (root / "Quillery").string());
    EXPECT_EQ(settings[2], "CurTroop=NONE");
    EXPECT_EQ(settings[6], "ReportHeight= 500 ");
    EXPECT_EQ(settings[12], "MainMenuPicture=");
}

TEST_F(InstallFolder, AnUpdateReplacesProgramFilesButKeepsTheUsersDatabaseAndSettings) {
    // The user's database is spelled in a different case from the delivered one. After assembly it
    // must keep its contents, and no QUILRY.MDB may appear beside it.
    runtime::writeLines(root / "Quillery" / "Quilry.Mdb", {"the troop's own records"});
    runtime::writeLines(root / "Quillery" / "quilry.ini", {"[Configuration]"});
    // Program files such as this template are overwritten with the delivered version.
    runtime::writeLines(root / "Quillery" / "phone1.rpt", {"old template"});
    assemble();
    EXPECT_EQ(read("Quilry.Mdb"), "the troop's own records");
    EXPECT_FALSE(std::filesystem::exists(root / "Quillery" / "QUILRY.MDB"));
    EXPECT_EQ(read("quilry.ini"), "[Configuration]");
    EXPECT_EQ(read("phone1.rpt"), "new template");
}

}  // namespace
}  // namespace qttest
