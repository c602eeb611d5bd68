#pragma once
// The menu bar of a window: every menu item as a Qt action, a menu for each item with sub-items. Opening a
// menu raises its item's Click first (so the window can set its items up); choosing an item raises its Click.
// Shortcut keys are only shown here: the window's key handling hands Ctrl+X/C/V to the model.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <memory>

#include "platform/forms/menu.h"

namespace qtui {

class MenuMirror {
  public:
    MenuMirror(forms::Form& form, QWidget* window);
    ~MenuMirror();
    MenuMirror(const MenuMirror&) = delete;
    MenuMirror& operator=(const MenuMirror&) = delete;

    QMenuBar* bar() const { return bar_; }
    QAction* actionOf(const forms::MenuItem& item) const;
    void changed(forms::MenuItem& item, forms::Prop prop);
    void detach();

  private:
    void addItem(forms::MenuItem& item, QWidget* owner);
    void show(forms::MenuItem& item);
    void opened(forms::MenuItem& item);
    void chosen(forms::MenuItem& item);

    QMenuBar* bar_;
    std::map<const forms::MenuItem*, QAction*> actions_;
    std::unique_ptr<QObject> context_;
    int syncing_ = 0;
};

}  // namespace qtui
