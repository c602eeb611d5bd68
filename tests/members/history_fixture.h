#pragma once
// A troop with two scouts and an adult for the history windows' tests, the person windows open on them, and
// the windows opened as a person opens them: a section picked in the person window's Go list, then Go.
//
// Jane Ann Smith is the first scout of the troop in name order, so the scout window shows her when it opens;
// Zoe Young's rows are there to show that a window lists its owner's rows only. Mary Jones is the adult.
// Today is 3/5/2026, so a date box reset by an Add reads "03/05/2026".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace historytest {

using testsupport::execute;
using testsupport::rows;

inline constexpr const char* kToday = "03/05/2026";

class HistoryTest : public ::testing::Test {
  protected:
    HistoryTest() {
        runtime::Date::setToday(runtime::Date::fromYmd(2026, 3, 5));
        quill::shared().CurrentTroop = "Troop 12";
        quill::shared().SpareField = "Race";
        janeId = addPerson("Scout - Personal", {"Jane", "Ann", "Smith"});
        zoeId = addPerson("Scout - Personal", {"Zoe", "", "Young"});
        maryId = addPerson("Adult - Personal", {"Mary", "", "Jones"});
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    // --- the database ---
    struct Names {
        std::string first;
        std::string middle;
        std::string last;
    };
    static long addPerson(const std::string& table, const Names& names) {
        return testsupport::addRow(table, {{"Troop", "Troop 12"},
                                           {"FirstName", names.first},
                                           {"MiddleName", names.middle},
                                           {"LastName", names.last},
                                           {"PhyName", "Dr. Hale"},
                                           {"PhyPhone", "555-0100"},
                                           {"Allergies", "Peanuts"},
                                           {"OtherInfo", "Wears glasses"}});
    }
    static std::vector<std::string> pickList(const std::string& table) {
        return rows("SELECT Name FROM " + table);
    }

    // --- the person windows ---
    quill::frmScoutInfo& scoutWindow() {
        auto& window = forms::Forms::Get<quill::frmScoutInfo>();
        window.Show();
        return window;
    }
    quill::frmAdultInfo& adultWindow() {
        auto& window = forms::Forms::Get<quill::frmAdultInfo>();
        window.Show();
        return window;
    }

    // Picks the section in the person window's Go list and presses Go; the driver acts on the history window
    // (of the class named) while it is shown; a window still open afterwards is closed by its close box.
    template <class Window, class PersonWindow>
    void open(PersonWindow& person, const std::string& section, const std::string& className,
              std::function<void(Window&)> driver) {
        ui().onModal<Window>(className, std::move(driver));
        person.cmbGo.userPick(section);
        person.cmdGo.userClick();
    }

    // The texts of the grid's visible columns, row by row.
    template <class Grid>
    static std::vector<std::string> gridRows(const Grid& grid) {
        std::vector<std::string> texts;
        for (int row = 0; row < grid.RowCount(); ++row) {
            std::string text;
            for (int column = 1; column < grid.ColumnCount(); ++column) {
                text += (column == 1 ? "" : "|") + grid.CellText(row, column);
            }
            texts.push_back(text);
        }
        return texts;
    }

    // The message boxes shown so far as "prompt / title".
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }

    testsupport::Sandbox sandbox;
    long janeId = 0;
    long zoeId = 0;
    long maryId = 0;
};

}  // namespace historytest
