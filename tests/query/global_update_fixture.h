#pragma once
// People, lists and a small award catalogue for the global update's tests. The current troop is "St. Mary's"
// and the patrol and group names hold apostrophes, so a name that reached the SQL as anything but data would
// show. Scouts of St. Mary's: Ann Baker (patrol Brownie's Bears, group Girls' Choir, grade 5), Beth Rae Cole
// (inactive, grade K), Dana Evans (grade 5.5, group Girls' Choir), Eve Fox (no grade); Cara Diaz is in
// Troop 7. Adults: Mary Jones and Pat Lee of St. Mary's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "query/frmGUAdvancement.h"
#include "query/frmGlobalUpdate.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "tests/support/list_entries.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace updatetest {

using testsupport::entries;
using testsupport::execute;
using testsupport::rows;

inline constexpr long kKnots = 9001;   // badge, requirements 1 to 5
inline constexpr long kColors = 9002;  // Try-It, requirements 1, 2 and 4
inline constexpr long kSpace = 9003;   // patch: 4 Skill Builders, 2 Technology, 3 Service Projects
inline constexpr long kDecoy = 9004;   // badge, requirements 1 to 3

class GlobalUpdateTest : public ::testing::Test {
  protected:
    GlobalUpdateTest() {
        quill::setDefaultSettings(quill::shared());
        quill::shared().CurrentTroop = "St. Mary's";
        quill::shared().InactivePrint = "Yes";
        ann = addPerson("Scout - Personal", "Ann", "", "Baker", "St. Mary's", "Brownie's Bears", "5", false);
        beth = addPerson("Scout - Personal", "Beth", "Rae", "Cole", "St. Mary's", "", "K", true);
        cara = addPerson("Scout - Personal", "Cara", "", "Diaz", "Troop 7", "Brownie's Bears", "4", false);
        dana = addPerson("Scout - Personal", "Dana", "", "Evans", "St. Mary's", "", "5.5", false);
        eve = addPerson("Scout - Personal", "Eve", "", "Fox", "St. Mary's", "", "", false);
        mary = addPerson("Adult - Personal", "Mary", "", "Jones", "St. Mary's", "", "", false);
        pat = addPerson("Adult - Personal", "Pat", "", "Lee", "St. Mary's", "", "", false);
        for (const char* list : {"Patrols", "Groups", "Troops"}) {
            execute(std::string("DELETE FROM ") + list);
        }
        const std::pair<const char*, const char*> names[] = {
            {"Patrols", "Brownie's Bears"}, {"Patrols", "Daisy Chain"}, {"Groups", "Girls' Choir"},
            {"Groups", "Color Guard"},      {"Troops", "St. Mary's"},   {"Troops", "Troop 7"}};
        for (const auto& [list, name] : names) {
            execute(std::string("INSERT INTO ") + list + " (Name) VALUES (?)", {name});
        }
        for (long scout : {ann, dana}) {
            execute("INSERT INTO [Scout - Groups] (ID, Name) VALUES (?, 'Girls'' Choir')", {scout});
        }
        addCatalogue();
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    static long addPerson(const std::string& table, const std::string& first, const std::string& middle,
                          const std::string& last, const std::string& troop, const std::string& patrol,
                          const std::string& grade, bool inactive) {
        testsupport::Columns columns = {{"FirstName", first}, {"MiddleName", middle}, {"LastName", last},
                                        {"Troop", troop},     {"Patrol", patrol},     {"Inactive", inactive}};
        if (table == "Scout - Personal") {
            columns.emplace_back("Grade", grade);
        }
        return testsupport::addRow(table, columns);
    }
    static void addCatalogue() {
        execute("INSERT INTO Badges (ID, Name) VALUES (?, 'Zz Knots')", {kKnots});
        execute("INSERT INTO Badges (ID, Name) VALUES (?, 'Zz Decoy')", {kDecoy});
        execute("INSERT INTO [Try-Its] (ID, Name) VALUES (?, 'Zz Colors')", {kColors});
        execute("INSERT INTO Patches (ID, Name) VALUES (?, 'Zz Space')", {kSpace});
        execute("INSERT INTO OtherAwards (ID, Name) VALUES (9005, 'Zz Helper')");
        for (int n : {1, 2, 3, 4, 5}) {
            execute("INSERT INTO Badgereqs (ID, ReqNum, Requirement) VALUES (?, ?, ?)",
                    {kKnots, n, "Knot " + std::to_string(n)});
        }
        for (int n : {1, 2, 3}) {
            execute("INSERT INTO Badgereqs (ID, ReqNum, Requirement) VALUES (?, ?, 'Decoy')", {kDecoy, n});
        }
        for (int n : {1, 2, 4}) {
            execute("INSERT INTO Tryitreqs (ID, ReqNum, Requirement) VALUES (?, ?, 'Color')", {kColors, n});
        }
        const std::pair<const char*, int> categories[] = {
            {"Skill Builders", 4}, {"Technology", 2}, {"Service Projects", 3}};
        for (const auto& [category, count] : categories) {
            for (int n = 1; n <= count; ++n) {
                execute("INSERT INTO Patchreqs (ID, ReqNum, Requirement, Category) VALUES (?, ?, ?, ?)",
                        {kSpace, n, std::string(category) + " " + std::to_string(n), std::string(category)});
            }
        }
    }

    // The window as the main window's Global Update item of the kind opens it.
    quill::frmGlobalUpdate& openWindow(quill::GlobalUpdateKind kind) {
        quill::shared().GlobalUpdateKind = kind;
        auto& window = forms::Forms::Get<quill::frmGlobalUpdate>();
        window.Show();
        return window;
    }
    static std::vector<std::string> selected(const forms::ListBox& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.Selected(i)) {
                texts.push_back(list.List(i));
            }
        }
        return texts;
    }
    static void select(quill::frmGlobalUpdate& w, const std::vector<long>& ids) {
        for (int i = 0; i < w.lstNames.ListCount(); ++i) {
            for (long id : ids) {
                if (w.lstNames.List(i).ends_with("(" + std::to_string(id) + ")")) {
                    w.lstNames.userClick(i);
                }
            }
        }
    }
    // The award picker, driven when the type "Requirement" opens it: the kind, then the award ("" picks
    // none).
    void pickAward(const std::string& kind, const std::string& award) {
        ui().onModal<quill::frmGUAdvancement>("frmGUAdvancement", [kind, award](quill::frmGUAdvancement& p) {
            p.cmbAward.userPick(kind);
            if (!award.empty()) {
                p.lstAwards.userClick(award);
            }
            p.cmdClose.userClick();
        });
    }
    // Start Update, answered Yes to the confirmation.
    void start(quill::frmGlobalUpdate& w) {
        ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
        w.cmdStart.userClick();
    }
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }

    testsupport::Sandbox sandbox;
    long ann = 0, beth = 0, cara = 0, dana = 0, eve = 0, mary = 0, pat = 0;
};

}  // namespace updatetest
