// The main window's two upkeep commands: Compact Database (the copy QUILRY.CDB, then the purge of marked rows
// and orphaned history rows) and Erase Unawarded Badge Marks; each all or nothing, with its failures reported
// instead of its completion message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "shell/frmMainMenu.h"
#include "shell/screen_metrics.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Variants = std::vector<runtime::Variant>;

constexpr const char* kCompactQuestion =
    "This will compact the database.  All records marked for deletion will be deleted.  Choose 'OK' to "
    "Compact or 'Cancel' to Cancel.";
constexpr const char* kCompactDone = "Compact complete.  Database has been backed up to 'QUILRY.CDB'.";
constexpr const char* kEraseDone = "Erase Unawarded Badge Marks complete.";

const std::vector<std::string> kPurgedScoutTables = {
    "Scout - CadLeadership", "Scout - CadSvcHours", "Scout - CadTraining", "Scout - SenLeadership",
    "Scout - SenSvcHours",   "Scout - SenTraining", "Scout - Attendance",  "Scout - Dues",
    "Scout - Events",        "Scout - Groups",      "Scout - Hiking",      "Scout - NonDuesMoney",
    "Scout - Positions",     "Scout - Shots",       "Scout - Badges",      "Scout - Bridges",
    "Scout - OtherAwards",   "Scout - Patches",     "Scout - TryIts"};
const std::vector<std::string> kPurgedAdultTables = {
    "Adult - Awards", "Adult - Events",   "Adult - Groups",      "Adult - Positions",
    "Adult - Shots",  "Adult - Training", "Adult - TroopHistory"};
const std::vector<std::string> kMarkedRecordTables = {"Inventory",
                                                      "Library",
                                                      "Troop Information",
                                                      "Finance-Records",
                                                      "Fundraiser-GiveStock",
                                                      "Fundraiser-GiveScout",
                                                      "Fundraiser-ReceiveScout"};
const std::vector<std::string> kAwardTables = {"Scout - TryIts", "Scout - Badges", "Scout - Patches",
                                               "Scout - OtherAwards"};

class UpkeepTest : public shelltest::ShellTest {
  protected:
    UpkeepTest() : database(db::OpenDatabase("QUILRY.MDB")) {
        quill::setDefaultSettings(quill::shared());
        quill::shared().CurrentTroop = "512";
        ui().setScreen(800, 600);
        quill::measureScreen();
        main().Show();
    }
    ~UpkeepTest() override { database.Close(); }

    static quill::frmMainMenu& main() { return forms::Forms::Get<quill::frmMainMenu>(); }

    long addPerson(const std::string& table, const std::string& troop, bool marked) {
        database.Execute(
            "INSERT INTO [" + table + "] (FirstName, LastName, Troop, Marked) VALUES ('Ann', ?, ?, ?)",
            Variants{troop, troop, marked});
        return static_cast<long>(database.lastInsertedId());
    }
    void addRow(const std::string& table, const std::string& owner, long id) {
        database.Execute("INSERT INTO [" + table + "] ([" + owner + "]) VALUES (?)", Variants{id});
    }
    void addHistory(const std::vector<std::string>& tables, long id) {
        for (const std::string& table : tables) {
            addRow(table, "ID", id);
        }
    }
    void addMarkedAndKeptRecords() {
        for (const std::string& table : kMarkedRecordTables) {
            database.Execute("INSERT INTO [" + table + "] (Marked) VALUES (True)");
            database.Execute("INSERT INTO [" + table + "] (Marked) VALUES (False)");
        }
        database.Execute("INSERT INTO Permission (Activity, Marked) VALUES ('Hike', True)");
        database.Execute("INSERT INTO Permission (Activity, Marked) VALUES ('Swim', False)");
    }
    void commit() { db::commitPendingWrites(); }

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
    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbCancel);
    main().Compact.userClick();
    EXPECT_EQ(ui().boxes().size(), 1u);
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbCancel);
    EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.CDB")));
    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_FALSE(main().Label1.Visible());
}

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
    ui().atNextDoEvents([] {
        EXPECT_TRUE(main().Label1.Visible());
        EXPECT_EQ(main().Label1.Caption(), "Now Compacting.....  Please Wait.");
        EXPECT_FALSE(main().Image1.Visible());
    });
    ui().expectBox(kCompactDone, "Compact Complete", forms::vbOK);
    main().Compact.userClick();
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
    EXPECT_EQ(count("Permission"), 1);

    // The copy holds the database as it was before the purge.
    EXPECT_EQ(count("Scout - Personal", "", "QUILRY.CDB"), 2);
    EXPECT_EQ(count("Scout - Dues", "", "QUILRY.CDB"), 3);

    EXPECT_FALSE(main().Label1.Visible());
    EXPECT_FALSE(main().Label2.Visible());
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

TEST_F(UpkeepTest, WhenTheCopyFailsNothingIsPurgedAndTheOldCopyStays) {
    db::CompactDatabase("QUILRY.MDB", "QUILRY.CDB");  // the last compaction's copy, without her
    addPerson("Scout - Personal", "512", true);
    commit();
    database.BeginTrans();  // no copy can be taken of a database inside a transaction

    ui().expectBox(kCompactQuestion, "Compact Confirmation", forms::vbOK);
    ui().expectBox("Error Encountered - 3051", "Error", forms::vbOK);
    main().Compact.userClick();
    database.Rollback();

    EXPECT_EQ(ui().boxes().size(), 2u);
    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_EQ(count("Scout - Personal", "", "QUILRY.CDB"), 0);
    EXPECT_FALSE(main().Label1.Visible());
    EXPECT_TRUE(main().Image1.Visible());
}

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
    EXPECT_EQ(ui().boxes().back().prompt.rfind("Error Encountered - ", 0), 0u);

    EXPECT_EQ(count("Scout - Personal"), 1);
    EXPECT_EQ(count("Scout - Dues"), 1);
    EXPECT_EQ(count("Inventory"), 2);
    EXPECT_TRUE(main().Image1.Visible());
}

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

class EraseMarksTest : public UpkeepTest {
  protected:
    EraseMarksTest() {
        database.Execute(
            "INSERT INTO [Scout - Bridges] (ID, DateEarned1, Status1, Unawarded1, Unawarded3, Unawarded5) "
            "VALUES (1, #3/15/2024#, 'Done', True, True, True)");
        database.Execute("INSERT INTO [Scout - Bridges] (ID) VALUES (2)");
        for (const std::string& table : kAwardTables) {
            database.Execute(
                "INSERT INTO [" + table +
                "] (ID, Name, DateEarned, Status, Unawarded) VALUES (1, 'A', #3/15/2024#, 'Done', True)");
            database.Execute("INSERT INTO [" + table + "] (ID, Name, Unawarded) VALUES (2, 'B', False)");
        }
        commit();
    }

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

}  // namespace
