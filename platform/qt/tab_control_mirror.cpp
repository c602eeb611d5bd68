/*
 * Keeps a tab control's widget in step with its model. A container holds a QTabBar, a TabRows
 * alternative and a framed panel below them. A page picked on either strip goes to the model
 * through fromUser and is then reported as a Tab change. The model's Caption, Tab, Geometry and
 * Font changes come back through update, which retitles the tabs, moves the front page or lays the
 * strip out again.
 */
#include "platform/qt/tab_control_mirror.h"

#include <QFrame>

#include "platform/qt/qt_convert.h"

namespace qtui {

TabControlMirror::TabControlMirror(forms::TabControl& tabs, QWidget* parent)
    : ControlMirror(tabs, new QWidget(parent)),
      tabs_(tabs),
      bar_(new QTabBar(widget())),
      rows_(new TabRows(widget())) {
    auto* panel = new QFrame(widget());
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_ = panel;
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    // QTabBar reports -1 when it has no tabs left. That value is not passed to the model, but the
    // Tab change is still reported.
    QObject::connect(bar_, &QTabBar::currentChanged, context(), [this](int page) {
        if (page >= 0) {
            fromUser([&] { tabs_.userSelectTab(page); });
        }
        if (live()) {
            changed(forms::Prop::Tab);
        }
    });
    rows_->picked = [this](int page) {
        fromUser([&] { tabs_.userSelectTab(page); });
        if (live()) {
            changed(forms::Prop::Tab);
        }
    };
}

void TabControlMirror::layOut() {
    const QRect area = widget()->rect();
    // The single bar is kept while its preferred width fits. Otherwise the rows widget takes over
    // at the height its rows need.
    const bool oneStrip = bar_->sizeHint().width() <= area.width();
    rows_->setRowHeight(bar_->sizeHint().height());
    const int stripHeight = oneStrip ? bar_->sizeHint().height() : rows_->heightFor(area.width());
    bar_->setVisible(oneStrip);
    rows_->setVisible(!oneStrip);
    bar_->setGeometry(0, 0, area.width(), stripHeight);
    rows_->setGeometry(0, 0, area.width(), stripHeight);
    // The panel starts one pixel higher, so its frame overlaps the strip's lower edge.
    panel_->setGeometry(0, stripHeight - 1, area.width(), std::max(0, area.height() - stripHeight + 1));
}

QStringList TabControlMirror::captions() const {
    QStringList captions;
    for (int page = 0; page < tabs_.Tabs(); ++page) {
        captions << toQt(tabs_.TabCaption(page));
    }
    return captions;
}

void TabControlMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            // Surplus tabs go from the end first. The rest are then retitled and any new ones
            // appended, so each tab keeps its index.
            while (bar_->count() > tabs_.Tabs()) {
                bar_->removeTab(bar_->count() - 1);
            }
            rows_->setCaptions(captions());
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
            rows_->setCurrent(tabs_.Tab());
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
