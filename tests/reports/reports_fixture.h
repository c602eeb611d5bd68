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
#include "shell/shared_state.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace reportstest {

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

    static void execute(const std::string& sql, const std::vector<runtime::Variant>& values = {}) {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute(sql, values);
        database.Close();
        db::commitPendingWrites();
    }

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

    static std::vector<std::string> rows(const std::string& select) {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset set = database.OpenRecordset(select);
        std::vector<std::string> texts;
        for (; !set.isEOF(); set.MoveNext()) {
            std::string line;
            for (int i = 0; i < set.FieldCount(); ++i) {
                const runtime::Variant value = set.Fields(i).Value();
                line += (i > 0 ? "|" : "") + (value.isNull() ? std::string("<null>") : set.Fields(i).text());
            }
            texts.push_back(line);
        }
        return texts;
    }

    static quill::frmReports& openWindow(int mode) {
        quill::shared().ReportMode = mode;
        forms::Forms::Show("frmReports");
        return forms::Forms::Get<quill::frmReports>();
    }

    static std::vector<std::string> entries(const quill::frmReports& window) {
        std::vector<std::string> list;
        for (int i = 0; i < window.lstNames.ListCount(); ++i) {
            list.push_back(window.lstNames.List(i));
        }
        return list;
    }

    std::vector<std::string> boxesShown() {
        std::vector<std::string> shown;
        for (const forms::MessageBoxRequest& box : sandbox.ui().boxes()) {
            shown.push_back(box.prompt + " | " + box.title);
        }
        return shown;
    }

    testsupport::Sandbox sandbox;
};

}  // namespace reportstest
