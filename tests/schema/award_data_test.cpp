// The award catalogues and their requirement texts ship as data files. The advancement, requirements and
// report windows find a requirement by its award's ID and its number (and, for a patch, its category), and
// scouts' award rows find their award by name, so the files must hang together: these tests check their
// shape, not their wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schema/data_file.h"
#include "schema/delivered_database.h"

namespace {

// List management takes award names through an entry field of this many characters.
constexpr std::size_t kNameEntryLimit = 50;

constexpr std::array<std::string_view, 4> kPatchCategories = {"Skill Builders", "Technology",
                                                              "Service Projects", "Career Exploration"};

schema::DataFile readTable(std::string_view table) {
    return schema::readDataFile(schema::deliveredDataFolder() / (std::string(table) + ".tsv"));
}

long wholeNumber(const std::string& text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        ADD_FAILURE() << "not a whole number: '" << text << "'";
        return -1;
    }
    return value;
}

// Names and requirement texts are compared as the database compares text: without regard to letter case.
std::string folded(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string where(const schema::DataFile& file, const schema::DataRow& row) {
    return file.path.filename().string() + ":" + std::to_string(row.line);
}

// Reads a catalogue and returns its award IDs, checking IDs and names on the way.
std::set<long> checkedCatalogue(std::string_view table) {
    const auto file = readTable(table);
    EXPECT_EQ(file.header, (std::vector<std::string>{"ID", "Name"}));
    std::set<long> ids;
    std::set<std::string> names;
    long previousId = 0;
    for (const auto& row : file.rows) {
        const long id = wholeNumber(row.fields[0]);
        const auto& name = row.fields[1];
        EXPECT_GT(id, previousId) << where(file, row) << ": IDs must be unique and ascending";
        EXPECT_FALSE(name.empty()) << where(file, row);
        EXPECT_LE(name.size(), kNameEntryLimit) << where(file, row) << ": " << name;
        EXPECT_TRUE(names.insert(folded(name)).second) << where(file, row) << ": duplicate name " << name;
        previousId = id;
        ids.insert(id);
    }
    EXPECT_FALSE(ids.empty()) << table << " is delivered filled";
    return ids;
}

struct RequirementTable {
    std::string_view catalogue;
    std::string_view requirements;
    bool categorised;
};

constexpr std::array<RequirementTable, 3> kRequirementTables = {{
    {"Try-Its", "Tryitreqs", false},
    {"Badges", "Badgereqs", false},
    {"Patches", "Patchreqs", true},
}};

std::vector<std::string> expectedHeader(const RequirementTable& table) {
    if (table.categorised)
        return {"ID", "Category", "ReqNum", "Requirement"};
    return {"ID", "ReqNum", "Requirement"};
}

// The position of a patch category in the fixed order, or -1 for any other text.
int categoryRank(std::string_view category) {
    const auto found = std::ranges::find(kPatchCategories, category);
    return found == kPatchCategories.end() ? -1 : static_cast<int>(found - kPatchCategories.begin());
}

struct Requirement {
    long awardId;
    std::string category;  // empty for Try-Its and badges
    long number;
    std::string text;
};

std::vector<Requirement> readRequirements(const RequirementTable& table, const schema::DataFile& file) {
    std::vector<Requirement> requirements;
    for (const auto& row : file.rows) {
        const auto& f = row.fields;
        if (table.categorised)
            requirements.push_back({wholeNumber(f[0]), f[1], wholeNumber(f[2]), f[3]});
        else
            requirements.push_back({wholeNumber(f[0]), "", wholeNumber(f[1]), f[2]});
    }
    return requirements;
}

TEST(AwardData, CataloguesHaveUniqueAscendingIdsAndUniqueNames) {
    for (auto table : {"Try-Its", "Badges", "Patches", "OtherAwards"}) {
        SCOPED_TRACE(table);
        checkedCatalogue(table);
    }
}

TEST(AwardData, EveryAwardHasRequirementsNumberedFromOneWithoutGaps) {
    for (const auto& table : kRequirementTables) {
        SCOPED_TRACE(table.requirements);
        const auto awards = checkedCatalogue(table.catalogue);
        const auto file = readTable(table.requirements);
        ASSERT_EQ(file.header, expectedHeader(table));
        const auto requirements = readRequirements(table, file);

        std::map<std::pair<long, std::string>, long> lastNumber;  // by award and category
        std::map<long, std::set<std::string>> textsOfAward;
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            const auto& req = requirements[i];
            const auto at = where(file, file.rows[i]);
            EXPECT_TRUE(awards.contains(req.awardId)) << at << ": no award with ID " << req.awardId;
            const long expected = ++lastNumber[std::pair(req.awardId, req.category)];
            EXPECT_EQ(req.number, expected) << at;
            EXPECT_FALSE(req.text.empty()) << at;
            EXPECT_TRUE(textsOfAward[req.awardId].insert(folded(req.text)).second)
                << at << ": the award already has this text";
        }
        for (long award : awards)
            EXPECT_TRUE(textsOfAward.contains(award)) << "award " << award;
    }
}

TEST(AwardData, PatchRequirementsRunThroughTheFourCategoriesInOrder) {
    const auto patches = checkedCatalogue("Patches");
    const auto file = readTable("Patchreqs");
    const auto requirements = readRequirements(kRequirementTables[2], file);

    std::map<long, int> rankSoFar;
    std::map<long, std::set<int>> ranksOfPatch;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const auto& req = requirements[i];
        const auto at = where(file, file.rows[i]);
        const int rank = categoryRank(req.category);
        EXPECT_NE(rank, -1) << at << ": unknown category '" << req.category << "'";
        int& highestSoFar = rankSoFar.try_emplace(req.awardId, rank).first->second;
        EXPECT_GE(rank, highestSoFar) << at << ": " << req.category << " out of order";
        highestSoFar = std::max(highestSoFar, rank);
        ranksOfPatch[req.awardId].insert(rank);
    }
    for (long patch : patches)
        EXPECT_EQ(ranksOfPatch[patch].size(), kPatchCategories.size()) << "patch " << patch;
}

}  // namespace
