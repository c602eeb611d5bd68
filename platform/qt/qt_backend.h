#pragma once
// The program's window backend: every Form becomes a Qt window (FormWindow) that mirrors it; modal windows
// run a nested event loop and are application-modal; message boxes, file dialogs, help, sound, the mouse
// pointer, the clipboard, printing a window's image and the report preview are Qt's. Create it after the
// QApplication and install() it before the first window loads.
//     QApplication app(argc, argv);
//     qtui::QtBackend backend;
//     backend.install();
//     ... show the start window ...
//     backend.run();
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/ui_backend.h"
#include "platform/qt/wav_player.h"
#include "platform/report/preview_sink.h"

class QEventLoop;

namespace qtui {

class FormWindow;
class HelpWindow;

class QtBackend final : public QObject, public forms::UiBackend, public report::PreviewSink {
  public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // Becomes the window layer's backend and the report layer's preview sink.
    void install();
    // Runs the program's event loop until the program ends (End(), or its last window unloaded). Meanwhile
    // SIGTERM closes the windows as an end from outside does (UnloadMode 3), the end of the desktop session
    // with UnloadMode 2.
    void run();
    // Closes every window a person could close, the top one first, with that UnloadMode.
    void closeEveryWindow(int unloadMode);

    // The Qt window of a loaded form and the widget of one of its controls (nullptr when there is none).
    FormWindow* windowOf(const forms::Form& form) const;
    QWidget* widgetOf(const forms::Control& control) const;
    HelpWindow* helpWindow() const;
    // Report previews and the help window: open beside the windows and usable under modal ones.
    std::vector<QWidget*> companionWindows() const;

    // --- forms::UiBackend ---
    void formLoaded(forms::Form& form) override;
    void formShown(forms::Form& form) override;
    void formHidden(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void runModal(forms::Form& form) override;
    forms::ClientInset clientInset(const forms::Form& form) override;
    void formChanged(forms::Form& form, forms::Prop prop) override;
    void controlChanged(forms::Control& control, forms::Prop prop) override;
    void menuChanged(forms::MenuItem& item, forms::Prop prop) override;
    void waitingForUser() override;
    void retryPendingWrites(bool on) override;
    void userActionRefused(const std::string& what) override;
    int messageBox(const forms::MessageBoxRequest& request) override;
    forms::ScreenInfo screen() override;
    void mousePointerChanged(int pointer) override;
    void doEvents() override;
    void clipboardClear() override;
    void clipboardSetText(const std::string& text) override;
    std::string clipboardGetText() override;
    void printForm(forms::Form& form) override;
    void playSound(const std::filesystem::path& file) override;
    std::optional<std::string> fileDialog(const forms::FileDialogRequest& request) override;
    void showHelp(const std::filesystem::path& helpFile, int command) override;
    void endProgram() override;

    // --- report::PreviewSink ---
    void showPreview(const report::Preview& preview) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct ModalLoop {
        const forms::Form* form;
        QEventLoop* loop;
    };

    FormWindow* liveWindowAt(QObject* watched) const;
    // The window a dialog opens over: the top modal window, else the active window of the program.
    QWidget* dialogParent() const;
    void forgetModal(const forms::Form& form);
    void endModalLoopsOf(const forms::Form& form);
    // Companion windows stay usable under the top modal window by being its transient children.
    void keepCompanionsUsable();
    void showCompanion(QWidget* window);
    void dropWindow(const forms::Form& form);

    std::map<const forms::Form*, FormWindow*> windows_;
    std::vector<FormWindow*> modalWindows_;  // shown modally, innermost last
    std::vector<ModalLoop> modalLoops_;
    QEventLoop* mainLoop_ = nullptr;
    std::vector<QPointer<QWidget>> companions_;
    QPointer<HelpWindow> help_;
    WavPlayer sound_;
    QTimer pendingWritesRetry_;
    bool waitCursor_ = false;
    bool installed_ = false;
};

}  // namespace qtui
