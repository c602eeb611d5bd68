/*
 * Shows a label model in a plain-text, word-wrapped QLabel. Caption changes go through
 * showCaption, which keeps the access key only when a buddy is set. Alignment changes map the
 * model's alignment to Qt's, always at the top.
 */
#include "platform/qt/label_mirror.h"

#include "platform/forms/access_key.h"
#include "platform/qt/qt_convert.h"

namespace qtui {

LabelMirror::LabelMirror(forms::Label& label, QWidget* parent)
    : ControlMirror(label, new QLabel(parent)), label_(label), view_(static_cast<QLabel*>(widget())) {
    view_->setTextFormat(Qt::PlainText);
    view_->setWordWrap(true);
    // BorderStyle 1 draws a sunken frame; any other value leaves none.
    if (label.BorderStyle() == 1) {
        view_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

void LabelMirror::setBuddy(QWidget* buddy) {
    view_->setBuddy(buddy);
    // Whether the access key is kept depends on the buddy, so the text is set again.
    showCaption();
}

void LabelMirror::showCaption() {
    // Without a buddy or without an access key in the caption, the text goes through
    // withoutAccessKey, so no key is offered.
    const bool keyWorks = view_->buddy() != nullptr && forms::accessKeyOf(label_.Caption()) != 0;
    view_->setText(keyWorks ? withLineFeeds(label_.Caption())
                            : withoutAccessKey(withLineFeeds(label_.Caption())));
}

void LabelMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Caption:
            showCaption();
            break;
        case forms::Prop::Alignment: {
            Qt::Alignment horizontal = Qt::AlignLeft;
            if (label_.Alignment() == forms::vbCenter) {
                horizontal = Qt::AlignHCenter;
            } else if (label_.Alignment() == forms::vbRightJustify) {
                horizontal = Qt::AlignRight;
            }
            view_->setAlignment(horizontal | Qt::AlignTop);
            break;
        }
        default:
            break;
    }
}

}  // namespace qtui
