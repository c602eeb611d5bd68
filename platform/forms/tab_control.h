#pragma once
// Tab control: pages with captions; each control placed on a page (onPage) is seen only while its page is in
// front, and keeps its properties, values, binding and events on the other pages.
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class TabControl : public Designed<TabControl> {
  public:
    TabControl(Form* form, std::string name, int index = -1)
        : Designed<TabControl>(form, ControlKind::TabControl, std::move(name), index) {}

    int Tabs() const { return static_cast<int>(captions_.size()); }
    const std::string& TabCaption(int page) const;  // 380 out of range
    void SetTabCaption(int page, const std::string& caption);
    int Tab() const { return tab_; }  // the page in front, from 0
    void SetTab(int page);            // 380 out of range

    // The user brings a page to the front.
    void userSelectTab(int page);

    bool TakesFocus() const override { return true; }
    int frontPage() const override { return tab_; }
    void bringPageForward(int page) override { SetTab(page); }

    TabControl& pages(std::vector<std::string> captions) {
        captions_ = std::move(captions);
        return *this;
    }

  private:
    void checkPage(int page) const;

    std::vector<std::string> captions_;
    int tab_ = 0;
};

}  // namespace forms
