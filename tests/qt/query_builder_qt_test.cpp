// The query builder and its results window as a person uses them in the program: items picked in the Qt
// combos, a value typed through key events, the buttons clicked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/forms/forms_registry.h"
#include "platform/forms/program.h"
#include "platform/qt/qt_convert.h"
#include "query/frmQuery.h"
#include "query/frmQueryResults.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/table_rows.h"

namespace qttest {
namespace {

// Selects the entry whose text matches and then emits activated itself, because setCurrentIndex
// alone does not emit activated, which Qt sends only for a user's choice. The ASSERT ends only
// this helper, not the calling test.
void pick(QComboBox& combo, const QString& entry) {
    const int index = combo.findText(entry);
    ASSERT_GE(index, 0) << qtui::fromQt(entry);
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

// Collects the list's item texts in row order, converted from QString, so a whole list can be
// compared in one expectation.
std::vector<std::string> listed(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.push_back(qtui::fromQt(list.item(i)->text()));
    }
    return texts;
}

// Two scouts share the first name Mary and Troop 12, and each has one event named after her last
// name. A condition on the event name containing "O'Brien" should match only the first, so exactly
// one person is found.
TEST(QtQueryBuilder, AQueryTypedInTheWindowsListsThePeopleItFinds) {
    QtSandbox sandbox;
    quill::SharedState& state = quill::shared();
    state.CurrentTroop = "Troop 12";
    state.SpareField = "Race";
    for (const char* last : {"O'Brien", "Smith"}) {
        const long id = testsupport::addRow(
            "Scout - Personal", {{"Troop", "Troop 12"}, {"FirstName", "Mary"}, {"LastName", last}});
        testsupport::addRow("Scout - Events", {{"ID", id}, {"Name", std::string(last) + "'s Rally"}});
    }
    // The query mode and the report flag are set in the same user action that shows the builder,
    // so they are in place when the window opens.
    forms::runUserAction([&] {
        state.QueryMode = quill::QueryMode::Scouts;
        state.QueryForReport = false;
        forms::Forms::Show("frmQuery");
    });
    auto& builder = forms::Forms::Get<quill::frmQuery>();
    const auto widget = [&](forms::Control& control) { return sandbox.qt().widgetOf(control); };

    pick(*static_cast<QComboBox*>(widget(builder.cmbQueryOn)), "Event Name");
    pick(*static_cast<QComboBox*>(widget(builder.cmbQuantifier)), "Contains");
    auto* value = static_cast<QComboBox*>(widget(builder.cmbValue));
    value->setFocus();
    // The value goes through real key events into the editable combo, apostrophe included, rather
    // than being set directly.
    QTest::keyClicks(value, "O'Brien");
    QTest::mouseClick(static_cast<QPushButton*>(widget(builder.cmdAdd)), Qt::LeftButton);
    EXPECT_EQ(listed(*static_cast<QListWidget*>(widget(builder.lstQuery))),
              std::vector<std::string>{"Event Name Contains O'Brien"});

    std::vector<std::string> found;
    // The handler is registered before the click because the results window runs modally: click()
    // returns only after that window's event loop ends. The handler reads the list while the
    // window is up and then closes it.
    whenModalAppears([&](QWidget&) {
        auto& results = forms::Forms::Get<quill::frmQueryResults>();
        found = listed(*static_cast<QListWidget*>(widget(results.lstResults)));
        static_cast<QPushButton*>(widget(results.cmdClose))->click();
    });
    static_cast<QPushButton*>(widget(builder.cmdRunQuery))->click();
    EXPECT_EQ(found, std::vector<std::string>{"O'Brien, Mary"});
    // Closing the results returns to the builder, which must still be showing.
    EXPECT_TRUE(builder.Visible());
}

}  // namespace
}  // namespace qttest
