/*
 * Carries model property changes to one control's widget and carries a person's actions back to
 * the model. changed applies the properties every widget shares, then passes each property to the
 * subclass's update, and showAll sends a fixed list of properties through that same path. A
 * Syncing guard counts nested model-driven updates, so fromUser drops the widget signals those
 * updates raise. detach cuts every connection by deleting the context object. holdBack defers a
 * burst to one zero-delay timer, and bringUpToDate, from that timer or from the window, clears the
 * flag and runs showHeldBack once.
 */
#include "platform/qt/control_mirror.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include "platform/qt/guarded.h"
#include "platform/qt/qt_convert.h"

namespace qtui {
namespace {

// Controls that show a value: a window disables them to refuse input (browse mode), not because the value
// is unavailable, so the value stays as readable as when they are open.
bool showsValue(forms::ControlKind kind) {
    using forms::ControlKind;
    // Any kind not listed falls to false and keeps the style's greyed disabled text.
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::ComboBox:
        case ControlKind::DBCombo:
        case ControlKind::ListBox:
        case ControlKind::DBList:
        case ControlKind::DateCombo:
            return true;
        default:
            return false;
    }
}

}  // namespace

// context_ exists from construction, so subclass constructors already have a receiver for their
// connections.
ControlMirror::ControlMirror(forms::Control& control, QWidget* widget)
    : control_(control), widget_(widget), context_(std::make_unique<QObject>()) {}

ControlMirror::~ControlMirror() = default;

void ControlMirror::showAll() {
    using forms::Prop;
    // Every property goes through changed, so a new mirror gets the shared ones plus whatever its
    // update handles; a property a kind ignores reaches default cases and does nothing.
    for (Prop prop :
         {Prop::Caption,      Prop::Text,           Prop::Geometry,     Prop::Enabled,   Prop::Visible,
          Prop::Font,         Prop::ForeColor,      Prop::BackColor,    Prop::Locked,    Prop::MaxLength,
          Prop::Items,        Prop::ListIndex,      Prop::Selected,     Prop::Value,     Prop::Picture,
          Prop::Tab,          Prop::Interval,       Prop::Columns,      Prop::Rows,      Prop::CurrentRow,
          Prop::AllowEdits,   Prop::DisplayedMonth, Prop::SelectedDate, Prop::DayStyles, Prop::Alignment,
          Prop::TextSelection}) {
        changed(prop);
    }
}

void ControlMirror::changed(forms::Prop prop) {
    // After detach the control may already be freed, so not even the shared properties are read.
    if (detached_) {
        return;
    }
    // The guard covers both the shared setters and update, so signals the widget emits while being
    // set are refused by fromUser.
    const Syncing syncing(*this);
    // A null widget (a timer) skips the shared setters, but update still runs.
    if (widget_ != nullptr) {
        switch (prop) {
            case forms::Prop::Geometry:
                widget_->setGeometry(
                    pxRect({control_.Left(), control_.Top(), control_.Width(), control_.Height()}));
                break;
            case forms::Prop::Enabled:
                widget_->setEnabled(control_.Enabled());
                break;
            case forms::Prop::Visible:
                applyVisibility();
                break;
            case forms::Prop::Font:
                widget_->setFont(qtFont(control_.CurrentFont()));
                break;
            case forms::Prop::ForeColor:
            case forms::Prop::BackColor:
                applyColors();
                break;
            case forms::Prop::Repaint:
                widget_->repaint();
                break;
            default:
                break;
        }
    }
    update(prop);
}

void ControlMirror::applyVisibility() {
    if (widget_ == nullptr || detached_) {
        return;
    }
    // Both flags must hold; on a tab control a control also needs its page in front, e.g. a
    // control on page 2 stays hidden while page 0 is in front.
    bool shown = control_.Visible() && control_.VisibleAtRunTime();
    if (const forms::Control* container = control_.Container();
        container != nullptr && control_.ContainerPage() >= 0) {
        shown = shown && container->frontPage() == control_.ContainerPage();
    }
    widget_->setVisible(shown);
}

void ControlMirror::applyColors() {
    // Starting from the application palette, not the widget's current one, means a colour cleared
    // in the model returns to the style's default instead of lingering.
    QPalette palette = QApplication::palette(widget_);
    if (showsValue(control_.Kind())) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // Runs before ForeColor: setColor without a group below sets every group, so a set
            // ForeColor also wins in the disabled state.
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        }
    }
    if (const auto fore = qtColor(control_.ForeColor())) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, *fore);
        }
    }
    // An empty result leaves the style's backgrounds untouched.
    const auto back = qtColor(control_.BackColor());
    if (back) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, *back);
        }
    }
    widget_->setPalette(palette);
    // Auto-fill only with a back colour; without one the parent shows through.
    widget_->setAutoFillBackground(back.has_value());
}

void ControlMirror::detach() {
    // Deleting the context disconnects every signal aimed at it and also drops a pending holdBack
    // timer, whose call is tied to the same object.
    detached_ = true;
    context_.reset();
}

void ControlMirror::holdBack() {
    // A second call in the same burst schedules nothing more.
    if (heldBack_) {
        return;
    }
    heldBack_ = true;
    QTimer::singleShot(0, context(), [this] { bringUpToDate(); });
}

void ControlMirror::bringUpToDate() {
    // Whichever comes first, the timer or the window's call, does the work; the other finds the
    // flag cleared.
    if (!heldBack_ || detached_) {
        return;
    }
    // Cleared before showHeldBack, so a holdBack made during it schedules a fresh round.
    heldBack_ = false;
    const Syncing syncing(*this);
    showHeldBack();
}

void ControlMirror::fromUser(const std::function<void()>& action) const {
    if (detached_ || syncing()) {
        return;
    }
    guarded(action);
}

}  // namespace qtui
