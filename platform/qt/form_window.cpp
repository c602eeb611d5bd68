/*
 * Builds one form's window and keeps it in step with the model in both directions. The constructor
 * makes the menu mirror and one mirror per control, re-parents contained controls and shows every
 * property; two maps find a mirror by control or by widget. Model notifications arrive through
 * formChanged, controlChanged and menuChanged, while the Qt event overrides and the keyPressed and
 * focusEntered hooks turn a person's actions into the form's user calls through guarded. A
 * syncing_ depth counter marks Qt events caused by the window's own changes so they are not
 * reported back, and live_ turns everything off after detach.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/qt/guarded.h"
#include "platform/qt/label_mirror.h"
#include "platform/qt/mirror_factory.h"
#include "platform/qt/picture_mirrors.h"
#include "platform/qt/qt_convert.h"

namespace qtui {
namespace {

// Qt widget changes made from the model are not taken for a person's actions while one of these lives.
class Syncing {
  public:
    explicit Syncing(int& depth) : depth_(depth) { ++depth_; }
    ~Syncing() { --depth_; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

  private:
    int& depth_;
};

// The character code of a key as the window's key preview sees it; 0 for keys that type no character.
int keyAscii(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    // Return, Backspace and Escape keep their codes with any modifier; any other key with Alt or
    // Meta types nothing.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    if (modifiers & Qt::ControlModifier) {
        // A letter with Ctrl gives its control code, e.g. Ctrl+A is 1 and Ctrl+C is 3; Ctrl with
        // anything else types nothing.
        return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z ? event.key() - Qt::Key_A + 1 : 0;
    }
    const QList<uint> characters = event.text().toUcs4();
    // Only the first code point counts, and control characters below 32 give 0.
    return !characters.isEmpty() && characters.front() >= 32 ? static_cast<int>(characters.front()) : 0;
}

std::optional<forms::ShortcutKey> menuShortcutOf(const QKeyEvent& event) {
    // Shift is not in the mask, so Ctrl+Shift+X also matches CtrlX; Ctrl with Alt or Meta does
    // not.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::ControlModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_X:
            return forms::ShortcutKey::CtrlX;
        case Qt::Key_C:
            return forms::ShortcutKey::CtrlC;
        case Qt::Key_V:
            return forms::ShortcutKey::CtrlV;
        default:
            return std::nullopt;
    }
}

// Controls where Enter does something of its own: a line break, committing a cell.
bool takesEnter(const forms::Control& control) {
    if (control.Kind() == forms::ControlKind::TextBox) {
        return static_cast<const forms::TextBox&>(control).MultiLine();
    }
    return control.Kind() == forms::ControlKind::DBGrid;
}

bool hasShortcut(const std::vector<forms::MenuItem*>& items, forms::ShortcutKey key) {
    return std::any_of(items.begin(), items.end(), [key](const forms::MenuItem* item) {
        // Recurses into submenus, so a shortcut at any depth counts.
        return item->Shortcut() == key || hasShortcut(item->Items(), key);
    });
}

}  // namespace

FormWindow::FormWindow(forms::Form& form) : form_(form), client_(new QWidget(this)) {
    // Closing never deletes this widget; closeEvent only asks the model.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (form.HasMenuBar()) {
        menus_ = std::make_unique<MenuMirror>(form, this);
    }
    buildControls();
    // The constructor's own title, geometry and icon changes must not come back as user resizes or
    // moves.
    const Syncing syncing(syncing_);
    formChanged(forms::Prop::Caption);
    formChanged(forms::Prop::Picture);
    applyBackColor();
    applyGeometry();
}

FormWindow::~FormWindow() = default;

void FormWindow::buildControls() {
    for (forms::Control* control : form_.Controls()) {
        std::unique_ptr<ControlMirror> mirror = makeMirror(*control, client_);
        // Controls makeMirror gives no mirror are skipped, and mirrorOf returns null for them.
        if (!mirror) {
            continue;
        }
        byControl_[control] = mirror.get();
        if (mirror->widget() != nullptr) {
            // Widget-less mirrors (timers) go only into byControl_.
            byWidget_[mirror->widget()] = mirror.get();
        }
        mirrors_.push_back(std::move(mirror));
    }
    // Controls placed in a frame, a picture box or a tab control become its children; design order is paint
    // order, so the controls declared later lie on top.
    for (const auto& mirror : mirrors_) {
        QWidget* widget = mirror->widget();
        const forms::Control* container = mirror->control().Container();
        if (widget == nullptr || container == nullptr) {
            continue;
        }
        if (const ControlMirror* holder = mirrorOf(*container);
            holder != nullptr && holder->area() != nullptr) {
            widget->setParent(holder->area());
        }
    }
    for (const auto& mirror : mirrors_) {
        if (mirror->widget() != nullptr) {
            // Each raise puts the widget above its siblings, so raising in design order leaves the
            // last declared on top.
            mirror->widget()->raise();
        }
        // showAll runs after re-parenting, so geometry lands in the container's coordinates.
        mirror->showAll();
    }
    setLabelBuddies();
}

// A label's access key focuses the control that follows it in the tab order.
void FormWindow::setLabelBuddies() {
    std::vector<forms::Control*> order = form_.Controls();
    // stable_sort keeps design order among equal TabIndex values.
    std::stable_sort(order.begin(), order.end(), [](const forms::Control* a, const forms::Control* b) {
        return a->TabIndex() < b->TabIndex();
    });
    for (auto it = order.begin(); it != order.end(); ++it) {
        if ((*it)->Kind() != forms::ControlKind::Label) {
            continue;
        }
        // The next control in tab order that takes focus, skipping other labels and frames alike.
        const auto next =
            std::find_if(it + 1, order.end(), [](const forms::Control* c) { return c->TakesFocus(); });
        auto* label = static_cast<LabelMirror*>(mirrorOf(**it));
        if (label != nullptr && next != order.end()) {
            label->setBuddy(widgetOf(**next));
        }
    }
}

ControlMirror* FormWindow::mirrorOf(const forms::Control& control) const {
    const auto found = byControl_.find(&control);
    return found == byControl_.end() ? nullptr : found->second;
}

ControlMirror* FormWindow::mirrorAt(QWidget* widget) const {
    // Walks up the parents, so focus in an inner child such as the date field's line edit finds
    // its control; the walk stops at the window.
    for (QWidget* at = widget; at != nullptr && at != this; at = at->parentWidget()) {
        if (const auto found = byWidget_.find(at); found != byWidget_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

QWidget* FormWindow::widgetOf(const forms::Control& control) const {
    const ControlMirror* mirror = mirrorOf(control);
    return mirror == nullptr ? nullptr : mirror->widget();
}

// --- geometry ---

int FormWindow::menuBarHeight() const {
    // Zero without a menu bar.
    return menus_ ? menus_->bar()->sizeHint().height() : 0;
}

// The inside area is ScaleWidth x ScaleHeight; the menu bar sits above it.
QSize FormWindow::sizeFromModel() const {
    // Per the header's twips / 15, a 4800 x 3600 twip inside area becomes 320 x 240 px, plus the
    // menu bar's height.
    return {twipsToPx(form_.ScaleWidth()), twipsToPx(form_.ScaleHeight()) + menuBarHeight()};
}

void FormWindow::applyGeometry() {
    // The resize and move events this causes are not reported back as a person's.
    const Syncing syncing(syncing_);
    resize(sizeFromModel());
    move(twipsToPx(form_.Left()), twipsToPx(form_.Top()));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    const int menuHeight = menuBarHeight();
    // The menu bar and client are laid out by hand on every resize, syncing or not.
    if (menus_) {
        menus_->bar()->setGeometry(0, 0, width(), menuHeight);
    }
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    // Nothing is reported when the size already matches the model, the resize came from the window
    // itself, or the form is hidden.
    if (!live_ || syncing_ > 0 || event->size() == sizeFromModel() || !form_.Visible()) {
        return;
    }
    const forms::ClientInset frame;
    const double outerWidth = pxToTwips(client_->width()) + frame.horizontal;
    // The outer size is the client in twips plus the frame insets, plus the menu bar inset when
    // there is a menu.
    const double outerHeight = pxToTwips(client_->height()) + frame.vertical + (menus_ ? frame.menuBar : 0.0);
    guarded([&] { form_.userResize(outerWidth, outerHeight); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    // Only spontaneous moves come from the window system; move() calls made here are not reported.
    if (!live_ || syncing_ > 0 || !event->spontaneous() || !form_.Visible()) {
        return;
    }
    // frameGeometry includes the title bar, matching the outer position move() sets from the
    // model.
    const QPoint at = frameGeometry().topLeft();
    guarded([&] { form_.userMove(pxToTwips(at.x()), pxToTwips(at.y())); });
}

// --- from the model ---

void FormWindow::bringUpToDate() {
    if (!live_) {
        return;
    }
    for (const auto& mirror : mirrors_) {
        mirror->bringUpToDate();
    }
}

void FormWindow::showFromModel() {
    // Held-back changes come first, so the window appears up to date.
    bringUpToDate();
    if (isVisible()) {
        raise();  // shown again: to the front
    } else {
        // Modality is set only while hidden, before show.
        setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
        applyGeometry();
        const Syncing syncing(syncing_);
        show();
    }
    activateWindow();
    // Focus is placed after activation so it lands in this window.
    showFocus();
}

void FormWindow::hideFromModel() {
    const Syncing syncing(syncing_);
    hide();
}

void FormWindow::detach() {
    // Cleared first, so events raised by the hide below report nothing.
    live_ = false;
    if (menus_) {
        menus_->detach();
    }
    for (const auto& mirror : mirrors_) {
        mirror->detach();
    }
    const Syncing syncing(syncing_);
    hide();
}

void FormWindow::formChanged(forms::Prop prop) {
    if (!live_) {
        return;
    }
    switch (prop) {
        case forms::Prop::Caption:
            setWindowTitle(toQt(form_.Caption()));
            break;
        case forms::Prop::Geometry:
            applyGeometry();
            break;
        case forms::Prop::BackColor:
            applyBackColor();
            break;
        case forms::Prop::Picture:
            setWindowIcon(QIcon(toPixmap(form_.Icon())));
            break;
        case forms::Prop::Focus:
            showFocus();
            break;
        default:
            break;
    }
}

void FormWindow::applyBackColor() {
    // Only the client is filled, so the menu bar keeps the style's colours.
    QPalette palette = client_->palette();
    if (const auto colour = qtColor(form_.BackColor())) {
        palette.setColor(QPalette::Window, *colour);
        client_->setAutoFillBackground(true);
    } else {
        client_->setAutoFillBackground(false);
    }
    client_->setPalette(palette);
}

void FormWindow::showFocus() {
    const forms::Control* active = form_.ActiveControl();
    QWidget* widget = active == nullptr ? nullptr : widgetOf(*active);
    // When the widget or its focus proxy already has focus, setFocus is skipped.
    if (widget == nullptr || widget->hasFocus() ||
        (widget->focusProxy() != nullptr && widget->focusProxy()->hasFocus())) {
        return;
    }
    const Syncing syncing(syncing_);
    // The syncing guard makes focusEntered ignore this change.
    widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::controlChanged(forms::Control& control, forms::Prop prop) {
    if (!live_) {
        return;
    }
    if (ControlMirror* mirror = mirrorOf(control)) {
        mirror->changed(prop);
    }
    // A page coming to the front shows its controls and hides the others'.
    if (prop == forms::Prop::Tab || prop == forms::Prop::Visible) {
        // Scans every mirror, but only direct children of the changed control are touched.
        for (const auto& mirror : mirrors_) {
            if (mirror->control().Container() == &control) {
                mirror->applyVisibility();
            }
        }
    }
}

void FormWindow::menuChanged(forms::MenuItem& item, forms::Prop prop) {
    if (live_ && menus_) {
        menus_->changed(item, prop);
    }
}

// --- a person's actions ---

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close event is always refused; the model decides through userClose whether the window
    // hides or goes away.
    event->ignore();
    if (live_) {
        guarded([this] { form_.userClose(); });
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange fires on both gaining and losing activation; isActiveWindow keeps only
    // gains.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && live_ && form_.IsUsable()) {
        guarded([this] { form_.userActivate(); });
    }
}

bool FormWindow::hasMenuShortcut(forms::ShortcutKey key) const {
    return hasShortcut(form_.Menus(), key);
}

bool FormWindow::keyPressed(QKeyEvent* event, QWidget* target) {
    if (!live_ || !form_.IsUsable()) {
        return false;
    }
    // Shift is allowed, so Shift+Tab still counts as a plain Tab.
    const bool plainTab = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && plainTab) {
        // Either Backtab or Shift moves backwards.
        const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Tab never reaches the widget; the model moves focus itself.
        guarded([&] { form_.userTabKey(backwards); });
        return true;
    }
    // Only shortcuts some menu item owns are taken; any other Ctrl+X, C or V reaches the widget.
    if (const auto shortcut = menuShortcutOf(*event); shortcut && hasMenuShortcut(*shortcut)) {
        guarded([&] { form_.userShortcut(*shortcut); });
        return true;
    }
    const int typed = keyAscii(*event);
    if (typed == 0) {
        return false;
    }
    // If the preview call does not assign passedOn, the key goes on as typed.
    int passedOn = typed;
    guarded([&] { passedOn = form_.userKeyPreview(typed); });
    // A key the preview set to 0, or a window that went away during the handler, stops the key
    // here.
    if (!live_ || passedOn == 0) {
        return true;
    }
    const ControlMirror* mirror = mirrorAt(target);
    // Among keys that go on, only Enter is eaten, and only when the target does not take it, e.g.
    // Enter in a multiline text box still breaks the line.
    return typed == 13 && (mirror == nullptr || !takesEnter(mirror->control()));
}

void FormWindow::focusEntered(QWidget* target, Qt::FocusReason reason) {
    // Only mouse and access-key focus are reported; Tab focus comes from userTabKey, and focus set
    // from the model is syncing.
    if (!live_ || syncing_ > 0 || (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)) {
        return;
    }
    const ControlMirror* mirror = mirrorAt(target);
    if (mirror == nullptr) {
        return;
    }
    forms::Control& control = mirror->control();
    // Nothing is reported for a control that cannot take focus or is already active.
    if (control.TakesFocus() && form_.ActiveControl() != &control) {
        guarded([&control] { control.userFocus(); });
    }
}

}  // namespace qtui
