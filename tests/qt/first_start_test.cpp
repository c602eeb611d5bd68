// A new user's first start through the real windows as Qt shows them: the title window, Start, the missing
// settings box, the first-troop prompt, the alarm window, the main window. Each step's picture lands in
// <build>/tests/qt/screens.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/forms/forms_registry.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// Returns the first control with that exact name, or nullptr when none has it. The callers below
// dereference the result directly.
forms::Control* controlNamed(forms::Form& form, const std::string& name) {
    for (forms::Control* control : form.Controls()) {
        if (control->Name() == name) {
            return control;
        }
    }
    return nullptr;
}

// Returns null when the widget is not the window of any loaded form, as with a message box.
forms::Form* formShownIn(qtui::QtBackend& qt, const QWidget& window) {
    for (forms::Form* form : forms::Forms::Loaded()) {
        if (qt.windowOf(*form) == &window) {
            return form;
        }
    }
    return nullptr;
}

// Answers what comes up as a person starting the program for the first time would, noting each step.
class FirstStartPerson {
  public:
    // The timer runs every 20 ms. It also fires inside a modal window's own event loop, which is
    // how a modal is answered while the call that opened it is still blocked.
    explicit FirstStartPerson(qtui::QtBackend& qt) : qt_(qt) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { actOnModal(); });
        poll_.start(20);
    }
    const std::vector<std::string>& steps() const { return steps_; }

  private:
    // Every tick with a visible modal saves its picture and then answers it, so each answer makes
    // the modal go away or changes it.
    void actOnModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        // "start-1" is the title window's picture, so the first modal, with no steps yet, becomes
        // "start-2".
        const std::string step = "start-" + std::to_string(steps_.size() + 2);
        savePicture(*modal, step);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            steps_.push_back("box: " + qtui::fromQt(box->text()));
            // The box is answered with its default button, as pressing Enter would.
            box->defaultButton()->click();
            return;
        }
        forms::Form* form = formShownIn(qt_, *modal);
        // A modal that is neither a message box nor a form's window is closed without adding a
        // step.
        if (form == nullptr) {
            modal->close();
            return;
        }
        steps_.push_back(form->ClassName());
        // The troop prompt gets "123" typed into TroopNum, then OK. Any other form, such as the
        // alarm window, is just closed.
        if (form->ClassName() == "frmTroopNumber") {
            auto* number = qobject_cast<QLineEdit*>(qt_.widgetOf(*controlNamed(*form, "TroopNum")));
            number->setFocus();
            QTest::keyClicks(number, "123");
            qobject_cast<QPushButton*>(qt_.widgetOf(*controlNamed(*form, "cmdOK")))->click();
        } else {
            modal->close();
        }
    }

    qtui::QtBackend& qt_;
    QTimer poll_;
    std::vector<std::string> steps_;
};

TEST(QtFirstStart, TheTitleWindowsStartLeadsThroughTheFirstTroopPromptToTheMainWindow) {
    if (!forms::Forms::IsRegistered("frmTitleScreen") || !forms::Forms::IsRegistered("frmMainMenu")) {
        GTEST_SKIP() << "the shell's windows are not built";
    }
    QtSandbox sandbox;
    // With the settings file gone, Start first meets the missing-configuration box the assertions
    // expect.
    std::filesystem::remove(sandbox.sandbox().file("quilry.ini"));
    forms::runUserAction([] { forms::Forms::Show("frmTitleScreen"); });
    forms::Form& title = *forms::Forms::Find("frmTitleScreen");
    savePicture(*sandbox.qt().windowOf(title), "start-1");

    // Created before Start is clicked, so its timer is already running when the first modal opens.
    FirstStartPerson person(sandbox.qt());
    qobject_cast<QPushButton*>(sandbox.qt().widgetOf(*controlNamed(title, "cmdStart")))->click();

    ASSERT_GE(person.steps().size(), 2u);
    // rfind(prefix, 0) == 0 checks that the box text starts with this sentence.
    EXPECT_EQ(person.steps()[0].rfind("box: Missing configuration file (QUILRY.INI).", 0), 0u)
        << person.steps()[0];
    EXPECT_EQ(person.steps()[1], "frmTroopNumber");
    // The title window is unloaded once the main window is up.
    EXPECT_EQ(forms::Forms::Find("frmTitleScreen"), nullptr);
    forms::Form* main = forms::Forms::Find("frmMainMenu");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(sandbox.qt().windowOf(*main)->isVisible());
    // The last picture is numbered after the final modal step.
    savePicture(*sandbox.qt().windowOf(*main), "start-" + std::to_string(person.steps().size() + 2));
}

}  // namespace
}  // namespace qttest
