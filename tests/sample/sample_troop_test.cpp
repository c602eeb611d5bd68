// The sample troop fills a delivered database so that every window and report has rows to show.
#include "tools/sample/sample_troop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "tests/support/sandbox.h"
#include "tools/sample/sample_files.h"

namespace {

// The rows of a SELECT, each as its columns' texts joined by "|".
std::set<std::string> rowsOf(db::Database& database, const std::string& select) {
    std::set<std::string> rows;
    db::Recordset set = database.OpenRecordset(select);
    while (!set.isEOF()) {
        std::string row;
        for (int column = 0; column < set.FieldCount(); ++column) {
            row += (column == 0 ? "" : "|") + set.Fields(column).text();
        }
        rows.insert(row);
        set.MoveNext();
    }
    return rows;
}

class SampleTroop : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.setToday(runtime::Date::fromYmd(2026, 3, 1));  // a month that rolls the finance year back
        database = db::OpenDatabase("QUILRY.MDB");
        sample::fillSampleTroop(database);
    }
    long count(const std::string& select) {
        long rows = 0;
        for (db::Recordset set = database.OpenRecordset(select); !set.isEOF(); set.MoveNext()) {
            ++rows;
        }
        return rows;
    }
    std::size_t distinct(const std::string& select) { return rowsOf(database, select).size(); }

    testsupport::Sandbox sandbox;
    db::Database database;
};

TEST_F(SampleTroop, EveryRecordKindHasRowsOfTheSampleTroop) {
    const struct {
        const char* table;
        long rows;
    } expected[] = {
        {"Troops", 1},
        {"Troop Information", 1},
        {"Scout - Personal", 30},
        {"Adult - Personal", 10},
        {"Finance-Accounts", 2},
        {"Fundraiser-Accounts", 1},
        {"Fundraiser-Items", 4},
        {"Inventory", 8},
        {"Library", 8},
        {"Permission", 1},
        {"PermissionInfoSection", 1},
    };
    for (const auto& [table, rows] : expected) {
        EXPECT_EQ(count(std::string("SELECT * FROM [") + table + "]"), rows) << table;
    }
    EXPECT_EQ(count("SELECT * FROM [Scout - Personal] WHERE Troop = 'Troop 512'"), 30);
    for (const char* history : {"Attendance", "Dues", "Events", "Hiking", "Shots", "Groups"}) {
        EXPECT_EQ(distinct(std::string("SELECT ID FROM [Scout - ") + history + "]"), 30u) << history;
    }
    EXPECT_GT(count("SELECT * FROM [Finance-Records] WHERE finDate < #4/1/2025#"), 0);
    EXPECT_GT(count("SELECT * FROM Calendar WHERE caldate > #3/1/2026#"), 0) << "coming meetings";
    EXPECT_GT(count("SELECT * FROM Calendar WHERE alarm = True AND caldate <= #3/1/2026#"), 0)
        << "an alarm due when the program starts";
    EXPECT_GT(count("SELECT * FROM Library WHERE LentTo <> '' AND DateDue < #3/1/2026#"), 0)
        << "an overdue loan";
    EXPECT_GT(count("SELECT * FROM [Scout - Personal] WHERE VType1 <> ''"), 0) << "a family with a car";
}

TEST_F(SampleTroop, EveryAwardAndDatedRequirementIsOneOfTheCatalogue) {
    EXPECT_EQ(distinct("SELECT [Scout - Badges].ID FROM [Scout - Badges] INNER JOIN Badges ON Badges.Name = "
                       "[Scout - Badges].Name") +
                  distinct("SELECT [Scout - TryIts].ID FROM [Scout - TryIts] INNER JOIN [Try-Its] ON "
                           "[Try-Its].Name = [Scout - TryIts].Name") +
                  distinct("SELECT [Scout - Patches].ID FROM [Scout - Patches] INNER JOIN Patches ON "
                           "Patches.Name = [Scout - Patches].Name"),
              static_cast<std::size_t>(count("SELECT * FROM [Scout - Personal] WHERE RegDaisy Is Null")))
        << "every girl past Daisy age has awards of the catalogue";
    std::set<std::string> catalogue;
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Badgereqs")) {
        catalogue.insert("3|" + row + "|");
    }
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Tryitreqs")) {
        catalogue.insert("2|" + row + "|");
    }
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum, Category FROM Patchreqs")) {
        catalogue.insert("4|" + row);
    }
    const std::set<std::string> dated =
        rowsOf(database, "SELECT BadgeType, BadgeID, ReqID, Category FROM [Scout - Requirements]");
    EXPECT_GT(dated.size(), 30u);
    for (const std::string& requirement : dated) {
        EXPECT_TRUE(catalogue.contains(requirement)) << requirement;
    }
}

// What a leader would notice at once: each patrol has one patrol leader, the troop sells every fundraiser
// item for more than it pays, and a girl's awards, dated requirements and bridges are those of her level.
TEST_F(SampleTroop, TheTroopReadsLikeARealOne) {
    const std::set<std::string> patrols =
        rowsOf(database, "SELECT DISTINCT Patrol FROM [Scout - Personal] WHERE Inactive = False");
    EXPECT_EQ(patrols.size(), 4u);
    EXPECT_EQ(count("SELECT * FROM [Scout - Positions] WHERE Name = 'Patrol Leader'"), 4);
    EXPECT_EQ(rowsOf(database,
                     "SELECT DISTINCT Patrol FROM [Scout - Personal] INNER JOIN [Scout - Positions] ON "
                     "[Scout - Positions].ID = [Scout - Personal].ID WHERE [Scout - Positions].Name = "
                     "'Patrol Leader' AND Inactive = False"),
              patrols);

    EXPECT_EQ(count("SELECT * FROM [Fundraiser-Items] WHERE CostRec <= Cost"), 0);

    const struct {
        std::string held;          // the girls (their IDs) who hold something of a level
        const char* registration;  // the level's registration column
    } levels[] = {
        {"SELECT ID FROM [Scout - TryIts]", "RegBrownie"},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 2", "RegBrownie"},
        {"SELECT ID FROM [Scout - Badges]", "RegJunior"},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 3", "RegJunior"},
        {"SELECT ID FROM [Scout - Patches]", "RegCadette"},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 4", "RegCadette"},
        {"SELECT ID FROM [Scout - Bridges] WHERE Status3 = 'Complete'", "RegCadette"},
    };
    for (const auto& [held, registration] : levels) {
        EXPECT_GT(count(held), 0) << held;
        EXPECT_EQ(count("SELECT * FROM [Scout - Personal] WHERE " + std::string(registration) +
                        " Is Null AND ID IN (" + held + ")"),
                  0)
            << held;
    }
    EXPECT_EQ(
        count("SELECT * FROM [Scout - Bridges] INNER JOIN [Scout - Personal] ON [Scout - Personal].ID = "
              "[Scout - Bridges].ID WHERE RegDaisy Is Not Null"),
        0)
        << "a Daisy has not bridged yet";
}

TEST_F(SampleTroop, TheFilesBesideTheDatabaseAreWrittenWhereMissingAndLeftAloneOtherwise) {
    runtime::writeWholeFile(sandbox.file("notes.txt"), "my own notes\r\n");
    sample::writeSampleFiles();
    EXPECT_EQ(runtime::readWholeFile(sandbox.file("notes.txt")), "my own notes\r\n");
    for (const auto& [file, records] : {std::pair{"inventhi.txt", 3}, {"librahis.txt", 2}}) {
        const std::string history = runtime::readWholeFile(sandbox.file(file));
        std::size_t items = 0;
        for (std::size_t at = history.find("\r\nItem: "); at != std::string::npos;
             at = history.find("\r\nItem: ", at + 1)) {
            ++items;
        }
        EXPECT_EQ(items, static_cast<std::size_t>(records)) << file;
    }
}

}  // namespace
