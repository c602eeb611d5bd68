// A record window in browse mode as Qt shows it: the boxes refuse input, yet every value reads at normal
// contrast; only what is really unavailable (a command button) looks greyed. A picture of the scout window
// lands in <build>/tests/qt/screens, named after the screen size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <cmath>

#include "members/frmScoutInfo.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/qt/form_window.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// Each channel in 0..1 is linearised: at or below 0.03928 it is divided by 12.92, otherwise
// ((c+0.055)/1.055) is raised to the power 2.4. The channels are then weighted 0.2126, 0.7152 and
// 0.0722, giving 0 for black and 1 for white.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The ratio of (lighter+0.05) to (darker+0.05) runs from 1 for equal colours to 21 for black on
// white, since 1.05/0.05 = 21. The order of the arguments does not matter.
double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of the text a disabled widget draws against the background it draws it on.
double disabledContrast(const QWidget& widget) {
    const QPalette& palette = widget.palette();
    const auto pair = [&palette](QPalette::ColorRole text, QPalette::ColorRole back) {
        return contrast(palette.color(QPalette::Disabled, text), palette.color(QPalette::Disabled, back));
    };
    // Line edits, plain text edits and any widget holding a line edit draw on Base. An editable
    // combo box has a line edit child, so it takes this first branch. Other combos and buttons
    // draw on Button, and everything else on Window.
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
        widget.findChild<QLineEdit*>() != nullptr) {
        return pair(QPalette::Text, QPalette::Base);
    }
    if (qobject_cast<const QComboBox*>(&widget) != nullptr || qobject_cast<const QAbstractButton*>(&widget)) {
        return pair(QPalette::ButtonText, QPalette::Button);
    }
    return pair(QPalette::WindowText, QPalette::Window);
}

class ScoutInBrowseMode : public ::testing::Test {
  protected:
    // The screen size goes into the shared state, and the scout row is committed, before the
    // window is shown. processEvents then lets Qt finish its pending work before the tests read
    // widgets.
    void SetUp() override {
        quill::shared().CurrentTroop = "Troop 12";
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        quill::shared().ScreenWidthPx = screen.width();
        quill::shared().ScreenHeightPx = screen.height();
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute(
            "INSERT INTO [Scout - Personal] (Troop, FirstName, MiddleName, LastName, Address, City, State, "
            "Zip, "
            "HomePhone, Inactive, RegBrownie, Comments, PGName1) VALUES ('Troop 12', 'Jane', 'M', 'Smith', "
            "'12 Oak Street', 'Springfield', 'IL', '62701', '(217) 555-0100', 0, -1, 'Loves camping', "
            "'Mary Smith')");
        database.Close();
        db::commitPendingWrites();
        forms::runUserAction([] { forms::Forms::Show("frmScoutInfo"); });
        QApplication::processEvents();
    }

    quill::frmScoutInfo& scout() { return forms::Forms::Get<quill::frmScoutInfo>(); }

    QtSandbox sandbox;
};

TEST_F(ScoutInBrowseMode, EveryValueReadsClearlyWhileTheBoxesRefuseInput) {
    // The model control and its Qt widget are both disabled, yet the widget still holds the value.
    ASSERT_FALSE(scout().FirstName.Enabled());
    QWidget* firstName = sandbox.qt().widgetOf(scout().FirstName);
    ASSERT_NE(firstName, nullptr);
    EXPECT_FALSE(firstName->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(firstName)->text(), QStringLiteral("Jane"));

    int checked = 0;
    // Disabled controls without a widget are skipped, and so are command buttons and data
    // controls. Every other disabled control must reach a contrast of 4.5.
    for (forms::Control* control : scout().Controls()) {
        QWidget* widget = sandbox.qt().widgetOf(*control);
        if (widget == nullptr || control->Enabled() || control->Kind() == forms::ControlKind::CommandButton ||
            control->Kind() == forms::ControlKind::DataControl) {
            continue;
        }
        SCOPED_TRACE(control->describe());
        EXPECT_GE(disabledContrast(*widget), 4.5);
        ++checked;
    }
    // Requiring more than 40 checks keeps the loop from passing by finding nothing to check.
    EXPECT_GT(checked, 40);

    const QPalette save = sandbox.qt().widgetOf(scout().cmdSave)->palette();
    EXPECT_FALSE(scout().cmdSave.Enabled());
    // A disabled command button does look greyed: its disabled text colour differs from its active
    // one.
    EXPECT_NE(save.color(QPalette::Disabled, QPalette::ButtonText),
              save.color(QPalette::Active, QPalette::ButtonText));

    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // The picture is named after the available screen size, for example "scout-browse-1920x1040".
    EXPECT_TRUE(savePicture(
        *sandbox.qt().windowOf(scout()),
        "scout-browse-" + std::to_string(screen.width()) + "x" + std::to_string(screen.height())));
}

}  // namespace
}  // namespace qttest
