#pragma once
// The Qt side of one control: a widget that shows the control's properties and turns a person's actions on it
// into the control's user actions. The model is the truth: every property change is read back from it, and a
// widget change the model did not take is undone by the next read.
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/forms/control.h"
#include "platform/forms/ui_backend.h"

namespace qtui {

class ControlMirror {
  public:
    // widget: nullptr for controls that are never drawn (timers).
    ControlMirror(forms::Control& control, QWidget* widget);
    virtual ~ControlMirror();
    ControlMirror(const ControlMirror&) = delete;
    ControlMirror& operator=(const ControlMirror&) = delete;

    forms::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Where the controls placed inside this one go (frames, picture boxes, tab controls).
    virtual QWidget* area() const { return widget_; }

    // Reads every property of the control.
    void showAll();
    // A property changed in the model.
    void changed(forms::Prop prop);
    // Shown when the control is visible and, on a tab control, its page is in front.
    void applyVisibility();
    // The window is going away: no user action reaches the model any more, every connection is cut.
    void detach();
    // Shows the changes held back for a burst, if any.
    void bringUpToDate();

  protected:
    // The properties of this kind of control; the shared ones (geometry, enabled, visible, font, colours)
    // are handled before.
    virtual void update(forms::Prop /*prop*/) {}
    // Holds a change back until the program waits for the user or Qt's event loop runs, whichever comes
    // first, so a handler that adds thousands of list entries updates the widget once; showHeldBack then
    // shows it.
    void holdBack();
    bool heldBack() const { return heldBack_; }
    virtual void showHeldBack() {}
    // The receiver of every connection the mirror makes: deleting it cuts them.
    QObject* context() const { return context_.get(); }
    // Runs a person's action on the model, unless the widget is only being set from the model or the window
    // is gone.
    void fromUser(const std::function<void()>& action) const;
    bool syncing() const { return syncing_ > 0; }
    // False once the window went away: the control may be freed, so nothing may read it.
    bool live() const { return !detached_; }

    // Widget changes made from the model are not taken for a person's actions while one of these lives.
    class Syncing {
      public:
        explicit Syncing(const ControlMirror& mirror) : mirror_(mirror) { ++mirror_.syncing_; }
        ~Syncing() { --mirror_.syncing_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;

      private:
        const ControlMirror& mirror_;
    };

  private:
    void applyColors();

    forms::Control& control_;
    QWidget* widget_;  // a child of the window, which outlives its mirrors
    std::unique_ptr<QObject> context_;
    mutable int syncing_ = 0;
    bool detached_ = false;
    bool heldBack_ = false;
};

}  // namespace qtui
