#pragma once
// Picture box and image: a picture set from LoadPicture ("" clears); an image may stretch it over its size.
// A picture box can also hold other controls, as a frame does.
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class PictureBox : public Designed<PictureBox> {
  public:
    PictureBox(Form* form, std::string name, int index = -1)
        : Designed<PictureBox>(form, ControlKind::PictureBox, std::move(name), index) {}

    const forms::Picture& Picture() const { return picture_; }
    void SetPicture(const forms::Picture& picture) {
        picture_ = picture;
        notify(Prop::Picture);
    }

    PictureBox& picture(const forms::Picture& picture) {
        picture_ = picture;
        return *this;
    }

  private:
    forms::Picture picture_;
};

class Image : public Designed<Image> {
  public:
    Image(Form* form, std::string name, int index = -1)
        : Designed<Image>(form, ControlKind::Image, std::move(name), index) {}

    const forms::Picture& Picture() const { return picture_; }
    void SetPicture(const forms::Picture& picture) {
        picture_ = picture;
        notify(Prop::Picture);
    }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) {
        stretch_ = stretch;
        notify(Prop::Picture);
    }

    Image& stretch() {
        stretch_ = true;
        return *this;
    }

  private:
    forms::Picture picture_;
    bool stretch_ = false;
};

}  // namespace forms
