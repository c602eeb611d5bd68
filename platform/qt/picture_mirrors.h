#pragma once
// Picture box (a sunken area showing its picture at the top left, and a container) and image (the picture
// alone, stretched over the image's rectangle when Stretch is on).
#include <QPixmap>
#include <QWidget>

#include "platform/forms/picture.h"
#include "platform/forms/picture_box.h"
#include "platform/qt/control_mirror.h"

namespace qtui {

// The picture's bytes as a pixmap; a null pixmap for the empty picture.
QPixmap toPixmap(const forms::Picture& picture);

class PictureArea;

class PictureBoxMirror : public ControlMirror {
  public:
    PictureBoxMirror(forms::PictureBox& box, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::PictureBox& box_;
    PictureArea* view_;
};

class ImageMirror : public ControlMirror {
  public:
    ImageMirror(forms::Image& image, QWidget* parent);

  protected:
    void update(forms::Prop prop) override;

  private:
    forms::Image& image_;
    PictureArea* view_;
};

}  // namespace qtui
