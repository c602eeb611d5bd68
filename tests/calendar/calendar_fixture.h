#pragma once
// The calendar windows' tests: today is Thursday 5 March 2026, entries go straight into Calendar, and the
// month window is opened as the main window's Calendar item opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/frmCalMonth.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace calendartest {

using runtime::Date;
using runtime::Variant;

class CalendarTest : public ::testing::Test {
  protected:
    CalendarTest() {
        sandbox.setToday(today);
        sandbox.ui().setScreen(800, 600);
        quill::shared().ScreenWidthPx = 800;
        quill::shared().ScreenHeightPx = 600;
        quill::shared().ProgramPath = sandbox.folder().string();
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    static void addEntry(Date day, const std::string& entry, bool alarm = false) {
        testsupport::addRow("Calendar", {{"caldate", Variant(day)}, {"entry", entry}, {"alarm", alarm}});
    }
    // Every row of Calendar as "m/d/yyyy|entry|alarm", in date order.
    static std::vector<std::string> entries() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset rows = database.OpenRecordset("SELECT * FROM Calendar ORDER BY caldate");
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) {
            found.push_back(rows.Fields("caldate").text() + "|" + rows.Fields("entry").text() + "|" +
                            rows.Fields("alarm").text());
        }
        database.Close();
        return found;
    }
    quill::frmCalMonth& monthWindow() {
        forms::Forms::Show("frmCalMonth");
        return forms::Forms::Get<quill::frmCalMonth>();
    }
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }

    const Date today = Date::fromYmd(2026, 3, 5);
    testsupport::Sandbox sandbox;
};

}  // namespace calendartest
