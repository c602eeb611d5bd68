#pragma once
// The advancement windows' tests: one scout of "Troop 12" shown in the scout window, her advancement window
// opened over it, and small catalogue fixtures with requirement texts of their own.
#include <string>
#include <vector>

#include "advancement/award_kind.h"
#include "advancement/frmAdvancement.h"
#include "platform/forms/forms_registry.h"
#include "window_kit/shared_state.h"
#include "tests/members/person_fixture.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace advancementtest {

using testsupport::addRow;
using testsupport::entries;
using testsupport::execute;
using testsupport::rows;

class AdvancementTest : public persontest::PersonWindowTest {
  protected:
    AdvancementTest() { scout = addScout("Ann", "Lee", {{"MiddleName", "Marie"}}); }

    // The scout window on the scout, then her advancement window, editable or not.
    quill::frmAdvancement& openAdvancement(bool editing) {
        scoutWindow();
        quill::shared().EditMode = editing;
        forms::Forms::Show("frmAdvancement");
        return forms::Forms::Get<quill::frmAdvancement>();
    }

    static void addCatalogueEntry(const std::string& catalogue, int id, const std::string& name) {
        addRow(catalogue, {{"ID", id}, {"Name", name}});
    }
    static void addTexts(const std::string& table, int id, int count) {
        for (int n = 1; n <= count; ++n) {
            addRow(table, {{"ID", id}, {"ReqNum", n}, {"Requirement", "Requirement " + std::to_string(n)}});
        }
    }
    void addAward(const std::string& table, const std::string& name, const std::string& date,
                  const std::string& status = "Incomplete") const {
        addRow(table,
               {{"ID", scout}, {"Name", name}, {"DateEarned", date}, {"Status", status}, {"Comments", ""}});
    }
    static void addDated(long scoutId, quill::AwardKind kind, int badge, int req, const std::string& date,
                         const std::string& category = "") {
        addRow("Scout - Requirements", {{"ScoutID", scoutId},
                                        {"BadgeID", badge},
                                        {"ReqID", req},
                                        {"BadgeType", quill::BadgeType(kind)},
                                        {"DateEarned", date},
                                        {"Category", category}});
    }
    // The scout's award rows of a table as "Name|DateEarned|Status|Comments|Unawarded", by name.
    std::vector<std::string> awards(const std::string& table) const {
        return rows("SELECT Name, DateEarned, Status, Comments, Unawarded FROM [" + table +
                    "] WHERE ID = " + std::to_string(scout) + " ORDER BY Name");
    }
    // Requirement rows as "ScoutID|BadgeType|BadgeID|ReqID|DateEarned|Category".
    static std::vector<std::string> requirementRows() {
        return rows(
            "SELECT ScoutID, BadgeType, BadgeID, ReqID, DateEarned, Category FROM [Scout - Requirements] "
            "ORDER BY ScoutID, BadgeType, BadgeID, Category, ReqID");
    }

    long scout = 0;
};

}  // namespace advancementtest
