/*
 * Checks page numbers against the caption list. The code-facing getters and setters raise
 * InvalidPropertyValue when a page is out of range, while the user path refuses a bad page
 * instead.
 */
#include "platform/forms/tab_control.h"

#include "platform/runtime/error.h"

namespace forms {

void TabControl::checkPage(int page) const {
    if (page < 0 || page >= Tabs()) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
}

const std::string& TabControl::TabCaption(int page) const {
    checkPage(page);
    return captions_[static_cast<std::size_t>(page)];
}

void TabControl::SetTabCaption(int page, const std::string& caption) {
    checkPage(page);
    captions_[static_cast<std::size_t>(page)] = caption;
    notify(Prop::Caption);
}

void TabControl::SetTab(int page) {
    checkPage(page);
    // Selecting the page that is already in front sends no notification.
    if (page != tab_) {
        tab_ = page;
        notify(Prop::Tab);
    }
}

void TabControl::userSelectTab(int page) {
    // A bad page from the user is reported through refuse and never reaches userAction, so no
    // error is raised.
    if (page < 0 || page >= Tabs()) {
        refuse("select tab", "there is no page " + std::to_string(page));
        return;
    }
    userAction("select tab", [this, page] {
        takeFocus();
        SetTab(page);
    });
}

}  // namespace forms
