// What the delivered database holds: the bridges' requirements, the one row of address defaults, the
// suggested pick-list entries, award catalogues whose requirement texts all belong to an award, and nothing
// in the tables a troop fills. The file also opens with the sqlite3 command-line tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "schema/catalogue.h"
#include "schema_fixture.h"

namespace schema_test {
namespace {

using DeliveredDataTest = DeliveredDatabase;

// Each query matches bridge 4 by ID and number, and comparing with a one-element vector requires
// that it yields exactly one requirement text, worded exactly as shipped.
TEST_F(DeliveredDataTest, BridgeFourEndsWithTheCeremonyAndTheSummerActivity) {
    const std::string seven = "Select * FROM Bridgereqs WHERE ID=4 AND REQNUM=7";
    EXPECT_EQ(columnTexts(database, seven, "Requirement"),
              std::vector<std::string>{"Design your own bridging ceremony.  Consult the GSUSA resource "
                                       "\"Ceremonies in Girl Scouting\" for ideas."});
    EXPECT_EQ(columnTexts(database, "Select * FROM Bridgereqs WHERE ID=4 AND REQNUM=8", "Requirement"),
              std::vector<std::string>{"Plan and participate in a summer Girl Scout activity."});
}

// Bridges are IDs 1 to 5. Sorted by ReqNum, position i must read i+1, so rows 1, 2, 4 fail at the
// third. The check after the loop then rejects any row under another ID.
TEST_F(DeliveredDataTest, EveryBridgeHasRequirementsNumberedFromOne) {
    for (int bridge = 1; bridge <= 5; ++bridge) {
        const auto numbers = columnTexts(
            database, "Select * FROM Bridgereqs WHERE ID=" + std::to_string(bridge) + " ORDER BY ReqNum",
            "ReqNum");
        ASSERT_FALSE(numbers.empty()) << "bridge " << bridge;
        // The numbers are compared as text, so a stored number must read exactly as its plain
        // decimal position.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], std::to_string(i + 1));
    }
    EXPECT_EQ(rowCount(database, "Select * FROM Bridgereqs WHERE ID < 1 OR ID > 5"), 0);
}

TEST_F(DeliveredDataTest, TheAddressDefaultsAreOneRowOfEmptyTexts) {
    // Given a bare table name, rowCount counts the whole table. The filtered count of 1 then shows
    // that this single row has all four fields empty.
    EXPECT_EQ(rowCount(database, "CityStateZipAreaCode"), 1);
    EXPECT_EQ(rowCount(database,
                       "Select * FROM CityStateZipAreaCode WHERE City = '' AND State = '' AND "
                       "ZipCode = '' AND AreaCode = ''"),
              1);
}

TEST_F(DeliveredDataTest, PickListsALeaderUsesComeWithSuggestions) {
    // Each list must come with at least one name. A name appears at most once, since the set
    // shrinks on a repeat, and no name is the empty text.
    for (const char* list : {"TroopPositions", "AdultPositions", "ShotNames", "Finance-Categories",
                             "AdultTraining", "AdultAwards"}) {
        const auto names = columnTexts(database, list, "Name");
        EXPECT_FALSE(names.empty()) << list;
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << list << ": twice";
        EXPECT_EQ(std::count(names.begin(), names.end(), ""), 0) << list;
    }
}

// Tables named here ship with rows. Every other table of the schema must be empty, so a newly
// delivered table has to be added to this set.
TEST_F(DeliveredDataTest, TablesATroopFillsAreEmpty) {
    const std::set<std::string> delivered{
        "Try-Its",   "Badges",        "Patches",     "OtherAwards",        "Tryitreqs",
        "Badgereqs", "Patchreqs",     "Bridgereqs",  "TroopPositions",     "AdultPositions",
        "ShotNames", "AdultTraining", "AdultAwards", "Finance-Categories", "CityStateZipAreaCode"};
    for (const schema::TableSpec& table : schema::tables()) {
        const std::string name(table.name);
        if (!delivered.contains(name)) {
            EXPECT_EQ(rowCount(database, name), 0) << name;
        }
    }
}

// The award programme as list management and the requirement windows expect it: unique IDs and names in each
// catalogue, and every requirement text under an award of its catalogue, once per number (and category).
struct AwardCatalogue {
    const char* awards;
    const char* requirements;
    const char* requirementKey;
};

// OtherAwards has no requirement table. Its null pointers stop the loop after the ID and name
// checks.
TEST_F(DeliveredDataTest, EveryRequirementTextBelongsToOneAwardOfItsCatalogue) {
    const AwardCatalogue catalogues[] = {
        {"Try-Its", "Tryitreqs", "ReqNum"},
        {"Badges", "Badgereqs", "ReqNum"},
        {"Patches", "Patchreqs", "Category"},
        {"OtherAwards", nullptr, nullptr},
    };
    for (const AwardCatalogue& c : catalogues) {
        const auto ids = columnTexts(database, c.awards, "ID");
        const auto names = columnTexts(database, c.awards, "Name");
        const std::set<std::string> idSet(ids.begin(), ids.end());
        EXPECT_EQ(idSet.size(), ids.size()) << c.awards << ": an ID twice";
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << c.awards;
        EXPECT_FALSE(idSet.contains("")) << c.awards << ": an award without ID";
        // Skipping here keeps OtherAwards out of the requirement scan, which would otherwise open
        // a table named by a null pointer.
        if (!c.requirements)
            continue;

        std::set<std::string> keys;
        db::Recordset rows = database.OpenRecordset(c.requirements);
        for (; !rows.isEOF(); rows.MoveNext()) {
            const std::string id = rows.Fields("ID").text();
            EXPECT_TRUE(idSet.contains(id)) << c.requirements << ": no award " << id;
            // For Patches the key is ID/Category/ReqNum. For the others requirementKey is ReqNum
            // itself, so the number simply appears twice (award 12, number 3 gives "12/3/3"). In
            // both cases a key repeats only when the same award reuses a number within a category.
            const std::string key =
                id + "/" + rows.Fields(c.requirementKey).text() + "/" + rows.Fields("ReqNum").text();
            EXPECT_TRUE(keys.insert(key).second) << c.requirements << ": " << key << " twice";
            EXPECT_NE(rows.Fields("Requirement").text(), "") << c.requirements << " " << key;
        }
        rows.Close();
    }
}

TEST_F(DeliveredDataTest, PatchRequirementsUseTheFourCategories) {
    const auto categories = columnTexts(database, "Patchreqs", "Category");
    const std::set<std::string> known{"Skill Builders", "Technology", "Service Projects",
                                      "Career Exploration"};
    for (const std::string& category : categories)
        EXPECT_TRUE(known.contains(category)) << category;
}

// Runs the sqlite3 tool through the shell with its error output merged in, so an error message
// arrives as an ordinary line and fails the comparison. If the process cannot start, the result is
// empty. Each line loses its trailing newline and carriage return.
std::vector<std::string> sqliteShellLines(const std::string& arguments) {
    std::vector<std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> shell(popen(("sqlite3 " + arguments + " 2>&1").c_str(), "r"),
                                                pclose);
    if (!shell)
        return lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, shell.get())) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(DeliveredDataTest, TheSqliteShellOpensTheFileAndListsEveryTable) {
    // The test's own handle and the shared connection are closed first, so the tool is the only
    // one with the file open.
    database.Close();
    db::closeSharedConnection(databaseFile.string());
    // Single quotes keep a path with spaces as one argument to the shell.
    const std::string file = "'" + databaseFile.string() + "'";
    const auto names =
        sqliteShellLines("-readonly " + file + " \"SELECT name FROM sqlite_master WHERE type = 'table'\"");
    const std::set<std::string> listed(names.begin(), names.end());
    for (const schema::TableSpec& table : schema::tables()) {
        EXPECT_TRUE(listed.contains(std::string(table.name))) << table.name;
    }
    // Bridge 4 runs from requirement 1 to 8 without gaps, as the tests above demand, so the tool
    // must print the single count 8.
    EXPECT_EQ(sqliteShellLines("-readonly " + file + " \"SELECT count(*) FROM [Bridgereqs] WHERE ID = 4\""),
              std::vector<std::string>{"8"});
}

}  // namespace
}  // namespace schema_test
