// The award model without a window: the catalogue lookup, the requirement-row statements and the fill that
// dates an award's missing requirements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advancement/award_kind.h"
#include "advancement/catalogue_id.h"
#include "advancement/fill_requirement_dates.h"
#include "advancement/requirement_rows.h"
#include "platform/db/database.h"
#include "platform/db/dialect.h"
#include "tests/advancement/advancement_fixture.h"
#include "tests/support/plain_sqlite.h"

namespace {

using quill::AwardKind;
using testsupport::addRow;
using testsupport::rows;

// The fixture opens its own handle on QUILRY.MDB for each test and closes it when the test ends.
// The lookup, fill and delete calls below all go through this handle, while the fixture's helpers
// add the scout, the catalogue entries and the dated rows.
class AwardModelTest : public advancementtest::AdvancementTest {
  protected:
    AwardModelTest() : database(db::OpenDatabase("QUILRY.MDB")) {}
    ~AwardModelTest() override { database.Close(); }

    // Each number in the list gets one text row whose Requirement reads "Do n". The Category
    // column is added only when a category is given, so badge and try-it texts are written without
    // that column at all.
    static void addNumberedTexts(const std::string& table, int id, const std::vector<int>& numbers,
                                 const std::string& category = "") {
        for (int n : numbers) {
            persontest::Columns columns = {
                {"ID", id}, {"ReqNum", n}, {"Requirement", "Do " + std::to_string(n)}};
            if (!category.empty()) {
                columns.emplace_back("Category", category);
            }
            addRow(table, columns);
        }
    }
    // The scout's rows of one award as "ReqID|date|category", in number order.
    static std::vector<std::string> datedRows(long scoutId, AwardKind kind, int badge) {
        // The rows are sorted by Category first, so a patch's rows come grouped by category. A
        // badge's empty category shows up as a trailing "|" after the date.
        return rows("SELECT ReqID, DateEarned, Category FROM [Scout - Requirements] WHERE ScoutID = " +
                    std::to_string(scoutId) + " AND BadgeType = " + std::to_string(quill::BadgeType(kind)) +
                    " AND BadgeID = " + std::to_string(badge) + " ORDER BY Category, ReqID");
    }
    quill::FillOutcome fill(AwardKind kind, long scoutId, const std::string& name) {
        // Every fill is dated 2026-04-01, which is why each row the fill adds reads "4/1/2026" in
        // the results.
        return quill::FillRequirementDates(database, kind, scoutId, name, runtime::Date::fromYmd(2026, 4, 1));
    }

    db::Database database;
};

// The lookup compares names without regard to letter case, so "AEROSPACE" finds entry 1.
// Apostrophes and double quotes in a name are matched as written. The last name is built like an
// SQL condition, and it matches nothing, which shows the name is compared as data.
TEST_F(AwardModelTest, LookupFindsTheCatalogueEntryByNameWhateverItsCaseAndQuotes) {
    addCatalogueEntry("Badges", 901, "Girls' \"Can Do\"");
    addCatalogueEntry("Patches", 902, "Sew 'n' Show");
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::Badge, "Aerospace"), 1);
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::Badge, "AEROSPACE"), 1);
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::Badge, "Girls' \"Can Do\""), 901);
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::Patch, "Sew 'n' Show"), 902);
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::Badge, "No Such Badge"), std::nullopt);
    EXPECT_EQ(quill::LookupCatalogueId(database, AwardKind::TryIt, "x\" OR Name<>\""), std::nullopt);
}

// BridgeName and BridgeNumber map between the same numbering: 1 is Brownie, 3 is Cadette and 5 is
// Adult. A name that is not a bridge gives nullopt.
TEST_F(AwardModelTest, BridgesAreNumberedOneToFiveByName) {
    EXPECT_EQ(quill::BridgeName(1), "Bridge to Brownie");
    EXPECT_EQ(quill::BridgeName(5), "Bridge to Adult");
    EXPECT_EQ(quill::BridgeNumber("Bridge to Cadette"), 3);
    EXPECT_EQ(quill::BridgeNumber("Bridge to Nowhere"), std::nullopt);
}

// The texts are numbered 1 to 6, and the scout already has 2 and 5 dated. The fill adds 1, 3, 4
// and 6, which is four rows, and keeps the earlier dates on 2 and 5. The lower-case name "knots"
// still finds the entry.
TEST_F(AwardModelTest, FillDatesEveryMissingNumberAndKeepsDatedRows) {
    addCatalogueEntry("Badges", 900, "Knots");
    addNumberedTexts("Badgereqs", 900, {1, 2, 3, 4, 5, 6});
    addDated(scout, AwardKind::Badge, 900, 2, "2025-01-10");
    addDated(scout, AwardKind::Badge, 900, 5, "2025-02-20");

    const quill::FillOutcome outcome = fill(AwardKind::Badge, scout, "knots");

    EXPECT_TRUE(outcome.awardFound);
    EXPECT_EQ(outcome.rowsAdded, 4);
    EXPECT_EQ(datedRows(scout, AwardKind::Badge, 900),
              (std::vector<std::string>{"1|4/1/2026|", "2|1/10/2025|", "3|4/1/2026|", "4|4/1/2026|",
                                        "5|2/20/2025|", "6|4/1/2026|"}));
    EXPECT_EQ(fill(AwardKind::Badge, scout, "Knots").rowsAdded, 0) << "a second fill finds everything dated";
}

// No text is numbered 3, yet the fill dates 3 as well. It dates every number from 1 up to the
// highest text number, not only the numbers that have a text.
TEST_F(AwardModelTest, FillCoversAGapInTheRequirementNumbers) {
    addCatalogueEntry("Try-Its", 900, "Puppets");
    addNumberedTexts("Tryitreqs", 900, {1, 2, 4});
    fill(AwardKind::TryIt, scout, "Puppets");
    EXPECT_EQ(datedRows(scout, AwardKind::TryIt, 900),
              (std::vector<std::string>{"1|4/1/2026|", "2|4/1/2026|", "3|4/1/2026|", "4|4/1/2026|"}));
}

TEST_F(AwardModelTest, FillDatesAPatchPerCategory) {
    addCatalogueEntry("Patches", 900, "Space");
    addNumberedTexts("Patchreqs", 900, {1, 2, 3}, "Skill Builders");
    addNumberedTexts("Patchreqs", 900, {1, 2}, "Technology");
    addNumberedTexts("Patchreqs", 900, {1}, "Made Up");  // a category typed freely is never dated
    addDated(scout, AwardKind::Patch, 900, 1, "2025-01-10", "Technology");

    // Skill Builders gets 3 rows and Technology gets only its undated number 2, so 4 rows are
    // added. Technology 1 keeps its 2025 date.
    EXPECT_EQ(fill(AwardKind::Patch, scout, "Space").rowsAdded, 4);
    EXPECT_EQ(datedRows(scout, AwardKind::Patch, 900),
              (std::vector<std::string>{"1|4/1/2026|Skill Builders", "2|4/1/2026|Skill Builders",
                                        "3|4/1/2026|Skill Builders", "1|1/10/2025|Technology",
                                        "2|4/1/2026|Technology"}));
}

// An unknown name reports awardFound as false. A known award with no texts reports it found but
// adds 0 rows. Either way the requirement table stays empty.
TEST_F(AwardModelTest, FillOfAnAwardMissingFromTheCatalogueOrWithoutTextsAddsNothing) {
    addCatalogueEntry("Badges", 900, "Empty Badge");
    const quill::FillOutcome missing = fill(AwardKind::Badge, scout, "Removed Badge");
    EXPECT_FALSE(missing.awardFound);
    const quill::FillOutcome empty = fill(AwardKind::Badge, scout, "Empty Badge");
    EXPECT_TRUE(empty.awardFound);
    EXPECT_EQ(empty.rowsAdded, 0);
    EXPECT_TRUE(rows("SELECT * FROM [Scout - Requirements]").empty());
}

// The delete narrows by scout, kind and award but not by category. Both of Ann's patch 7
// categories go, while her patch 8, her badge 7 and Bea's patch 7 each keep their one row.
TEST_F(AwardModelTest, DeletingAnAwardsRowsLeavesOtherKindsAwardsAndScouts) {
    const long ann = scout;
    const long bea = addScout("Bea", "Ray");
    addDated(ann, AwardKind::Patch, 7, 1, "2025-01-10", "Technology");
    addDated(ann, AwardKind::Patch, 7, 1, "2025-01-10", "Skill Builders");
    addDated(ann, AwardKind::Patch, 8, 1, "2025-01-10", "Technology");
    addDated(ann, AwardKind::Badge, 7, 1, "2025-01-10");
    addDated(bea, AwardKind::Patch, 7, 1, "2025-01-10", "Technology");

    quill::DeleteAwardRequirementRows(database, ann, AwardKind::Patch, 7);

    EXPECT_TRUE(datedRows(ann, AwardKind::Patch, 7).empty());
    EXPECT_EQ(datedRows(ann, AwardKind::Patch, 8).size(), 1U);
    EXPECT_EQ(datedRows(ann, AwardKind::Badge, 7).size(), 1U);
    EXPECT_EQ(datedRows(bea, AwardKind::Patch, 7).size(), 1U);
}

TEST_F(AwardModelTest, TheRowLookupComparesTheCategoryAsData) {
    addDated(scout, AwardKind::Patch, 7, 1, "2025-01-10", "Girls' \"Day\"");
    addDated(scout, AwardKind::Badge, 7, 1, "2025-03-01");
    const auto lookup = [&](AwardKind kind, const std::string& category) {
        // The select is built from scout, kind, award, requirement number and category. The quoted
        // category must match exactly as stored.
        return rows(quill::RequirementRowSelect({scout, kind, 7, 1, category})).size();
    };
    EXPECT_EQ(lookup(AwardKind::Patch, "Girls' \"Day\""), 1U);
    EXPECT_EQ(lookup(AwardKind::Patch, "Technology"), 0U);
    // A badge row added without a category is found by an empty category.
    EXPECT_EQ(lookup(AwardKind::Badge, ""), 1U);
}

// Without statistics SQLite knows nothing of how many girls hold an award, and it read a scout's rows of one
// award through the award number: every girl's rows of that badge. The reads narrow by scout, kind and award
// in a file that was never analysed.
TEST_F(AwardModelTest, AScoutsRowsOfOneAwardAreFoundByScoutInAFileNeverAnalysed) {
    // The scout plus 30 more girls each get badge 1 numbered 1 to 6, which makes 186 rows that all
    // share the award number. Only the scout also holds patch 1.
    std::vector<long> girls{scout};
    for (int girl = 0; girl < 30; ++girl) {
        girls.push_back(addScout("Girl " + std::to_string(girl), "Lee"));
    }
    for (long girl : girls) {
        for (int number = 1; number <= 6; ++number) {
            addDated(girl, AwardKind::Badge, 1, number, "2025-01-10");
        }
    }
    addDated(scout, AwardKind::Patch, 1, 1, "2025-01-10", "Technology");
    // With sqlite_stat1 gone, the planner has no row counts to go on and must choose the index
    // from the statement alone.
    testsupport::runOnFile("DROP TABLE IF EXISTS sqlite_stat1");
    const std::string reads[] = {
        quill::AwardRequirementRowsSelect(scout, AwardKind::Badge, 1),
        quill::AwardRequirementRowsSelect(scout, AwardKind::Patch, 1, "Technology"),
        quill::RequirementRowSelect({scout, AwardKind::Badge, 1, 3, ""}),
    };
    for (const std::string& read : reads) {
        const std::vector<std::string> plan =
            testsupport::queryPlan("QUILRY.MDB", db::translateStatement(read).sqlite);
        ASSERT_FALSE(plan.empty()) << read;
        EXPECT_TRUE(plan.front().starts_with("SEARCH ")) << plan.front();
        // The first plan step must search on an index whose leading columns are ScoutID, BadgeType
        // and BadgeID. The bracket is left open so that further columns, such as ReqID, may
        // follow.
        EXPECT_NE(plan.front().find("(ScoutID=? AND BadgeType=? AND BadgeID=?"), std::string::npos)
            << plan.front();
    }
}

}  // namespace
