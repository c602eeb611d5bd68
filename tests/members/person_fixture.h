#pragma once
// The person windows' tests: a troop ("Troop 12") whose people a test adds straight into QUILRY.MDB, the
// scout and adult windows opened as the main window opens them, and readers of what was stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"
#include "window_kit/shared_state.h"
#include "tests/support/list_entries.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace persontest {

using testsupport::addRow;
using testsupport::Columns;
using testsupport::entries;
using testsupport::execute;
using testsupport::rows;

// A window that a Go section opens when the real one is not part of this build: it only lets a test see what
// the person window handed over.
class StandInSection : public forms::Form {
  public:
    explicit StandInSection(std::string className) : Form(std::move(className)) {}
};

class PersonWindowTest : public ::testing::Test {
  protected:
    PersonWindowTest() {
        runtime::Date::setToday(runtime::Date::fromYmd(2026, 3, 5));
        quill::shared().CurrentTroop = "Troop 12";
        quill::shared().SpareField = "Race";
        onScreen(800, 600);
    }

    // The screen the title window measured.
    void onScreen(int widthPx, int heightPx) {
        ui().setScreen(widthPx, heightPx);
        quill::shared().ScreenWidthPx = widthPx;
        quill::shared().ScreenHeightPx = heightPx;
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    // --- the database ---
    static long addScout(const std::string& first, const std::string& last, Columns more = {}) {
        more.insert(more.begin(), {{"Troop", "Troop 12"}, {"FirstName", first}, {"LastName", last}});
        return addRow("Scout - Personal", more);
    }
    static long addAdult(const std::string& first, const std::string& last, Columns more = {}) {
        more.insert(more.begin(), {{"Troop", "Troop 12"}, {"FirstName", first}, {"LastName", last}});
        return addRow("Adult - Personal", more);
    }
    // The address defaults of new people.
    static void setAddressDefaults(const std::string& city, const std::string& state, const std::string& zip,
                                   const std::string& areaCode) {
        execute("UPDATE CityStateZipAreaCode SET City = ?, State = ?, ZipCode = ?, AreaCode = ?",
                {city, state, zip, areaCode});
    }
    // One stored column of one person, as a bound text box would show it.
    static std::string stored(const std::string& table, long id, const std::string& column) {
        const std::vector<std::string> found =
            rows("SELECT " + column + " FROM [" + table + "] WHERE ID = " + std::to_string(id));
        return found.empty() ? "<no row>" : found.front();
    }

    // --- the windows, opened as the main window opens them ---
    quill::frmScoutInfo& scoutWindow() {
        forms::Forms::Show("frmScoutInfo");
        return forms::Forms::Get<quill::frmScoutInfo>();
    }
    quill::frmAdultInfo& adultWindow() {
        forms::Forms::Show("frmAdultInfo");
        return forms::Forms::Get<quill::frmAdultInfo>();
    }
    // The message boxes shown so far as "prompt / title".
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }
    // A section window stands in for one that is not part of this build.
    static void standInFor(const std::string& className) {
        if (!forms::Forms::IsRegistered(className)) {
            forms::Forms::Register(className,
                                   [className] { return std::make_unique<StandInSection>(className); });
        }
    }

    testsupport::Sandbox sandbox;
};

// The person window a section was opened from, as the history windows read it.
inline std::string personWindowName(quill::PersonWindowKind kind) {
    switch (kind) {
        case quill::PersonWindowKind::Scout:
            return "scout";
        case quill::PersonWindowKind::Adult:
            return "adult";
        case quill::PersonWindowKind::None:
            break;
    }
    return "none";
}

}  // namespace persontest
