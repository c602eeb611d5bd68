/*
 * Shows a report's pages one at a time in a scrolling PageView, with buttons to step through the
 * pages, a zoom list, printing and saving as PDF. Every move goes through showPage. showPage
 * clamps the page number, hands the page and the zoom list's current factor to PageView, and
 * refreshes the label and the button states. The document is held by shared pointer for the
 * window's whole life. PageView paints in points, scaled to the screen's logical DPI and the zoom.
 */
#include "platform/qt/preview_window.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_convert.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/files.h"

namespace qtui {

// One page on white paper at the zoom chosen.
class PageView : public QWidget {
  public:
    PageView(const report::Document& document, QWidget* parent) : QWidget(parent), document_(document) {}

    void display(const report::Page* page, double zoom) {
        page_ = page;
        zoom_ = zoom;
        // Report sizes are in points, 72 to the inch: a page 612 points wide at 96 DPI and zoom
        // 1.5 is 612 * 96 / 72 * 1.5 = 1224 pixels wide.
        const double dotsPerPoint = logicalDpiX() / 72.0 * zoom_;
        setFixedSize(static_cast<int>(document_.width * dotsPerPoint),
                     static_cast<int>(document_.height * dotsPerPoint));
        update();
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // The paper is white even when there is no page to show.
        painter.fillRect(rect(), Qt::white);
        if (page_ == nullptr) {
            return;
        }
        // Scaling lets paintPage draw in points on any screen.
        painter.scale(logicalDpiX() / 72.0 * zoom_, logicalDpiY() / 72.0 * zoom_);
        report::paintPage(painter, *page_);
    }

  private:
    const report::Document& document_;
    const report::Page* page_ = nullptr;
    double zoom_ = 1.0;
};

namespace {

QToolButton* toolButton(const QString& caption, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

PreviewWindow::PreviewWindow(const report::Preview& preview)
    : document_(preview.document ? preview.document : std::make_shared<const report::Document>()),
      title_(toQt(preview.title)),
      view_(new PageView(*document_, nullptr)),
      scroller_(new QScrollArea(this)),
      pageLabel_(new QLabel(this)),
      first_(toolButton(QStringLiteral("|<"), this)),
      previous_(toolButton(QStringLiteral("<"), this)),
      next_(toolButton(QStringLiteral(">"), this)),
      last_(toolButton(QStringLiteral(">|"), this)),
      zoom_(new QComboBox(this)) {
    setWindowTitle(title_.isEmpty() ? QStringLiteral("Report") : title_);
    for (int percent : {50, 75, 100, 125, 150, 200}) {
        // Each entry's data is its zoom factor; index 2 is 100 %.
        zoom_->addItem(QString::number(percent) + QLatin1Char('%'), percent / 100.0);
    }
    zoom_->setCurrentIndex(2);
    QToolButton* print = toolButton(QStringLiteral("&Print..."), this);
    QToolButton* pdf = toolButton(QStringLiteral("Save as P&DF..."), this);
    QToolButton* close = toolButton(QStringLiteral("&Close"), this);

    auto* tools = new QHBoxLayout;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{first_, previous_, pageLabel_, next_, last_, zoom_}) {
        tools->addWidget(widget);
    }
    tools->addStretch(1);
    tools->addWidget(print);
    tools->addWidget(pdf);
    tools->addWidget(close);
    scroller_->setWidget(view_);
    scroller_->setAlignment(Qt::AlignHCenter);
    scroller_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(
        QLayout::SetNoConstraint);  // the run's size holds even when the tools are cramped
    layout->addLayout(tools);
    layout->addWidget(scroller_, 1);

    QObject::connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    // Stepping past either end does no harm, because showPage clamps the number.
    QObject::connect(previous_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    QObject::connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    QObject::connect(last_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    QObject::connect(zoom_, &QComboBox::activated, this,
                     [this] { setZoom(zoom_->currentData().toDouble()); });
    QObject::connect(print, &QToolButton::clicked, this, [this] { this->print(); });
    QObject::connect(pdf, &QToolButton::clicked, this, [this] { askAndSavePdf(); });
    QObject::connect(close, &QToolButton::clicked, this, &QWidget::close);
    // Closing the window deletes it; the backend holds only a QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    showPage(0);
    placeOnScreen(preview);
}

int PreviewWindow::pageCount() const {
    return static_cast<int>(document_->pages.size());
}

void PreviewWindow::showPage(int page) {
    // With no pages the upper bound is max(0, -1) = 0. So page_ is 0, nothing is drawn, the label
    // reads "Page 0 of 0" and all four buttons are disabled. With 5 pages, showPage(7) shows the
    // fifth page and disables next and last.
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    const report::Page* shown =
        pageCount() > 0 ? &document_->pages[static_cast<std::size_t>(page_)] : nullptr;
    view_->display(shown, zoom_->currentData().toDouble());
    pageLabel_->setText(
        QStringLiteral("Page %1 of %2").arg(pageCount() > 0 ? page_ + 1 : 0).arg(pageCount()));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < pageCount());
    last_->setEnabled(page_ + 1 < pageCount());
}

void PreviewWindow::setZoom(double zoom) {
    // findData compares the exact factor. A zoom not in the list, such as 0.8, finds nothing, and
    // the page is redrawn at the zoom already chosen.
    const int index = zoom_->findData(zoom);
    if (index >= 0) {
        zoom_->setCurrentIndex(index);
    }
    showPage(page_);
}

// The run's left, top, width and height (screen pixels), kept inside the available screen area.
void PreviewWindow::placeOnScreen(const report::Preview& preview) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = std::clamp(preview.width, 200, screen.width());
    const int height = std::clamp(preview.height, 150, screen.height());
    // The offset is measured from the screen's top left and clamped so the whole window stays on
    // the screen. On a 1920-wide area starting at x 0, a request 2500 wide becomes 1920 wide at
    // left 0.
    const int left = std::clamp(screen.left() + preview.left, screen.left(), screen.right() + 1 - width);
    const int top = std::clamp(screen.top() + preview.top, screen.top(), screen.bottom() + 1 - height);
    resize(width, height);
    move(left, top);
}

void PreviewWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Full-page mode puts the origin at the paper's corner, which matches the report's page
    // coordinates.
    printer.setFullPage(true);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The dialog numbers pages from 1, and 0 means no range was chosen, so every page is printed.
    // Pages 2 to 3 become indices 1 to 2.
    const int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int to = printer.toPage() > 0 ? printer.toPage() - 1 : pageCount() - 1;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("The report could not be printed."));
        return;
    }
    // Printer dots per inch over 72 turns points into printer dots.
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    for (int page = from; page <= to && page < pageCount(); ++page) {
        // New pages go only between pages, so the last page leaves no blank sheet.
        if (page > from) {
            printer.newPage();
        }
        report::paintPage(painter, document_->pages[static_cast<std::size_t>(page)]);
    }
    painter.end();
}

bool PreviewWindow::saveAsPdf(const QString& file) const {
    return report::writePdf(*document_, file, windowTitle());
}

// The title suggests the file name, in the program's folder; a "/" in a title ("Calendar Entries Between
// 03/05/2026 and ...") must not become a folder.
void PreviewWindow::askAndSavePdf() {
    QString name = windowTitle();
    // Backslashes are replaced too, since they separate folders on Windows.
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    const QString suggested =
        QDir(toQt(runtime::currentFolder().string())).filePath(name + QStringLiteral(".pdf"));
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), suggested,
                                                      QStringLiteral("PDF Files (*.pdf)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty() && !saveAsPdf(file)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("The file could not be written:\n") + file);
    }
}

}  // namespace qtui
