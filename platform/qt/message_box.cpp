/*
 * Builds and runs a message box from a request. The buttons code picks the captions and answers,
 * the icon code picks Qt's icon, and the escape answer decides whether Escape and the close box
 * work. Each button's answer is kept beside it, so after exec the clicked button maps back to an
 * answer.
 */
#include "platform/qt/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_convert.h"

namespace qtui {
namespace {

struct Choice {
    const char* caption;
    int answer;
};

// Codes 1 to 5 pick fixed sets; 0 and any other code give OK alone.
std::vector<Choice> choicesOf(int buttons) {
    const Choice ok{"OK", forms::vbOK};
    const Choice cancel{"Cancel", forms::vbCancel};
    const Choice abort{"&Abort", forms::vbAbort};
    const Choice retry{"&Retry", forms::vbRetry};
    const Choice ignore{"&Ignore", forms::vbIgnore};
    const Choice yes{"&Yes", forms::vbYes};
    const Choice no{"&No", forms::vbNo};
    switch (buttons) {
        case 1:
            return {ok, cancel};
        case 2:
            return {abort, retry, ignore};
        case 3:
            return {yes, no, cancel};
        case 4:
            return {yes, no};
        case 5:
            return {retry, cancel};
        default:
            return {ok};
    }
}

// The answer Escape and the close box give, or 0 when the box has none.
int escapeAnswerOf(int buttons) {
    switch (buttons) {
        case 0:
            return forms::vbOK;
        case 1:
        case 3:
        case 5:
            return forms::vbCancel;
        default:
            return 0;
    }
}

// Codes other than 16, 32, 48 and 64 give no icon.
QMessageBox::Icon iconOf(int icon) {
    switch (icon) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Without an escape answer, Escape and the close box do nothing (Qt would pick "No" for them).
class ClassicMessageBox : public QMessageBox {
  public:
    ClassicMessageBox(QWidget* parent, bool escapes) : QMessageBox(parent), escapes_(escapes) {}

  protected:
    // Escape is accepted and dropped, so the base class does not pick a button.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && !escapes_) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapes_) {
            // Ignoring the close event keeps the box open.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool escapes_;
};

}  // namespace

int runMessageBox(const forms::MessageBoxRequest& request, QWidget* parent) {
    const int escapeAnswer = escapeAnswerOf(request.buttons);
    ClassicMessageBox box(parent, escapeAnswer != 0);
    box.setWindowTitle(toQt(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(request.prompt));
    box.setIcon(iconOf(request.icon));
    box.setWindowModality(Qt::ApplicationModal);
    if (escapeAnswer == 0) {
        // The close button is hidden when it would do nothing.
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    std::vector<std::pair<QPushButton*, int>> answers;
    for (const Choice& choice : choicesOf(request.buttons)) {
        // One role for all keeps the classic order (Yes, No, Cancel) whatever the desktop's button order.
        QPushButton* button = box.addButton(QString::fromLatin1(choice.caption), QMessageBox::AcceptRole);
        answers.emplace_back(button, choice.answer);
        if (choice.answer == escapeAnswer) {
            box.setEscapeButton(button);
        }
    }
    // defaultButton counts from 1 and is clamped to the buttons present. Example: 3 on a Yes + No
    // box gives index 2, clamped to 1, so No; 0 or below gives the first button.
    const auto defaultIndex = static_cast<std::size_t>(std::max(1, request.defaultButton) - 1);
    box.setDefaultButton(answers[std::min(defaultIndex, answers.size() - 1)].first);
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) {
            return answer;
        }
    }
    // When no button was clicked, the escape answer is returned, or else the first button's
    // answer.
    return escapeAnswer != 0 ? escapeAnswer : answers.front().second;
}

}  // namespace qtui
