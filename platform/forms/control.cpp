/*
 * Implements the base of every control: identity, geometry, font, colours, tab order, enabling and
 * visibility, plus focus and the gate for simulated user actions. Setters store the value and call
 * notify, which reaches the UI backend only while the form is loaded. A control may sit in a
 * frame, a picture box or a tab page. Visibility and enabling are checked up that container chain,
 * and user actions that cannot happen are refused with a reason from whyUnusable rather than
 * raising.
 */
#include "platform/forms/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/runtime/error.h"

namespace forms {

Control::Control(Form* form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), tabIndex_(form->nextTabIndex()) {
    form->addControl(this);
}

std::string Control::describe() const {
    std::string text = form_->ClassName() + "." + name_;
    if (index_ >= 0) {
        text += "(" + std::to_string(index_) + ")";
    }
    return text;
}

void Control::notify(Prop prop) const {
    // Before the form is loaded, changes are only stored and the backend is not told.
    if (form_->IsLoaded()) {
        backend().controlChanged(const_cast<Control&>(*this), prop);
    }
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        notify(Prop::Enabled);
    }
}

void Control::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        notify(Prop::Visible);
    }
}

void Control::setRect(const Rect& rect) {
    // Negative sizes raise InvalidPropertyValue. Each position and size setter below goes through
    // here, so they all check and notify Geometry.
    if (rect.width < 0 || rect.height < 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    rect_ = rect;
    notify(Prop::Geometry);
}

void Control::SetLeft(double left) {
    setRect({left, rect_.top, rect_.width, rect_.height});
}
void Control::SetTop(double top) {
    setRect({rect_.left, top, rect_.width, rect_.height});
}
void Control::SetWidth(double width) {
    setRect({rect_.left, rect_.top, width, rect_.height});
}
void Control::SetHeight(double height) {
    setRect({rect_.left, rect_.top, rect_.width, height});
}
void Control::Move(double left, double top, double width, double height) {
    setRect({left, top, width, height});
}

void Control::SetTabIndex(int index) {
    tabIndex_ = index;
    notify(Prop::TabOrder);
}

void Control::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    notify(Prop::TabOrder);
}

void Control::SetFontName(const std::string& name) {
    font_.name = name;
    notify(Prop::Font);
}

void Control::SetFontSize(double size) {
    if (size <= 0) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    font_.size = size;
    notify(Prop::Font);
}

void Control::SetFontBold(bool bold) {
    font_.bold = bold;
    notify(Prop::Font);
}

void Control::SetFontItalic(bool italic) {
    font_.italic = italic;
    notify(Prop::Font);
}

void Control::SetForeColor(long color) {
    foreColor_ = color;
    notify(Prop::ForeColor);
}

void Control::SetBackColor(long color) {
    backColor_ = color;
    notify(Prop::BackColor);
}

void Control::Refresh() {
    notify(Prop::Rows);
}

bool Control::containersShowThrough() const {
    const Control* inner = this;
    // inner stays one step behind outer, so each page check compares the page the inner control
    // sits on with the page its container has in front. For example, a button on page 1 of a tab
    // control showing page 0 is not shown through.
    for (const Control* outer = container_; outer != nullptr; inner = outer, outer = outer->container_) {
        if (!outer->visible_) {
            return false;
        }
        if (inner->containerPage_ >= 0 && outer->frontPage() != inner->containerPage_) {
            return false;
        }
    }
    return true;
}

bool Control::containersEnabled() const {
    for (const Control* outer = container_; outer != nullptr; outer = outer->container_) {
        if (!outer->enabled_) {
            return false;
        }
    }
    return true;
}

bool Control::IsSeen() const {
    return form_->Visible() && visible_ && containersShowThrough();
}

bool Control::IsUsable() const {
    return !whyUnusable().has_value();
}

std::optional<std::string> Control::whyUnusable() const {
    if (!form_->IsLoaded()) {
        return "its window is not loaded";
    }
    if (!form_->Visible()) {
        return "its window is not shown";
    }
    if (!form_->IsUsable()) {
        return "its window is covered by a modal window";
    }
    // Controls that are never visible at run time, such as the common dialog, are always reported
    // as hidden.
    if (!VisibleAtRunTime() || !visible_) {
        return "it is hidden";
    }
    if (!containersShowThrough()) {
        return "its frame or tab page is not showing";
    }
    if (!enabled_ || !containersEnabled()) {
        return "it is disabled";
    }
    return std::nullopt;
}

void Control::SetFocus() {
    // Only visibility is checked up the chain, not tab pages: a control on a page that is behind
    // is accepted, and the loop below brings each such page forward before focus moves.
    bool hidden = !form_->Visible() || !visible_;
    for (const Control* outer = container_; outer != nullptr && !hidden; outer = outer->container_) {
        hidden = !outer->visible_;
    }
    // On this code path a failed check raises InvalidProcedureCall instead of refusing.
    if (hidden || !TakesFocus() || !enabled_ || !containersEnabled()) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    Control* inner = this;
    for (Control* outer = container_; outer != nullptr; inner = outer, outer = outer->container_) {
        if (inner->containerPage_ >= 0) {
            outer->bringPageForward(inner->containerPage_);
        }
    }
    form_->moveFocus(this);
}

void Control::takeFocus() {
    // Does nothing for controls that take no focus, so user actions can call it without checking
    // first.
    if (TakesFocus()) {
        form_->moveFocus(this);
    }
}

void Control::userFocus() {
    if (!TakesFocus()) {
        refuse("focus", "it takes no focus");
        return;
    }
    userAction("focus", [this] { form_->moveFocus(this); });
}

void Control::refuse(std::string_view what, const std::string& why) const {
    backend().userActionRefused(describe() + ": " + std::string(what) + " refused: " + why);
}

void Control::userAction(std::string_view what, const std::function<void()>& action) const {
    // A refused action is reported to the backend with the control's description and the reason,
    // and the action does not run.
    if (auto why = whyUnusable()) {
        refuse(what, *why);
        return;
    }
    runUserAction(action);
}

void Control::runAction(const std::function<void()>& action) {
    runUserAction(action);
}

void Control::scaleFromDesign(double ratioX, double ratioY) {
    rect_ = {designRect_.left * ratioX, designRect_.top * ratioY, designRect_.width * ratioX,
             designRect_.height * ratioY};
    // Font size scales by the smaller ratio. For example, a window stretched 2 times wide and 1.5
    // times high draws a 10-point design font at 15 points.
    font_.size = designFont_.size * std::min(ratioX, ratioY);
    notify(Prop::Geometry);
    notify(Prop::Font);
}

void Control::designAt(const Rect& rect) {
    // Setting both the design value and the current value lets later scaling always start from the
    // design.
    designRect_ = rect_ = rect;
}

void Control::designFont(const Font& font) {
    designFont_ = font_ = font;
}

void Control::designContainer(Control& container, int page) {
    const bool frame = container.kind_ == ControlKind::Frame || container.kind_ == ControlKind::PictureBox;
    const bool tabPage = container.kind_ == ControlKind::TabControl && page >= 0;
    // Frames and picture boxes accept only page -1, and tab controls need a page of 0 or more.
    // Anything else throws logic_error as a program error, not a runtime error.
    if (!(frame && page < 0) && !tabPage) {
        throw std::logic_error(describe() +
                               ": a container is a frame, a picture box or a tab control's page");
    }
    container_ = &container;
    containerPage_ = page;
}

}  // namespace forms
