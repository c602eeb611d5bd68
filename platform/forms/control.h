#pragma once
// The part every control shares: name and index, enabled and visible, design and current geometry, font and
// colours, its container (the form, a frame or a tab page), focus and tab order, and the way user actions
// come in. A window declares each control as a public member, one line each:
//     forms::TextBox FirstName{this, "FirstName"};
// and lays it out in its constructor with the chainable design setters (Designed below):
//     FirstName.at(1200, 600, 2400, 285).tab(3).maxLength(30);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/geometry.h"
#include "platform/forms/ui_backend.h"

namespace forms {

class Form;
class Bound;
class DataControl;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    ComboBox,
    ListBox,
    PictureBox,
    Image,
    Timer,
    TabControl,
    DataControl,
    DBList,
    DBCombo,
    DBGrid,
    DateCombo,
    MonthView,
    YearView,
    CommonDialog,
    Resizer,
    MultimediaControl,
};

class Control {
  public:
    Control(Form* form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 unless the control belongs to a control array
    Form& Parent() const { return *form_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);  // 380 when negative
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);
    const Rect& DesignRect() const { return designRect_; }

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // Error 5 when the control is hidden, disabled or its window not shown; a control on another tab page
    // brings its page to the front.
    void SetFocus();
    void Refresh();

    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    void SetFontName(const std::string& name);
    void SetFontSize(double size);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    const Font& CurrentFont() const { return font_; }
    const Font& DesignFont() const { return designFont_; }
    long ForeColor() const { return foreColor_; }
    long BackColor() const { return backColor_; }
    void SetForeColor(long color);
    void SetBackColor(long color);

    // The frame or tab control that holds the control; nullptr when it sits on the form.
    Control* Container() const { return container_; }
    int ContainerPage() const { return containerPage_; }  // the page of a tab control, else -1

    // Raised when the focus moves from this control to another control of the window.
    std::function<void()> LostFocus;

    // --- what backends and tests ask ---
    virtual bool TakesFocus() const { return false; }
    // Timers, dialogs, the resizer: present in the window's member list but never drawn.
    virtual bool VisibleAtRunTime() const { return true; }
    // Visible with every container (a tab control's page in front) on a shown window.
    bool IsSeen() const;
    // Seen and enabled with every container, and not covered by a modal window: a person can act on it.
    bool IsUsable() const;
    // Why a person could not act on the control now; nothing when they could.
    std::optional<std::string> whyUnusable() const;
    virtual Bound* asBound() { return nullptr; }

    // --- user actions ---
    // The focus moves here as a click or Tab would (the old control's LostFocus first).
    void userFocus();
    // A character key that reached this control after the window's key preview.
    virtual void keyPressed(int /*keyAscii*/) {}
    // The caption whose "&" letter is the control's access key ("" for none).
    virtual std::string accessCaption() const { return {}; }
    // Alt + the access key reached this control: focus it and act as a click would.
    virtual void accessKeyPressed() { takeFocus(); }

    // --- the window's life cycle (called by Form) ---
    virtual void afterFormLoad() {}
    // Unload (closingSteps true) or program end (false).
    virtual void formClosing(bool /*closingSteps*/) {}
    // A data control this control reads opened or refreshed (lists fill, grids re-read), showed another row,
    // or is about to leave its row (a grid writes the cells edited in it).
    virtual void dataControlOpened(DataControl& /*source*/) {}
    virtual void dataControlMoved(DataControl& /*source*/) {}
    virtual void dataControlLeavingRow(DataControl& /*source*/) {}
    // The focus moved from this control to another one of the window (before LostFocus is raised).
    virtual void focusLeft() {}
    // The form resizer: design rectangle and font scaled.
    void scaleFromDesign(double ratioX, double ratioY);
    // Tab controls: the page in front, and bringing a page forward for a control that takes the focus.
    virtual int frontPage() const { return -1; }
    virtual void bringPageForward(int /*page*/) {}

    std::string describe() const;  // "frmX.cmdSave(2)" for messages

  protected:
    void notify(Prop prop) const;
    // Runs a user action when a person could act on the control now; otherwise tells the backend it was
    // refused.
    void userAction(std::string_view what, const std::function<void()>& action) const;
    // Runs a user action on the window without the usability test (the caller tested what applies).
    static void runAction(const std::function<void()>& action);
    void refuse(std::string_view what, const std::string& why) const;
    // Inside a user action: the focus moves here (the old control's LostFocus first).
    void takeFocus();

    // Design setters (no events, no notifications; used while the window is built).
    void designAt(const Rect& rect);
    void designFont(const Font& font);
    void designContainer(Control& container, int page);
    void designTabIndex(int index) { tabIndex_ = index; }
    void designTabStop(bool tabStop) { tabStop_ = tabStop; }
    void designVisible(bool visible) { visible_ = visible; }
    void designEnabled(bool enabled) { enabled_ = enabled; }
    void designColors(long fore, long back) {
        foreColor_ = fore;
        backColor_ = back;
    }

  private:
    void setRect(const Rect& rect);
    bool containersShowThrough() const;
    bool containersEnabled() const;

    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    Rect designRect_;
    Rect rect_;
    Font designFont_;
    Font font_;
    long foreColor_ = SystemColor;
    long backColor_ = SystemColor;
    int tabIndex_;
    bool tabStop_ = true;
    Control* container_ = nullptr;
    int containerPage_ = -1;
};

// Chainable design setters shared by every control kind; each kind adds its own (caption, text, ...). Base is
// Control, or a part several kinds share (TextEntry).
template <class Self, class Base = Control>
class Designed : public Base {
  public:
    using Base::Base;

    Self& at(double left, double top, double width, double height) {
        this->designAt({left, top, width, height});
        return self();
    }
    Self& font(std::string name, double size, bool bold = false, bool italic = false) {
        this->designFont({std::move(name), size, bold, italic});
        return self();
    }
    Self& tab(int index) {
        this->designTabIndex(index);
        return self();
    }
    Self& noTabStop() {
        this->designTabStop(false);
        return self();
    }
    Self& hidden() {
        this->designVisible(false);
        return self();
    }
    Self& disabled() {
        this->designEnabled(false);
        return self();
    }
    Self& colors(long fore, long back) {
        this->designColors(fore, back);
        return self();
    }
    // Inside a frame.
    Self& in(Control& frame) {
        this->designContainer(frame, -1);
        return self();
    }
    // On a page of a tab control.
    Self& onPage(Control& tabControl, int page) {
        this->designContainer(tabControl, page);
        return self();
    }

  protected:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace forms
