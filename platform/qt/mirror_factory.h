#pragma once
// The mirror that fits a control's kind; nothing for controls without a face (common dialog, form resizer,
// multimedia control).
#include <QWidget>
#include <memory>

#include "platform/qt/control_mirror.h"

namespace qtui {

std::unique_ptr<ControlMirror> makeMirror(forms::Control& control, QWidget* parent);

}  // namespace qtui
