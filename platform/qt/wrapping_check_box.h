#pragma once
// A check box whose caption, when it is wider than the room beside the box, breaks onto further lines within
// the control's height, as the classic check box drew it, rather than being cut at the edge.
#include <QCheckBox>

namespace qtui {

class WrappingCheckBox : public QCheckBox {
  public:
    explicit WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtui
