#pragma once
// The builder and results windows' tests: the records of query_records.h, the state the openers and the
// settings leave (current troop, active fundraiser, inactive people left out), a few pick-list rows, and the
// builder opened as its openers open it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/runtime/date.h"
#include "query/frmQuery.h"
#include "window_kit/shared_state.h"
#include "tests/query/query_records.h"
#include "tests/support/list_entries.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace querytest {

using testsupport::entries;

class QueryWindowTest : public ::testing::Test {
  protected:
    QueryWindowTest() {
        sandbox.setToday(runtime::Date::fromYmd(2026, 3, 5));
        sandbox.ui().setScreen(800, 600);
        quill::SharedState& state = quill::shared();
        state.ScreenWidthPx = 800;
        state.ScreenHeightPx = 600;
        state.CurrentTroop = kCurrentTroop;
        state.SpareField = "Race";
        state.InactivePrint = "No";
        state.ActiveAccount = kFundraiser;
        addQueryRecords();
        for (const char* patrol : {"Daisy's \"Bees\"", "Bluebirds"}) {
            testsupport::addRow("Patrols", {{"Name", patrol}});
        }
        for (const char* fundraiser : {"Mom's Pies", "Cookie Sale"}) {
            testsupport::addRow("Fundraiser-Accounts", {{"Name", fundraiser}});
        }
        testsupport::addRow("Fundraiser-Items", {{"Account", kFundraiser}, {"Name", "Pie #5"}});
        testsupport::addRow("Fundraiser-Items", {{"Account", kFundraiser}, {"Name", "Apple Pie"}});
        testsupport::addRow("Fundraiser-Items", {{"Account", "Cookie Sale"}, {"Name", "\"Thin\" Mints"}});
        testsupport::addRow("Fundraiser-Items", {{"Account", "Cookie Sale"}, {"Name", "Apple Pie"}});
    }

    // The builder shown beside the other windows, as the main window's Query items show it.
    static quill::frmQuery& openBuilder(query::QueryMode kind) {
        quill::shared().QueryMode = kind;
        quill::shared().QueryForReport = false;
        forms::Forms::Show("frmQuery");
        return forms::Forms::Get<quill::frmQuery>();
    }

    // Adds a condition as a person does: item, quantifier and value picked from their lists (or typed when
    // the list does not hold it), then Add.
    static void addCondition(quill::frmQuery& builder, const std::string& item, const std::string& quantifier,
                             const std::string& value) {
        builder.cmbQueryOn.userPick(item);
        builder.cmbQuantifier.userPick(quantifier);
        if (builder.dteValue.Visible()) {
            builder.dteValue.userTypeOver(value);
        } else if (hasEntry(builder.cmbValue, value)) {
            builder.cmbValue.userPick(value);
        } else {
            builder.cmbValue.userTypeOver(value);
        }
        builder.cmdAdd.userClick();
    }

    template <class List>
    static bool hasEntry(const List& list, const std::string& text) {
        const std::vector<std::string> all = entries(list);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // The message boxes shown so far as "prompt / title".
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }

    testsupport::Sandbox sandbox;
};

}  // namespace querytest
