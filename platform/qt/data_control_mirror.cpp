/*
 * Builds the data control's bar as a sunken frame with four navigation buttons around a centred
 * caption label, and connects each button to the matching move on the data control. Clicks go
 * through fromUser, so they are dropped once the window is detached or while the mirror is
 * syncing. Beyond the shared properties, only Caption is mirrored.
 */
#include "platform/qt/data_control_mirror.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/qt_convert.h"

namespace qtui {
namespace {

QToolButton* barButton(QWidget* bar, const QString& tip) {
    auto* button = new QToolButton(bar);
    button->setToolTip(tip);
    // Clicking a button leaves keyboard focus where it was, e.g. in a bound text box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    // Fixed width with expanding height, so each button fills the bar's height at its natural
    // width.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

}  // namespace

DataControlMirror::DataControlMirror(forms::DataControl& data, QWidget* parent)
    : ControlMirror(data, new QFrame(parent)), data_(data), caption_(new QLabel(widget())) {
    // widget() is the QFrame made in the initializer list.
    auto* bar = static_cast<QFrame*>(widget());
    bar->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QToolButton* first = barButton(bar, QStringLiteral("First record"));
    first->setIcon(bar->style()->standardIcon(QStyle::SP_MediaSkipBackward));
    QToolButton* previous = barButton(bar, QStringLiteral("Previous record"));
    previous->setArrowType(Qt::LeftArrow);
    QToolButton* next = barButton(bar, QStringLiteral("Next record"));
    next->setArrowType(Qt::RightArrow);
    QToolButton* last = barButton(bar, QStringLiteral("Last record"));
    last->setIcon(bar->style()->standardIcon(QStyle::SP_MediaSkipForward));
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    // Ignored horizontal size means a long caption is cut off rather than widening the bar and
    // pushing out the buttons.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(bar);
    // The one-pixel margin keeps the buttons inside the sunken border.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(first);
    layout->addWidget(previous);
    // Stretch 1 gives the caption all leftover width, which keeps the two button pairs at the
    // ends.
    layout->addWidget(caption_, 1);
    layout->addWidget(next);
    layout->addWidget(last);

    // The receiver is context(), so detach cuts all four connections at once.
    QObject::connect(first, &QToolButton::clicked, context(),
                     [this] { fromUser([this] { data_.userMoveFirst(); }); });
    QObject::connect(previous, &QToolButton::clicked, context(),
                     [this] { fromUser([this] { data_.userMovePrevious(); }); });
    QObject::connect(next, &QToolButton::clicked, context(),
                     [this] { fromUser([this] { data_.userMoveNext(); }); });
    QObject::connect(last, &QToolButton::clicked, context(),
                     [this] { fromUser([this] { data_.userMoveLast(); }); });
}

void DataControlMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Caption) {
        caption_->setText(toQt(data_.Caption()));
    }
}

}  // namespace qtui
