#pragma once
// The form resizer: its presence makes the window rescale every control from its design rectangle and font
// at each size change (Form does the work).
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Resizer : public Designed<Resizer> {
  public:
    Resizer(Form* form, std::string name) : Designed<Resizer>(form, ControlKind::Resizer, std::move(name)) {}
    bool VisibleAtRunTime() const override { return false; }
};

}  // namespace forms
