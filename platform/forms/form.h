#pragma once
// A window. Each window of the system is a class derived from Form, named as the system names it, with its
// controls and menu items as public members and its handlers as public member functions. The form events are
// virtual functions the window overrides (Form_Load, Form_Activate, ...); control events are hooks the window
// wires in its constructor (cmdSave.Click = [this] { cmdSave_Click(); };).
//
// One window of each class at a time: get it through Forms (forms_registry.h), which loads it on demand.
#include <string>
#include <vector>

#include "platform/forms/geometry.h"
#include "platform/forms/picture.h"
#include "platform/forms/program.h"
#include "platform/forms/ui_backend.h"

namespace forms {

class Control;
class MenuItem;
enum class ShortcutKey;

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Why a window is being unloaded (Form_QueryUnload's UnloadMode).
inline constexpr int vbFormControlMenu = 0;  // close box or window menu
inline constexpr int vbFormCode = 1;         // Unload() from code
inline constexpr int vbAppWindows = 2;       // the desktop session ends
inline constexpr int vbAppTaskManager = 3;   // the program is ended from outside
inline constexpr int vbFormOwner = 5;        // an owner window closes

class Form {
  public:
    explicit Form(std::string className);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& ClassName() const { return className_; }

    // --- properties ---
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Outer size and position in twips (title bar, borders and menu bar included).
    double Width() const { return width_; }
    double Height() const { return height_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    void SetWidth(double width);  // 380 when negative
    void SetHeight(double height);
    void SetLeft(double left);
    void SetTop(double top);
    // Inside size in twips: the outer size less the frame and the menu bar.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double DesignWidth() const { return designWidth_; }
    double DesignHeight() const { return designHeight_; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    const forms::Picture& Icon() const { return icon_; }
    void SetIcon(const forms::Picture& icon);
    long BackColor() const { return backColor_; }
    void SetBackColor(long color);
    bool Visible() const { return visible_; }
    bool IsLoaded() const { return loaded_; }
    bool IsModal() const { return modal_; }  // shown modally right now
    // True once Left or Top was set: the window is placed there rather than centred.
    bool Positioned() const { return positioned_; }

    // --- methods ---
    // Loads when needed, shows, raises Resize and Activate. Modal: returns when the window is unloaded or
    // hidden (error 400 when it is already shown). Called on a window that was unloaded, shows a fresh one of
    // its class.
    void Show(int modal = vbModeless);
    void Hide();
    // QueryUnload (mode 1) and Unload; unless one cancels, the data controls store their changed fields and
    // close, timers stop and the window is gone. An unload asked for while one is running is absorbed.
    void Unload();
    void PrintForm();

    // --- events ---
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}

    // --- contents, for backends and tests ---
    const std::vector<Control*>& Controls() const { return controls_; }  // design order = paint order
    const std::vector<MenuItem*>& Menus() const { return menus_; }       // the menu bar, in order
    bool HasMenuBar() const { return !menus_.empty(); }
    Control* ActiveControl() const { return activeControl_; }
    // Shown, not covered by a modal window above it, and the program has not ended.
    bool IsUsable() const;

    // --- user actions (backends and tests) ---
    // The close box (mode 0); a backend closing windows for the desktop session (2) or a stop request (3)
    // passes that mode.
    void userClose(int unloadMode = vbFormControlMenu);
    void userActivate();
    void userResize(double width, double height);
    void userMove(double left, double top);
    // A character key: the key preview (Form_KeyPress when KeyPreview is on), then the focused control.
    void userKeyPress(int keyAscii);
    // The key preview alone, for a backend whose widgets handle the key themselves: returns the key that goes
    // on to the focused control (0 for none).
    int userKeyPreview(int keyAscii);
    void userTabKey(bool shift = false);      // focus by TabIndex among usable TabStop controls
    void userAccessKey(char letter);          // Alt + letter: the "&" access key of a menu or control
    void userShortcut(ShortcutKey shortcut);  // Ctrl+X, Ctrl+C, Ctrl+V of a menu item

  protected:
    // Design of the window, given in its constructor.
    void designSize(double width, double height);
    // A design given as its inside area: adds the frame allowance (and the menu bar's when there are menus).
    void designClientSize(double width, double height);

  private:
    friend class Control;
    friend class MenuItem;
    friend class Forms;
    friend void forms::End();

    void addControl(Control* control) { controls_.push_back(control); }
    void addMenu(MenuItem* item) { menus_.push_back(item); }
    int nextTabIndex() { return nextTabIndex_++; }
    void notify(Prop prop);
    void moveFocus(Control* control);
    void sizeChanged();
    void applyResizer();
    void focusFirstControl();
    std::vector<Control*> tabOrder() const;

    // Life cycle, driven by Forms.
    void load();
    void unloadWith(int mode);
    void closeAtProgramEnd();
    void forget(bool closingSteps);
    void showModal();

    std::string className_;
    std::string caption_;
    double designWidth_ = 4800;
    double designHeight_ = 3600;
    double width_ = 4800;
    double height_ = 3600;
    double left_ = 0;
    double top_ = 0;
    bool positioned_ = false;
    bool keyPreview_ = false;
    forms::Picture icon_;
    long backColor_ = SystemColor;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool unloading_ = false;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menus_;
    Control* activeControl_ = nullptr;
    int nextTabIndex_ = 0;
};

}  // namespace forms
