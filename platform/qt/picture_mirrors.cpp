/*
 * Turns a Picture's bytes into a pixmap and shows it in PictureArea, a frame that paints the
 * pixmap at the top left of its inside or scaled over it. PictureBoxMirror and ImageMirror each
 * own one PictureArea and refresh it only when the Picture property changes.
 */
#include "platform/qt/picture_mirrors.h"

#include <QFrame>
#include <QPainter>

namespace qtui {

QPixmap toPixmap(const forms::Picture& picture) {
    QPixmap pixmap;
    if (!picture.IsEmpty()) {
        const std::string& bytes = picture.Bytes();
        // Qt picks the image format from the bytes; data it cannot decode leaves the pixmap null,
        // and a null pixmap paints nothing.
        pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    }
    return pixmap;
}

// Draws a pixmap at the top left of its inside, or stretched over it.
class PictureArea : public QFrame {
  public:
    explicit PictureArea(QWidget* parent) : QFrame(parent) {}

    void setPicture(const QPixmap& pixmap, bool stretch) {
        pixmap_ = pixmap;
        stretch_ = stretch;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The frame is drawn first, and the clip keeps the picture off it.
        QFrame::paintEvent(event);
        if (pixmap_.isNull()) {
            return;
        }
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The target rectangle scales width and height independently, so the picture's aspect
            // ratio is not kept.
            painter.drawPixmap(inside, pixmap_);
        } else {
            painter.drawPixmap(inside.topLeft(), pixmap_);
        }
    }

  private:
    QPixmap pixmap_;
    bool stretch_ = false;
};

PictureBoxMirror::PictureBoxMirror(forms::PictureBox& box, QWidget* parent)
    : ControlMirror(box, new PictureArea(parent)), box_(box), view_(static_cast<PictureArea*>(widget())) {
    view_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void PictureBoxMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Picture) {
        // A picture box never stretches its picture.
        view_->setPicture(toPixmap(box_.Picture()), false);
    }
}

ImageMirror::ImageMirror(forms::Image& image, QWidget* parent)
    : ControlMirror(image, new PictureArea(parent)),
      image_(image),
      view_(static_cast<PictureArea*>(widget())) {}

void ImageMirror::update(forms::Prop prop) {
    if (prop == forms::Prop::Picture) {
        // Stretch is read at the moment the picture is set.
        view_->setPicture(toPixmap(image_.Picture()), image_.Stretch());
    }
}

}  // namespace qtui
