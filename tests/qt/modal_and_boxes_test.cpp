// The Qt backend's own event loops: a modal window runs a nested loop and blocks the others; message boxes
// show exactly what the window asked for and answer as the classic boxes do.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <csignal>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/termination_signal.h"
#include "tests/qt/demo_windows.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// Collects the button texts in the order the box holds its buttons, including any & access-key
// markers.
std::vector<std::string> buttonTexts(const QMessageBox& box) {
    std::vector<std::string> texts;
    for (QAbstractButton* button : box.buttons()) {
        texts.push_back(qtui::fromQt(button->text()));
    }
    return texts;
}

// Finds the first button whose text matches exactly, including any &, and returns nullptr when
// none matches.
QAbstractButton* buttonReading(const QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST(QtModal, AModalWindowRunsItsOwnLoopBlocksItsOwnerAndHandsBackWhenItUnloads) {
    QtSandbox sandbox;
    // The log is cleared so it starts with the owner's own events.
    eventLog().clear();
    forms::runUserAction([] { forms::Forms::Show("frmDemoOwner"); });
    auto& owner = forms::Forms::Get<frmDemoOwner>();

    auto* open = static_cast<QPushButton*>(sandbox.qt().widgetOf(owner.cmdOpen));
    // The handler is set up before the click, because the click blocks in the modal window's
    // nested loop until the child unloads.
    whenModalAppears([&](QWidget& modal) {
        auto& child = forms::Forms::Get<frmDemoChild>();
        EXPECT_EQ(&modal, sandbox.qt().windowOf(child));
        EXPECT_EQ(modal.windowModality(), Qt::ApplicationModal);
        // The expected log holds only one cmdOpen_Click, which shows this second click never
        // reached the owner.
        QTest::mouseClick(open, Qt::LeftButton);  // the owner takes no input while the child is up
        auto* answer = static_cast<QLineEdit*>(sandbox.qt().widgetOf(child.txtAnswer));
        QTest::keyClicks(answer, "Brownies");
        static_cast<QPushButton*>(sandbox.qt().widgetOf(child.cmdOK))->click();
    });
    // This call returns only after the child has unloaded, which is why "modal show returned" is
    // the last log entry.
    open->click();

    EXPECT_EQ(forms::Forms::Find<frmDemoChild>(), nullptr);
    EXPECT_EQ(owner.txtResult.Text(), "Brownies");
    const std::vector<std::string> expected{"frmDemoOwner.Form_Activate",      "cmdOpen_Click",
                                            "frmDemoChild.Form_Load",          "frmDemoChild.Form_Activate",
                                            "frmDemoChild.Form_QueryUnload 1", "frmDemoChild.Form_Unload",
                                            "frmDemoOwner.Form_Activate",      "modal show returned"};
    EXPECT_EQ(eventLog(), expected);
    EXPECT_EQ(qtui::fromQt(static_cast<QLineEdit*>(sandbox.qt().widgetOf(owner.txtResult))->text()),
              "Brownies");
}

TEST(QtModal, EndingTheProgramInsideAModalWindowEndsEveryLoopAndClosesEveryWindow) {
    QtSandbox sandbox;
    forms::runUserAction([] { forms::Forms::Show("frmDemoOwner"); });
    auto& owner = forms::Forms::Get<frmDemoOwner>();
    // End is called from inside the nested loop; the outer click must still return, with the
    // program marked ended and no window left loaded.
    whenModalAppears([](QWidget&) { forms::runUserAction([] { forms::End(); }); });
    static_cast<QPushButton*>(sandbox.qt().widgetOf(owner.cmdOpen))->click();
    EXPECT_TRUE(forms::ProgramHasEnded());
    EXPECT_TRUE(forms::Forms::Loaded().empty());
}

TEST(QtModal, AnEndFromOutsideClosesTheModalWindowThenItsOwnerWithTheirClosingSteps) {
    QtSandbox sandbox;
    eventLog().clear();
    forms::runUserAction([] { forms::Forms::Show("frmDemoOwner"); });
    // Closing every window with vbAppTaskManager closes the child first, then activates the owner
    // and closes it.
    whenModalAppears([&](QWidget&) { sandbox.qt().closeEveryWindow(forms::vbAppTaskManager); });
    static_cast<QPushButton*>(sandbox.qt().widgetOf(forms::Forms::Get<frmDemoOwner>().cmdOpen))->click();
    // The first four entries are the opening steps already checked in the first test: the owner's
    // activation, the click, and the child's load and activation.
    const std::vector<std::string> closing(eventLog().begin() + 4, eventLog().end());
    const std::vector<std::string> expected{"frmDemoChild.Form_QueryUnload 3", "frmDemoChild.Form_Unload",
                                            "frmDemoOwner.Form_Activate", "frmDemoOwner.Form_QueryUnload 3",
                                            "modal show returned"};
    EXPECT_EQ(closing, expected);
    EXPECT_TRUE(forms::ProgramHasEnded());
}

TEST(QtModal, SigtermReachesTheEventLoopAsACall) {
    application();
    int calls = 0;
    {
        // The TerminationSignal object turns SIGTERM into a call run from the event loop. The
        // inner scope ends it before the test returns.
        const qtui::TerminationSignal termination([&calls] { ++calls; });
        ASSERT_EQ(::raise(SIGTERM), 0);
        // Events are processed for up to 2000 ms until the callback has run once.
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
    }
}

// Buttons holds the flags passed to MsgBox. The case also gives the button texts, icon and
// default-button text the box should show, the button to click, and the answer MsgBox should
// return for that click.
struct BoxCase {
    int buttons;
    std::vector<std::string> texts;
    QMessageBox::Icon icon;
    std::string defaultText;
    QString click;
    int answer;
};

TEST(QtMessageBox, ShowsExactlyTheButtonsIconDefaultAndTitleAskedFor) {
    QtSandbox sandbox;
    // vbDefaultButton2 makes the second button, &No, the default. Only Yes and No carry an &
    // access key.
    const std::vector<BoxCase> cases{
        {forms::vbOKOnly, {"OK"}, QMessageBox::NoIcon, "OK", "OK", forms::vbOK},
        {forms::vbOKCancel + forms::vbExclamation,
         {"OK", "Cancel"},
         QMessageBox::Warning,
         "OK",
         "Cancel",
         forms::vbCancel},
        {forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2,
         {"&Yes", "&No"},
         QMessageBox::Question,
         "&No",
         "&Yes",
         forms::vbYes},
        {forms::vbYesNoCancel, {"&Yes", "&No", "Cancel"}, QMessageBox::NoIcon, "&Yes", "&No", forms::vbNo},
    };
    for (const BoxCase& box : cases) {
        // Failures are labelled with that case's flag sum.
        SCOPED_TRACE(box.buttons);
        std::string title;
        std::string prompt;
        std::vector<std::string> texts;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::string defaultText;
        // The handler records what the box shows and clicks the chosen button while MsgBox is
        // still blocked.
        whenModalAppears([&](QWidget& modal) {
            auto& shown = dynamic_cast<QMessageBox&>(modal);
            title = qtui::fromQt(shown.windowTitle());
            prompt = qtui::fromQt(shown.text());
            texts = buttonTexts(shown);
            icon = shown.icon();
            defaultText = qtui::fromQt(shown.defaultButton()->text());
            buttonReading(shown, box.click)->click();
        });
        // An empty title gives the box the title "Quillery", and the \r in the prompt is shown as
        // \n.
        EXPECT_EQ(forms::MsgBox("Is this a scout import?\r(Choose YES & go on)", box.buttons, ""),
                  box.answer);
        EXPECT_EQ(title, "Quillery");
        EXPECT_EQ(prompt, "Is this a scout import?\n(Choose YES & go on)");
        EXPECT_EQ(texts, box.texts);
        EXPECT_EQ(icon, box.icon);
        EXPECT_EQ(defaultText, box.defaultText);
    }
}

TEST(QtMessageBox, EscapeAnswersCancelWhereThereIsOneAndNothingOnYesNo) {
    QtSandbox sandbox;
    // On an OK/Cancel box, Escape gives the Cancel answer.
    whenModalAppears([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    EXPECT_EQ(forms::MsgBox("Save?", forms::vbOKCancel, "Error"), forms::vbCancel);

    bool stillOpen = false;
    // On a Yes/No box, neither Escape nor close() takes the box down; it stays visible until a
    // button is clicked, here &No.
    whenModalAppears([&](QWidget& modal) {
        QTest::keyClick(&modal, Qt::Key_Escape);
        modal.close();
        stillOpen = modal.isVisible();
        buttonReading(dynamic_cast<QMessageBox&>(modal), QStringLiteral("&No"))->click();
    });
    EXPECT_EQ(forms::MsgBox("Overwrite existing file?", forms::vbYesNo + forms::vbQuestion), forms::vbNo);
    EXPECT_TRUE(stillOpen);
}

}  // namespace
}  // namespace qttest
