// A transfer run lets the other windows work while it goes, and a disk may refuse its writes. Another
// window's writes made during a run are its own: committed at once, never undone with the run's writes nor
// carried into the file by them; another run started meanwhile works; a run fails only for its own file; and
// what every window says matches what the file holds.
#include <optional>
#include <string>
#include <vector>

#include "money/frmFinEntry.h"
#include "platform/forms/program.h"
#include "platform/forms/uncommitted_writes.h"
#include "query/frmGlobalUpdate.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

using Strings = std::vector<std::string>;

std::string importError(int number) {
    return "Import Error - " + std::to_string(number) +
           "\rImport Halted.  You may want to check your records for errors.";
}

class RunAlongsideWindows : public TransferTest {
  protected:
    std::filesystem::path file() const { return sandbox.file("troop12.MDB"); }

    // Three scouts exported to the transfer file; the program then works in the second folder, where the
    // import window lists the file's people, all selected.
    quill::frmImport& importWindowOverThreeScouts() {
        for (const char* first : {"Amy", "Kim", "Sue"}) {
            addScout(first, "Smith");
        }
        exportEveryone(file());
        forms::Forms::Get<quill::frmExport>().Unload();
        workInSecondFolder();
        quill::frmImport& window = importWindow();
        listEveryoneOfTheFile(window);
        return window;
    }
    // The file listed and everyone selected, with the import's two questions answered ahead.
    void listEveryoneOfTheFile(quill::frmImport& window) {
        ui().answerFileDialog(file().string());
        window.cmdSelect.userClick();
        window.cmdSelectAll.userClick();
        ui().answerBox(forms::vbYes);  // continue with the import
        ui().answerBox(forms::vbNo);   // overwrite nobody
    }

    // The ledger opened as the main window opens it, and a deposit entered and saved as a person does.
    static quill::frmFinEntry& ledgerAfterSavingADeposit() {
        quill::shared().ActiveAccount = "Girl's Camp Fund";
        forms::runUserAction([] { forms::Forms::Show("frmFinEntry"); });
        auto& ledger = forms::Forms::Get<quill::frmFinEntry>();
        ledger.cmdAdd.userClick();
        ledger.finDate.userType("03/15/2026");
        ledger.finDepWith.userPick("Deposit");
        ledger.finAmountD.userType("12.5");
        ledger.cmdSave.userClick();
        return ledger;
    }

    int scoutsThere() const { return testsupport::committedRowCount(secondDatabase(), "Scout - Personal"); }
    bool secondFileIsSound() const {
        return testsupport::plainRows(secondDatabase(), "PRAGMA integrity_check") == Strings{"ok"};
    }
};

// The case: a deposit saved in the ledger while the import runs, then another program starts
// reading the file. The import fails with the file held; the deposit, shown as saved, is in the file.
TEST_F(RunAlongsideWindows, ASaveInAnotherWindowDuringAnImportIsWrittenAsItsOwnAndNeverUndoneWithTheRun) {
    quill::frmImport& window = importWindowOverThreeScouts();
    std::optional<testsupport::AnotherProgramReading> reader;
    atDoEventsWhenLabelReads(window.Label4, "Importing Scouts (2 of 3)", [&] {
        EXPECT_EQ(ledgerAfterSavingADeposit().Amount.Text(), "$12.50");
        EXPECT_EQ(testsupport::committedRowCount(secondDatabase(), "Finance-Records"), 1);
        reader.emplace(secondDatabase());
    });
    ui().expectBox(importError(3051), "Import Error", forms::vbOK);
    window.cmdImport.userClick();
    EXPECT_EQ(window.Label4.Caption(), "Import Error");
    reader->letGo();
    window.cmdDeselectAll.userClick();  // the program waits again with the file free
    EXPECT_EQ(testsupport::committedRowCount(secondDatabase(), "Finance-Records"), 1);
    EXPECT_EQ(scoutsThere(), 1);  // the scout written before the other program came
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// The other program comes first, and the deposit saved during the import is kept out and told so: the
// import cannot write on without taking the deposit with it, so it stops and says why, and the deposit stays
// pending, never undone with the run. It reaches the file once the other program lets go, with no click.
TEST_F(RunAlongsideWindows, ASaveKeptOutDuringAnImportStaysPendingWhenTheImportStops) {
    quill::frmImport& window = importWindowOverThreeScouts();
    std::optional<testsupport::AnotherProgramReading> reader;
    atDoEventsWhenLabelReads(window.Label4, "Importing Scouts (2 of 3)", [&] {
        reader.emplace(secondDatabase());
        EXPECT_EQ(ledgerAfterSavingADeposit().Amount.Text(), "$12.50");
    });
    ui().expectBox(
        "Your last changes could not be written to the data file (Error 3051): another program may "
        "be using the file.\r\rThey are not saved yet. Quillery keeps them and writes them as soon as "
        "it can.",
        "Quillery", forms::vbOK);
    ui().expectBox(importError(3051), "Import Error", forms::vbOK);
    window.cmdImport.userClick();
    EXPECT_EQ(window.Label4.Caption(), "Import Error");
    EXPECT_TRUE(ui().retryingPendingWrites());
    reader->letGo();
    ui().advanceTime(forms::kPendingWritesRetryMs);
    EXPECT_EQ(testsupport::committedRowCount(secondDatabase(), "Finance-Records"), 1);
    EXPECT_EQ(scoutsThere(), 1);  // the scout written before the other program came
    EXPECT_TRUE(secondFileIsSound());
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// A global update started while an import runs works and is in the file when it says so; the import then
// goes on to its end.
TEST_F(RunAlongsideWindows, AGlobalUpdateStartedDuringAnImportIsWrittenWhenItSaysCompleted) {
    quill::frmImport& window = importWindowOverThreeScouts();
    atDoEventsWhenLabelReads(window.Label4, "Importing Scouts (3 of 3)", [&] {
        quill::shared().GlobalUpdateKind = quill::GlobalUpdateKind::Scouts;
        forms::runUserAction([] { forms::Forms::Show("frmGlobalUpdate"); });
        auto& update = forms::Forms::Get<quill::frmGlobalUpdate>();
        update.cmbType.userPick("Delete Record");
        update.cmdSelectAll.userClick();
        ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
        update.cmdStart.userClick();
        EXPECT_EQ(update.Label4.Caption(), "Update Completed");
        EXPECT_EQ(
            testsupport::plainRows(secondDatabase(), "SELECT count(*) FROM [Scout - Personal] WHERE Marked"),
            Strings{"2"});
    });
    window.cmdImport.userClick();
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(testsupport::plainRows(secondDatabase(), "SELECT FirstName, Marked FROM [Scout - Personal]"),
              (Strings{"Amy|-1", "Kim|-1", "Sue|0"}));
    EXPECT_EQ(ui().boxTexts().back(), "Are you sure you wish to perform the global update? / Confirmation");
}

// Changes to the data file that another program keeps out, and that the user was told about, are no reason
// for an export into a free file to fail: it completes, and they stay pending until the file is free.
TEST_F(RunAlongsideWindows, AnExportFailsOnlyForItsOwnFile) {
    addScout("Amy", "Smith");
    db::Database program = db::OpenDatabase("QUILRY.MDB");  // kept connected, as the program keeps it
    std::optional<testsupport::AnotherProgramReading> reader(firstDatabase());
    ui().answerBox(forms::vbOK);  // the changes are not written yet
    forms::runUserAction([&] { program.Execute("INSERT INTO Patrols (Name) VALUES ('Brownies')"); });
    exportEveryone(file());
    EXPECT_EQ(forms::Forms::Get<quill::frmExport>().Label4.Caption(), "Export Completed");
    EXPECT_EQ(rows(file(), "SELECT FirstName FROM [Scout - Personal]"), Strings{"Amy"});
    reader->letGo();
    ui().advanceTime(forms::kPendingWritesRetryMs);
    EXPECT_EQ(testsupport::committedRowCount(firstDatabase(), "Patrols"), 1);
}

// A disk that refuses the commit of what the import wrote (full, or failing): SQLite undoes it, the import
// says so with the number that names the failure, and the file holds the people written before, soundly.
// Once the disk works, a later import reaches the file.
TEST_F(RunAlongsideWindows, AnImportOnADiskThatRefusesItsWritesSaysSoAndKeepsWhatWasWritten) {
    using testsupport::RefusingDisk;
    const struct {
        RefusingDisk::Refusal refusal;
        int number;
    } cases[] = {{RefusingDisk::Full, runtime::err::DiskFull},
                 {RefusingDisk::IoError, runtime::err::DiskError}};
    quill::frmImport& window = importWindowOverThreeScouts();
    RefusingDisk disk;
    int scouts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        atDoEventsWhenLabelReads(window.Label4, "Importing Scouts (2 of 3)",
                                 [&] { disk.refuseTheCommitsJournalWrite(c.refusal); });
        ui().expectBox(importError(c.number), "Import Error", forms::vbOK);
        window.cmdImport.userClick();
        scouts += 1;  // the first, written before the disk refused
        EXPECT_EQ(scoutsThere(), scouts);
        EXPECT_TRUE(secondFileIsSound());
        EXPECT_EQ(ui().pendingBoxAnswers(), 0);
        listEveryoneOfTheFile(window);
    }
    window.cmdImport.userClick();
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(scoutsThere(), scouts + 3);
    EXPECT_EQ(disk.refusals(), 2);
}

}  // namespace
}  // namespace transfertest
