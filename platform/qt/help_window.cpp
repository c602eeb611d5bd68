/*
 * Builds the help window as Contents, Back and Forward buttons over a text browser, with the
 * buttons wired straight to the browser's home, backward and forward slots. showContents loads a
 * readable file as HTML, from the top and with a fresh history.
 */
#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_convert.h"

namespace qtui {

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Quillery Help"));
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    for (QPushButton* button : {back, forward, contents}) {
        // None of the buttons is auto-default, so Enter in the window does not press one of them.
        button->setAutoDefault(false);
    }
    // Both start disabled; the browser's availability signals enable them as the history builds
    // up.
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    browser_->setOpenExternalLinks(false);
    QObject::connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    QObject::connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    resize(640, 520);
}

bool HelpWindow::showContents(const std::filesystem::path& helpFile) {
    const QFileInfo file(toQt(helpFile.string()));
    if (!file.isFile() || !file.isReadable()) {
        return false;
    }
    // The history is cleared so Back cannot return to an earlier file, and home() then comes back
    // to this one.
    browser_->clearHistory();
    // The file is loaded as HTML whatever its extension.
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    browser_->moveCursor(QTextCursor::Start);
    browser_->ensureCursorVisible();
    return true;
}

}  // namespace qtui
