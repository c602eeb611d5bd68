#pragma once
// The Qt window of one Form: its menu bar over an inside area of ScaleWidth x ScaleHeight where every control
// sits at its twips / 15. It follows the model (caption, size, position, focus, every control) and hands a
// person's actions back: the close box, resizing, moving, switching windows, and the keys the model handles
// itself (Tab order, the key preview, Enter, the menu shortcuts).
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/menu_mirror.h"

class QKeyEvent;

namespace qtui {

class FormWindow : public QWidget {
  public:
    explicit FormWindow(forms::Form& form);
    ~FormWindow() override;

    // False once the form went away: the window only waits to be deleted.
    bool live() const { return live_; }
    QWidget* client() const { return client_; }
    QWidget* widgetOf(const forms::Control& control) const;
    MenuMirror* menus() const { return menus_.get(); }

    // --- from the model ---
    void showFromModel();
    void hideFromModel();
    void detach();
    void formChanged(forms::Prop prop);
    void controlChanged(forms::Control& control, forms::Prop prop);
    void menuChanged(forms::MenuItem& item, forms::Prop prop);
    // Shows the changes the controls held back for a burst.
    void bringUpToDate();

    // --- from the backend's event filter, for widgets of this window ---
    // True when the key was handled here and must not reach the widget.
    bool keyPressed(QKeyEvent* event, QWidget* target);
    void focusEntered(QWidget* target, Qt::FocusReason reason);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void setLabelBuddies();
    ControlMirror* mirrorOf(const forms::Control& control) const;
    ControlMirror* mirrorAt(QWidget* widget) const;
    int menuBarHeight() const;
    QSize sizeFromModel() const;
    void applyGeometry();
    void applyBackColor();
    void showFocus();
    bool hasMenuShortcut(forms::ShortcutKey key) const;

    forms::Form& form_;
    QWidget* client_;
    std::unique_ptr<MenuMirror> menus_;
    std::vector<std::unique_ptr<ControlMirror>> mirrors_;
    std::map<const forms::Control*, ControlMirror*> byControl_;
    std::map<const QWidget*, ControlMirror*> byWidget_;
    bool live_ = true;
    int syncing_ = 0;
};

}  // namespace qtui
