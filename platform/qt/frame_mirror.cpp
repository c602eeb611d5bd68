/*
 * Shows a frame model as a Qt group box whose title follows the model's Caption; no other property
 * is mirrored here.
 */
#include "platform/qt/frame_mirror.h"

#include "platform/qt/qt_convert.h"

namespace qtui {

FrameMirror::FrameMirror(forms::Frame& frame, QWidget* parent)
    : ControlMirror(frame, new QGroupBox(parent)), frame_(frame), view_(static_cast<QGroupBox*>(widget())) {}

void FrameMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Caption) {
        view_->setTitle(toQt(frame_.Caption()));
    }
}

}  // namespace qtui
