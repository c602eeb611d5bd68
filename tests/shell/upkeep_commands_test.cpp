// The main window's two upkeep commands: Compact Database (the copy QUILRY.CDB, then the purge of marked rows
// and orphaned history rows) and Erase Unawarded Badge Marks; each all or nothing, in the file before its
// completion message, with its failures reported instead of that message.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "shell/frmMainMenu.h"
#include "shell/screen_metrics.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"

namespace {

using Variants = std::vector<runtime::Variant>;

// Compared exactly, including the two spaces after each full stop.
constexpr const char* kCompactQuestion =
    "This will compact the database.  All records marked for deletion will be deleted.  Choose 'OK' to "
    "Compact or 'Cancel' to Cancel.";
constexpr const char* kCompactDone = "Compact complete.  Database has been backed up to 'QUILRY.CDB'.";
constexpr const char* kEraseDone = "Erase Unawarded Badge Marks complete.";

// Scout history tables keyed by ID. After a compaction, each holds only the rows of scouts that
// still exist and are not marked.
const std::vector<std::string> kPurgedScoutTables = {
    "Scout - CadLeadership", "Scout - CadSvcHours", "Scout - CadTraining", "Scout - SenLeadership",
    "Scout - SenSvcHours",   "Scout - SenTraining", "Scout - Attendance",  "Scout - Dues",
    "Scout - Events",        "Scout - Groups",      "Scout - Hiking",      "Scout - NonDuesMoney",
    "Scout - Positions",     "Scout - Shots",       "Scout - Badges",      "Scout - Bridges",
    "Scout - OtherAwards",   "Scout - Patches",     "Scout - TryIts"};
// The same kind of tables for adults, purged in the same way.
const std::vector<std::string> kPurgedAdultTables = {
    "Adult - Awards", "Adult - Events",   "Adult - Groups",      "Adult - Positions",
    "Adult - Shots",  "Adult - Training", "Adult - TroopHistory"};
// Tables with a Marked column whose marked rows the compaction deletes. Permission is handled on
// its own because its rows also need an Activity.
const std::vector<std::string> kMarkedRecordTables = {"Inventory",
                                                      "Library",
                                                      "Troop Information",
                                                      "Finance-Records",
                                                      "Fundraiser-GiveStock",
                                                      "Fundraiser-GiveScout",
                                                      "Fundraiser-ReceiveScout"};
// Award tables whose Unawarded column the erase command clears.
const std::vector<std::string> kAwardTables = {"Scout - TryIts", "Scout - Badges", "Scout - Patches",
                                               "Scout - OtherAwards"};

class UpkeepTest : public shelltest::ShellTest {
  protected:
    // The connection stays open for the whole test. measureScreen runs after setScreen, so it
    // reads 800 by 600, and before the main window is shown.
    UpkeepTest() : database(db::OpenDatabase("QUILRY.MDB")) {
        quill::setDefaultSettings(quill::shared());
        quill::shared().CurrentTroop = "512";
        ui().setScreen(800, 600);
        quill::measureScreen();
        main().Show();
    }
    // Closes the connection that the constructor opened.
    ~UpkeepTest() override { database.Close(); }

    static quill::frmMainMenu& main() { return forms::Forms::Get<quill::frmMainMenu>(); }

    // The troop is written to both LastName and Troop. The returned ID is the one used to key
    // history rows.
    long addPerson(const std::string& table, const std::string& troop, bool marked) {
        database.Execute(
            "INSERT INTO [" + table + "] (FirstName, LastName, Troop, Marked) VALUES ('Ann', ?, ?, ?)",
            Variants{troop, troop, marked});
        return static_cast<long>(database.lastInsertedId());
    }
    // owner names the key column, since Scout - Requirements is keyed by ScoutID rather than ID.
    void addRow(const std::string& table, const std::string& owner, long id) {
        database.Execute("INSERT INTO [" + table + "] ([" + owner + "]) VALUES (?)", Variants{id});
    }
    void addHistory(const std::vector<std::string>& tables, long id) {
        for (const std::string& table : tables) {
            addRow(table, "ID", id);
        }
    }
    // Gives each table exactly one marked row and one kept row, so a correct purge leaves a count
    // of 1.
    void addMarkedAndKeptRecords() {
        for (const std::string& table : kMarkedRecordTables) {
            database.Execute("INSERT INTO [" + table + "] (Marked) VALUES (True)");
            database.Execute("INSERT INTO [" + table + "] (Marked) VALUES (False)");
        }
        database.Execute("INSERT INTO Permission (Activity, Marked) VALUES ('Hike', True)");
        database.Execute("INSERT INTO Permission (Activity, Marked) VALUES ('Swim', False)");
    }
    // Called after seeding and before each command, so rows added through this connection are
    // written before the command runs.
    void commit() { db::commitPendingWrites(); }

    // Opens its own connection, which lets it count the copy QUILRY.CDB as well. An empty where
    // counts every row.
    long count(const std::string& table, const std::string& where = "",
               const std::string& file = "QUILRY.MDB") {
        db::Database counted = db::OpenDatabase(file);
        db::Recordset rows =
            counted.OpenRecordset("SELECT * FROM [" + table + "]" + (where.empty() ? "" : " WHERE " + where));
        const long n = rows.RecordCount();
        counted.Close();
        return n;
    }

    db::Database database;
};

// --- Compact Database ---

TEST_F(UpkeepTest, CancelAtTheCompactQuestionChangesNothing) {
    addPerson("Scout - Personal", "512", true);
    commit();
    // Cancel makes no copy, leaves the marked scout in place and never shows the progress label.
    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbCancel);
    main().Compact.userClick();
    EXPECT_EQ(ui().boxes().size(), 1u);
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbCancel);
    EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.CDB")));
    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_FALSE(main().Label1.Visible());
}

// There are three scouts: kept in troop 512, marked in troop 7, and an ID with no personal row at
// all. Each gets a row in every purged table as well as in Camping and Requirements. Afterwards
// every purged table holds only kept's row, while Camping and Requirements still hold all 3, so
// those two are not purged. The marked scout's troop, 7, is not the current 512, so the purge
// covers every troop.
TEST_F(UpkeepTest, CompactKeepsACopyThenPurgesMarkedRowsAndOrphansOfEveryTroop) {
    const long kept = addPerson("Scout - Personal", "512", false);
    const long marked = addPerson("Scout - Personal", "7", true);
    const long goneWithTroop = 9999;  // deleted with her troop: her rows are orphans
    for (long id : {kept, marked, goneWithTroop}) {
        addHistory(kPurgedScoutTables, id);
        addRow("Scout - Camping", "ID", id);
        addRow("Scout - Requirements", "ScoutID", id);
    }
    const long keptAdult = addPerson("Adult - Personal", "512", false);
    const long markedAdult = addPerson("Adult - Personal", "7", true);
    addHistory(kPurgedAdultTables, keptAdult);
    addHistory(kPurgedAdultTables, markedAdult);
    addMarkedAndKeptRecords();
    commit();
    // The copy of the last compaction is replaced.
    db::CreateDatabase("QUILRY.CDB").Close();

    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    // Runs during the command's first DoEvents: the progress label is visible with its text and
    // Image1 is hidden.
    ui().atNextDoEvents([] {
        EXPECT_TRUE(main().Label1.Visible());
        EXPECT_EQ(main().Label1.Caption(), "Now Compacting.....  Please Wait.");
        EXPECT_FALSE(main().Image1.Visible());
    });
    ui().expectBox(kCompactDone, "Compact Complete", forms::vbOK);
    main().Compact.userClick();
    // Both queued answers were used. The last box, the completion message, carries OK and Cancel
    // buttons.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
    EXPECT_EQ(ui().boxes().back().buttons, forms::vbOKCancel);

    EXPECT_EQ(count("Scout - Personal"), 1);
    for (const std::string& table : kPurgedScoutTables) {
        EXPECT_EQ(count(table), 1) << table;
        EXPECT_EQ(count(table, "ID=" + std::to_string(kept)), 1) << table;
    }
    EXPECT_EQ(count("Scout - Camping"), 3);
    EXPECT_EQ(count("Scout - Requirements"), 3);
    EXPECT_EQ(count("Adult - Personal"), 1);
    for (const std::string& table : kPurgedAdultTables) {
        EXPECT_EQ(count(table, "ID=" + std::to_string(keptAdult)), 1) << table;
        EXPECT_EQ(count(table), 1) << table;
    }
    for (const std::string& table : kMarkedRecordTables) {
        EXPECT_EQ(count(table, "Marked=True"), 0) << table;
        EXPECT_EQ(count(table), 1) << table;
    }
    // Only the unmarked Permission row, Swim, remains.
    EXPECT_EQ(count("Permission"), 1);

    // The copy holds the database as it was before the purge.
    EXPECT_EQ(count("Scout - Personal", "", "QUILRY.CDB"), 2);
    // The copy still has all 3 dues rows, belonging to kept, marked and the orphan.
    EXPECT_EQ(count("Scout - Dues", "", "QUILRY.CDB"), 3);

    EXPECT_FALSE(main().Label1.Visible());
    EXPECT_FALSE(main().Label2.Visible());
    // Label2 ends up hidden but keeps its last progress text, part 2 of 2.
    EXPECT_EQ(main().Label2.Caption(), "Working on: Miscellaneous - Part 2 of 2");
    EXPECT_TRUE(main().Image1.Visible());
}

TEST_F(UpkeepTest, WithNothingToPurgeCompactStillWritesTheCopy) {
    addPerson("Scout - Personal", "512", false);
    commit();
    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    ui().expectBox(kCompactDone, "Compact Complete", forms::vbOK);
    main().Compact.userClick();
    EXPECT_EQ(count("Scout - Personal", "", "QUILRY.CDB"), 1);
    EXPECT_EQ(count("Scout - Personal"), 1);
}

// The earlier copy is written before the marked scout exists, so it holds 0 scouts. The failure,
// 3051, is reported in place of the completion box, nothing is purged, and that old copy is left
// unchanged.
TEST_F(UpkeepTest, WhenTheCopyFailsNothingIsPurgedAndTheOldCopyStays) {
    db::CompactDatabase("QUILRY.MDB", "QUILRY.CDB");  // the last compaction's copy, without her
    addPerson("Scout - Personal", "512", true);
    commit();
    database.BeginTrans();  // no copy can be taken of a database inside a transaction

    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    ui().expectBox("Error Encountered - 3051", "Error", forms::vbOK);
    main().Compact.userClick();
    // Ends the transaction opened above before the counts and the destructor's Close.
    database.Rollback();

    EXPECT_EQ(ui().boxes().size(), 2u);
    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_EQ(count("Scout - Personal", "", "QUILRY.CDB"), 0);
    EXPECT_FALSE(main().Label1.Visible());
    EXPECT_TRUE(main().Image1.Visible());
}

// Once the final statement fails, the earlier deletes of the marked scout, her dues row and the
// marked Inventory row are all undone: the counts stay 1, 1 and 2.
TEST_F(UpkeepTest, AFailingPurgeStatementUndoesTheWholePurge) {
    const long marked = addPerson("Scout - Personal", "512", true);
    addHistory(kPurgedScoutTables, marked);
    addMarkedAndKeptRecords();
    database.Execute("DROP TABLE [Permission]");  // the last statement of the purge fails
    commit();

    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    main().Compact.userClick();
    EXPECT_EQ(ui().boxes().size(), 2u);
    EXPECT_EQ(ui().boxes().back().title, "Error");
    // rfind with position 0 only matches at the start, so this checks that the prompt begins with
    // the text, whatever number follows.
    EXPECT_EQ(ui().boxes().back().prompt.rfind("Error Encountered - ", 0), 0u);

    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_EQ(count("Scout - Dues"), 1);
    EXPECT_EQ(count("Inventory"), 2);
    EXPECT_TRUE(main().Image1.Visible());
}

// Clicks on either command made during the running compaction show no box, so only the question
// and the completion appear, 2 in all. Afterwards Erase shows its question again, making 3.
TEST_F(UpkeepTest, AnotherUpkeepCommandCannotStartWhileOneRuns) {
    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    ui().atNextDoEvents([] {
        main().Compact.userClick();
        main().EraseUnawarded.userClick();
    });
    ui().expectBox(kCompactDone, "Compact Complete", forms::vbOK);
    main().Compact.userClick();
    EXPECT_EQ(ui().boxes().size(), 2u);

    // Once it ended, the commands start again.
    ui().expectBox("Are You Sure?", "Erase Unawarded Badge Marks", forms::vbNo);
    main().EraseUnawarded.userClick();
    EXPECT_EQ(ui().boxes().size(), 3u);
}

// --- Erase Unawarded Badge Marks ---

// Five marks: three of one bridges row and one of each award table; a second row of each has none.
void addUnawardedMarks(db::Database& database) {
    // Row 1 also has a DateEarned1 and a Status1 that the erase must keep. Row 2 sets only its ID,
    // so its columns keep their defaults.
    database.Execute(
        "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, Unawarded1, Unawarded3, Unawarded5) "
        "VALUES (1, #3/15/2024#, 'Done', True, True, True)");
    database.Execute("INSERT INTO [Scout - Bridges] (ID) VALUES (2)");
    for (const std::string& table : kAwardTables) {
        database.Execute(
            "INSERT INTO [" + table +
            "] (ID, Name, DateEarned, Status, Unawarded) VALUES (1, 'A', #3/15/2024#, 'Done', True)");
        // Each award table gets an unmarked row 2 next to the marked row 1.
        database.Execute("INSERT INTO [" + table + "] (ID, Name, Unawarded) VALUES (2, 'B', False)");
    }
}

// Every test here starts with the marks from addUnawardedMarks already committed.
class EraseMarksTest : public UpkeepTest {
  protected:
    EraseMarksTest() {
        addUnawardedMarks(database);
        commit();
    }

    // Counts rows, not marks: bridges row 1 counts once even though it has three marks, so the
    // starting total is 1 plus one per award table, 5.
    long marksLeft() {
        long marks =
            count("Scout - Bridges", "Unawarded1 OR Unawarded2 OR Unawarded3 OR Unawarded4 OR Unawarded5");
        for (const std::string& table : kAwardTables) {
            marks += count(table, "Unawarded=True");
        }
        return marks;
    }
};

TEST_F(EraseMarksTest, NoLeavesEveryMark) {
    ui().expectBox("Are You Sure?", "Erase Unawarded Badge Marks", forms::vbNo);
    main().EraseUnawarded.userClick();
    EXPECT_EQ(ui().boxes().size(), 1u);
    EXPECT_EQ(ui().boxes().back().buttons, forms::vbYesNo);
    EXPECT_EQ(marksLeft(), 5);
}

// Unlike compaction, the erase leaves Image1 visible while its label shows. Clearing the marks
// leaves the earned dates and statuses as they were.
TEST_F(EraseMarksTest, YesClearsEveryMarkAndKeepsDatesAndStatuses) {
    ui().expectBox("Are You Sure?", "Erase Unawarded Badge Marks", forms::vbYes);
    ui().atNextDoEvents([] {
        EXPECT_TRUE(main().Label1.Visible());
        EXPECT_EQ(main().Label1.Caption(), "Now Erasing Marks....");
        EXPECT_TRUE(main().Image1.Visible());
    });
    ui().expectBox(kEraseDone, "Erase Complete", forms::vbOK);
    main().EraseUnawarded.userClick();
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
    EXPECT_EQ(marksLeft(), 0);
    EXPECT_EQ(count("Scout - Bridges", "DateEarned1=#3/15/2024# AND Status1='Done'"), 1);
    for (const std::string& table : kAwardTables) {
        EXPECT_EQ(count(table, "DateEarned=#3/15/2024# AND Status='Done'"), 1) << table;
    }
    EXPECT_FALSE(main().Label1.Visible());
}

// Dropping the last award table makes its query fail. The bridges and TryIts marks cleared before
// it are restored, and the error box replaces the completion box.
TEST_F(EraseMarksTest, AFailureClearsNoMarkAndIsReportedInsteadOfTheCompletion) {
    database.Execute("DROP TABLE [Scout - OtherAwards]");  // the last of the four award queries fails
    commit();
    ui().expectBox("Are You Sure?", "Erase Unawarded Badge Marks", forms::vbYes);
    main().EraseUnawarded.userClick();
    EXPECT_EQ(ui().boxes().size(), 2u);
    EXPECT_EQ(ui().boxes().back().title, "Error");
    EXPECT_EQ(ui().boxes().back().prompt.rfind("Error Encountered - ", 0), 0u);
    EXPECT_EQ(count("Scout - Bridges", "Unawarded1=True"), 1);
    EXPECT_EQ(count("Scout - TryIts", "Unawarded=True"), 1);
    EXPECT_FALSE(main().Label1.Visible());
}

// --- a disk that refuses a write of the command ---

// Rows counted alike through the program and through SQLite's own SQL on the file.
struct CountedRows {
    // Counted through the program's own layer and through plain SQLite.
    std::string table;
    // An empty where counts every row of the table.
    std::string where;
};

// A scout marked for deletion, with a dues row.
void addMarkedScout(db::Database& database) {
    database.Execute(
        "INSERT INTO [Scout - Personal] (FirstName, LastName, Troop, Marked) VALUES ('Ann', 'Lee', "
        "'512', True)");
    // lastInsertedId is read right after the personal insert, so the dues row carries the new
    // scout's ID.
    database.Execute("INSERT INTO [Scout - Dues] (ID) VALUES (?)",
                     Variants{static_cast<long>(database.lastInsertedId())});
}

// One command under test: how its work is seeded, which main-window item starts it, the question
// and the answer that lets it run, the completion box expected, and the rows a complete run
// removes.
struct RefusedWriteCase {
    std::string command;
    void (*addWork)(db::Database&);
    // A pointer to member, applied to the main window through .* when the test clicks.
    forms::MenuItem quill::frmMainMenu::*item;
    const char* question;
    const char* questionTitle;
    // The answer given to the question, which lets the command go ahead.
    int go;
    const char* done;
    const char* doneTitle;
    std::vector<CountedRows> takenAway;  // what a complete run leaves none of
    // The total of takenAway before the run: 2 for Compact (the marked scout and her dues row) and
    // 5 for EraseMarks (1 bridges row plus 4 award rows).
    long before;
    bool copiesFirst;  // a copy of the file is written before the work
};

// Lets googletest print a case by its command name instead of its raw bytes.
void PrintTo(const RefusedWriteCase& c, std::ostream* out) {
    *out << c.command;
}

// Written with <>0 so the same clause works both through the program's count and in the plain
// SQLite query on the file.
std::string bridgeMarks() {
    return "Unawarded1<>0 OR Unawarded2<>0 OR Unawarded3<>0 OR Unawarded4<>0 OR Unawarded5<>0";
}

// before must match what addWork seeds, and takenAway must list only rows that a complete run
// removes.
const RefusedWriteCase kRefusedWriteCases[] = {
    {"Compact",
     addMarkedScout,
     &quill::frmMainMenu::Compact,
     kCompactQuestion,
     "Compact Confirmation",
     forms::vbOK,
     kCompactDone,
     "Compact Complete",
     {{"Scout - Personal", "Marked<>0"}, {"Scout - Dues", ""}},
     2,
     true},
    {"EraseMarks",
     addUnawardedMarks,
     &quill::frmMainMenu::EraseUnawarded,
     "Are You Sure?",
     "Erase Unawarded Badge Marks",
     forms::vbYes,
     kEraseDone,
     "Erase Complete",
     {{"Scout - Bridges", bridgeMarks()},
      {"Scout - TryIts", "Unawarded<>0"},
      {"Scout - Badges", "Unawarded<>0"},
      {"Scout - Patches", "Unawarded<>0"},
      {"Scout - OtherAwards", "Unawarded<>0"}},
     5,
     false},
};

class RefusedWriteTest : public UpkeepTest, public ::testing::WithParamInterface<RefusedWriteCase> {
  protected:
    // Each case seeds its own work and commits it before any run.
    RefusedWriteTest() {
        GetParam().addWork(database);
        commit();
    }

    // The boxes the command showed after its question, with the n-th write from now refused.
    std::vector<std::string> runRefusingWrite(int n) {
        const RefusedWriteCase& c = GetParam();
        // The slice returned skips every box shown earlier and also this run's question, hence
        // shown + 1. With 3 boxes before, the question sits at index 3 and the slice starts at
        // index 4.
        const auto shown = static_cast<std::ptrdiff_t>(ui().boxes().size());
        // The count starts from now, so the nth write this command makes is the one refused.
        disk.refuseWrite(n, testsupport::RefusingDisk::Full);
        ui().expectBox(c.question, c.questionTitle, c.go);
        (main().*c.item).userClick();
        disk.work();
        const std::vector<std::string> texts = ui().boxTexts();
        return {texts.begin() + shown + 1, texts.end()};
    }
    // The first write of the work. The writes of a copy made first are passed over: refused, they fail the
    // copy before the work starts, and they are many times the work's. They are as many as a copy of the file
    // takes.
    int firstWriteOfTheWork() {
        // A command that makes no copy first starts its work at write 1.
        if (!GetParam().copiesFirst) {
            return 1;
        }
        // Refuses write n of a probe copy. If the copy throws, it tries n + 1. The first n that
        // lets the copy finish is one past the copy's writes, so a copy of k writes gives k + 1.
        // The probe file is then deleted.
        for (int n = 1;; ++n) {
            disk.refuseWrite(n, testsupport::RefusingDisk::Full);
            try {
                db::CompactDatabase("QUILRY.MDB", "PROBE.MDB");
                disk.work();
                std::filesystem::remove(sandbox.file("PROBE.MDB"));
                return n;
            } catch (const runtime::RuntimeError&) {
                disk.work();
            }
        }
    }
    long countedByTheProgram() {
        long n = 0;
        for (const CountedRows& rows : GetParam().takenAway) {
            n += count(rows.table, rows.where);
        }
        return n;
    }
    // Reads the file with plain SQLite, bypassing the program's database layer.
    long countedInTheFile() {
        long n = 0;
        for (const CountedRows& rows : GetParam().takenAway) {
            const std::string sql = "SELECT count(*) FROM [" + rows.table + "]" +
                                    (rows.where.empty() ? "" : " WHERE " + rows.where);
            // The single row holds the count as text, which stol turns into a number.
            n += std::stol(testsupport::plainRows(sandbox.file("QUILRY.MDB"), sql).at(0));
        }
        return n;
    }
    // A sound file yields the single row ok.
    std::vector<std::string> integrity() {
        return testsupport::plainRows(sandbox.file("QUILRY.MDB"), "PRAGMA integrity_check");
    }

    testsupport::RefusingDisk disk;
};

// The command says it is complete only once the file holds its work. Each write of its work is refused in
// turn, those of the commit included: SQLite undoes the work, the failure is reported as the command's other
// failures are, and the file is sound and holds what it held. The run whose writes all go through reaches the
// file.
TEST_P(RefusedWriteTest, WhicheverWriteTheDiskRefusesTheWindowSaysWhatTheFileHolds) {
    const RefusedWriteCase& c = GetParam();
    int refusedRuns = 0;
    // Each run refuses one more write than the last. A refused run leaves the file as it was, so
    // the next run starts the whole work again. The loop stops at the first n that the work never
    // reaches.
    for (int n = firstWriteOfTheWork();; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " refused");
        const int refusals = disk.refusals();
        const std::vector<std::string> boxes = runRefusingWrite(n);
        // An unchanged refusal count means write n was never reached: the run went through and
        // must report completion.
        if (disk.refusals() == refusals) {
            EXPECT_EQ(boxes, std::vector<std::string>{std::string(c.done) + " / " + c.doneTitle});
            break;
        }
        ++refusedRuns;
        EXPECT_EQ(boxes, std::vector<std::string>{"Error Encountered - 3026 / Error"});
        // ASSERT ends the test here, because every later run assumes the file still holds its
        // starting rows.
        ASSERT_EQ(countedInTheFile(), c.before);
        EXPECT_EQ(countedByTheProgram(), c.before);
        EXPECT_EQ(integrity(), std::vector<std::string>{"ok"});
        EXPECT_TRUE(main().Image1.Visible());
    }
    // At least one run must have been refused, which proves the work wrote to the disk at all.
    EXPECT_GT(refusedRuns, 0);
    EXPECT_EQ(countedInTheFile(), 0);
    EXPECT_EQ(countedByTheProgram(), 0);
}

// Names each instance after its command, Compact or EraseMarks, in test output.
INSTANTIATE_TEST_SUITE_P(UpkeepCommands, RefusedWriteTest, ::testing::ValuesIn(kRefusedWriteCases),
                         [](const ::testing::TestParamInfo<RefusedWriteCase>& run) {
                             return run.param.command;
                         });

}  // namespace
