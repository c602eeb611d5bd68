#pragma once
// Page captions laid out in as many rows as the width needs, as the classic tab control showed more tabs than
// one row holds: each row spreads its tabs over the whole width, the front page's row lies next to the panel
// with its tab drawn raised, and a click or the arrow keys pick a page. It stands in for a single strip whose
// captions would hide behind scroll arrows.
#include <QStringList>
#include <QWidget>
#include <functional>

namespace qtui {

class TabRows : public QWidget {
  public:
    explicit TabRows(QWidget* parent);

    void setCaptions(const QStringList& captions);
    void setCurrent(int page);
    void setRowHeight(int height);
    // The height of the rows the captions take at a width.
    int heightFor(int width) const;

    // A person picks a page (the model decides whether it comes to the front).
    std::function<void(int)> picked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int naturalWidth(int page) const;
    int rowWidth(int first, int count) const;
    int rowsAt(int width) const;
    int tabsPerRow(int width) const;
    QRect tabRect(int page) const;

    QStringList captions_;
    int current_ = 0;
    int rowHeight_ = 20;
};

}  // namespace qtui
