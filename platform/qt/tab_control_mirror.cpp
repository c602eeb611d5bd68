#include "platform/qt/tab_control_mirror.h"

#include <QFrame>

#include "platform/qt/qt_convert.h"

namespace qtui {

TabControlMirror::TabControlMirror(forms::TabControl& tabs, QWidget* parent)
    : ControlMirror(tabs, new QWidget(parent)), tabs_(tabs), bar_(new QTabBar(widget())) {
    auto* panel = new QFrame(widget());
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_ = panel;
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(bar_, &QTabBar::currentChanged, context(), [this](int page) {
        if (page >= 0) {
            fromUser([&] { tabs_.userSelectTab(page); });
        }
        if (live()) {
            changed(forms::Prop::Tab);
        }
    });
}

void TabControlMirror::layOut() {
    const QRect area = widget()->rect();
    const int stripHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, area.width(), stripHeight);
    panel_->setGeometry(0, stripHeight - 1, area.width(), std::max(0, area.height() - stripHeight + 1));
}

void TabControlMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            while (bar_->count() > tabs_.Tabs()) {
                bar_->removeTab(bar_->count() - 1);
            }
            for (int page = 0; page < tabs_.Tabs(); ++page) {
                if (page < bar_->count()) {
                    bar_->setTabText(page, toQt(tabs_.TabCaption(page)));
                } else {
                    bar_->addTab(toQt(tabs_.TabCaption(page)));
                }
            }
            layOut();
            break;
        case forms::Prop::Tab:
            bar_->setCurrentIndex(tabs_.Tab());
            break;
        case forms::Prop::Geometry:
        case forms::Prop::Font:
            layOut();
            break;
        default:
            break;
    }
}

}  // namespace qtui
