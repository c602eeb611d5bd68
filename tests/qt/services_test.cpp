// The program-wide services through Qt: the mouse pointer and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/forms/clipboard.h"
#include "platform/forms/screen.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// Two hourglass calls followed by one default call must leave no override cursor. The calls
// therefore do not stack the way pushes onto Qt's override cursor stack would.
TEST(QtServices, TheHourglassHoldsForTheWholeProgramUntilSetBack) {
    QtSandbox sandbox;
    forms::Screen::SetMousePointer(forms::vbHourglass);
    forms::Screen::SetMousePointer(forms::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::Screen::SetMousePointer(forms::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Text flows both ways through the desktop clipboard: from the program to Qt and from Qt back to
// the program. Clear leaves an empty text.
TEST(QtServices, TheClipboardIsTheDesktopsClipboard) {
    QtSandbox sandbox;
    forms::Clipboard::SetText("Troop 123");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Troop 123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("O'Brien"));
    EXPECT_EQ(forms::Clipboard::GetText(), "O'Brien");
    forms::Clipboard::Clear();
    EXPECT_EQ(forms::Clipboard::GetText(), "");
}

}  // namespace
}  // namespace qttest
