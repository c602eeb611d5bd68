#pragma once
// Frame: a caption around the controls placed in it; option buttons inside it form one group.
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Frame : public Designed<Frame> {
  public:
    Frame(Form* form, std::string name, int index = -1)
        : Designed<Frame>(form, ControlKind::Frame, std::move(name), index) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) {
        caption_ = caption;
        notify(Prop::Caption);
    }
    std::string accessCaption() const override { return caption_; }

    Frame& caption(std::string caption) {
        caption_ = std::move(caption);
        return *this;
    }

  private:
    std::string caption_;
};

}  // namespace forms
