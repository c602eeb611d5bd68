// A troop's scouts and adults, with every history table filled, exported from one working folder into a
// transfer file and imported into another: every row arrives as it was.
#include <string>
#include <vector>

#include "tests/transfer/transfer_fixture.h"
#include "transfer/transfer_tables.h"

namespace transfertest {
namespace {

using runtime::Variant;

// Every date in the fixture falls in 2025, so rows read back from both files compare as equal
// strings whatever the day the test runs.
Variant day(int month, int dayOfMonth) {
    return Variant(runtime::Date::fromYmd(2025, month, dayOfMonth));
}

// Used to set a column explicitly to null, so the transfer has to carry nulls as well as values.
const Variant kNull = Variant::null();

// Fills every scout history table for one owner with values that test quoting (apostrophes, double
// quotes), fractional amounts, empty text and nulls, so a row that changes on its way shows up in
// compareHistory.
void fillScoutHistory(const std::filesystem::path& file, long id) {
    const Variant owner(id);
    const std::string quoted = "O'Neil said \"ok\"";
    addRow(file, "Scout - Attendance", {{"ID", owner}, {"DateAtt", day(3, 1)}, {"Uniform", "Yes \"full\""}});
    for (const char* table : {"Scout - CadLeadership", "Scout - CadSvcHours", "Scout - CadTraining",
                              "Scout - SenLeadership", "Scout - SenSvcHours", "Scout - SenTraining"}) {
        // Each of these six tables names its date column differently; for example, "Scout -
        // SenSvcHours" picks "DateSSH", and the last branch covers "Scout - SenTraining".
        const std::string dateColumn = std::string(table) == "Scout - CadLeadership"   ? "DateCL"
                                       : std::string(table) == "Scout - CadSvcHours"   ? "DateCSH"
                                       : std::string(table) == "Scout - CadTraining"   ? "DateCT"
                                       : std::string(table) == "Scout - SenLeadership" ? "DateSL"
                                       : std::string(table) == "Scout - SenSvcHours"   ? "DateSSH"
                                                                                       : "DateST";
        addRow(file, table,
               {{"ID", owner},
                {dateColumn, day(4, 2)},
                {"Type", "Aide's \"helper\""},
                {"Hours", 2.5},
                {"UsedTowards", "Leadership"}});
        // A second row per table leaves Hours and UsedTowards unset, so missing values have to
        // arrive as missing too.
        addRow(file, table, {{"ID", owner}, {dateColumn, day(4, 3)}, {"Type", "Hours unknown"}});
    }
    addRow(file, "Scout - Camping",
           {{"ID", owner}, {"DateCamping", day(5, 1)}, {"Name", "Camp O'Ryan"}, {"Days", "3"}});
    addRow(file, "Scout - Dues",
           {{"ID", owner}, {"DateDues", day(1, 5)}, {"CheckNum", "101"}, {"Amount", 12.5}});
    addRow(file, "Scout - Events", {{"ID", owner}, {"DateEvent", day(2, 2)}, {"Name", "Spring \"Fling\""}});
    addRow(file, "Scout - Groups", {{"ID", owner}, {"Name", "Day"}, {"Position", kNull}});
    addRow(file, "Scout - Hiking",
           {{"ID", owner},
            {"DateHiking", day(6, 1)},
            {"Name", "Ridge"},
            {"Distance", "5 mi"},
            {"Comments", "it's far"}});
    addRow(file, "Scout - NonDuesMoney",
           {{"ID", owner}, {"DateNDM", day(6, 2)}, {"Amount", 3.25}, {"Comments", ""}});
    addRow(file, "Scout - Positions", {{"ID", owner}, {"Name", "Patrol Leader"}, {"DateFrom", day(1, 1)}});
    addRow(file, "Scout - Positions",
           {{"ID", owner}, {"Name", "Scribe"}, {"DateFrom", day(1, 1)}, {"DateTo", day(2, 1)}});
    addRow(file, "Scout - Requirements",
           {{"ScoutID", owner},
            {"BadgeID", 3},
            {"ReqID", 7},
            {"BadgeType", 4},
            {"DateEarned", day(7, 1)},
            {"Category", "Outdoor"}});
    addRow(file, "Scout - Requirements",
           {{"ScoutID", owner}, {"BadgeID", 3}, {"ReqID", 8}, {"BadgeType", 3}, {"DateEarned", kNull}});
    addRow(file, "Scout - Shots", {{"ID", owner}, {"DateShot", kNull}, {"Name", "Tetanus"}});
    // These four award tables share one set of columns, so one row shape serves them all.
    for (const char* table : {"Scout - TryIts", "Scout - Badges", "Scout - Patches", "Scout - OtherAwards"}) {
        addRow(file, table,
               {{"ID", owner},
                {"DateEarned", day(8, 1)},
                {"Name", "Aerospace"},
                {"Status", "Complete"},
                {"Comments", quoted},
                {"Unawarded", true}});
    }
    addRow(file, "Scout - Bridges",
           {{"ID", owner},
            {"DateEarned2", day(9, 1)},
            {"Status2", "Complete"},
            {"Unawarded2", true},
            {"DateEarned5", day(9, 2)},
            {"Status5", "Partial \"half\""}});
    // A row holding only its owner: every other Bridges column must come through empty.
    addRow(file, "Scout - Bridges", {{"ID", owner}});
}

// Adult counterpart of fillScoutHistory, with one or two rows per adult table and the same quoting
// cases.
void fillAdultHistory(const std::filesystem::path& file, long id) {
    const Variant owner(id);
    addRow(file, "Adult - Training",
           {{"ID", owner},
            {"DateTraining", day(1, 2)},
            {"Name", "First Aid"},
            {"Hours", 4},
            {"UsedTowards", "Leader's \"pin\""}});
    addRow(file, "Adult - Training", {{"ID", owner}, {"DateTraining", day(1, 3)}, {"Name", "CPR"}});
    addRow(file, "Adult - Awards", {{"ID", owner}, {"DateAward", day(2, 3)}, {"Name", "Thanks Badge"}});
    addRow(file, "Adult - Events", {{"ID", owner}, {"DateEvent", day(2, 4)}, {"Name", "O'Hare trip"}});
    addRow(file, "Adult - Groups", {{"ID", owner}, {"Name", "Board"}, {"Position", "Chair"}});
    addRow(file, "Adult - Positions", {{"ID", owner}, {"Name", "Leader"}, {"DateFrom", day(1, 1)}});
    addRow(file, "Adult - Shots", {{"ID", owner}, {"DateShot", day(3, 3)}, {"Name", "Flu"}});
    addRow(file, "Adult - TroopHistory",
           {{"ID", owner}, {"Name", "Troop 7"}, {"TroopType", "Junior"}, {"DateFrom", day(1, 1)}});
}

// The person's rows of a history table without the owner column (always the first).
std::vector<std::string> historyRows(const std::filesystem::path& file, const quill::HistoryTable& table,
                                     long owner) {
    // Rows come back as '|'-joined column values; the owner column is dropped below because a
    // person's ID differs between the two files.
    std::vector<std::string> found =
        rows(file,
             "SELECT * FROM [" + std::string(table.name) + "] WHERE " + std::string(table.ownerColumn) + "=?",
             {Variant(owner)});
    for (std::string& row : found) {
        row = row.substr(row.find('|') + 1);
    }
    return found;
}

// Every column of the person's row but the ID.
std::string personRow(const std::filesystem::path& file, quill::PersonKind kind, long id) {
    const std::vector<std::string> found =
        rows(file, "SELECT * FROM [" + std::string(quill::PersonTable(kind)) + "] WHERE ID=?", {Variant(id)});
    // "<no row>" makes a missing person compare unequal to any real row instead of reading front()
    // of an empty vector.
    return found.empty() ? "<no row>" : found.front().substr(found.front().find('|') + 1);
}

class RoundTrip : public TransferTest {
  protected:
    // For each history table of the kind, the rows under the person's old ID in the first file
    // must equal, in order, those under her new ID in the second.
    void compareHistory(quill::PersonKind kind, long before, long after) {
        for (const quill::HistoryTable& table : quill::HistoryTables(kind)) {
            std::vector<std::string> expected = historyRows(firstDatabase(), table, before);
            // Requirements always arrive with a Category: the lookups compare it with "".
            for (std::string& row : expected) {
                // A row whose last value is null has its "<null>" (7 characters) cut to empty
                // text; for example, "…|4|<null>" becomes "…|4|".
                if (table.name == "Scout - Requirements" && row.ends_with("|<null>")) {
                    row = row.substr(0, row.size() - 7) + "|";
                }
            }
            // Streaming the table name tells which table differed when the comparison fails.
            EXPECT_EQ(historyRows(secondDatabase(), table, after), expected) << table.name;
        }
    }
};

TEST_F(RoundTrip, EveryRowOfEveryHistoryTableArrivesUnderTheNewIdsInTheOtherWorkingFolder) {
    const long jane = addScout("Jane", "O'Brien",
                               {{"MiddleName", "Q"},
                                {"Comments", "says \"hi\""},
                                {"Birthday", day(4, 4)},
                                {"VCapacity1", 4},
                                {"Marked", true},
                                {"Notes", kNull}});
    const long ann = addScout("Ann", "Brown", {{"Troop", "Troop 7"}});
    const long mary = addAdult("Mary", "Smith", {{"Troop", "Troop 7"}, {"YAL", 2.5}, {"Inactive", true}});
    fillScoutHistory(firstDatabase(), jane);
    fillAdultHistory(firstDatabase(), mary);
    // The folder and file names hold apostrophes, so the paths the transfer builds must survive
    // quoting.
    std::filesystem::create_directory(sandbox.folder() / "Mary's exports");
    const std::filesystem::path file = sandbox.folder() / "Mary's exports" / "troop's file.MDB";

    quill::frmExport& exporter = exportWindow();
    exporter.chkAll.userClick();
    exportEveryone(file);
    EXPECT_EQ(exporter.Label4.Caption(), "Export Completed");
    // The streamed message is only evaluated when the check fails, so front() is read only when a
    // box was shown.
    EXPECT_TRUE(boxes().empty()) << boxes().front();
    db::Database transfer = db::OpenDatabase(file.string());
    // The transfer file must hold 30 tables, whether or not they have rows.
    EXPECT_EQ(transfer.TableDefs().Count(), 30);
    transfer.Close();

    workInSecondFolder();
    quill::shared().CurrentTroop = "Troop 9";
    // One scout already in the second file takes ID 1, so the imported scouts must be renumbered
    // rather than keep their IDs.
    addRow(secondDatabase(), "Scout - Personal", {{"FirstName", "Earlier"}, {"LastName", "Scout"}});
    quill::frmImport& importer = importEveryone(file);
    EXPECT_EQ(importer.Label4.Caption(), "Import Completed");
    EXPECT_EQ(boxes().size(), 2U);  // the confirmation and the overwrite question only

    // Scouts in list order (Brown before O'Brien), after the scout already there; then the adult.
    const long annThere = 2;
    // Ann (Brown) is listed before Jane (O'Brien), so she takes ID 2 and Jane ID 3.
    const long janeThere = 3;
    // No adult is in the second file yet, so Mary is first.
    const long maryThere = 1;
    std::string expectedJane = personRow(firstDatabase(), quill::PersonKind::Scout, jane);
    // The first column after the ID is the troop; only that value is expected to change.
    expectedJane.replace(0, expectedJane.find('|'), "Troop 9");
    EXPECT_EQ(personRow(secondDatabase(), quill::PersonKind::Scout, janeThere), expectedJane);
    EXPECT_EQ(rows(secondDatabase(), "SELECT Troop, FirstName FROM [Scout - Personal] WHERE ID=?",
                   {Variant(annThere)}),
              std::vector<std::string>{"Troop 9|Ann"});
    // The adult row is compared whole, troop included.
    EXPECT_EQ(personRow(secondDatabase(), quill::PersonKind::Adult, maryThere),
              personRow(firstDatabase(), quill::PersonKind::Adult, mary));
    compareHistory(quill::PersonKind::Scout, jane, janeThere);
    compareHistory(quill::PersonKind::Scout, ann, annThere);
    compareHistory(quill::PersonKind::Adult, mary, maryThere);
}

TEST_F(RoundTrip, HundredsOfPeopleEachArriveWithHerOwnRowsInTheOrderTheyWereWritten) {
    // Every third scout is of another troop and stays behind, and each one's rows lie among the others'.
    constexpr int kScouts = 360;
    std::vector<std::pair<std::string, long>> exported;  // name and ID
    {
        db::Database first = db::OpenDatabase(firstDatabase().string());
        std::vector<long> ids;
        // With i % 3 == 2 going to Troop 7, 120 of the 360 scouts stay behind and 240 are
        // exported.
        for (int i = 0; i < kScouts; ++i) {
            const std::string name = "Scout " + std::to_string(1000 + i);
            first.Execute("INSERT INTO [Scout - Personal] (FirstName, LastName, Troop) VALUES (?, ?, ?)",
                          {name, "Smith", i % 3 == 2 ? "Troop 7" : "Troop 12"});
            ids.push_back(static_cast<long>(first.lastInsertedId()));
            if (i % 3 != 2) {
                exported.emplace_back(name, ids.back());
            }
        }
        // Writing a round over all scouts before the next interleaves each scout's events with the
        // others'; scout 0 gets March's event first, then February's, then January's.
        for (int round = 3; round > 0; --round) {
            for (int i = 0; i < kScouts; ++i) {
                first.Execute("INSERT INTO [Scout - Events] (ID, DateEvent, Name) VALUES (?, ?, ?)",
                              {ids[static_cast<std::size_t>(i)], day(round, 1 + i % 28),
                               "event " + std::to_string(round) + " of " + std::to_string(i)});
            }
        }
        first.Close();
        // Closing and committing first leaves these rows written to the file before the export
        // reads it.
        db::commitPendingWrites();
    }
    const std::filesystem::path file = sandbox.file("many.MDB");
    exportEveryone(file);
    workInSecondFolder();
    importEveryone(file);
    EXPECT_EQ(boxes().size(), 2U);  // the confirmation and the overwrite question only

    // In list order, numbered from the first ID of the data file, as one by one.
    const std::string events = "SELECT DateEvent, Name FROM [Scout - Events] WHERE ID=?";
    // The n-th exported scout is expected at ID n + 1; for example, exported[2] is "Scout 1003"
    // (1002 stayed behind) and lands at ID 3.
    for (std::size_t n = 0; n < exported.size(); ++n) {
        const auto& [name, before] = exported[n];
        const Variant there(static_cast<long>(n + 1));
        // ASSERT stops at the first misplaced person, instead of reporting every later one as
        // well.
        ASSERT_EQ(rows(secondDatabase(), "SELECT FirstName FROM [Scout - Personal] WHERE ID=?", {there}),
                  std::vector<std::string>{name});
        // Each scout's events must match hers in the first file, in the order they were written,
        // under her new ID.
        EXPECT_EQ(rows(secondDatabase(), events, {there}), rows(firstDatabase(), events, {Variant(before)}))
            << name;
    }
}

}  // namespace
}  // namespace transfertest
