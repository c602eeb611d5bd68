// The import window: listing a transfer file, its checks, the duplicate removal, and a failing import.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/plain_sqlite.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

using runtime::Variant;

// Another program's hold on a database file: while it lives, nobody else can read the file.
class HeldByAnotherProgram {
  public:
    // Opens its own read-write connection and starts an exclusive transaction at once, so the lock
    // is taken before the constructor returns. A failed BEGIN is reported as a test failure, but
    // the object is still built.
    explicit HeldByAnotherProgram(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(handle_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection with the transaction still open rolls it back and releases the lock,
    // so the hold lasts exactly as long as the object.
    ~HeldByAnotherProgram() { sqlite3_close(handle_); }
    // Copies are refused because two objects would then close the same handle.
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;

  private:
    sqlite3* handle_ = nullptr;
};

// Import tests export from the first folder's database into troop12.MDB, then import that file
// into the second folder's database and check the rows that arrive there.
class ImportWindow : public TransferTest {
  protected:
    std::filesystem::path file() const { return sandbox.file("troop12.MDB"); }
    // Exports the people added so far, then works in the second folder with "Troop 12" current.
    void exportThenMove() {
        exportEveryone(file());
        // The export window is unloaded before the move, so the import tests start with only the
        // import window's state.
        forms::Forms::Get<quill::frmExport>().Unload();
        workInSecondFolder();
        sandbox.ui().boxes();
    }
    // Each row reads "ID|FirstName|MiddleName|LastName|Troop"; a null shows as "<null>", which
    // keeps a null MiddleName apart from an empty one.
    std::vector<std::string> peopleThere(const std::string& table) const {
        return rows(secondDatabase(),
                    "SELECT ID, FirstName, MiddleName, LastName, Troop FROM [" + table + "]");
    }
};

// Only ID 1 goes: letter case is ignored and the troop must match. Jane in Troop 7 stays as ID 2,
// and Kim with a null middle name stays beside the imported Kim with "". Imported people take IDs
// 4 and 5, after the highest ID already there. Adult Pat in Troop 99 is still replaced. The
// apostrophes and quotes in the names must not break the comparison.
TEST_F(ImportWindow, OverwriteRemovesSameNamePeopleWithTheirRowsNamesComparedAsData) {
    addScout("Jane", "O'Brien", {{"MiddleName", "Q"}});
    addScout("Kim", "Lee", {{"MiddleName", ""}});
    addAdult("Pat", "O'Hara", {{"MiddleName", "\"Red\""}});
    exportThenMove();
    const long twin = addRow(secondDatabase(), "Scout - Personal",
                             {{"FirstName", "jane"},
                              {"MiddleName", "q"},
                              {"LastName", "O'BRIEN"},
                              {"Troop", "troop 12"},
                              {"Inactive", true}});
    // The twin's history rows must be removed with her, so the two empty tables at the end prove
    // the whole person went.
    addRow(secondDatabase(), "Scout - Shots", {{"ID", Variant(twin)}, {"Name", "Flu"}});
    addRow(secondDatabase(), "Scout - Requirements", {{"ScoutID", Variant(twin)}, {"BadgeID", 1}});
    addRow(secondDatabase(), "Scout - Personal",
           {{"FirstName", "Jane"}, {"MiddleName", "Q"}, {"LastName", "O'Brien"}, {"Troop", "Troop 7"}});
    addRow(
        secondDatabase(), "Scout - Personal",
        {{"FirstName", "Kim"}, {"MiddleName", Variant::null()}, {"LastName", "Lee"}, {"Troop", "Troop 12"}});
    addRow(secondDatabase(), "Adult - Personal",
           {{"FirstName", "Pat"}, {"MiddleName", "\"Red\""}, {"LastName", "O'Hara"}, {"Troop", "Troop 99"}});

    // Answering Yes to the overwrite question turns on the removal of same-name people.
    importEveryone(file(), forms::vbYes);
    EXPECT_EQ(peopleThere("Scout - Personal"),
              (std::vector<std::string>{"2|Jane|Q|O'Brien|Troop 7", "3|Kim|<null>|Lee|Troop 12",
                                        "4|Kim||Lee|Troop 12", "5|Jane|Q|O'Brien|Troop 12"}));
    EXPECT_EQ(peopleThere("Adult - Personal"), std::vector<std::string>{"2|Pat|\"Red\"|O'Hara|Troop 12"});
    EXPECT_TRUE(rows(secondDatabase(), "SELECT * FROM [Scout - Shots]").empty());
    EXPECT_TRUE(rows(secondDatabase(), "SELECT * FROM [Scout - Requirements]").empty());
}

TEST_F(ImportWindow, WithoutOverwriteSameNamePeopleStayBesideTheImportedOnes) {
    addScout("Jane", "Smith");
    exportThenMove();
    addRow(secondDatabase(), "Scout - Personal",
           {{"FirstName", "Jane"}, {"LastName", "Smith"}, {"Troop", "Troop 12"}});
    // Answering No keeps the Jane already there, so the count is 2: hers and the imported one.
    importEveryone(file(), forms::vbNo);
    EXPECT_EQ(peopleThere("Scout - Personal").size(), 2U);
}

// Jane imports with her dues. Pat then fails with 3078 because the transfer file no longer has
// Adult - Shots. Her replacement of the Pat in Troop 7 is undone with her, and the import stops.
TEST_F(ImportWindow, AFailureUndoesThatPersonStopsTheImportAndKeepsThePeopleImportedBefore) {
    const long jane = addScout("Jane", "Smith");
    addRow(firstDatabase(), "Scout - Dues", {{"ID", Variant(jane)}, {"Amount", 5}});
    const long pat = addAdult("Pat", "Lee");
    addRow(firstDatabase(), "Adult - Awards", {{"ID", Variant(pat)}, {"Name", "Thanks"}});
    exportThenMove();
    db::Database transfer = db::OpenDatabase(file().string());
    transfer.Execute("DROP TABLE [Adult - Shots]");
    transfer.Close();
    addRow(secondDatabase(), "Adult - Personal",
           {{"FirstName", "Pat"}, {"LastName", "Lee"}, {"Troop", "Troop 7"}});

    quill::frmImport& window = importWindow();
    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    window.cmdSelectAll.userClick();
    // Every question asked before the run is answered Yes, so the existing Pat is marked for
    // replacement.
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbYes);
    ui().expectBox("Import Error - 3078\rImport Halted.  You may want to check your records for errors.",
                   "Import Error", forms::vbOK);
    window.cmdImport.userClick();

    EXPECT_EQ(peopleThere("Scout - Personal"), std::vector<std::string>{"1|Jane|<null>|Smith|Troop 12"});
    EXPECT_EQ(rows(secondDatabase(), "SELECT ID, Amount FROM [Scout - Dues]"),
              std::vector<std::string>{"1|5"});
    // Pat's replacement was undone with her copy, so the Pat already there stays.
    EXPECT_EQ(peopleThere("Adult - Personal"), std::vector<std::string>{"1|Pat|<null>|Lee|Troop 7"});
    EXPECT_TRUE(rows(secondDatabase(), "SELECT * FROM [Adult - Awards]").empty());
    // After a failure the window still resets: the name and lists are empty and the commands are
    // enabled again.
    EXPECT_EQ(window.Label4.Caption(), "Import Error");
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_EQ(window.lstScoutNames.ListCount(), 0);
    EXPECT_TRUE(window.cmdImport.Enabled());
    EXPECT_TRUE(window.lstAdultNames.Enabled());
}

// Each value is written straight into the file with SQLite's own SQL, so none of the program's
// checks see it. The values are text or an impossible date in a date column, an integer too large
// for the field, a blob, and 1e400, which SQLite stores as an infinite real. Every case must drop
// Jane with all her rows; Ann comes in before the failure.
TEST_F(ImportWindow, APersonWithAValueHerFieldCannotTakeIsNotImportedAtAllAndTheImportSaysSo) {
    addScout("Ann", "Brown");
    const Variant jane(addScout("Jane", "Smith"));
    addRow(firstDatabase(), "Scout - Attendance",
           {{"ID", jane}, {"DateAtt", Variant(runtime::Date::today())}});
    addRow(firstDatabase(), "Scout - CadSvcHours", {{"ID", jane}, {"Type", "Aide"}, {"Hours", 2}});
    addRow(firstDatabase(), "Scout - Dues", {{"ID", jane}, {"Amount", 5}});
    addRow(firstDatabase(), "Scout - Requirements", {{"ScoutID", jane}, {"BadgeID", 3}});
    exportThenMove();
    struct Case {
        std::string table;
        std::string column;
        // Kept as SQL literal text so it can be put into the UPDATE unchanged.
        std::string stored;  // as SQLite's own SQL writes it into the file
        int error = runtime::err::ConversionError;
    };
    const std::vector<Case> cases = {
        {"Scout - Attendance", "DateAtt", "'not a date'"},
        {"Scout - Attendance", "DateAtt", "'2021-02-30'"},
        {"Scout - Attendance", "DateAtt", "99999999999"},
        {"Scout - Attendance", "DateAtt", "x'01fe'"},
        {"Scout - CadSvcHours", "Hours", "1e400"},
        {"Scout - Requirements", "BadgeID", "99999999999"},
        {"Scout - Requirements", "BadgeID", "'three'"},
        {"Scout - Personal", "Birthday", "'not a date'"},
        // no amount of money at all: it cannot even be read
        {"Scout - Dues", "Amount", "1e400", runtime::err::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table + "." + c.column + " = " + c.stored);
        // A fresh copy each round keeps one case's spoilt value out of the next.
        const std::filesystem::path hostile = sandbox.file("hostile.MDB");
        runtime::copyFile(file(), hostile);
        testsupport::runOnFile(hostile,
                               "UPDATE [" + c.table + "] SET [" + c.column + "] = " + c.stored +
                                   (c.table == "Scout - Personal" ? " WHERE FirstName = 'Jane'" : ""));
        quill::frmImport& window = importWindow();
        ui().answerFileDialog(hostile.string());
        window.cmdSelect.userClick();
        window.cmdSelectAll.userClick();
        // The second answer is No, so Ann is added beside earlier copies rather than replacing
        // them, and her count grows by one per round.
        ui().answerBox(forms::vbYes);
        ui().answerBox(forms::vbNo);
        ui().expectBox("Import Error - " + std::to_string(c.error) +
                           "\rImport Halted.  You may want to check your records for errors.",
                       "Import Error", forms::vbOK);
        window.cmdImport.userClick();
        EXPECT_EQ(window.Label4.Caption(), "Import Error");
        // Only Ann may be there; Jane's absence and the four empty tables below show her import
        // was undone as a whole.
        EXPECT_EQ(rows(secondDatabase(), "SELECT FirstName FROM [Scout - Personal] WHERE FirstName <> 'Ann'"),
                  std::vector<std::string>{});
        for (const char* table :
             {"Scout - Attendance", "Scout - CadSvcHours", "Scout - Dues", "Scout - Requirements"}) {
            EXPECT_EQ(rows(secondDatabase(), std::string("SELECT COUNT(*) FROM [") + table + "]"),
                      std::vector<std::string>{"0"})
                << table;
        }
    }
    // Ann, imported before each failure, is in the file itself, not only in what the program holds to write.
    db::closeSharedConnection(secondDatabase().string());
    // One Ann per case proves each earlier import was committed before the next case's failure.
    EXPECT_EQ(rows(secondDatabase(), "SELECT COUNT(*) FROM [Scout - Personal] WHERE FirstName = 'Ann'"),
              std::vector<std::string>{std::to_string(cases.size())});
}

// The scout added first takes ID 1 in the target, so imported IDs differ from the file's IDs. A
// history row filed under the wrong ID would then show up.
TEST_F(ImportWindow, APersonGoneFromTheFileSinceItWasListedIsReportedAndNothingIsFiledUnderAnotherId) {
    addScout("Jane", "Smith");
    const long kim = addScout("Kim", "Lee");
    addRow(firstDatabase(), "Scout - Shots", {{"ID", Variant(kim)}, {"Name", "Flu"}});
    exportThenMove();
    addRow(secondDatabase(), "Scout - Personal", {{"FirstName", "Earlier"}, {"LastName", "Scout"}});
    quill::frmImport& window = importWindow();
    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    window.cmdSelectAll.userClick();
    // Kim is deleted only after the lists were filled, so the import still asks for her and gets
    // 3021.
    db::Database transfer = db::OpenDatabase(file().string());
    transfer.Execute("DELETE * FROM [Scout - Personal] WHERE FirstName='Kim'");
    transfer.Close();
    // Without this the deletion could still be pending when the import reads the file.
    db::commitPendingWrites();

    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbNo);
    ui().expectBox("Import Error - 3021\rImport Halted.  You may want to check your records for errors.",
                   "Import Error", forms::vbOK);
    window.cmdImport.userClick();
    // Neither Jane nor Kim remains, and Kim's shot is not filed under any ID.
    EXPECT_EQ(peopleThere("Scout - Personal"), std::vector<std::string>{"1|Earlier|<null>|Scout|<null>"});
    EXPECT_TRUE(rows(secondDatabase(), "SELECT * FROM [Scout - Shots]").empty());
}

TEST_F(ImportWindow, ChoosingAFileListsOnlyThatFilesPeopleAndHoldsTheCommandsDuringTheRun) {
    addScout("Jane", "Smith", {{"MiddleName", "Ann"}});
    addAdult("Pat", "Lee");
    exportThenMove();
    quill::frmImport& window = importWindow();
    // Choosing the same file twice must not list its people twice, as the one-entry lists below
    // show.
    for (int choice = 0; choice < 2; ++choice) {
        ui().answerFileDialog(file().string());
        window.cmdSelect.userClick();
    }
    EXPECT_EQ(entriesOf(window.lstScoutNames), std::vector<std::string>{"Smith, Jane A (1)"});
    EXPECT_EQ(entriesOf(window.lstAdultNames), std::vector<std::string>{"Lee, Pat (1)"});
    EXPECT_EQ(window.FileName.Text(), file().string());
    EXPECT_EQ(ui().fileDialogs().back().filter, "All Files (*.*)|*.*|Import/Export Files (*.mdb)|*.mdb|");

    // Only the adult is selected, so the run reports "1 of 1" for adults and no scout progress.
    window.lstAdultNames.userClick(0);
    std::vector<std::string> seen;
    // The watcher queues itself again at every event pause, so it records each caption and checks
    // that the controls stay disabled for the whole run.
    std::function<void()> watch = [&] {
        seen.push_back(window.Label4.Caption());
        EXPECT_FALSE(window.cmdImport.Enabled());
        EXPECT_FALSE(window.lstScoutNames.Enabled());
        EXPECT_FALSE(window.Import.Enabled());
        ui().atNextDoEvents(watch);
    };
    ui().atNextDoEvents(watch);
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbNo);
    window.cmdImport.userClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"Now Importing......", "Importing Adults (1 of 1)"}));
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_TRUE(window.cmdImport.Enabled());
    EXPECT_EQ(peopleThere("Adult - Personal"), std::vector<std::string>{"1|Pat|<null>|Lee|Troop 12"});
    EXPECT_TRUE(peopleThere("Scout - Personal").empty());
}

TEST_F(ImportWindow, ChecksTheNameAndTheSelectionAndEmptiesTheListsAfterwards) {
    addScout("Jane", "Smith");
    exportThenMove();
    quill::frmImport& window = importWindow();
    // Cancelling the dialog is answered with the same box as a program database name.
    ui().cancelFileDialog();
    ui().expectBox("You cannot use the name 'QUILRY.MDB, .CDB or .RDB'", "Error Box", forms::vbOK);
    window.cmdSelect.userClick();

    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    ui().expectBox("You have not selected any scout or adult records", "Error Box", forms::vbOK);
    // A refused import with nothing selected still empties the lists but keeps the chosen name.
    window.cmdImport.userClick();
    EXPECT_EQ(window.lstScoutNames.ListCount(), 0);
    EXPECT_EQ(window.FileName.Text(), file().string());

    // A path ending in the program's database name, in any letter case, is refused and the name is
    // cleared.
    window.FileName.SetText("old/Quilry.Mdb");
    ui().expectBox("You have entered an invalid filename", "Error Box", forms::vbOK);
    window.cmdImport.userClick();
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_TRUE(peopleThere("Scout - Personal").empty());
}

// Each round first lists the good file, so the lists must then be emptied by the failed choice. A
// non-database file gives 3343, and a file held exclusively gives 3051.
TEST_F(ImportWindow, AFileThatDoesNotOpenListsNobodyAndReportsWhyItDidNotOpen) {
    addScout("Jane", "Smith");
    exportThenMove();
    const std::filesystem::path notes = sandbox.file("notes.mdb");
    runtime::writeWholeFile(notes, "Cookie orders, not a database.\r\n");
    struct Case {
        std::filesystem::path file;
        bool held;
        int error;
    };
    for (const Case& c : {Case{notes, false, 3343}, Case{file(), true, 3051}}) {
        SCOPED_TRACE(c.file.string());
        quill::frmImport& window = importWindow();
        ui().answerFileDialog(file().string());
        window.cmdSelect.userClick();
        std::optional<HeldByAnotherProgram> held;
        if (c.held) {
            // The hold is taken after the good file was listed, so the first choice in this round
            // still opens.
            held.emplace(c.file);
        }
        ui().answerFileDialog(c.file.string());
        ui().expectBox("Error Encountered - " + std::to_string(c.error), "Error", forms::vbOK);
        window.cmdSelect.userClick();
        EXPECT_EQ(window.lstScoutNames.ListCount(), 0);
        EXPECT_EQ(window.lstAdultNames.ListCount(), 0);
        // The refused name stays in the box so the user sees which file failed.
        EXPECT_EQ(window.FileName.Text(), c.file.string());
    }
}

TEST_F(ImportWindow, TheDosSwitchHidesTheListsWithTheirEntriesAndShowsTheNotice) {
    addScout("Jane", "Smith");
    exportThenMove();
    quill::frmImport& window = importWindow();
    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    // The switch hides the lists but keeps their entries, so one entry is still counted while
    // hidden; a second click shows them again.
    window.chkQY20.userClick();
    EXPECT_FALSE(window.lstScoutNames.Visible());
    EXPECT_TRUE(window.Label5.Visible());
    EXPECT_TRUE(window.Label6.Visible());
    EXPECT_EQ(window.lstScoutNames.ListCount(), 1);
    window.chkQY20.userClick();
    EXPECT_TRUE(window.lstAdultNames.Visible());
    EXPECT_FALSE(window.Label6.Visible());
}

// The import commits what it wrote each time it lets events through (here at every person). Another program
// that starts reading QUILRY.MDB past the first batch of people read together, and goes on past the wait,
// fails the import with the number: the people written before it came are in the file, the one written
// after is not, and she does not arrive once the other program lets go.
TEST_F(ImportWindow, AWriteThatFailsLosesOnlyWhatWasNotWrittenYetAndTheImportSaysSo) {
    // The other program starts reading when the label shows person 251, so the 250 people
    // committed before stay and the 251st is lost.
    constexpr int kScouts = 260;
    constexpr int kWrittenBefore = 250;
    for (int n = 1; n <= kScouts; ++n) {
        addScout("Girl" + std::to_string(n), "Smith");
    }
    exportThenMove();
    quill::frmImport& window = importWindow();
    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    window.cmdSelectAll.userClick();
    std::optional<testsupport::AnotherProgramReading> reader;
    readWhenLabelReads(reader, secondDatabase(), window.Label4,
                       "Importing Scouts (" + std::to_string(kWrittenBefore + 1) + " of 260)");
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbNo);
    ui().expectBox("Import Error - 3051\rImport Halted.  You may want to check your records for errors.",
                   "Import Error", forms::vbOK);
    window.cmdImport.userClick();
    EXPECT_EQ(window.Label4.Caption(), "Import Error");
    reader->letGo();
    // After the reader lets go, deselecting gives the program a chance to write again; the count
    // proves the 251st never arrives.
    window.cmdDeselectAll.userClick();  // the program waits again with the file free
    EXPECT_EQ(rows(secondDatabase(), "SELECT COUNT(*) FROM [Scout - Personal]"),
              std::vector<std::string>{std::to_string(kWrittenBefore)});
    // No queued answer is left over, so every expected box appeared and no extra one came.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// Changes the program could not write before the import (another program was reading the file) are not
// undone with an import that cannot be written: the import does not start, and they reach the file once the
// other program lets go.
TEST_F(ImportWindow, AnImportWithEarlierChangesStillUnwrittenDoesNotStartAndKeepsThem) {
    addScout("Jane", "Smith");
    exportThenMove();
    quill::frmImport& window = importWindow();
    ui().answerFileDialog(file().string());
    window.cmdSelect.userClick();
    window.cmdSelectAll.userClick();
    // The program's own connection adds a patrol, and the reader then keeps that change from
    // reaching the file.
    db::Database program = db::OpenDatabase(secondDatabase().string());
    program.Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')");
    testsupport::AnotherProgramReading reader(secondDatabase());
    // This answers the notice that the earlier changes are not written yet; the import then fails
    // with 3051 and never starts.
    ui().answerBox(forms::vbOK);  // the changes are not written yet
    ui().answerBox(forms::vbYes);
    ui().answerBox(forms::vbNo);
    ui().expectBox("Import Error - 3051\rImport Halted.  You may want to check your records for errors.",
                   "Import Error", forms::vbOK);
    window.cmdImport.userClick();
    reader.letGo();
    window.cmdDeselectAll.userClick();  // the program waits again with the file free
    // The patrol reaches the file once it is free, so a failed import does not undo unwritten
    // earlier changes.
    EXPECT_EQ(rows(secondDatabase(), "SELECT Name FROM Patrols WHERE Name = 'Daisies'"),
              std::vector<std::string>{"Daisies"});
    EXPECT_TRUE(peopleThere("Scout - Personal").empty());
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

}  // namespace
}  // namespace transfertest
