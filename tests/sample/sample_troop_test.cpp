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
                           "[Try-Its].Name = [Scout - TryIts].Name"),
              30u)
        << "every girl has awards of the catalogue";
    std::set<std::string> catalogue;
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Badgereqs")) {
        catalogue.insert("3|" + row);
    }
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Tryitreqs")) {
        catalogue.insert("2|" + row);
    }
    const std::set<std::string> dated =
        rowsOf(database, "SELECT BadgeType, BadgeID, ReqID FROM [Scout - Requirements]");
    EXPECT_GT(dated.size(), 30u);
    for (const std::string& requirement : dated) {
        EXPECT_TRUE(catalogue.contains(requirement)) << requirement;
    }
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
