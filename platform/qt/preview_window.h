#pragma once
// The report preview: one page at a time at a chosen zoom, page navigation, "Print..." (the printer dialog,
// then US Letter at 100 %) and "Save as PDF...". Its title and geometry are the run's; the pages are the
// immutable page model of the run.
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "platform/report/preview_sink.h"

namespace qtui {

class PageView;

class PreviewWindow : public QWidget {
  public:
    explicit PreviewWindow(const report::Preview& preview);

    int pageCount() const;
    int currentPage() const { return page_; }  // from 0
    void showPage(int page);
    void setZoom(double zoom);
    // Writes the whole report to a PDF file; false when it cannot be written.
    bool saveAsPdf(const QString& file) const;

  private:
    void placeOnScreen(const report::Preview& preview);
    void print();
    void askAndSavePdf();

    std::shared_ptr<const report::Document> document_;
    QString title_;
    int page_ = 0;
    PageView* view_;
    QScrollArea* scroller_;
    QLabel* pageLabel_;
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
    QComboBox* zoom_;
};

}  // namespace qtui
