// Database files: opening by bare name, creating, compacting, statements across two files, the shared
// connection (write grouping, transactions, closing it before a file is replaced).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/file_kept_connected.h"
#include "platform/runtime/files.h"
#include "tests/db/db_fixture.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"

namespace {

using dbtest::errorOf;

class DatabaseFilesTest : public dbtest::DbTest {
  protected:
    // Rows of a table as another program sees them: only what is committed.
    int committedRows(const std::string& file, const std::string& table) {
        return testsupport::committedRowCount(path(file), table);
    }

    // Another program writes to a file.
    void writeAsAnotherProgram(const std::string& file, const std::string& sql) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(path(file).c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }

    // The connection's own last AutoNumber: 0 on a connection opened anew.
    static std::int64_t lastIdOnOpening(const std::string& file) {
        return db::OpenDatabase(file).lastInsertedId();
    }

    static void addPatrol(const std::string& file, const std::string& name) {
        db::OpenDatabase(file).Execute("INSERT INTO Patrols (Name) VALUES (?)", {name});
    }
};

TEST_F(DatabaseFilesTest, OpenFindsTheFileInAnyLetterCaseAndNeverCreatesOne) {
    db::Database lower = db::OpenDatabase("quilry.mdb");
    EXPECT_EQ(std::filesystem::path(lower.Name()).filename(), "QUILRY.MDB");
    EXPECT_EQ(errorOf([] { db::OpenDatabase("MISSING.MDB"); }), runtime::err::DbFileNotFound);
    EXPECT_FALSE(std::filesystem::exists(path("MISSING.MDB")));
    EXPECT_EQ(errorOf([&] { db::OpenDatabase((path("nofolder") / "X.MDB").string()); }),
              runtime::err::NotAValidPath);
    runtime::writeWholeFile(path("notes.txt"), "not a database at all, just some text that is long enough\n");
    EXPECT_EQ(errorOf([] { db::OpenDatabase("notes.txt"); }), runtime::err::UnrecognisedFormat);
}

TEST_F(DatabaseFilesTest, EveryDatabaseOnAFileSeesTheOthersWritesAtOnce) {
    db::Database other = db::OpenDatabase("QUILRY.MDB");
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    EXPECT_EQ(other.OpenRecordset("Troops").RecordCount(), 1);
}

TEST_F(DatabaseFilesTest, WritesOfOneUserActionReachTheFileWhenTheProgramWaitsAgain) {
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);
    db::commitPendingWrites();
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 1);
}

TEST_F(DatabaseFilesTest, ExplicitTransactionsNestInTheWriteGroup) {
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Kept')");
    db_.BeginTrans();
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Undone')");
    db::commitPendingWrites();  // waits while the transaction is open
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);
    db_.Rollback();
    {
        db::Transaction cascade(db_);
        db_.Execute("INSERT INTO Troops (Name) VALUES ('Also undone')");
    }
    {
        db::Transaction cascade(db_);
        db_.Execute("INSERT INTO Troops (Name) VALUES ('Committed')");
        cascade.commit();
    }
    db::commitPendingWrites();
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 2);
    EXPECT_EQ(errorOf([&] { db_.CommitTrans(); }), 3034);
}

TEST_F(DatabaseFilesTest, CreateRefusesAnExistingFile) {
    EXPECT_EQ(errorOf([] { db::CreateDatabase("quilry.MDB"); }), runtime::err::DatabaseExists);
    db::Database made = db::CreateDatabase("troop12.MDB", ";LANGID=0x0409;CP=1252;COUNTRY=0");
    EXPECT_EQ(made.TableDefs().Count(), 0);
}

TEST_F(DatabaseFilesTest, CompactWritesACompleteCopyToANewFileOnly) {
    addScout("Jane", "Smith");
    db::CompactDatabase("QUILRY.MDB", "QUILRY.CDB");  // the pending write is in the copy
    db::Database copy = db::OpenDatabase("QUILRY.CDB");
    EXPECT_EQ(copy.OpenRecordset("Scout - Personal").Fields("FirstName").text(), "Jane");
    EXPECT_FALSE(copy.TableDefs("Permission").Fields("Activity").AllowZeroLength());
    EXPECT_EQ(errorOf([] { db::CompactDatabase("QUILRY.MDB", "quilry.cdb"); }), runtime::err::DatabaseExists);
    EXPECT_EQ(errorOf([] { db::CompactDatabase("NONE.MDB", "x.mdb"); }), runtime::err::DbFileNotFound);
    EXPECT_FALSE(std::filesystem::exists(path("x.mdb")));
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        leftovers.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(leftovers.size(), 2u);  // QUILRY.MDB and QUILRY.CDB, nothing half written
}

TEST_F(DatabaseFilesTest, ClosingTheSharedConnectionInvalidatesWhatWasOpenAndReopensAfterwards) {
    addScout("Jane", "Smith");
    db::Recordset scouts = db_.OpenRecordset("Scout - Personal");
    db::closeSharedConnection("quilry.mdb");
    EXPECT_EQ(errorOf([&] { scouts.MoveFirst(); }), runtime::err::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { db_.Execute("DELETE * FROM Troops"); }), runtime::err::ObjectInvalid);
    std::filesystem::rename(path("QUILRY.MDB"), path("QUILRY.RDB"));  // the file can be replaced now
    std::filesystem::rename(path("QUILRY.RDB"), path("QUILRY.MDB"));
    db::Database reopened = db::OpenDatabase("QUILRY.MDB");
    EXPECT_EQ(reopened.OpenRecordset("Scout - Personal").RecordCount(), 1);  // the pending add was committed
}

// Writes whose commit failed while another program read the file, and were reported as failed, are undone
// as the file is let go of: they do not reach it once the other program has stopped reading.
TEST_F(DatabaseFilesTest, ClosingUndoingWritesLeavesTheFileAsItWasAfterAFailedCommit) {
    db::commitPendingWrites();
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path("QUILRY.MDB").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Troops;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(errorOf([] { db::commitPendingWrites(); }), runtime::err::FileLocked);
    sqlite3_close(reader);  // the other program stops reading

    db::closeSharedConnectionUndoingWrites("QUILRY.MDB");
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);
    EXPECT_EQ(errorOf([&] { db_.OpenRecordset("Troops"); }), runtime::err::ObjectInvalid);
}

// A run commits before it says it is complete: at once when the file is free; when another program holds
// it, the writes are undone and the failure raised, so they never reach the file when it lets go.
TEST_F(DatabaseFilesTest, CommittingNowWritesAtOnceOrUndoesWhatTheFileCannotTake) {
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    db_.commitNowOrUndo();
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 1);

    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 14')");
    testsupport::AnotherProgramReading reader(path("QUILRY.MDB"));
    EXPECT_EQ(errorOf([&] { db_.commitNowOrUndo(); }), runtime::err::FileLocked);
    reader.letGo();
    db::commitPendingWrites();
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 1);
    EXPECT_EQ(db_.OpenRecordset("Troops").RecordCount(), 1);

    db_.BeginTrans();
    EXPECT_EQ(errorOf([&] { db_.commitNowOrUndo(); }), runtime::err::NoTransaction);
    db_.Rollback();
}

// Letting go of a file whose writes cannot be committed asks first: trying again once the other program has
// let go writes them; giving up drops them, but only after the question said so.
TEST_F(DatabaseFilesTest, LettingGoOfAFileWhoseWritesCannotBeCommittedAsksToTryAgainOrGiveThemUp) {
    for (const bool tryAgain : {true, false}) {
        SCOPED_TRACE(tryAgain);
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("DELETE * FROM Troops");
        db::commitPendingWrites();
        database.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
        testsupport::AnotherProgramReading reader(path("QUILRY.MDB"));
        std::vector<std::string> asked;
        db::setUncommittedWritesHandling(
            {.tryAgain =
                 [&](const std::string& file, const runtime::RuntimeError& failure) {
                     asked.push_back(file + " " + std::to_string(failure.number()));
                     reader.letGo();
                     return tryAgain;
                 },
             .tellLost = {}});
        db::closeSharedConnection("QUILRY.MDB");
        db::setUncommittedWritesHandling({});
        EXPECT_EQ(asked, std::vector<std::string>{"QUILRY.MDB 3051"});
        EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), tryAgain ? 1 : 0);
    }
}

// The data file on a disk that refuses writes when the test says so.
class RefusingDiskTest : public DatabaseFilesTest {
  protected:
    void SetUp() override {
        DatabaseFilesTest::SetUp();
        db::closeSharedConnection("QUILRY.MDB");  // opened anew on the disk
        db_ = db::OpenDatabase("QUILRY.MDB");
    }

    bool fileIsSound() {
        return testsupport::plainRows(path("QUILRY.MDB"), "PRAGMA integrity_check") ==
               std::vector<std::string>{"ok"};
    }

    testsupport::RefusingDisk disk_;
};

// When the disk refuses a transaction's writes (full, or failing), at a statement or at the commit, SQLite
// undoes the whole transaction itself. The next commit says the writes are lost, once, with the number that
// names the failure; an explicit transaction that was open then is found undone; and from then on writes,
// explicit transactions and commits work as before, and the file is sound.
TEST_F(RefusingDiskTest, WritesSqliteUndidAreReportedLostOnceAndLaterWritesWorkAsBefore) {
    using testsupport::RefusingDisk;
    const std::string insert = "INSERT INTO Troops (Name) VALUES ('Troop 12')";
    const struct {
        const char* name;
        std::function<void()> refusedWork;
        int number;
    } cases[] = {
        {"the commit's journal write, disk full",
         [&] {
             db_.Execute(insert);
             disk_.refuseTheCommitsJournalWrite(RefusingDisk::Full);
         },
         runtime::err::DiskFull},
        {"a statement inside a transaction, I/O error",
         [&] {
             db::Transaction transaction(db_);
             disk_.refuseEveryWrite(RefusingDisk::IoError);
             EXPECT_EQ(errorOf([&] { db_.Execute(insert); }), runtime::err::DiskError);
             EXPECT_EQ(errorOf([&] { db_.Execute(insert); }), runtime::err::DiskError);
             disk_.work();
         },  // the transaction's Rollback finds nothing left to undo
         runtime::err::DiskError},
        {"an explicit transaction still open, I/O error",
         [&] {
             db_.BeginTrans();
             disk_.refuseEveryWrite(RefusingDisk::IoError);
             EXPECT_EQ(errorOf([&] { db_.Execute(insert); }), runtime::err::DiskError);
             disk_.work();
             EXPECT_EQ(errorOf([&] { db_.Execute(insert); }),
                       runtime::err::DiskError);  // not without the rest
             EXPECT_EQ(errorOf([&] { db_.CommitTrans(); }), runtime::err::DiskError);
         },
         runtime::err::DiskError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refusedWork();
        try {
            db::commitPendingWrites();
            ADD_FAILURE() << "no failure raised";
        } catch (const db::WritesUndone& lost) {
            EXPECT_EQ(lost.number(), c.number);
        }
        disk_.work();
        db::commitPendingWrites();  // told once
        EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);

        db::Transaction later(db_);
        db_.Execute(insert);
        later.commit();
        db::commitPendingWrites();
        EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 1);
        EXPECT_TRUE(fileIsSound());
        db_.Execute("DELETE * FROM Troops");
        db::commitPendingWrites();
    }
}

// A disk that fails undoes every write the file had pending, not only the failing statement's. That failure
// says so (WritesUndone), and until a commit has told the undo every later write fails at once, also on a
// disk that works again: a row written then would stand on rows that are gone (a person's history under a
// number nobody has) and reach the file with the next commit.
TEST_F(RefusingDiskTest, AfterSqliteUndidTheWritesNothingIsWrittenUntilTheUndoIsTold) {
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    disk_.refuseWrite(1, testsupport::RefusingDisk::IoError);
    EXPECT_THROW(db_.Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')"), db::WritesUndone);
    EXPECT_EQ(disk_.refusals(), 1);
    EXPECT_THROW(db_.Execute("INSERT INTO Patrols (Name) VALUES ('Brownies')"), db::WritesUndone);
    db::Recordset patrols = db_.OpenRecordset("Patrols");
    patrols.AddNew();
    patrols.Fields("Name").setValue("Juniors");
    EXPECT_THROW(patrols.Update(), db::WritesUndone);
    patrols.CancelUpdate();
    EXPECT_THROW(db::commitPendingWrites(), db::WritesUndone);
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);
    EXPECT_EQ(committedRows("QUILRY.MDB", "Patrols"), 0);

    patrols.AddNew();
    patrols.Fields("Name").setValue("Cadettes");
    patrols.Update();
    patrols.Close();
    db::commitPendingWrites();
    EXPECT_EQ(committedRows("QUILRY.MDB", "Patrols"), 1);
    EXPECT_TRUE(fileIsSound());
}

// Letting go of a file whose writes SQLite undid tells that they are lost; nothing is asked, for there is
// nothing left to try again.
TEST_F(RefusingDiskTest, LettingGoOfAFileWhoseWritesWereUndoneTellsThemLost) {
    std::vector<std::string> told;
    db::setUncommittedWritesHandling({.tryAgain =
                                          [&](const std::string&, const runtime::RuntimeError&) {
                                              ADD_FAILURE() << "asked to try again";
                                              return false;
                                          },
                                      .tellLost =
                                          [&](const std::string& file, const runtime::RuntimeError& failure) {
                                              told.push_back(file + " " + std::to_string(failure.number()));
                                          }});
    db_.Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
    disk_.refuseTheCommitsJournalWrite(testsupport::RefusingDisk::Full);
    db::closeSharedConnection("QUILRY.MDB");
    db::setUncommittedWritesHandling({});
    EXPECT_EQ(told, std::vector<std::string>{"QUILRY.MDB 3026"});
    EXPECT_EQ(committedRows("QUILRY.MDB", "Troops"), 0);
}

TEST_F(DatabaseFilesTest, AFileStaysConnectedWhileKeptOpenAndStillSeesWhatOthersWrite) {
    db::CompactDatabase("QUILRY.MDB", "COPY.MDB");
    {
        const db::ConnectionsKeptOpen kept;
        db::OpenDatabase("COPY.MDB").Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
        EXPECT_EQ(lastIdOnOpening("COPY.MDB"), 1);  // the same connection, though its Database was closed
        db::commitPendingWrites();
        writeAsAnotherProgram("COPY.MDB", "INSERT INTO Patrols (Name) VALUES ('Daisies')");
        EXPECT_EQ(db::OpenDatabase("COPY.MDB").OpenRecordset("Patrols").RecordCount(), 1);
        db::closeSharedConnection("COPY.MDB");  // as before the file is replaced: closed at once
        EXPECT_EQ(lastIdOnOpening("COPY.MDB"), 0);
        addPatrol("COPY.MDB", "Brownies");
        EXPECT_EQ(committedRows("COPY.MDB", "Patrols"), 1);  // pending on the kept connection
    }
    EXPECT_EQ(committedRows("COPY.MDB", "Patrols"), 2);  // the keeping ended: closed, and its write committed
}

TEST_F(DatabaseFilesTest, AFileKeptConnectedByNameStaysConnectedAcrossActionsWhileOthersAreLetGo) {
    db::CompactDatabase("QUILRY.MDB", "COPY.MDB");
    db::CompactDatabase("QUILRY.MDB", "OTHER.MDB");
    {
        const db::FileKeptConnected kept("copy.mdb");
        for (const char* file : {"COPY.MDB", "OTHER.MDB"}) {
            const db::ConnectionsKeptOpen action;
            db::OpenDatabase(file).Execute("INSERT INTO Troops (Name) VALUES ('Troop 12')");
        }
        EXPECT_EQ(lastIdOnOpening("COPY.MDB"), 1);
        EXPECT_EQ(lastIdOnOpening("OTHER.MDB"), 0);
        db::closeSharedConnection("COPY.MDB");  // closed at once, and kept again when connected anew
        addPatrol("COPY.MDB", "Daisies");
        EXPECT_EQ(committedRows("COPY.MDB", "Patrols"), 0);
    }
    EXPECT_EQ(committedRows("COPY.MDB", "Patrols"), 1);
}

TEST_F(DatabaseFilesTest, AFileReplacedByRenameWhileItsConnectionIsKeptIsOpenedAnew) {
    db::CompactDatabase("QUILRY.MDB", "COPY.MDB");
    db::CompactDatabase("QUILRY.MDB", "INCOMING.MDB");
    const db::ConnectionsKeptOpen kept;
    addPatrol("COPY.MDB", "Daisies");
    db::commitPendingWrites();
    std::filesystem::rename(path("INCOMING.MDB"), path("COPY.MDB"));
    EXPECT_EQ(db::OpenDatabase("COPY.MDB").OpenRecordset("Patrols").RecordCount(), 0);
}

TEST_F(DatabaseFilesTest, MakeTableInAnotherFileCopiesTheDefinitionWithoutRows) {
    addScout("Jane", "Smith");
    db::CreateDatabase("Mary's troop.MDB");
    db_.Execute(
        "SELECT [Scout - Personal].* INTO [Scout - Personal] IN 'Mary''s troop.MDB' FROM [Scout - "
        "Personal] WHERE ID=-1");
    db::Database transfer = db::OpenDatabase("mary's TROOP.mdb");
    db::TableDef copied = transfer.TableDefs("Scout - Personal");
    EXPECT_EQ(copied.Fields().Count(), 8);
    EXPECT_TRUE(copied.Fields("ID").isAutoNumber());
    EXPECT_EQ(copied.Fields("Troop").Size(), 50);
    EXPECT_EQ(transfer.OpenRecordset("Scout - Personal").RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { db_.Execute("SELECT * INTO [Troops] IN 'nothere.MDB' FROM [Troops]"); }),
              runtime::err::DbFileNotFound);
}

TEST_F(DatabaseFilesTest, PersonCopyByColumnNameNumbersTheRowInTheTargetFileBothWays) {
    const int jane = addScout("Jane", "O'Brien");
    db::Database transfer = db::CreateDatabase("troop12.MDB");
    db_.Execute(
        "SELECT [Scout - Personal].* INTO [Scout - Personal] IN 'troop12.MDB' FROM [Scout - Personal] "
        "WHERE ID=-1");
    transfer.Execute("INSERT INTO [Scout - Personal] (FirstName) VALUES ('Placeholder')");  // pending there
    const std::string copy =
        "insert into [Scout - Personal] IN '%' select distinctrow [Scout - Personal].[Troop], "
        "[Scout - Personal].[FirstName], [Scout - Personal].[LastName] from [Scout - Personal] WHERE ID=";
    db_.Execute(std::string(copy).replace(copy.find('%'), 1, "troop12.MDB") + std::to_string(jane));
    const std::int64_t exported = transfer.lastInsertedId();  // numbered by the file's own connection
    db::Recordset there = transfer.OpenRecordset("Scout - Personal");
    there.MoveLast();
    EXPECT_EQ(there.Fields("ID").Value().toLong(), exported);
    EXPECT_EQ(there.Fields("LastName").text(), "O'Brien");

    // The import runs the same statement on the transfer file into QUILRY.MDB, which is open here too.
    transfer.Execute(std::string(copy).replace(copy.find('%'), 1, "QUILRY.MDB") + std::to_string(exported));
    db::Recordset here = db_.OpenRecordset("Scout - Personal");
    here.MoveLast();
    EXPECT_EQ(here.Fields("ID").Value().toLong(), jane + 1);
    EXPECT_EQ(here.Fields("FirstName").text(), "Jane");
    EXPECT_EQ(committedRows("QUILRY.MDB", "Scout - Personal"), 2);
}

}  // namespace
