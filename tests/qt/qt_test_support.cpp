/*
 * Shared setup for the Qt tests. A single QApplication is made on demand, runs offscreen unless a
 * platform is already set, and is deleted by a gtest environment after the last test. QtSandbox
 * installs the Qt backend over a test sandbox and, when it ends, ends any program still running
 * and puts the sandbox's own backend back. Because a modal show blocks the calling test,
 * whenModalAppears polls the event loop from a timer and acts once a modal widget is visible, so
 * it must be called before the action that opens the modal window. The remaining helpers pick the
 * PDF folder, save window pictures, make a solid test image and read a widget's caption as it is
 * shown.
 */
#include "tests/qt/qt_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/forms_registry.h"
#include "platform/forms/program.h"
#include "platform/qt/qt_convert.h"

namespace qttest {

namespace {

// Holds only an application made here, stays null when one already existed, and is deleted in
// TearDown.
QApplication* made = nullptr;

// The application is made before the first test and deleted after the last one, not among the static objects
// at exit: Qt's own statics may be gone by then.
class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application(); }
    void TearDown() override {
        delete made;
        made = nullptr;
    }
};

// Registration happens during static initialisation, so the environment is in place before gtest
// runs its first test.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

std::filesystem::path pdfFolder(const std::filesystem::path& otherwise) {
    const char* keep = std::getenv("QUILL_REPORT_PDF_DIR");
    const std::filesystem::path folder = keep != nullptr ? std::filesystem::path(keep) : otherwise;
    std::filesystem::create_directories(folder);
    return folder;
}

QApplication& application() {
    // The platform plugin is read when the QApplication is constructed, so it has to be set before
    // that; a platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *running;
    }
    // These are static because QApplication keeps references to argc and argv, which must outlive
    // it.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    made = new QApplication(argc, argv);
    return *made;
}

QtSandbox::QtSandbox() {
    application();
    qt_ = std::make_unique<qtui::QtBackend>();
    qt_->install();
}

QtSandbox::~QtSandbox() {
    // Any program still running is ended as a user action, so its windows close before the backend
    // they live in is destroyed.
    if (!forms::Forms::Loaded().empty()) {
        forms::runUserAction([] { forms::End(); });
    }
    qt_.reset();
    forms::setBackend(&sandbox_.ui());  // the sandbox puts its own world back as it ends
}

void whenModalAppears(std::function<void(QWidget&)> act, int timeoutMs) {
    // The timer deletes itself with deleteLater because it stops from inside its own slot. It
    // fires the action at most once, and gives up silently after timeoutMs.
    auto* poll = new QTimer;
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act = std::move(act), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*modal);
        } else if (waited->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    // Polling every 10 ms lets this function return at once, so the caller can go on to the call
    // that blocks.
    poll->start(10);
}

bool savePicture(QWidget& window, const std::string& name) {
    // Pictures go into a screens folder next to the test executable, which is created if needed.
    const QDir screens(QCoreApplication::applicationDirPath() + QStringLiteral("/screens"));
    screens.mkpath(QStringLiteral("."));
    return window.grab().save(screens.filePath(qtui::toQt(name) + QStringLiteral(".png")));
}

QImage demoPicture() {
    QImage picture(32, 32, QImage::Format_RGB888);
    picture.fill(QColor(0x3a, 0x7b, 0xd5));
    return picture;
}

// A label without a buddy is returned as it stands, & included. Button, group box and buddied
// label texts lose their access key, and a line edit returns its contents unchanged.
std::string shownCaption(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = label->text();
        if (label->buddy() == nullptr) {
            return qtui::fromQt(text);  // shown as it stands
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        text = button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        text = group->title();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        return qtui::fromQt(line->text());
    }
    return qtui::fromQt(qtui::withoutAccessKey(text));
}

}  // namespace qttest
