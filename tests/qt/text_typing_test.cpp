// Typing through real key events into the Qt widgets of a one-line and a multi-line text box: the text, caret
// and selection that the window model holds must be what the person sees.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <ostream>
#include <variant>

#include "platform/forms/forms_registry.h"
#include "platform/qt/form_window.h"
#include "tests/qt/demo_windows.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// A single key press with its modifiers, sent with QTest::keyClick.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<const char*, Key>;

const Key kLeft{Qt::Key_Left};
const Key kShiftLeft{Qt::Key_Left, Qt::ShiftModifier};
const Key kBackspace{Qt::Key_Backspace};
const Key kEnter{Qt::Key_Return};

// selStart and selLength are the caret position and selection length the model is expected to
// report after the steps.
struct TypingCase {
    const char* name;
    std::vector<Step> steps;
    std::string text;  // as the model holds it: a multi-line box breaks lines with CR LF
    int selStart;
    int selLength;
    bool multiLine = false;
};

// Google Test uses this to print a parameter by its case name rather than as raw bytes.
void PrintTo(const TypingCase& typing, std::ostream* out) {
    *out << typing.name;
}

// What either kind of box does, then what only a multi-line box does.
std::vector<TypingCase> typingCases() {
    // "12 Oak Street" has 13 characters, so two Shift+Left presses select "et" at 11, length 2. In
    // the replace case, "12 Oak Stree" has 12 characters: the two presses select "ee" at 10, and
    // typing "eet" replaces it, leaving the caret at 13.
    const std::vector<TypingCase> anyBox{
        {"AtTheEnd", {"14"}, "14", 2, 0},
        {"InTheMiddle", {"ac", kLeft, "b"}, "abc", 2, 0},
        {"Backspace", {"abc", kBackspace, "d"}, "abd", 3, 0},
        {"SelectionMadeLeftwardsGrows", {"12 Oak Street", kShiftLeft, kShiftLeft}, "12 Oak Street", 11, 2},
        {"SelectionMadeLeftwardsIsReplaced",
         {"12 Oak Stree", kShiftLeft, kShiftLeft, "eet"},
         "12 Oak Street",
         13,
         0},
    };
    std::vector<TypingCase> cases;
    // Each case runs twice, once as typed into the one-line box and once into the multi-line box.
    for (const TypingCase& typing : anyBox) {
        cases.push_back(typing);
        cases.push_back(typing);
        cases.back().multiLine = true;
    }
    // CR LF counts as two characters: a, b, CR, LF, c puts the caret at 5.
    cases.push_back({"EnterBreaksTheLine", {"ab", kEnter, "c"}, "ab\r\nc", 5, 0, true});
    // One Backspace after Enter removes the whole CR LF line break, not just one of its
    // characters.
    cases.push_back({"BackspaceJoinsTheLines", {"ab", kEnter, kBackspace, "d"}, "abd", 3, 0, true});
    return cases;
}

class TextTyping : public ::testing::TestWithParam<TypingCase> {
  protected:
    // demo.bmp is written first because the demo ledger's image comes from that file. The ledger's
    // window is then made active so the focus set in type lands on the box.
    void SetUp() override {
        QImage(8, 8, QImage::Format_RGB888)
            .save(QString::fromStdString(sandbox.sandbox().file("demo.bmp").string()));
        forms::runUserAction([] { forms::Forms::Show("frmDemoLedger"); });
        QApplication::setActiveWindow(sandbox.qt().windowOf(ledger()));
        // The multi-line box is on the second page.
        sandbox.qt().widgetOf(ledger().SSTab1)->findChild<QTabBar*>()->setCurrentIndex(1);
    }

    frmDemoLedger& ledger() { return forms::Forms::Get<frmDemoLedger>(); }
    forms::TextBox& box() { return multiLine() ? ledger().txtNotes : ledger().finPayee; }
    bool multiLine() const { return GetParam().multiLine; }

    // Only a QLineEdit is cleared before typing; the multi-line box is not. Strings and keys are
    // sent to the widget in the order the steps list them.
    void type(const std::vector<Step>& steps) {
        QWidget* view = sandbox.qt().widgetOf(box());
        view->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(view)) {
            line->clear();
        }
        for (const Step& step : steps) {
            if (const auto* text = std::get_if<const char*>(&step)) {
                QTest::keyClicks(view, *text);
            } else {
                const Key key = std::get<Key>(step);
                QTest::keyClick(view, key.key, key.modifiers);
            }
        }
    }

    QtSandbox sandbox;
};

TEST_P(TextTyping, TheModelHoldsTheTypedTextCaretAndSelection) {
    const TypingCase& typing = GetParam();
    type(typing.steps);
    EXPECT_EQ(box().Text(), typing.text);
    EXPECT_EQ(box().SelStart(), typing.selStart);
    EXPECT_EQ(box().SelLength(), typing.selLength);
}

// The suffix gives the one-line and multi-line copies of a case distinct names, which Google Test
// requires.
INSTANTIATE_TEST_SUITE_P(KeyEvents, TextTyping, ::testing::ValuesIn(typingCases()),
                         [](const ::testing::TestParamInfo<TypingCase>& typing) {
                             return std::string(typing.param.name) +
                                    (typing.param.multiLine ? "_MultiLine" : "_OneLine");
                         });

}  // namespace
}  // namespace qttest
