/*
 * Builds a menu bar from a form's menu items and keeps a map from each item to its QAction so that
 * later changes can be shown. Item signals run the model's Click under guarded and runUserAction.
 * show() copies an item's state into its action while syncing_ is raised, so the signals this
 * causes are ignored. Connections use context_ as their receiver, so detach() drops them all, and
 * opened and chosen also return once it is gone.
 */
#include "platform/qt/menu_mirror.h"

#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/qt/guarded.h"
#include "platform/qt/qt_convert.h"

namespace qtui {
namespace {

QString shortcutText(forms::ShortcutKey key) {
    switch (key) {
        case forms::ShortcutKey::CtrlX:
            return QStringLiteral("Ctrl+X");
        case forms::ShortcutKey::CtrlC:
            return QStringLiteral("Ctrl+C");
        case forms::ShortcutKey::CtrlV:
            return QStringLiteral("Ctrl+V");
        case forms::ShortcutKey::None:
            break;
    }
    return {};
}

}  // namespace

MenuMirror::MenuMirror(forms::Form& form, QWidget* window)
    : bar_(new QMenuBar(window)), context_(std::make_unique<QObject>()) {
    // The bar stays inside the window rather than moving to a desktop menu bar.
    bar_->setNativeMenuBar(false);
    for (forms::MenuItem* item : form.Menus()) {
        addItem(*item, bar_);
    }
}

MenuMirror::~MenuMirror() = default;

void MenuMirror::addItem(forms::MenuItem& item, QWidget* owner) {
    QAction* action = nullptr;
    // Items without sub-items become plain actions; the others become submenus filled recursively.
    if (item.Items().empty()) {
        action = new QAction(owner);
        owner->addAction(action);
        QObject::connect(action, &QAction::triggered, context_.get(), [this, &item] { chosen(item); });
    } else {
        auto* menu = new QMenu(owner);
        action = menu->menuAction();
        owner->addAction(action);
        QObject::connect(menu, &QMenu::aboutToShow, context_.get(), [this, &item] { opened(item); });
        for (forms::MenuItem* child : item.Items()) {
            addItem(*child, menu);
        }
    }
    // Stored before show(), which finds the action through this map.
    actions_[&item] = action;
    show(item);
}

QAction* MenuMirror::actionOf(const forms::MenuItem& item) const {
    const auto found = actions_.find(&item);
    return found == actions_.end() ? nullptr : found->second;
}

void MenuMirror::show(forms::MenuItem& item) {
    QAction* action = actionOf(item);
    if (action == nullptr) {
        return;
    }
    ++syncing_;
    action->setSeparator(item.IsSeparator());
    // A separator with a text is drawn as a titled section: the "-" would show.
    QString text = item.IsSeparator() ? QString() : toQt(item.Caption());
    const QString shortcut = shortcutText(item.Shortcut());
    // Text after a tab shows in the menu's shortcut column.
    if (!shortcut.isEmpty()) {
        text += QLatin1Char('\t') + shortcut;
    }
    action->setText(text);
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
    // Only a checked item is checkable, so an unchecked item shows no tick box.
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
    --syncing_;
}

void MenuMirror::changed(forms::MenuItem& item, forms::Prop /*prop*/) {
    show(item);
}

// The item's Click as its menu opens; the items it changes are shown before the menu appears.
void MenuMirror::opened(forms::MenuItem& item) {
    if (syncing_ > 0 || !context_) {
        return;
    }
    guarded([&item] {
        if (item.IsUsable()) {
            forms::runUserAction([&item] { item.raiseClick(); });
        }
    });
}

// The parents' Clicks were raised as their menus opened.
void MenuMirror::chosen(forms::MenuItem& item) {
    if (syncing_ > 0 || !context_) {
        return;
    }
    guarded([&item] {
        if (item.IsUsable()) {
            forms::runUserAction([&item] { item.raiseClick(); });
        }
    });
    // The Click may have detached the mirror, so context_ is checked again before showing.
    if (context_) {
        show(item);  // Qt ticks a checkable item itself; the model decides
    }
}

void MenuMirror::detach() {
    context_.reset();
}

}  // namespace qtui
