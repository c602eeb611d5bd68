/*
 * Carries the forms model's window events into Qt. Each loaded Form gets a FormWindow kept in
 * windows_, model changes are forwarded to that window, and an application-wide event filter hands
 * key presses and focus changes to live windows. Modal forms are tracked in two ways: as windows
 * in modalWindows_, used for parenting, and as nested event loops in modalLoops_, which hiding or
 * unloading the form ends. Previews and help are companion windows, re-parented to the innermost
 * modal window whenever that stack changes. Dialogs, clipboard, cursor, sound and printing go
 * straight to Qt.
 */
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWindow>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/forms/program.h"
#include "platform/forms/uncommitted_writes.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/form_window.h"
#include "platform/qt/guarded.h"
#include "platform/qt/help_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/preview_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/termination_signal.h"
#include "platform/runtime/error.h"

namespace qtui {
namespace {

constexpr int PrinterError = 482;

}  // namespace

QtBackend::QtBackend() {
    // Filtering the whole application lets the keys and focus changes of every widget in every
    // form window pass through eventFilter.
    qApp->installEventFilter(this);
    pendingWritesRetry_.setInterval(forms::kPendingWritesRetryMs);
    // Each retry of the pending writes goes through guarded, as the closes in closeEveryWindow do.
    connect(&pendingWritesRetry_, &QTimer::timeout, this, [] { guarded(forms::tryPendingWritesAgain); });
}

QtBackend::~QtBackend() {
    qApp->removeEventFilter(this);
    sound_.stop();
    for (const auto& [form, window] : windows_) {
        // Windows are detached before deletion, as dropWindow does too.
        window->detach();
        delete window;
    }
    for (const QPointer<QWidget>& companion : companions_) {
        // Companions already closed have a null QPointer, and deleting null does nothing.
        delete companion.data();
    }
    if (waitCursor_) {
        // Undoes the single override cursor that mousePointerChanged pushed, so the application's
        // cursor stack stays balanced.
        QApplication::restoreOverrideCursor();
    }
    if (installed_) {
        // Unregisters only if install() ran.
        forms::setBackend(nullptr);
        report::setPreviewSink(nullptr);
    }
}

void QtBackend::install() {
    forms::setBackend(this);
    report::setPreviewSink(this);
    installed_ = true;
}

void QtBackend::run() {
    if (forms::ProgramHasEnded()) {
        return;
    }
    // Both handlers work only while the loop runs: the signal guard lives until run() returns, and
    // the session connection is removed after the loop.
    const TerminationSignal termination([this] { closeEveryWindow(forms::vbAppTaskManager); });
    const QMetaObject::Connection sessionEnd = QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this] { closeEveryWindow(forms::vbAppWindows); });
    QEventLoop loop;
    // Kept so that endProgram can end this loop and no other.
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
    QObject::disconnect(sessionEnd);
}

void QtBackend::closeEveryWindow(int unloadMode) {
    std::vector<forms::Form*> open = forms::Forms::Loaded();
    // Forms are closed last loaded first, and the loop stops as soon as a close ends the program.
    for (auto form = open.rbegin(); form != open.rend() && !forms::ProgramHasEnded(); ++form) {
        // The list is read again at each step because closing one form may unload others; forms
        // that are gone or not usable are skipped.
        const std::vector<forms::Form*> still = forms::Forms::Loaded();
        if (std::find(still.begin(), still.end(), *form) != still.end() && (*form)->IsUsable()) {
            guarded([&] { (*form)->userClose(unloadMode); });
        }
    }
}

FormWindow* QtBackend::windowOf(const forms::Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second;
}

QWidget* QtBackend::widgetOf(const forms::Control& control) const {
    const FormWindow* window = windowOf(control.Parent());
    return window == nullptr ? nullptr : window->widgetOf(control);
}

HelpWindow* QtBackend::helpWindow() const {
    return help_.data();
}

std::vector<QWidget*> QtBackend::companionWindows() const {
    std::vector<QWidget*> open;
    for (const QPointer<QWidget>& companion : companions_) {
        if (companion != nullptr) {
            open.push_back(companion.data());
        }
    }
    return open;
}

// --- windows ---

void QtBackend::formLoaded(forms::Form& form) {
    windows_[&form] = new FormWindow(form);
}

void QtBackend::formShown(forms::Form& form) {
    FormWindow* window = windowOf(form);
    if (window == nullptr) {
        return;
    }
    // Only the first showing of a modal form sets it up as modal; showing it again while it is
    // visible just refreshes it.
    if (form.IsModal() && !window->isVisible()) {
        window->setWindowModality(Qt::ApplicationModal);
        window->winId();  // the native window exists, so companions can be made its transient children
        modalWindows_.push_back(window);
        keepCompanionsUsable();
    }
    window->showFromModel();
}

void QtBackend::formHidden(forms::Form& form) {
    // forgetModal runs first, so the companions move to the next modal window before this one
    // hides. The modal loop is quit last, so runModal returns with the window already hidden.
    forgetModal(form);
    if (FormWindow* window = windowOf(form)) {
        window->hideFromModel();
    }
    endModalLoopsOf(form);
}

void QtBackend::formUnloaded(forms::Form& form) {
    forgetModal(form);
    endModalLoopsOf(form);
    dropWindow(form);
}

void QtBackend::dropWindow(const forms::Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) {
        return;
    }
    FormWindow* window = found->second;
    // Erased first, so any later notification for this form finds no window.
    windows_.erase(found);
    window->detach();
    window->deleteLater();  // Qt may be inside one of its event handlers right now
}

void QtBackend::runModal(forms::Form& form) {
    // There is nothing to wait for when the form is not shown or the program is over.
    if (!form.IsLoaded() || !form.Visible() || forms::ProgramHasEnded()) {
        return;
    }
    QEventLoop loop;
    modalLoops_.push_back({&form, &loop});
    // The loop runs until endModalLoopsOf or endProgram quits it, that is, when the form is hidden
    // or unloaded or the program ends.
    loop.exec(QEventLoop::DialogExec);
    // Removed by loop address rather than by position, because nested runModal calls push and
    // remove their own entries in the meantime.
    std::erase_if(modalLoops_, [&loop](const ModalLoop& modal) { return modal.loop == &loop; });
}

void QtBackend::endModalLoopsOf(const forms::Form& form) {
    for (const ModalLoop& modal : modalLoops_) {
        if (modal.form == &form) {
            // quit only makes exec return once control unwinds to that loop; an inner loop still
            // running keeps it waiting.
            modal.loop->quit();
        }
    }
}

void QtBackend::forgetModal(const forms::Form& form) {
    FormWindow* window = windowOf(form);
    if (window != nullptr &&
        std::find(modalWindows_.begin(), modalWindows_.end(), window) != modalWindows_.end()) {
        // Only a window registered as modal changes the companions' parent.
        std::erase(modalWindows_, window);
        keepCompanionsUsable();
    }
}

// Inside is ScaleWidth x ScaleHeight with the classic frame allowances, so that every design fits its window
// exactly; the Qt window adds its real menu bar and the window manager its real frame.
forms::ClientInset QtBackend::clientInset(const forms::Form& /*form*/) {
    return {};
}

void QtBackend::formChanged(forms::Form& form, forms::Prop prop) {
    // Notifications for forms without a window are dropped.
    if (FormWindow* window = windowOf(form)) {
        window->formChanged(prop);
    }
}

void QtBackend::controlChanged(forms::Control& control, forms::Prop prop) {
    if (FormWindow* window = windowOf(control.Parent())) {
        window->controlChanged(control, prop);
    }
}

void QtBackend::menuChanged(forms::MenuItem& item, forms::Prop prop) {
    if (FormWindow* window = windowOf(item.Parent())) {
        window->menuChanged(item, prop);
    }
}

void QtBackend::retryPendingWrites(bool on) {
    if (on) {
        // start restarts the interval if the timer is already running.
        pendingWritesRetry_.start();
    } else {
        pendingWritesRetry_.stop();
    }
}

void QtBackend::waitingForUser() {
    for (const auto& [form, window] : windows_) {
        // Every window catches up with the model before the model waits for the person.
        window->bringUpToDate();
    }
}

// A person can only act where Qt lets them; a widget a step ahead of the model is put back by the next read.
void QtBackend::userActionRefused(const std::string& /*what*/) {}

// --- keys and focus of every form window ---

FormWindow* QtBackend::liveWindowAt(QObject* watched) const {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return nullptr;
    }
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    // Widgets in windows that are not FormWindows, such as previews, help and dialogs, or in
    // windows that are not live, are left alone.
    return window != nullptr && window->live() ? window : nullptr;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    // Qt passes an unhandled key press on to the widget's parents, and the application filter sees
    // each step; matching the focus widget handles each press once.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        if (FormWindow* window = liveWindowAt(watched)) {
            // The window's answer decides whether the key press is consumed.
            return window->keyPressed(static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched));
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (FormWindow* window = liveWindowAt(watched)) {
            window->focusEntered(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
        }
    }
    // Focus events are only observed, never consumed.
    return false;
}

// --- companions: previews and help ---

void QtBackend::keepCompanionsUsable() {
    // With no modal window, the transient parent is cleared.
    QWindow* top = modalWindows_.empty() ? nullptr : modalWindows_.back()->windowHandle();
    for (const QPointer<QWidget>& companion : companions_) {
        if (companion != nullptr) {
            // winId creates the native window, so windowHandle is not null.
            companion->winId();
            companion->windowHandle()->setTransientParent(top);
        }
    }
}

void QtBackend::showCompanion(QWidget* window) {
    // Companions that closed and deleted themselves leave null pointers, which are pruned here.
    std::erase_if(companions_, [](const QPointer<QWidget>& companion) { return companion == nullptr; });
    if (std::find(companions_.begin(), companions_.end(), window) == companions_.end()) {
        companions_.emplace_back(window);
    }
    keepCompanionsUsable();
    window->show();
    window->raise();
    window->activateWindow();
}

void QtBackend::showPreview(const report::Preview& preview) {
    // The preview deletes itself when closed; companions_ only observes it.
    showCompanion(new PreviewWindow(preview));
}

void QtBackend::showHelp(const std::filesystem::path& helpFile, int /*command*/) {
    if (help_ == nullptr) {
        help_ = new HelpWindow;
        // Closing the help window deletes it and help_ becomes null, so the next call makes a new
        // one.
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!help_->showContents(helpFile)) {
        // A help window that cannot show the file is removed before the message is shown.
        delete help_.data();
        runMessageBox(
            {"Cannot find the help file " + helpFile.filename().string() + ".", 0, 48, 1, "Quillery Help"},
            dialogParent());
        return;
    }
    showCompanion(help_);
}

// --- dialogs and services ---

QWidget* QtBackend::dialogParent() const {
    if (!modalWindows_.empty()) {
        return modalWindows_.back();
    }
    // Only a live form window counts as the active window.
    if (FormWindow* active = liveWindowAt(QApplication::activeWindow())) {
        return active;
    }
    return nullptr;
}

int QtBackend::messageBox(const forms::MessageBoxRequest& request) {
    return runMessageBox(request, dialogParent());
}

std::optional<std::string> QtBackend::fileDialog(const forms::FileDialogRequest& request) {
    return runFileDialog(request, dialogParent());
}

forms::ScreenInfo QtBackend::screen() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800 x 600 area is reported.
    const QRect area = primary != nullptr ? primary->availableGeometry() : QRect(0, 0, 800, 600);
    return {area.width(), area.height(), static_cast<int>(TwipsPerPixel), static_cast<int>(TwipsPerPixel)};
}

void QtBackend::mousePointerChanged(int pointer) {
    // Only pointer value 11 counts as the hourglass; any other value brings back the normal
    // cursor.
    const bool hourglass = pointer == 11;
    // waitCursor_ keeps the override to a single push: pointers 11, 11, 0 set the wait cursor once
    // and restore it once.
    if (hourglass && !waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!hourglass && waitCursor_) {
        QApplication::restoreOverrideCursor();
    }
    waitCursor_ = hourglass;
}

void QtBackend::doEvents() {
    QCoreApplication::processEvents();
}

void QtBackend::clipboardClear() {
    QGuiApplication::clipboard()->clear();
}

void QtBackend::clipboardSetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

std::string QtBackend::clipboardGetText() {
    return fromQt(QGuiApplication::clipboard()->text());
}

// The window's image as shown, on the default printer at its size on screen (smaller when the page is).
void QtBackend::printForm(forms::Form& form) {
    // Reports PrinterError when the form has no window or there is no default printer.
    FormWindow* window = windowOf(form);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (window == nullptr || defaultPrinter.isNull()) {
        runtime::raise(PrinterError, "Printer error");
    }
    // grab takes the window as it is painted now, in screen pixels.
    const QPixmap image = window->grab();
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(toQt(form.Caption()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        runtime::raise(PrinterError, "Printer error");
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double natural = printer.resolution() / 96.0;
    // Screen pixels are taken as 96 to the inch, so natural keeps the printed size the same as on
    // screen; the page ratios shrink the image when it does not fit. At 1200 DPI natural is 12.5,
    // and an 800 x 600 image on a page 9600 dots wide gets 12.
    const double scale = std::min({natural, page.width() / image.width(), page.height() / image.height()});
    // The image is drawn from the top left of the printable area.
    painter.drawPixmap(QRectF(page.topLeft(), QSizeF(image.size()) * scale), image, QRectF(image.rect()));
    painter.end();
}

void QtBackend::playSound(const std::filesystem::path& file) {
    sound_.play(file);
}

// Every window is closed already; the previews, the help and any dialog still up go with them, and the
// program's event loops end. (Not QCoreApplication::exit: that would end every event loop started later in
// this process at once.)
void QtBackend::endProgram() {
    // Quitting every modal loop lets nested runModal calls return once control unwinds to them.
    for (const ModalLoop& modal : modalLoops_) {
        modal.loop->quit();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Visible Qt dialogs, such as message boxes and file dialogs, are rejected so that their
        // exec calls return.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
    }
    for (const QPointer<QWidget>& companion : companions_) {
        if (companion != nullptr) {
            companion->close();
        }
    }
    sound_.stop();
    if (mainLoop_ != nullptr) {
        // Only the loop that run() started is quit.
        mainLoop_->quit();
    }
}

}  // namespace qtui
