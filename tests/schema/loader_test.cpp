// The builder's reading of data files: how fields become values, and how a file that does not fit the
// catalogue stops the build without leaving a half-built database.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "schema/build_error.h"
#include "schema/delivered_database.h"
#include "schema_fixture.h"

namespace schema_test {
namespace {

// Gives each test an empty "data" folder inside the fresh folder, and the build reads its files
// from there.
class LoaderTest : public FreshFolder {
  protected:
    void SetUp() override {
        FreshFolder::SetUp();
        dataFolder = folder / "data";
        std::filesystem::create_directories(dataFolder);
    }
    void writeDataFile(const std::string& name, const std::string& text) {
        // Binary mode writes "\r\n" unchanged, so tests can hand the loader CRLF files.
        std::ofstream(dataFolder / name, std::ios::binary) << text;
    }

    std::filesystem::path dataFolder;
};

// The file name is lowercase and its lines end in CRLF, yet it reaches Inventory. The "#" line and
// the blank line produce no rows, since only two are expected. ID is numbered 1 and 2, "125.50"
// reads back "125.5", and Yes and No read back -1 and 0.
TEST_F(LoaderTest, FieldsBecomeValuesOfTheirColumns) {
    writeDataFile("inventory.tsv",
                  "# troop property\r\n"
                  "Name\tValue\tLentTo\tDateDue\tMarked\r\n"
                  "\r\n"
                  "Tent\t125.50\t\t\tNo\r\n"
                  "Stove\t\tJane Smith\t3/15/2024\tYes\r\n");
    schema::buildDeliveredDatabase(databaseFile, dataFolder);
    db::Database database = db::OpenDatabase(databaseFile.string());

    EXPECT_EQ(columnTexts(database, "Inventory", "Name"), (std::vector<std::string>{"Tent", "Stove"}));
    EXPECT_EQ(columnTexts(database, "Inventory", "ID"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(columnTexts(database, "Inventory", "Value"), (std::vector<std::string>{"125.5", ""}));
    EXPECT_EQ(columnTexts(database, "Inventory", "DateDue"), (std::vector<std::string>{"", "3/15/2024"}));
    EXPECT_EQ(columnTexts(database, "Inventory", "Marked"), (std::vector<std::string>{"0", "-1"}));
    // A blank text is the empty text and a blank date or amount is Null; a column left out takes its
    // default, which for a text without one is Null.
    EXPECT_EQ(rowCount(database, "SELECT * FROM Inventory WHERE LentTo = '' AND IsNull(DateDue)"), 1);
    EXPECT_EQ(rowCount(database, "SELECT * FROM Inventory WHERE IsNull(Value)"), 1);
    EXPECT_EQ(rowCount(database, "SELECT * FROM Inventory WHERE IsNull(Comments)"), 2);
    database.Close();
}

// notes.txt adds no table and raises no error, and the count stays at 66. Bridgereqs, which has no
// file, is left empty.
TEST_F(LoaderTest, OnlyTheFilesOfTheFolderAreLoaded) {
    writeDataFile("Troops.tsv", "Name\nTroop 12\n");
    writeDataFile("notes.txt", "not a data file");
    schema::buildDeliveredDatabase(databaseFile, dataFolder);
    db::Database database = db::OpenDatabase(databaseFile.string());
    EXPECT_EQ(database.TableDefs().Count(), 66);
    EXPECT_EQ(columnTexts(database, "Troops", "Name"), std::vector<std::string>{"Troop 12"});
    EXPECT_EQ(rowCount(database, "Bridgereqs"), 0);
    database.Close();
}

// One malformed file. messagePart must appear in the error text, and label names the test instance
// and its printout.
struct BadFile {
    const char* label;
    const char* name;
    const char* text;
    const char* messagePart;
    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.label; }
};

class LoaderFailureTest : public LoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(LoaderFailureTest, StopsTheBuildAndKeepsTheEarlierFile) {
    // Stands for an earlier database file; a failed build must leave its first line as it was.
    std::ofstream(databaseFile) << "earlier build";
    // A valid file alongside the bad one, so the failure happens while other data is present as
    // well.
    writeDataFile("Troops.tsv", "Name\nTroop 12\n");
    writeDataFile(GetParam().name, GetParam().text);
    try {
        schema::buildDeliveredDatabase(databaseFile, dataFolder);
        ADD_FAILURE() << "the build went through";
    } catch (const schema::BuildError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
    }
    std::string kept;
    std::getline(std::ifstream(databaseFile), kept);
    EXPECT_EQ(kept, "earlier build");
    // The folder then holds only the database file and the data folder, so any leftover temporary
    // file raises the count above 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2)
        << "a temporary file was left";
}

// Each case names its instance by its label. The last two cases check only ":2", the line of the
// bad row.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderFailureTest,
    ::testing::Values(
        BadFile{"UnknownTable", "Tryitreq.tsv", "ID\tReqNum\tRequirement\n", "Tryitreq.tsv: names no table"},
        BadFile{"UnknownColumn", "Patrols.tsv", "Nmae\nEagles\n", "has no column Nmae"},
        BadFile{"RepeatedColumn", "Patrols.tsv", "Name\tname\nEagles\tHawks\n", "names name twice"},
        BadFile{"NoHeader", "Patrols.tsv", "# no header\n", "has no header line"},
        BadFile{"ShortRow", "Bridgereqs.tsv", "ID\tReqNum\tRequirement\n1\t1\tOne\n1\t2\n",
                "Bridgereqs.tsv:3"},
        BadFile{"TextInNumber", "Bridgereqs.tsv", "ID\tReqNum\tRequirement\none\t1\tOne\n", ":2: column ID"},
        BadFile{"ImpossibleDate", "Inventory.tsv", "Name\tDateDue\nTent\t31/31/2024\n", ":2: column DateDue"},
        BadFile{"NotYesNo", "Inventory.tsv", "Name\tMarked\nTent\tPerhaps\n", ":2: column Marked"},
        BadFile{"MoneyOverflow", "Permission.tsv", "Activity\tCost\nZoo\t$1,000,000,000,000,000.00\n", ":2"},
        BadFile{"EmptyActivity", "Permission.tsv", "Activity\tCost\n\t$5.00\n", ":2"}),
    [](const ::testing::TestParamInfo<BadFile>& testCase) { return std::string(testCase.param.label); });

}  // namespace
}  // namespace schema_test
