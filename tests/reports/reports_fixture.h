#pragma once
// A sandbox for the report window: the main window open (it holds the report control), people and records
// put straight into QUILRY.MDB, the window opened in a mode, and what its runs left on the report control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/variant.h"
#include "reports/frmReports.h"
#include "window_kit/shared_state.h"
#include "tests/support/list_entries.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace reportstest {

using testsupport::execute;

struct Person {
    std::string last;
    std::string first;
    std::string middle = "";
    std::string troop = "123";
    bool inactive = false;
    std::string patrol = "";
    std::string email = "";
    std::string homePhone = "";
};

class ReportWindowTest : public ::testing::Test {
  protected:
    ReportWindowTest() {
        quill::shared().CurrentTroop = "123";
        quill::shared().InactivePrint = "No";
        forms::Forms::Show("frmMainMenu");
    }

    void TearDown() override { EXPECT_EQ(sandbox.ui().refusedActions(), std::vector<std::string>{}); }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    // Adds a scout (table "Scout - Personal") or adult and returns its ID.
    static long addPerson(const Person& p, const std::string& table = "Scout - Personal") {
        return testsupport::addRow(table, {{"LastName", p.last},
                                           {"FirstName", p.first},
                                           {"MiddleName", p.middle},
                                           {"Troop", p.troop},
                                           {"Inactive", p.inactive},
                                           {"Patrol", p.patrol},
                                           {"EmailAddress", p.email},
                                           {"HomePhone", p.homePhone}});
    }

    // The report work tables tell a field left Null from one filled with "": Null reads "<null>".
    static std::vector<std::string> rows(const std::string& select) {
        return testsupport::rowsIn("QUILRY.MDB", select, {}, testsupport::NullShown::Marked);
    }

    // mode: the report mode's number (1 scouts ... 5 library).
    static quill::frmReports& openWindow(quill::ReportMode mode) {
        quill::shared().ReportMode = mode;
        forms::Forms::Show("frmReports");
        return forms::Forms::Get<quill::frmReports>();
    }

    static std::vector<std::string> entries(const quill::frmReports& window) {
        return testsupport::entries(window.lstNames);
    }

    std::vector<std::string> boxesShown() { return sandbox.ui().boxTexts(" | "); }

    testsupport::Sandbox sandbox;
};

}  // namespace reportstest
