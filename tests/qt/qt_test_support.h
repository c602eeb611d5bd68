#pragma once
// What the Qt backend's tests share: one QApplication (offscreen unless another platform is set), a sandbox
// with the Qt backend in charge, and a way to act on a modal dialog once it is up.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qt_backend.h"
#include "tests/support/sandbox.h"

namespace qttest {

QApplication& application();

// A sandbox (fresh folder, delivered database and files, fresh program state) whose windows are Qt windows.
// Every window still loaded at the end is closed as at program end.
class QtSandbox {
  public:
    QtSandbox();
    ~QtSandbox();
    QtSandbox(const QtSandbox&) = delete;
    QtSandbox& operator=(const QtSandbox&) = delete;

    qtui::QtBackend& qt() { return *qt_; }
    testsupport::Sandbox& sandbox() { return sandbox_; }

  private:
    testsupport::Sandbox sandbox_;
    std::unique_ptr<qtui::QtBackend> qt_;
};

// Runs `act` on the first modal widget that comes up (a message box, a file dialog, a modal window), from
// the event loop that runs it. Polls until then, or gives up after the timeout.
void whenModalAppears(std::function<void(QWidget&)> act, int timeoutMs = 5000);

// Saves what a window shows as <test program's folder>/screens/<name>.png (the sandbox's folder is gone after
// the test); false when it cannot be written.
bool savePicture(QWidget& window, const std::string& name);

// Where a report test writes its PDFs: the folder QUILL_REPORT_PDF_DIR names, to keep them for a look, or
// else `otherwise` (the sandbox's folder). Made when missing.
std::filesystem::path pdfFolder(const std::filesystem::path& otherwise);

// A small picture for the demo ledger's image (saved as demo.bmp in the sandbox).
QImage demoPicture();

// The text a widget shows as its caption: a label's or button's text, a group box's title, a line edit's
// text; the "&" of an access key removed.
std::string shownCaption(const QWidget& widget);

}  // namespace qttest
