/*
 * Runs a window's life cycle (load, Show, Hide, Unload), its geometry with the optional resizer,
 * keyboard focus and tab order, and the user actions a backend reports. Program-wide state lives
 * in detail::program(): loaded and unloaded windows, the modal stack, the shown order, the active
 * window and the action depth. Property changes reach the backend through notify, and only while
 * the window is loaded. Each user action first checks IsUsable, which respects the modal stack and
 * End, then runs its work through runUserAction.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/access_key.h"
#include "platform/forms/control.h"
#include "platform/forms/errors.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/forms/program_state.h"
#include "platform/forms/screen.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

// Keeps unloaded windows alive while a modal loop runs on the stack, so the code after it can run on them.
class ModalScope {
  public:
    ModalScope() { ++detail::program().actionDepth; }
    ~ModalScope() { --detail::program().actionDepth; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Sets the flag for the QueryUnload and Unload events and clears it on every exit from that scope,
// so an Unload called from inside those events returns at once.
class UnloadingFlag {
  public:
    explicit UnloadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~UnloadingFlag() { flag_ = false; }
    UnloadingFlag(const UnloadingFlag&) = delete;
    UnloadingFlag& operator=(const UnloadingFlag&) = delete;

  private:
    bool& flag_;
};

void checkSize(double size) {
    // Only negative sizes raise InvalidPropertyValue; zero is accepted.
    if (size < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
}

}  // namespace

Form::Form(std::string className) : className_(std::move(className)) {}

Form::~Form() = default;

void Form::notify(Prop prop) {
    // Before load, changes are only stored and not reported to the backend.
    if (loaded_) {
        backend().formChanged(*this, prop);
    }
}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

void Form::SetWidth(double width) {
    checkSize(width);
    // An unchanged size raises neither a notification nor Resize.
    if (width != width_) {
        width_ = width;
        notify(Prop::Geometry);
        sizeChanged();
    }
}

void Form::SetHeight(double height) {
    checkSize(height);
    if (height != height_) {
        height_ = height;
        notify(Prop::Geometry);
        sizeChanged();
    }
}

void Form::SetLeft(double left) {
    left_ = left;
    // positioned_ keeps Show from centering the window.
    positioned_ = true;
    notify(Prop::Geometry);
}

void Form::SetTop(double top) {
    top_ = top;
    positioned_ = true;
    notify(Prop::Geometry);
}

double Form::ScaleWidth() const {
    // Before load, the inset is zero, so ScaleWidth equals the outer width; the result never goes
    // below zero.
    const ClientInset inset = loaded_ ? backend().clientInset(*this) : ClientInset{};
    return std::max(0.0, width_ - inset.horizontal);
}

double Form::ScaleHeight() const {
    const ClientInset inset = loaded_ ? backend().clientInset(*this) : ClientInset{};
    return std::max(0.0, height_ - inset.vertical - (HasMenuBar() ? inset.menuBar : 0.0));
}

void Form::SetIcon(const forms::Picture& icon) {
    icon_ = icon;
    notify(Prop::Picture);
}

void Form::SetBackColor(long color) {
    backColor_ = color;
    notify(Prop::BackColor);
}

void Form::designSize(double width, double height) {
    // The design size is also the current size, and the resizer later measures its ratios against
    // it.
    designWidth_ = width_ = width;
    designHeight_ = height_ = height;
}

void Form::designClientSize(double width, double height) {
    // The default ClientInset serves as the classic frame sizes for turning a designed inside size
    // into an outer size.
    const ClientInset classic;
    designSize(width + classic.horizontal,
               height + classic.vertical + (HasMenuBar() ? classic.menuBar : 0.0));
}

void Form::sizeChanged() {
    if (!loaded_) {
        return;
    }
    // Controls are rescaled before Form_Resize runs, so the handler sees them at their new sizes.
    applyResizer();
    Form_Resize();
}

// The form resizer keeps every control at its design place and size times the ratio of the inside size to the
// design inside size, and its font at the design size times the smaller ratio.
void Form::applyResizer() {
    const bool hasResizer = std::any_of(controls_.begin(), controls_.end(),
                                        [](const Control* c) { return c->Kind() == ControlKind::Resizer; });
    if (!hasResizer) {
        return;
    }
    const ClientInset inset = backend().clientInset(*this);
    const double designInsideWidth = designWidth_ - inset.horizontal;
    const double designInsideHeight = designHeight_ - inset.vertical - (HasMenuBar() ? inset.menuBar : 0.0);
    // A design inside size of zero or less would make the ratios meaningless, so nothing is
    // scaled.
    if (designInsideWidth <= 0 || designInsideHeight <= 0) {
        return;
    }
    // With a design width of 5000, an inset of 100 and ScaleWidth 9800, the ratio is 9800 / 4900 =
    // 2.
    const double ratioX = ScaleWidth() / designInsideWidth;
    const double ratioY = ScaleHeight() / designInsideHeight;
    for (Control* control : controls_) {
        if (control->VisibleAtRunTime()) {
            control->scaleFromDesign(ratioX, ratioY);
        }
    }
}

bool Form::IsUsable() const {
    const detail::ProgramState& state = detail::program();
    // The window is usable only when it is loaded and visible, End has not been called, and there
    // is no modal window or it is the top one.
    return loaded_ && visible_ && !state.endCalled &&
           (state.modalStack.empty() || state.modalStack.back() == this);
}

// --- life cycle ---

void Form::load() {
    loaded_ = true;
    backend().formLoaded(*this);
    Form_Load();
    for (Control* control : controls_) {
        control->afterFormLoad();
    }
}

void Form::Show(int modal) {
    if (!loaded_) {
        // Showing a window that is not loaded goes through Forms::Show with its class name.
        Forms::Show(className_, modal);
        return;
    }
    detail::ProgramState& state = detail::program();
    // A modal Show of a visible window raises FormAlreadyShown; a modeless one only shows and
    // activates it again.
    if (modal != vbModeless && visible_) {
        runtime::raise(err::FormAlreadyShown);
    }
    if (visible_) {
        backend().formShown(*this);
        detail::activate(*this);
        return;
    }
    if (!positioned_) {
        // An unplaced window is centered: with a screen 12000 wide and a window 4000 wide, Left
        // becomes 4000; a window wider than the screen gets 0.
        left_ = std::max(0.0, (Screen::Width() - width_) / 2);
        top_ = std::max(0.0, (Screen::Height() - height_) / 2);
    }
    visible_ = true;
    modal_ = modal != vbModeless;
    if (modal_) {
        // The window joins the modal stack before it is shown, so from then on every other window
        // fails IsUsable.
        state.modalStack.push_back(this);
    }
    state.shownOrder.push_back(this);
    backend().formShown(*this);
    Form_Resize();
    focusFirstControl();
    detail::activate(*this);
    if (modal_) {
        // The modal loop starts last, after the window is shown, focused and activated.
        showModal();
    }
}

// Nothing of this window is touched once the loop returns: it may have been unloaded meanwhile.
void Form::showModal() {
    {
        ModalScope keepUnloadedAlive;
        waitingForUser();
        backend().runModal(*this);
    }
    // Runs after the scope has lowered the action depth.
    stopIfEnded();
}

void Form::Hide() {
    if (!visible_) {
        return;
    }
    // Read before hiding, so the next window is activated only when this one was the active one.
    const bool wasActive = detail::program().active == this;
    visible_ = false;
    modal_ = false;
    detail::forgetShown(*this);
    backend().formHidden(*this);
    if (wasActive) {
        detail::activateNext();
    }
}

void Form::Unload() {
    unloadWith(vbFormCode);
}

void Form::unloadWith(int mode) {
    // Returns when the window is not loaded or is already inside its own QueryUnload or Unload.
    if (!loaded_ || unloading_) {
        return;
    }
    {
        UnloadingFlag unloading(unloading_);
        int cancel = 0;
        Form_QueryUnload(cancel, mode);
        // A non-zero cancel from either event keeps the window loaded.
        if (cancel != 0) {
            return;
        }
        Form_Unload(cancel);
        if (cancel != 0) {
            return;
        }
    }
    // Read before forget, which clears the window's shown and active state.
    const bool wasActive = detail::program().active == this;
    forget(true);
    detail::ProgramState& state = detail::program();
    // Unloading the last loaded window ends the program.
    if (state.loaded.empty()) {
        state.ended = true;
        backend().endProgram();
    } else if (wasActive) {
        detail::activateNext();
    }
}

void Form::closeAtProgramEnd() {
    // Unlike unloadWith, this raises no QueryUnload or Unload, does not end the program and
    // activates no other window.
    forget(false);
}

// Stores or drops what the controls hold, then hands the window to the list of unloaded windows.
void Form::forget(bool closingSteps) {
    for (Control* control : controls_) {
        // The controls act before loaded_ is cleared.
        control->formClosing(closingSteps);
    }
    loaded_ = false;
    visible_ = false;
    modal_ = false;
    activeControl_ = nullptr;
    detail::forgetShown(*this);
    detail::ProgramState& state = detail::program();
    auto owned = std::find_if(state.loaded.begin(), state.loaded.end(),
                              [this](const std::unique_ptr<Form>& form) { return form.get() == this; });
    if (owned != state.loaded.end()) {
        // The unique_ptr moves to the unloaded list, so the window object outlives its unload.
        state.unloaded.push_back(std::move(*owned));
        state.loaded.erase(owned);
    }
    backend().formUnloaded(*this);
}

void Form::PrintForm() {
    backend().printForm(*this);
}

// --- focus ---

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order = controls_;
    // stable_sort keeps the controls' own order among equal TabIndex values.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void Form::focusFirstControl() {
    // A window that already has focus keeps it.
    if (activeControl_ != nullptr) {
        return;
    }
    for (Control* control : tabOrder()) {
        if (control->TakesFocus() && control->TabStop() && control->IsUsable()) {
            activeControl_ = control;
            notify(Prop::Focus);
            return;
        }
    }
}

void Form::moveFocus(Control* control) {
    if (activeControl_ == control) {
        return;
    }
    Control* old = activeControl_;
    activeControl_ = control;
    // The new control becomes active before the old one receives focusLeft and LostFocus.
    notify(Prop::Focus);
    if (old != nullptr) {
        old->focusLeft();
        if (old->LostFocus) {
            old->LostFocus();
        }
    }
}

// --- user actions ---

namespace {

void refuseOnForm(const Form& form, const std::string& what) {
    backend().userActionRefused(form.ClassName() + ": " + what + " refused: the window is not usable");
}

}  // namespace

void Form::userClose(int unloadMode) {
    if (!IsUsable()) {
        refuseOnForm(*this, "close box");
        return;
    }
    runUserAction([this, unloadMode] { unloadWith(unloadMode); });
}

void Form::userActivate() {
    if (!IsUsable()) {
        refuseOnForm(*this, "activate");
        return;
    }
    runUserAction([this] { detail::activate(*this); });
}

void Form::userResize(double width, double height) {
    if (!IsUsable()) {
        refuseOnForm(*this, "resize");
        return;
    }
    runUserAction([this, width, height] {
        width_ = std::max(0.0, width);
        height_ = std::max(0.0, height);
        notify(Prop::Geometry);
        sizeChanged();
    });
}

// Records where the user dragged the window without a usability check, notification or event;
// positioned_ stops a later Show from centering it.
void Form::userMove(double left, double top) {
    left_ = left;
    top_ = top;
    positioned_ = true;
}

void Form::userKeyPress(int keyAscii) {
    if (!IsUsable()) {
        refuseOnForm(*this, "key press");
        return;
    }
    runUserAction([this, keyAscii] {
        int key = keyAscii;
        // With KeyPreview, Form_KeyPress may change the key; setting it to zero keeps it from the
        // active control.
        if (keyPreview_) {
            Form_KeyPress(key);
        }
        if (key != 0 && activeControl_ != nullptr && activeControl_->IsUsable()) {
            activeControl_->keyPressed(key);
        }
    });
}

int Form::userKeyPreview(int keyAscii) {
    int key = keyAscii;
    // An unusable window returns 0, swallowing the key.
    if (!IsUsable()) {
        refuseOnForm(*this, "key press");
        return 0;
    }
    if (keyPreview_) {
        runUserAction([this, &key] { Form_KeyPress(key); });
    }
    return key;
}

void Form::userTabKey(bool shift) {
    if (!IsUsable()) {
        refuseOnForm(*this, "Tab key");
        return;
    }
    std::vector<Control*> stops;
    for (Control* control : tabOrder()) {
        if (control->TakesFocus() && control->TabStop() && control->IsUsable()) {
            stops.push_back(control);
        }
    }
    if (stops.empty()) {
        return;
    }
    const auto current = std::find(stops.begin(), stops.end(), activeControl_);
    std::size_t next = 0;
    if (current != stops.end()) {
        const auto at = static_cast<std::size_t>(current - stops.begin());
        // The position wraps around: with 3 stops, forward from 2 goes to 0 and back from 0 goes
        // to 2; with no current stop, focus goes to the first.
        next = shift ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    }
    Control* target = stops[next];
    runUserAction([this, target] { moveFocus(target); });
}

void Form::userAccessKey(char letter) {
    if (!IsUsable()) {
        refuseOnForm(*this, "access key");
        return;
    }
    // Menu captions are searched before controls, so a menu wins a shared access key.
    for (MenuItem* item : menus_) {
        if (accessKeyMatches(item->Caption(), letter) && item->IsUsable()) {
            item->userClick();
            return;
        }
    }
    const std::vector<Control*> order = tabOrder();
    for (auto it = order.begin(); it != order.end(); ++it) {
        Control* control = *it;
        if (!control->IsUsable() || !accessKeyMatches(control->accessCaption(), letter)) {
            continue;
        }
        if (control->TakesFocus()) {
            runUserAction([control] { control->accessKeyPressed(); });
            return;
        }
        // A label or frame hands its access key to the next control in the tab order.
        const auto next = std::find_if(it + 1, order.end(),
                                       [](const Control* c) { return c->TakesFocus() && c->IsUsable(); });
        if (next != order.end()) {
            Control* target = *next;
            runUserAction([this, target] { moveFocus(target); });
        }
        return;
    }
}

void Form::userShortcut(ShortcutKey shortcut) {
    if (!IsUsable()) {
        refuseOnForm(*this, "shortcut");
        return;
    }
    // A depth-first walk through menus and their submenus; the first usable item with the shortcut
    // raises Click.
    std::vector<MenuItem*> pending = menus_;
    while (!pending.empty()) {
        MenuItem* item = pending.back();
        pending.pop_back();
        if (item->Shortcut() == shortcut && item->IsUsable()) {
            runUserAction([item] { item->raiseClick(); });
            return;
        }
        pending.insert(pending.end(), item->Items().begin(), item->Items().end());
    }
}

}  // namespace forms
