// A person's use of the demo windows through their Qt widgets: what the widgets show and what reaches the
// window model.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/wrapping_check_box.h"
#include "platform/qt/year_grid.h"
#include "tests/qt/demo_windows.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

// The ledger's Image1 loads demo.bmp, so a 32 by 32 BMP is written into the sandbox first. Two
// finance rows and two patrols are committed before the window shows. The log is cleared so only
// this test's events remain, and the Qt window is made active so simulated keys reach it.
class DemoLedger : public ::testing::Test {
  protected:
    void SetUp() override {
        QImage(32, 32, QImage::Format_RGB888)
            .save(qtui::toQt(sandbox.sandbox().file("demo.bmp").string()), "BMP");
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute(
            "INSERT INTO [Finance-Records] (finAccount, finDate, finPayee, finAmountD) "
            "VALUES ('General', #3/15/2024#, 'Cookie sale', 1234.5)");
        database.Execute(
            "INSERT INTO [Finance-Records] (finAccount, finDate, finPayee, finAmountD) "
            "VALUES ('General', #4/2/2024#, 'Camp fee', 75)");
        database.Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')");
        database.Execute("INSERT INTO Patrols (Name) VALUES ('Brownies')");
        db::commitPendingWrites();
        eventLog().clear();
        forms::runUserAction([] { forms::Forms::Show("frmDemoLedger"); });
        window = sandbox.qt().windowOf(ledger());
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
    }

    frmDemoLedger& ledger() { return forms::Forms::Get<frmDemoLedger>(); }
    // Returns the Qt widget behind a model control, cast to W, or null if it is not a W.
    template <class W>
    W* widget(const forms::Control& control) {
        return dynamic_cast<W*>(sandbox.qt().widgetOf(control));
    }
    // The grid's model control sits on a wrapper widget; the table itself is its QTableWidget
    // child.
    QTableWidget* table() { return widget<QWidget>(ledger().grdLedger)->findChild<QTableWidget*>(); }

    QtSandbox sandbox;
    qtui::FormWindow* window = nullptr;
};

TEST_F(DemoLedger, TheGridShowsTheRowsWithMoneyAsCurrencyAndMarksTheCurrentRow) {
    QTableWidget* grid = table();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);
    // Column 0 is the hidden ID column.
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Deposit"));
    // Grid dates carry no leading zeros, unlike the date field's "04/02/2024" below.
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("3/15/2024"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("$1,234.50"));
    // The ▶ in the vertical header marks the current row and moves with it.
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), QStringLiteral("\u25B6"));

    grid->setCurrentCell(1, 2);  // a person clicks the second row: the data control moves there
    EXPECT_EQ(ledger().dcLedger.Recordset().Fields("finPayee").Value().toText(), "Camp fee");
    EXPECT_EQ(widget<QLineEdit>(ledger().finPayee)->text(), QStringLiteral("Camp fee"));
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), QStringLiteral("\u25B6"));
    EXPECT_EQ(widget<QWidget>(ledger().finDate)->findChild<QLineEdit*>()->text(),
              QStringLiteral("04/02/2024"));
}

TEST_F(DemoLedger, ACellEditedInPlaceIsWrittenIntoItsRowWhenThePersonMovesToAnotherRow) {
    // Editing is allowed from within a user action before the cells are touched.
    forms::runUserAction([this] { ledger().grdLedger.SetAllowUpdate(true); });
    QTableWidget* grid = table();
    ASSERT_TRUE(grid->item(0, 2)->flags() & Qt::ItemIsEditable);
    grid->item(0, 2)->setText(QStringLiteral("Cookie booth"));  // what the cell editor hands back
    EXPECT_EQ(ledger().grdLedger.CellText(0, 2), "Cookie booth");
    // Leaving the row stores the edit, which a fresh read of the first row by ID confirms.
    grid->setCurrentCell(1, 2);
    db::Recordset rows =
        db::OpenDatabase("QUILRY.MDB").OpenRecordset("SELECT finPayee FROM [Finance-Records] ORDER BY ID");
    EXPECT_EQ(rows.Fields("finPayee").Value().toText(), "Cookie booth");
}

TEST_F(DemoLedger, TheDateDropDownOpensOnTheFieldsDateAndTheDayPickedThereBecomesItsText) {
    QWidget* field = widget<QWidget>(ledger().finDate);
    EXPECT_EQ(field->findChild<QCalendarWidget*>(), nullptr);  // made when first dropped down
    // The tool button drops the calendar, which opens on the field's 3/15/2024. Right then Return
    // picks the 16th and closes the calendar.
    field->findChild<QToolButton*>()->click();
    auto* calendar = field->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 15));
    QWidget* days = calendar->findChild<QTableView*>();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(ledger().finDate.Text(), "03/16/2024");
    EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QStringLiteral("03/16/2024"));
}

TEST_F(DemoLedger, EachClickInAMultiSelectListTogglesOneEntry) {
    auto* names = widget<QListWidget>(ledger().lstNames);
    ASSERT_EQ(names->count(), 4);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("Ann"));  // sorted
    // After sorting, items 1 and 3 are Beth and Dora.
    names->item(1)->setSelected(true);
    names->item(3)->setSelected(true);
    EXPECT_EQ(ledger().lstNames.SelCount(), 2);
    EXPECT_TRUE(ledger().lstNames.Selected(3));
    names->item(1)->setSelected(false);
    EXPECT_EQ(ledger().lstNames.SelCount(), 1);
    // With Beth deselected, ListIndex still points at item 1, the entry the last click changed.
    EXPECT_EQ(ledger().lstNames.ListIndex(), 1);
    forms::runUserAction(
        [this] { ledger().lstNames.SetSelected(0, true); });  // code selects: the list shows it
    EXPECT_TRUE(names->item(0)->isSelected());
}

TEST_F(DemoLedger, TypingReachesTheBoundBoxAndTheNavigationBarStoresItIntoItsRow) {
    auto* payee = widget<QLineEdit>(ledger().finPayee);
    payee->setFocus();
    payee->selectAll();
    // The text is selected first, so the typing replaces "Cookie sale".
    QTest::keyClicks(payee, "Cookie booth");
    EXPECT_EQ(ledger().finPayee.Text(), "Cookie booth");
    EXPECT_TRUE(ledger().finPayee.DataChanged());

    QList<QToolButton*> bar = widget<QWidget>(ledger().dcLedger)->findChildren<QToolButton*>();
    ASSERT_EQ(bar.size(), 4);
    // Moving to the next record stores the changed box into the first row, as the fresh read below
    // shows.
    bar[2]->click();  // next
    EXPECT_EQ(ledger().finPayee.Text(), "Camp fee");
    db::Recordset first =
        db::OpenDatabase("QUILRY.MDB").OpenRecordset("SELECT finPayee FROM [Finance-Records] ORDER BY ID");
    EXPECT_EQ(first.Fields("finPayee").Value().toText(), "Cookie booth");
}

TEST_F(DemoLedger, OnlyThePageInFrontShowsItsControls) {
    QWidget* memo = widget<QWidget>(ledger().finMemo);
    QWidget* notes = widget<QWidget>(ledger().txtNotes);
    // finMemo is on page 0, which is in front at load; txtNotes is on page 1.
    EXPECT_TRUE(memo->isVisibleTo(window));
    EXPECT_FALSE(notes->isVisibleTo(window));
    widget<QWidget>(ledger().SSTab1)->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(ledger().SSTab1.Tab(), 1);
    EXPECT_FALSE(memo->isVisibleTo(window));
    EXPECT_TRUE(notes->isVisibleTo(window));
}

TEST_F(DemoLedger, EnterAndEscapeClickNoButtonWhileSpaceClicksTheFocusedOne) {
    auto* save = widget<QPushButton>(ledger().cmdSave);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Enter);
    QTest::keyClick(save, Qt::Key_Escape);
    // The key preview logs every key, so the log is not empty. Only its last entry shows whether
    // Save was clicked.
    EXPECT_TRUE(eventLog().empty() || eventLog().back() != "cmdSave_Click");
    // Escape did not close the window either.
    EXPECT_TRUE(ledger().IsLoaded());
    QTest::keyClick(save, Qt::Key_Space);
    ASSERT_FALSE(eventLog().empty());
    EXPECT_EQ(eventLog().back(), "cmdSave_Click");
}

TEST_F(DemoLedger, OpeningAMenuRaisesItsClickAndCtrlCIsTheEditMenusItem) {
    QMenu* edit = nullptr;
    for (QAction* action : window->menus()->bar()->actions()) {
        // Menus are found by caption, access-key ampersand included.
        if (action->text() == QStringLiteral("&Edit")) {
            edit = action->menu();
        }
    }
    ASSERT_NE(edit, nullptr);
    // Opening then hiding the menu raises the top menu's Click.
    edit->popup(QPoint(0, 0));
    edit->hide();
    EXPECT_EQ(eventLog().back(), "mnuEdit_Click");
    // The shortcut follows the caption after a tab.
    EXPECT_EQ(edit->actions()[1]->text(), QStringLiteral("&Copy\tCtrl+C"));

    auto* payee = widget<QLineEdit>(ledger().finPayee);
    payee->setFocus();
    // Ctrl+C in a text box goes to the Edit menu's item 1 rather than only to the box.
    QTest::keyClick(payee, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(eventLog().back(), "mnuEditItem_Click 1");
}

TEST_F(DemoLedger, AMenuSeparatorIsAPlainLineWithoutText) {
    QMenu* file = window->menus()->bar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    // The File menu holds the Reports sub-menu, the separator and Exit, so the separator is item
    // 1.
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[1]->text().isEmpty());
}

TEST_F(DemoLedger, TheKeyPreviewSeesEveryCharacterKeyFirstAndEnterTypesNothingInALine) {
    auto* payee = widget<QLineEdit>(ledger().finPayee);
    payee->setFocus();
    eventLog().clear();
    QTest::keyClick(payee, Qt::Key_A);
    QTest::keyClick(payee, Qt::Key_Return);
    QTest::keyClick(payee, Qt::Key_E, Qt::ControlModifier);
    // Each key is logged with its character code before the box sees it: a is 97, Return is 13 and
    // Ctrl+E is 5.
    const std::vector<std::string> expected{"Form_KeyPress 97", "Form_KeyPress 13", "Form_KeyPress 5"};
    EXPECT_EQ(eventLog(), expected);
    // Only "a" reached the first row's "Cookie sale". Return and Ctrl+E added nothing.
    EXPECT_EQ(ledger().finPayee.Text(), "Cookie salea");
}

TEST_F(DemoLedger, AnAccessKeyClicksItsButtonAndALabelsKeyFocusesTheBoxAfterIt) {
    widget<QWidget>(ledger().cmdClose)->setFocus();
    // Focus starts on cmdClose in both Qt and the model, so the Alt keys start from a known
    // control.
    forms::runUserAction([this] { ledger().cmdClose.SetFocus(); });
    eventLog().clear();
    // Alt+P is the key of "&Payee:". A label cannot take focus, so it goes to finPayee, the box
    // after the label.
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ledger().ActiveControl(), &ledger().finPayee);
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    // Alt+S moves focus off finPayee before clicking Save, hence LostFocus first.
    const std::vector<std::string> expected{"finPayee_LostFocus", "cmdSave_Click"};
    QTRY_COMPARE_WITH_TIMEOUT(eventLog().size(), 2u, 2000);  // Qt clicks a button by its key after a moment
    EXPECT_EQ(eventLog(), expected);
}

TEST_F(DemoLedger, ResizingTheWindowScalesItsControlsAsTheResizerSays) {
    const QRect before = widget<QWidget>(ledger().cmdSave)->geometry();
    const double widthBefore = ledger().Width();
    // Only the width doubles.
    window->resize(window->width() * 2, window->height());
    EXPECT_GT(ledger().Width(), widthBefore * 1.9);
    const QRect after = widget<QWidget>(ledger().cmdSave)->geometry();
    // Horizontal position and size double within 2 px, and the top stays put within 1 px.
    EXPECT_NEAR(after.left(), before.left() * 2, 2);
    EXPECT_NEAR(after.width(), before.width() * 2, 2);
    EXPECT_NEAR(after.top(), before.top(), 1);
}

TEST(DemoCalendar, DayMarksShowAndClicksOnTheYearSelectAndDoubleClick) {
    QtSandbox sandbox;
    forms::runUserAction([] { forms::Forms::Show("frmDemoCalendar"); });
    auto& calendar = forms::Forms::Get<frmDemoCalendar>();
    auto* month = dynamic_cast<QCalendarWidget*>(sandbox.qt().widgetOf(calendar.CalMonth));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->selectedDate(), QDate(2024, 3, 15));
    // The 22nd carries the appointment style, while the unmarked 23rd has no background brush.
    EXPECT_EQ(month->dateTextFormat(QDate(2024, 3, 22)).background().color(), QColor(255, 255, 0));
    EXPECT_EQ(month->dateTextFormat(QDate(2024, 3, 23)).background().style(), Qt::NoBrush);

    int doubleClicks = 0;
    // The handler counts double clicks on the year view.
    calendar.CalYear.DblClick = [&] { ++doubleClicks; };
    auto* year = dynamic_cast<qtui::YearGrid*>(sandbox.qt().widgetOf(calendar.CalYear));
    ASSERT_NE(year, nullptr);
    const QPoint july4 = year->dayRect(QDate(2024, 7, 4)).center();
    QTest::mouseClick(year, Qt::LeftButton, {}, july4);
    EXPECT_EQ(calendar.CalYear.SelectedDate(), runtime::Date::fromYmd(2024, 7, 4));
    QTest::mouseDClick(year, Qt::LeftButton, {}, july4);
    EXPECT_EQ(doubleClicks, 1);

    month->setSelectedDate(QDate(2024, 3, 5));  // as a click on the 5th does
    EXPECT_EQ(calendar.CalMonth.SelectedDate(), runtime::Date::fromYmd(2024, 3, 5));
}

// Whether any pixel of the area is dark: text drawn there.
bool hasInk(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Grey below 128 on the 0..255 scale counts as ink. QRect's bottom and right are
            // inclusive, so the loops cover the whole area.
            if (qGray(picture.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(QtCheckBox, ACaptionWiderThanItsRoomBreaksOntoTheNextLine) {
    application();
    qtui::WrappingCheckBox box(nullptr);
    box.resize(113, 30);
    // Rows 22 to 28 and columns 22 to 111 lie below the middle of the 30-px-high box. Only a
    // caption broken onto a second line reaches them.
    const QRect lowestRows(22, 24, 90, 5);
    box.setText(QStringLiteral("Quillery 2.0 (DOS) File"));
    EXPECT_TRUE(hasInk(box.grab().toImage(), lowestRows));
    box.setText(QStringLiteral("DOS File"));  // fits: one line in the middle
    EXPECT_FALSE(hasInk(box.grab().toImage(), lowestRows));
}

}  // namespace
}  // namespace qttest
