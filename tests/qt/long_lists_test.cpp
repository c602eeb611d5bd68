// Lists of thousands of entries under the Qt backend: a burst of changes made by one handler reaches the
// widget as one change, whatever the burst did, and the widget then shows exactly the model's entries and
// selection.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/list_box.h"
#include "platform/forms/program.h"
#include "platform/qt/qt_convert.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/list_entries.h"

namespace qttest {
namespace {

// A bare window that holds one list box and one combo box, so both kinds of list can be filled
// side by side.
class frmLongLists : public forms::Form {
  public:
    frmLongLists() : Form("frmLongLists") {
        SetCaption("Long lists");
        lstNames.at(120, 120, 3000, 3000);
        cmbNames.at(3300, 120, 3000, 315);
    }
    forms::ListBox lstNames{this, "lstNames"};
    forms::ComboBox cmbNames{this, "cmbNames"};
};

// Three thousand rows is enough for a fill done row by row to show up clearly in the widget change
// counts.
constexpr int kEntries = 3000;

// Gives "Name 0" to "Name 2999" in fill order, so a burst can rebuild exactly the same rows, or
// all but one of them.
std::string entry(int i) {
    return "Name " + std::to_string(i);
}

// Reads the rows as the Qt widget shows them, for comparison with the model's own entries.
std::vector<std::string> widgetRows(const QListWidget& view) {
    std::vector<std::string> rows;
    for (int i = 0; i < view.count(); ++i) {
        rows.push_back(qtui::fromQt(view.item(i)->text()));
    }
    return rows;
}

std::vector<std::string> widgetRows(const QComboBox& view) {
    std::vector<std::string> rows;
    for (int i = 0; i < view.count(); ++i) {
        rows.push_back(qtui::fromQt(view.itemText(i)));
    }
    return rows;
}

// Each test starts from a shown window whose list and combo box both hold kEntries rows, with
// pointers to the Qt widgets behind them.
class LongLists : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::runUserAction([] { forms::Forms::Get<frmLongLists>().Show(); });
        // dynamic_cast yields null if the list box is not backed by a QListWidget, and the
        // ASSERT_NE checks stop the test before such a pointer is used.
        list = dynamic_cast<QListWidget*>(sandbox.qt().widgetOf(window().lstNames));
        combo = dynamic_cast<QComboBox*>(sandbox.qt().widgetOf(window().cmbNames));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(combo, nullptr);
        fillBoth(kEntries);
    }

    static frmLongLists& window() { return forms::Forms::Get<frmLongLists>(); }

    static void fillBoth(int count) {
        // Both fills run inside one user action, so each widget receives the whole refill as a
        // single burst, as the first test counts.
        forms::runUserAction([count] {
            window().lstNames.Clear();
            window().cmbNames.Clear();
            for (int i = 0; i < count; ++i) {
                window().lstNames.AddItem(entry(i));
                window().cmbNames.AddItem(entry(i));
            }
        });
    }

    // Counts the widget changes of one handler.
    int changesMadeBy(const std::function<void()>& handler) {
        // Only the list widget's model is watched, so combo box changes are not counted. Each
        // signal counts once however many rows it covers: a single insertion of 3000 rows counts
        // as 1.
        int changes = 0;
        auto count = [&changes] { ++changes; };
        const auto inserted = QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, count);
        const auto removed = QObject::connect(list->model(), &QAbstractItemModel::rowsRemoved, count);
        forms::runUserAction(handler);
        // Disconnecting straight after the handler keeps later actions in the same test out of the
        // count.
        QObject::disconnect(inserted);
        QObject::disconnect(removed);
        return changes;
    }

    void expectWidgetsShowTheModel() {
        EXPECT_EQ(widgetRows(*list), testsupport::entries(window().lstNames));
        EXPECT_EQ(widgetRows(*combo), testsupport::entries(window().cmbNames));
    }

    QtSandbox sandbox;
    QListWidget* list = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(LongLists, AThousandsEntryFillIsShownAsOneChangeOfTheWidget) {
    ASSERT_EQ(list->count(), kEntries);
    expectWidgetsShowTheModel();
    const int changes = changesMadeBy([] {
        window().lstNames.Clear();
        for (int i = 0; i < kEntries; ++i) {
            window().lstNames.AddItem("Other " + std::to_string(i));
        }
    });
    // At most two signals: one removal of the old rows and one insertion of the new ones, rather
    // than one per AddItem.
    EXPECT_LE(changes, 2);  // the old rows out, the new ones in
    expectWidgetsShowTheModel();
}

// Each burst is made by one handler; the widget follows with only the rows that changed.
struct Burst {
    // Name labels the case in test names and in printed output. The onList burst runs on the
    // filled list, and widgetChanges is the exact number of row-insert and row-remove signals the
    // widget should see.
    const char* name;
    std::function<void(forms::ListBox&)> onList;
    int widgetChanges;
    // Without PrintTo, gtest would print the parameter's raw bytes in failure messages.
    friend void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }
};

// Deriving from LongLists gives every case the same 3000-row starting fill.
class LongListBursts : public LongLists, public ::testing::WithParamInterface<Burst> {};

TEST_P(LongListBursts, TheWidgetEndsWithTheModelsEntriesAfterFewChanges) {
    const Burst& burst = GetParam();
    const int changes = changesMadeBy([&burst] { burst.onList(window().lstNames); });
    EXPECT_EQ(changes, burst.widgetChanges);
    EXPECT_EQ(widgetRows(*list), testsupport::entries(window().lstNames));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongListBursts,
    ::testing::Values(Burst{"RefillWithTheSameEntries",
                            [](forms::ListBox& l) {
                                // Clearing and refilling with identical rows leaves nothing
                                // changed for the widget to see, so the expected count is 0.
                                l.Clear();
                                for (int i = 0; i < kEntries; ++i) {
                                    l.AddItem(entry(i));
                                }
                            },
                            0},
                      Burst{"RefillWithOneEntryRenamed",
                            [](forms::ListBox& l) {
                                // Only row 1500 differs, so the widget sees one removal and one
                                // insertion: 2 changes.
                                l.Clear();
                                for (int i = 0; i < kEntries; ++i) {
                                    l.AddItem(i == 1500 ? "Renamed" : entry(i));
                                }
                            },
                            2},
                      Burst{"AddAtTheEnd", [](forms::ListBox& l) { l.AddItem("Last"); }, 1},
                      Burst{"InsertInTheMiddle", [](forms::ListBox& l) { l.AddItem("Middle", 10); }, 1},
                      Burst{"RemoveTheFirstAndTheLast",
                            [](forms::ListBox& l) {
                                // The two removals are at opposite ends of the list and cannot
                                // merge into one range, so there are 2 changes.
                                l.RemoveItem(0);
                                l.RemoveItem(l.ListCount() - 1);
                            },
                            2},
                      Burst{"RemoveOneOfTwoEqualNeighbours",
                            [](forms::ListBox& l) {
                                // The first Twin lands at 5, the second pushes it to 6, and
                                // removing 6 leaves a single Twin at 5. Against the start, that is
                                // one inserted row, so 1 change.
                                l.AddItem("Twin", 5);
                                l.AddItem("Twin", 5);
                                l.RemoveItem(6);
                            },
                            1},
                      Burst{"EmptyTheList", [](forms::ListBox& l) { l.Clear(); }, 1}),
    [](const ::testing::TestParamInfo<Burst>& param) { return std::string(param.param.name); });

TEST_F(LongLists, SelectionAndCurrentEntrySetInTheSameHandlerAsTheFillLandOnTheNewRows) {
    forms::runUserAction([] {
        window().lstNames.Clear();
        window().cmbNames.Clear();
        for (int i = 0; i < kEntries; ++i) {
            window().lstNames.AddItem("Other " + std::to_string(i));
            window().cmbNames.AddItem("Other " + std::to_string(i));
        }
        // The index is set in the same action as the fill, after the new rows exist, so it must
        // select row 2500 of the new rows and not of the old ones.
        window().lstNames.SetListIndex(2500);
        window().cmbNames.SetListIndex(2500);
    });
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("Other 2500"));
    EXPECT_EQ(list->currentRow(), 2500);
    EXPECT_EQ(combo->currentIndex(), 2500);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Other 2500"));
}

TEST_F(LongLists, APickInTheWidgetReachesTheEntryTheModelHoldsThere) {
    forms::runUserAction([] { window().lstNames.RemoveItem(0); });
    list->item(99)->setSelected(true);  // a person clicks the hundredth row
    // Removing entry 0 shifts every row up by one, so widget row 99 holds "Name 100". The pick
    // must reach model index 99 and that entry's text.
    EXPECT_EQ(window().lstNames.ListIndex(), 99);
    EXPECT_EQ(window().lstNames.Text(), entry(100));
}

}  // namespace
}  // namespace qttest
