#pragma once
// The help window: quilry.hlp (an HTML document of ours) shown at its contents, with back and forward through
// the links followed.
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

namespace qtui {

class HelpWindow : public QWidget {
  public:
    HelpWindow();

    // Shows the file at its contents (its top). False when it cannot be read.
    bool showContents(const std::filesystem::path& helpFile);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace qtui
