// The backup and restore window: the name tests, the file dialog, backups written complete before they
// replace a file, and restores that keep the replaced database in QUILRY.RDB, refuse files that are not a
// database of ours and leave every open window reading the restored database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/files.h"
#include "shell/frmBackupRestore.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using quill::frmBackupRestore;

// The same prompt is expected from both Backup and Restore when a name is refused.
constexpr const char* kInvalidName = "You have entered an invalid filename";
constexpr const char* kReplaceQuestion =
    "This will replace your current database.  Select 'OK' to Confirm or 'Cancel' to Cancel";

// Opens its own connection to the file and reads the names sorted. Two databases can therefore be
// compared as plain lists. The connection is closed before returning.
std::vector<std::string> troopsIn(const std::string& file) {
    db::Database database = db::OpenDatabase(file);
    db::Recordset troops = database.OpenRecordset("SELECT Name FROM Troops ORDER BY Name");
    std::vector<std::string> names;
    while (!troops.isEOF()) {
        names.push_back(troops.Fields("Name").text());
        troops.MoveNext();
    }
    database.Close();
    return names;
}

// The name is passed as a parameter rather than spliced into the SQL. db::commitPendingWrites is
// called after the connection is closed, before the caller goes on to copy or read the file.
void addTroop(const std::string& file, const std::string& name) {
    db::Database database = db::OpenDatabase(file);
    database.Execute("INSERT INTO Troops (Name) VALUES (?)", {runtime::Variant(name)});
    database.Close();
    db::commitPendingWrites();
}

// A record window over the troops, open beside the backup window.
class frmTroopList : public forms::Form {
  public:
    // The data control's query sorts by Name, so TroopName shows the alphabetically first troop
    // when the window opens.
    forms::DataControl dcTroops{this, "dcTroops"};
    forms::TextBox TroopName{this, "TroopName"};

    frmTroopList() : Form("frmTroopList") {
        dcTroops.source("SELECT * FROM Troops ORDER BY Name");
        TroopName.bind(dcTroops, "Name");
    }
};

class BackupRestoreTest : public shelltest::ShellTest {
  protected:
    // Every test starts with the two troops in QUILRY.MDB and the backup window already shown.
    BackupRestoreTest() {
        quill::setDefaultSettings(quill::shared());  // ProgramPath: the sandbox folder
        addTroop("QUILRY.MDB", "Troop 12");
        addTroop("QUILRY.MDB", "Troop 30");
        forms::Forms::Show("frmBackupRestore");
    }

    frmBackupRestore& window() { return forms::Forms::Get<frmBackupRestore>(); }

    // Message-box answers must be queued before this call, because the click shows the boxes.
    void backUpTo(const std::string& name) {
        window().FileName.userTypeOver(name);
        window().cmdBackup.userClick();
    }
    // OK to the question; then the error box given, if any.
    void restoreFrom(const std::string& name, const std::string& errorBox = "") {
        // The boxes are queued in the order the window shows them: the replace question first,
        // then the error.
        window().FileName.userTypeOver(name);
        ui().expectBox(kReplaceQuestion, "Overwrite File", forms::vbOK);
        if (!errorBox.empty()) {
            ui().expectBox(errorBox, "Error", forms::vbOK);
        }
        window().cmdRestore.userClick();
    }
    const forms::MessageBoxRequest& lastBox() { return ui().boxes().back(); }

    // Keeps QUILRY.MDB inside a transaction, so that no copy of it can be taken.
    struct CopyBlocker {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        // The transaction lasts only while a CopyBlocker is in scope. The destructor rolls it
        // back. The tests expect error 3051 from any copy taken while it is alive.
        CopyBlocker() { database.BeginTrans(); }
        ~CopyBlocker() { database.Rollback(); }
    };
};

TEST_F(BackupRestoreTest, OpensWithAnEmptyStatusAndClosesByItsButton) {
    EXPECT_EQ(window().Caption(), "Backup/Restore");
    EXPECT_EQ(window().Label4.Caption(), "");
    window().cmdClose.userClick();
    EXPECT_EQ(forms::Forms::Find<frmBackupRestore>(), nullptr);
}

// The refused names include an empty name, a name in another letter case, a full path, and the
// .BDB, .CDB and .RDB forms, among them one with a prefix before "quilry". Each is expected to be
// refused by both buttons.
TEST_F(BackupRestoreTest, BackupAndRestoreRefuseTheProgramsOwnDatabaseNames) {
    for (const std::string name :
         {"", "quilry.mdb", "c:\\data\\Quilry.Mdb", "QUILRY.BDB", "old-quilry.cdb", "QUILRY.RDB"}) {
        SCOPED_TRACE(name);
        ui().expectBox(kInvalidName, "Error Box", forms::vbOK);
        backUpTo(name);
        // The refusal box offers OK and Cancel, even though the queued answer is OK.
        EXPECT_EQ(lastBox().buttons, forms::vbOKCancel);
        // A refused name is cleared from the box, so the restore half retypes it.
        EXPECT_EQ(window().FileName.Text(), "");

        window().FileName.userTypeOver(name);
        ui().expectBox(kInvalidName, "Error Box", forms::vbOK);
        window().cmdRestore.userClick();
        EXPECT_EQ(window().FileName.Text(), "");
    }
    // Zero pending answers means every queued box was actually shown: two per name, twelve in all.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
    EXPECT_EQ(window().Label4.Caption(), "");
    // No refused restore gets as far as making the safety copy.
    EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.RDB")));
}

TEST_F(BackupRestoreTest, SelectRefusesTheDatabaseNamesAndAlwaysPutsTheProgramFolderBack) {
    const std::filesystem::path away = sandbox.file("away");
    std::filesystem::create_directory(away);

    // The second argument is the folder left current by the dialog. The test then checks that the
    // window makes the sandbox folder current again.
    ui().answerFileDialog((away / "spring.mdb").string(), away);
    window().cmdSelect.userClick();
    const forms::FileDialogRequest& dialog = ui().fileDialogs().back();
    EXPECT_EQ(dialog.kind, forms::FileDialogKind::Open);
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|");
    // filterIndex 2 selects the second filter pair, the *.mdb entry.
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.title, "Select File");
    EXPECT_EQ(window().FileName.Text(), (away / "spring.mdb").string());
    EXPECT_EQ(runtime::currentFolder(), sandbox.folder());

    // A .CDB name in mixed case, in another folder, is refused. FileName keeps the earlier choice
    // instead of being cleared.
    ui().answerFileDialog((away / "Quilry.Cdb").string(), away);
    ui().expectBox("You cannot use the name 'QUILRY.MDB, .CDB or .RDB'", "Error Box", forms::vbOK);
    window().cmdSelect.userClick();
    EXPECT_EQ(window().FileName.Text(), (away / "spring.mdb").string());
    EXPECT_EQ(runtime::currentFolder(), sandbox.folder());
}

TEST_F(BackupRestoreTest, BackupWritesACopyAndAsksBeforeReplacingAnExistingFile) {
    backUpTo("spring.mdb");
    EXPECT_EQ(window().Label4.Caption(), "Backup Complete");
    EXPECT_EQ(troopsIn("spring.mdb"), troopsIn("QUILRY.MDB"));

    addTroop("QUILRY.MDB", "Troop 40");
    // The status is cleared first, so the refused overwrite can be shown to leave it empty.
    window().Label4.SetCaption("");
    ui().expectBox("This file already exists.  Select 'OK' to Overwrite or 'Cancel' to Cancel", "File Exists",
                   forms::vbCancel);
    backUpTo("spring.mdb");
    EXPECT_EQ(window().Label4.Caption(), "");
    // With the overwrite cancelled, the old backup lacks Troop 40 and is one troop short of the
    // live database.
    EXPECT_EQ(troopsIn("spring.mdb").size() + 1, troopsIn("QUILRY.MDB").size());

    // The queued OK answers the "already exists" question without checking its text.
    ui().answerBox(forms::vbOK);
    backUpTo("spring.mdb");
    EXPECT_EQ(window().Label4.Caption(), "Backup Complete");
    EXPECT_EQ(troopsIn("spring.mdb"), troopsIn("QUILRY.MDB"));
}

TEST_F(BackupRestoreTest, AFailedBackupKeepsTheOldFileAndDoesNotClaimSuccess) {
    backUpTo("spring.mdb");
    const std::vector<std::string> before = troopsIn("spring.mdb");
    addTroop("QUILRY.MDB", "Troop 40");
    {
        // With the live database held, the copy fails with 3051 after the overwrite was confirmed.
        const CopyBlocker blocked;
        ui().answerBox(forms::vbOK);  // already exists: overwrite
        ui().expectBox("Error Encountered - 3051", "Error", forms::vbOK);
        backUpTo("spring.mdb");
    }
    EXPECT_NE(window().Label4.Caption(), "Backup Complete");
    EXPECT_EQ(troopsIn("spring.mdb"), before);
    // The side file written next to the target must be gone, and the old backup must be unchanged.
    EXPECT_FALSE(runtime::fileExists(sandbox.file("spring.mdb.quill-new")));

    // A folder that cannot be written.
    ui().answerBox(forms::vbOK);
    // Writing under /proc fails. Only the error box's title and leading text are checked, because
    // the error number is not fixed here.
    backUpTo("/proc/spring.mdb");
    EXPECT_EQ(lastBox().title, "Error");
    // rfind with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(lastBox().prompt.rfind("Error Encountered - ", 0), 0u);
    EXPECT_NE(window().Label4.Caption(), "Backup Complete");
}

TEST_F(BackupRestoreTest, RestoreReplacesTheDatabaseAndKeepsThePreviousOneInTheSafetyCopy) {
    backUpTo("spring.mdb");
    const std::vector<std::string> atBackup = troopsIn("QUILRY.MDB");
    addTroop("QUILRY.MDB", "Troop 40");
    const std::vector<std::string> beforeRestore = troopsIn("QUILRY.MDB");

    restoreFrom("spring.mdb");
    EXPECT_EQ(window().Label4.Caption(), "Restore Complete");
    EXPECT_EQ(troopsIn("QUILRY.MDB"), atBackup);
    // The safety copy holds the database exactly as it was just before the restore, including
    // Troop 40.
    EXPECT_EQ(troopsIn("QUILRY.RDB"), beforeRestore);

    // A second restore replaces the safety copy.
    restoreFrom("spring.mdb");
    // The second restore replaces what was then live, which already equalled the backup, so the
    // safety copy now matches atBackup.
    EXPECT_EQ(troopsIn("QUILRY.RDB"), atBackup);
}

TEST_F(BackupRestoreTest, RestoreStopsOnAMissingFileOrCancel) {
    window().FileName.userTypeOver("nowhere.mdb");
    // A missing file is reported before the replace question, so no question is queued.
    ui().expectBox("This file does not exist.", "File Exists", forms::vbOK);
    window().cmdRestore.userClick();

    backUpTo("spring.mdb");
    addTroop("QUILRY.MDB", "Troop 40");
    const std::vector<std::string> live = troopsIn("QUILRY.MDB");
    window().FileName.userTypeOver("spring.mdb");
    ui().expectBox(kReplaceQuestion, "Overwrite File", forms::vbCancel);
    window().cmdRestore.userClick();
    EXPECT_EQ(troopsIn("QUILRY.MDB"), live);
    EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.RDB")));
    // A cancelled restore leaves the status from the earlier backup in place.
    EXPECT_EQ(window().Label4.Caption(), "Backup Complete");
}

TEST_F(BackupRestoreTest, RestoreRefusesFilesThatAreNotAWholeDatabaseOfOurs) {
    runtime::writeWholeFile(sandbox.file("letter.mdb"), "Dear parents, the hike is on Saturday.\r\n");
    // This creates a database file without the program's tables. It must be refused just like
    // plain text.
    db::CreateDatabase("transfer.mdb").Close();  // ours, but not a whole database
    const std::vector<std::string> live = troopsIn("QUILRY.MDB");

    for (const std::string name : {"letter.mdb", "transfer.mdb"}) {
        SCOPED_TRACE(name);
        // Both files give error 3343. The live database, the safety copy and the side file are all
        // left as they were.
        restoreFrom(name, "Error Encountered - 3343");
        EXPECT_EQ(window().Label4.Caption(), "");
        EXPECT_EQ(troopsIn("QUILRY.MDB"), live);
        EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.RDB")));
        EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.MDB.quill-new")));
    }
}

TEST_F(BackupRestoreTest, RestoreStopsWhenTheSafetyCopyFails) {
    backUpTo("spring.mdb");
    addTroop("QUILRY.MDB", "Troop 40");
    const std::vector<std::string> live = troopsIn("QUILRY.MDB");
    {
        const CopyBlocker blocked;
        // The safety copy of the live database is what fails, so the restore stops before anything
        // is replaced.
        restoreFrom("spring.mdb", "Error Encountered - 3051");
    }
    EXPECT_EQ(window().Label4.Caption(), "");
    EXPECT_EQ(troopsIn("QUILRY.MDB"), live);
    EXPECT_FALSE(runtime::fileExists(sandbox.file("QUILRY.RDB")));
}

TEST_F(BackupRestoreTest, WindowsOpenDuringARestoreReadAndWriteTheRestoredDatabase) {
    backUpTo("spring.mdb");
    // "Troop 1" sorts before "Troop 12", so the open window shows it first. It exists only in the
    // database that is about to be replaced.
    addTroop("QUILRY.MDB", "Troop 1");  // first by name, only in the database being replaced
    auto& troops = forms::Forms::Get<frmTroopList>();
    troops.Show();
    EXPECT_EQ(troops.TroopName.Text(), "Troop 1");

    restoreFrom("spring.mdb");
    ASSERT_EQ(window().Label4.Caption(), "Restore Complete");
    // The open data control now shows the restored file's first troop, without being reopened by
    // the test.
    EXPECT_EQ(troops.TroopName.Text(), "Troop 12");

    // A change made in the open window goes into the restored database, not into the replaced one.
    troops.TroopName.userTypeOver("Troop 12 Juniors");
    // Moving to the next record saves the edited name through the data control.
    troops.dcTroops.userMoveNext();
    const std::vector<std::string> restored = troopsIn("QUILRY.MDB");
    EXPECT_NE(std::find(restored.begin(), restored.end(), "Troop 12 Juniors"), restored.end());
    const std::vector<std::string> replaced = troopsIn("QUILRY.RDB");
    // The edit must not reach the replaced database, now kept as QUILRY.RDB.
    EXPECT_EQ(std::find(replaced.begin(), replaced.end(), "Troop 12 Juniors"), replaced.end());
}

}  // namespace
