// Quillfix's window and its update run, on an older data file built by the tests, on the delivered file, on
// files a stopped run left half done, and on files it cannot open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/error.h"
#include "schema/delivered_database.h"
#include "schema/person_key_indexes.h"
#include "tests/support/error_number.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/sandbox.h"
#include "tests/updater/data_file_dump.h"
#include "tests/updater/older_data_file.h"
#include "updater/frmUpdate.h"
#include "updater/permission_rebuild.h"

namespace quillfix {
namespace {

using testsupport::kOlderSlips;

const std::string kConfirmation = "This will update your data file to version 5.11a.  Continue?";
const std::string kScoutBox =
    "Error Making Email Address field for scout.  Error #3191.  This is OK.  You probably already have it.  "
    "Please "
    "click on OK Button";
const std::string kAdultBox =
    "Error Making Email Address field for adult.  Error #3191.  This is OK.  You probably already have it.  "
    "Please "
    "click on OK Button";
const std::string kIndexBox =
    "Error Making Index for Scout Requirements 3284.  This is OK.  Please click on OK Button";

class UpdateRun : public ::testing::Test {
  protected:
    std::string file() const { return sandbox.file("QUILRY.MDB").string(); }

    void useOlderDataFile() {
        std::filesystem::remove(file());
        testsupport::buildOlderDataFile(file());
    }

    frmUpdate& window() {
        forms::Forms::Show("frmUpdate");
        return forms::Forms::Get<frmUpdate>();
    }

    // An index already there brings up the index box part way through the run, after the e-mail fields have
    // been added.
    void addScoutIdIndex() {
        db::Database database = db::OpenDatabase(file());
        database.TableDefs("Scout - Requirements")
            .Indexes()
            .Append(db::IndexDef("ScoutID").setFields("ScoutID"));
        database.Close();
        db::commitPendingWrites();
    }

    // Starts a run, answers its confirmation and gives back the prompts of the boxes after it.
    std::vector<std::string> run(int confirmation = forms::vbYes) {
        frmUpdate& updater = window();
        const std::size_t before = sandbox.ui().boxes().size();
        sandbox.ui().expectBox(kConfirmation, "Confirmation", confirmation);
        updater.cmdStart.userClick();
        std::vector<std::string> prompts;
        for (std::size_t i = before + 1; i < sandbox.ui().boxes().size(); ++i) {
            prompts.push_back(sandbox.ui().boxes()[i].prompt);
        }
        EXPECT_TRUE(updater.cmdStart.Enabled());
        EXPECT_TRUE(updater.Command1.Enabled());
        return prompts;
    }

    // Each slip by ID: its activity, destination, cost, mark and the two phone fields the older layout lacks.
    std::vector<std::string> slips(const std::string& table = "Permission") {
        db::Database database = db::OpenDatabase(file());
        std::vector<std::string> out;
        for (db::Recordset rows = database.OpenRecordset("SELECT * FROM " + table + " ORDER BY ID");
             !rows.isEOF(); rows.MoveNext()) {
            out.push_back(rows.Fields("ID").text() + "|" + rows.Fields("Activity").text() + "|" +
                          rows.Fields("Destination").text() + "|" + rows.Fields("Cost").text() + "|" +
                          rows.Fields("Marked").text() + "|" + rows.Fields("DateFrom").text() + "|" +
                          rows.Fields("LeaderPhone").text() + "|" + rows.Fields("EmergencyPhone").text());
        }
        database.Close();
        return out;
    }

    // The rows of one table as rowsOf gives them.
    std::string rowsOf(const std::string& table) const {
        std::string out;
        std::istringstream all(testsupport::rowsOf(file()));
        for (std::string line; std::getline(all, line);) {
            if (line.starts_with(table + ":")) {
                out += line + "\n";
            }
        }
        return out;
    }

    static std::vector<std::string> olderSlipsUpdated() {
        std::vector<std::string> out;
        for (const testsupport::OlderSlip& slip : kOlderSlips) {
            out.push_back(std::to_string(slip.id) + "|" + slip.activity + "|" + slip.destination + "|" +
                          slip.cost + "|" + (slip.marked ? "-1" : "0") + "|3/5/2026||");
        }
        return out;
    }

    testsupport::Sandbox sandbox;
};

TEST_F(UpdateRun, AnOlderFileGainsEveryChangeAndKeepsItsSlipsAndASecondRunOnlySaysItIsDone) {
    useOlderDataFile();
    std::filesystem::path delivered = sandbox.file("delivered.mdb");
    schema::copyDeliveredDatabase(delivered);

    EXPECT_EQ(run(), std::vector<std::string>{"Update Completed"});
    // Every table now has the delivered layout: the e-mail fields, the third fields' rules, the requirement
    // indexes, Permission without its old index and with its rules, rptPermission with the scout's fields.
    EXPECT_EQ(testsupport::layoutOf(file()), testsupport::layoutOf(delivered.string()));
    EXPECT_EQ(slips(), olderSlipsUpdated());
    EXPECT_EQ(slips("rptPermission"), olderSlipsUpdated());
    {
        db::Database database = db::OpenDatabase(file());
        EXPECT_EQ(database.OpenRecordset("Scout - Personal").Fields("EmailAddress").text(), "");
        EXPECT_EQ(database.OpenRecordset("Adult - Personal").Fields("EmailAddress").text(), "");
        db::Recordset bridge =
            database.OpenRecordset("SELECT * FROM Bridgereqs WHERE ID=4 AND ReqNum>=7 ORDER BY ReqNum");
        EXPECT_EQ(
            bridge.Fields("Requirement").text(),
            "Design your own bridging ceremony.  Consult the GSUSA resource \"Ceremonies in Girl Scouting\" "
            "for ideas.");
        bridge.MoveNext();
        EXPECT_EQ(bridge.Fields("Requirement").text(),
                  "Plan and participate in a summer Girl Scout activity.");
        // A new slip goes on numbering after the highest ID, and still needs an activity.
        database.Execute("INSERT INTO Permission (Activity) VALUES ('Museum')");
        EXPECT_EQ(database.lastInsertedId(), 5);
        EXPECT_EQ(
            testsupport::errorOf([&] { database.Execute("INSERT INTO Permission (Activity) VALUES ('')"); }),
            runtime::err::ZeroLengthString);
        database.Execute("DELETE * FROM Permission WHERE ID=5");
        database.Close();
    }

    const std::string layout = testsupport::layoutOf(file());
    const std::string rows = testsupport::rowsOf(file());
    EXPECT_EQ(run(), (std::vector<std::string>{kScoutBox, kAdultBox, kIndexBox, "Update Completed"}));
    EXPECT_EQ(testsupport::layoutOf(file()), layout);
    EXPECT_EQ(testsupport::rowsOf(file()), rows);
}

TEST_F(UpdateRun, TheDeliveredFileIsLeftAsItIsAndCancelInTheBoxesDoesNotStopTheRun) {
    const std::string layout = testsupport::layoutOf(file());
    const std::string rows = testsupport::rowsOf(file());
    frmUpdate& updater = window();
    sandbox.ui().answerBox(forms::vbYes);
    std::vector<bool> buttonsEnabled;
    for (int box = 0; box < 4; ++box) {
        sandbox.ui().answerBoxWith([&](const forms::MessageBoxRequest&) {
            buttonsEnabled.push_back(updater.cmdStart.Enabled() || updater.Command1.Enabled());
            return forms::vbCancel;
        });
    }
    updater.cmdStart.userClick();
    std::vector<std::string> prompts;
    for (const auto& box : sandbox.ui().boxes()) {
        prompts.push_back(box.prompt);
    }
    EXPECT_EQ(prompts,
              (std::vector<std::string>{kConfirmation, kScoutBox, kAdultBox, kIndexBox, "Update Completed"}));
    EXPECT_EQ(buttonsEnabled, std::vector<bool>(4, false));
    EXPECT_EQ(testsupport::layoutOf(file()), layout);
    EXPECT_EQ(testsupport::rowsOf(file()), rows);
}

TEST_F(UpdateRun, APermTempLeftByAStoppedRunIsTakenUpAndEverySlipComesBack) {
    // Where the earlier run stopped: after putting PermTemp in, after the copy, after dropping Permission,
    // after making Permission again.
    const std::vector<std::string> statements = {
        "INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]", "DROP TABLE Permission",
        "SELECT * INTO [Permission] FROM [PermTemp]"};
    for (std::size_t done = 0; done <= statements.size(); ++done) {
        SCOPED_TRACE(done);
        useOlderDataFile();
        {
            db::Database database = db::OpenDatabase(file());
            database.TableDefs().Append(permTempDefinition(database));
            for (std::size_t i = 0; i < done; ++i) {
                database.Execute(statements[i]);
            }
            database.Close();
            db::commitPendingWrites();
        }
        EXPECT_EQ(run(), std::vector<std::string>{"Update Completed"});
        EXPECT_EQ(slips(), olderSlipsUpdated());
        db::Database database = db::OpenDatabase(file());
        EXPECT_FALSE(database.TableDefs().contains("PermTemp"));
        database.Close();
    }
}

TEST_F(UpdateRun, ASlipTheNewTableRefusesLeavesBothSlipTablesAsTheyWereAndIsReported) {
    struct Case {
        std::string activity;
        std::string destination;
        int number;
    };
    const std::vector<Case> cases = {
        {"", "Park", runtime::err::ZeroLengthString},                  // the new Permission needs an activity
        {"Hike", std::string(201, 'x'), runtime::err::FieldTooSmall},  // 200 characters at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        useOlderDataFile();
        {
            db::Database database = db::OpenDatabase(file());
            database.Execute("INSERT INTO Permission (Activity, Destination) VALUES (?, ?)",
                             {c.activity, c.destination});
            database.Close();
            db::commitPendingWrites();
        }
        const std::string olderSlips = rowsOf("Permission");
        const std::string olderPrintedSlips = rowsOf("rptPermission");
        EXPECT_EQ(run(), (std::vector<std::string>{"Update Completed",
                                                   "Error Encountered - " + std::to_string(c.number)}));
        EXPECT_EQ(rowsOf("Permission"), olderSlips);
        EXPECT_EQ(rowsOf("rptPermission"), olderPrintedSlips);
        db::Database database = db::OpenDatabase(file());
        EXPECT_FALSE(database.TableDefs().contains("PermTemp"));
        EXPECT_EQ(database.TableDefs("Permission").Fields().Count(), 15);  // still the older layout
        EXPECT_EQ(database.TableDefs("rptPermission").Fields().Count(), 15);
        // The rest of the run was kept.
        EXPECT_EQ(database.TableDefs("Scout - Personal").Fields("EmailAddress").Size(), 75);
        database.Close();
    }
}

TEST_F(UpdateRun, ARunCutShortChangesNothing) {
    useOlderDataFile();
    addScoutIdIndex();
    const std::string layout = testsupport::layoutOf(file());
    frmUpdate& updater = window();
    sandbox.ui().answerBox(forms::vbYes);
    sandbox.ui().answerBoxWith([](const forms::MessageBoxRequest&) {
        forms::End();  // the program is ended while the box shows
        return forms::vbOK;
    });
    updater.cmdStart.userClick();
    EXPECT_TRUE(sandbox.ui().programEnded());
    db::closeSharedConnection(file());  // as the process ends
    EXPECT_EQ(testsupport::layoutOf(file()), layout);
}

// Another program that starts reading the file during the run (while the index box shows) and goes on
// reading keeps the run's changes from being written at its end: the user sees the error alone, without
// "Update Completed", and the file is as it was.
TEST_F(UpdateRun, AnUpdateThatCannotBeWrittenAtItsEndIsReportedAloneAndChangesNothing) {
    useOlderDataFile();
    addScoutIdIndex();
    const std::string layout = testsupport::layoutOf(file());
    const std::string rows = testsupport::rowsOf(file());
    sqlite3* reader = nullptr;
    frmUpdate& updater = window();
    sandbox.ui().answerBox(forms::vbYes);
    sandbox.ui().answerBoxWith([&](const forms::MessageBoxRequest&) {
        EXPECT_EQ(sqlite3_open_v2(file().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr),
            SQLITE_OK);
        return forms::vbOK;
    });
    updater.cmdStart.userClick();
    sqlite3_close(reader);  // the other program stops reading

    std::vector<std::string> prompts;
    for (const auto& box : sandbox.ui().boxes()) {
        prompts.push_back(box.prompt);
    }
    EXPECT_EQ(prompts,
              (std::vector<std::string>{kConfirmation, kIndexBox,
                                        "Error Encountered - " + std::to_string(runtime::err::FileLocked)}));
    EXPECT_TRUE(updater.cmdStart.Enabled());
    db::closeSharedConnection(file());  // as the program ends
    EXPECT_EQ(testsupport::layoutOf(file()), layout);
    EXPECT_EQ(testsupport::rowsOf(file()), rows);
}

TEST_F(UpdateRun, AFileThatCannotBeOpenedStopsTheRunWithOneErrorAndIsNeverMade) {
    struct Case {
        std::string contents;  // "" for no file
        int number;
    };
    for (const Case& c : std::vector<Case>{{"", runtime::err::DbFileNotFound},
                                           {"not a database", runtime::err::UnrecognisedFormat}}) {
        SCOPED_TRACE(c.number);
        std::filesystem::remove(file());
        if (!c.contents.empty()) {
            std::ofstream(file()) << c.contents;
        }
        EXPECT_EQ(run(), std::vector<std::string>{"Error Encountered - " + std::to_string(c.number)});
        EXPECT_EQ(std::filesystem::exists(file()), !c.contents.empty());
    }
}

TEST_F(UpdateRun, NoAtTheConfirmationOpensAndChangesNothing) {
    useOlderDataFile();
    const std::string layout = testsupport::layoutOf(file());
    EXPECT_TRUE(run(forms::vbNo).empty());
    EXPECT_EQ(testsupport::layoutOf(file()), layout);
}

TEST_F(UpdateRun, AnIndexAlreadyThereIsReportedAndTheOtherIsStillMade) {
    useOlderDataFile();
    addScoutIdIndex();
    EXPECT_EQ(run(), (std::vector<std::string>{kIndexBox, "Update Completed"}));
    db::Database database = db::OpenDatabase(file());
    EXPECT_EQ(database.TableDefs("Scout - Requirements").Indexes()("BadgeID").Fields(), "BadgeID");
    database.Close();
}

// The indexes of the per-person reads come with the update and tell nothing: no box of their own, none when
// they are there already, and a table the file lacks only goes without its index.
TEST_F(UpdateRun, AnOlderFileGainsThePersonIndexesWithoutABoxEvenWhenATableIsMissing) {
    useOlderDataFile();
    testsupport::runOnFile("DROP TABLE [Scout - Hiking]");
    const auto indexesOfFile = [&] {
        const std::vector<std::string> names =
            testsupport::plainRows(file(), "SELECT name FROM sqlite_master WHERE type = 'index'");
        return std::set<std::string>(names.begin(), names.end());
    };
    EXPECT_EQ(run(), std::vector<std::string>{"Update Completed"});
    const std::set<std::string> made = indexesOfFile();
    for (const schema::PersonKeyIndex& index : schema::personKeyIndexes()) {
        EXPECT_EQ(made.contains(schema::personKeyIndexName(index)), index.table != "Scout - Hiking")
            << index.table;
    }
    EXPECT_EQ(run(), (std::vector<std::string>{kScoutBox, kAdultBox, kIndexBox, "Update Completed"}));
    EXPECT_EQ(indexesOfFile(), made);
}

TEST_F(UpdateRun, TheWindowOpensCentredAndExitClosesIt) {
    sandbox.ui().setScreen(1024, 768);
    frmUpdate& updater = window();
    EXPECT_EQ(updater.Caption(), "Quillery for Windows - Update to 5.11a");
    EXPECT_NEAR(2 * updater.Left() + updater.Width(), 1024 * 15, 1);
    EXPECT_NEAR(2 * updater.Top() + updater.Height(), 768 * 15, 1);
    updater.Command1.userClick();
    EXPECT_EQ(forms::Forms::Find<frmUpdate>(), nullptr);
}

}  // namespace
}  // namespace quillfix
