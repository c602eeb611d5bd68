// The export window: its lists, the file name checks, new, overwritten and appended files, and failures.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/dialect.h"
#include "tests/support/plain_sqlite.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/transfer_tables.h"

namespace transfertest {
namespace {

using runtime::Variant;

class ExportWindow : public TransferTest {
  protected:
    std::filesystem::path file() const { return sandbox.file("troop12.MDB"); }
    std::vector<std::string> namesInFile() const {
        return rows(file(), "SELECT ID, FirstName FROM [Scout - Personal]");
    }
};

TEST_F(ExportWindow, ListsTheCurrentTroopOrEveryTroopLeavingOutInactivePeopleWhenTheSettingSaysNo) {
    addScout("Jane", "Smith", {{"MiddleName", "Ann"}});
    addScout("Jane", "Smith", {{"Inactive", true}});
    addScout("Kim", "Lee", {{"Troop", "Troop 7"}, {"Marked", true}});
    addAdult("Pat", "O'Hara", {{"Troop", "O'Brien's Troop"}});
    quill::shared().InactivePrint = "No";
    quill::frmExport& window = exportWindow();
    EXPECT_EQ(entriesOf(window.lstScoutNames), std::vector<std::string>{"Smith, Jane A (1)"});
    EXPECT_TRUE(entriesOf(window.lstAdultNames).empty());

    window.chkAll.userClick();
    EXPECT_EQ(entriesOf(window.lstScoutNames),
              (std::vector<std::string>{"Lee, Kim (3)", "Smith, Jane A (1)"}));
    EXPECT_EQ(entriesOf(window.lstAdultNames), std::vector<std::string>{"O'Hara, Pat (1)"});

    window.Unload();
    quill::shared().InactivePrint = "no";
    quill::shared().CurrentTroop = "O'Brien's Troop";
    EXPECT_EQ(entriesOf(exportWindow().lstAdultNames), std::vector<std::string>{"O'Hara, Pat (1)"});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ExportWindow, ADataFileThatDoesNotOpenListsNobodyAndReportsWhyItDidNotOpen) {
    addScout("Jane", "Smith");
    db::closeSharedConnection("QUILRY.MDB");
    runtime::writeWholeFile(firstDatabase(), "Cookie orders, not a database.\r\n");
    ui().expectBox("Error Encountered - 3343", "Error", forms::vbOK);
    quill::frmExport& window = exportWindow();
    EXPECT_EQ(window.lstScoutNames.ListCount(), 0);
    EXPECT_EQ(window.lstAdultNames.ListCount(), 0);
}

TEST_F(ExportWindow, RefusesEmptyAndProgramDatabaseNamesAndKeepsTheNameWhenNothingIsSelected) {
    addScout("Jane", "Smith");
    quill::frmExport& window = exportWindow();
    for (const char* name :
         {"", "c:\\data\\quilry.mdb", "Quilry.Cdb", "backup/quilry.rdb", "oldquilry.mdb.bak"}) {
        window.FileName.SetText(name);
        ui().expectBox("You have entered an invalid filename", "Error Box", forms::vbOK);
        window.cmdExport.userClick();
        EXPECT_EQ(window.FileName.Text(), "") << name;
    }
    window.FileName.SetText("troop12");
    ui().expectBox("You have not selected any scout or adult records", "Error Box", forms::vbOK);
    window.cmdExport.userClick();
    EXPECT_EQ(window.FileName.Text(), "troop12");
    EXPECT_FALSE(runtime::fileExists(file()));
    EXPECT_EQ(window.Label4.Caption(), "Now Exporting......");
    EXPECT_FALSE(window.Label4.Visible());
}

TEST_F(ExportWindow, AddsTheSuffixOnlyWhenTheNameLacksIt) {
    addScout("Jane", "Smith");
    quill::frmExport& window = exportWindow();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"troop12", "troop12.MDB"}, {"troop12.mdb", "troop12.mdb"}, {"troop12.md", "troop12.md.MDB"}};
    for (const auto& [typed, used] : cases) {
        window.FileName.SetText(typed);
        window.cmdSelectAll.userClick();
        window.cmdExport.userClick();
        EXPECT_EQ(window.FileName.Text(), used);
        EXPECT_TRUE(runtime::fileExists(sandbox.file(used))) << used;
    }
}

TEST_F(ExportWindow, ShowsItsProgressAndKeepsTheUserOutOfItsCommandsWhileItRuns) {
    addScout("Jane", "Smith");
    addScout("Kim", "Lee");
    quill::frmExport& window = exportWindow();
    window.FileName.SetText(file().string());
    window.cmdSelectAll.userClick();
    std::vector<std::string> captions;
    std::function<void()> watch = [&] {
        captions.push_back(window.Label4.Caption());
        EXPECT_FALSE(window.cmdExport.Enabled());
        EXPECT_FALSE(window.lstScoutNames.Enabled());
        EXPECT_FALSE(window.File.Enabled());
        EXPECT_TRUE(window.Label4.Visible());
        window.userClose();  // refused while the run goes on
        EXPECT_TRUE(window.IsLoaded());
        ui().atNextDoEvents(watch);
    };
    ui().atNextDoEvents(watch);
    window.cmdExport.userClick();
    EXPECT_EQ(captions, (std::vector<std::string>{"Now Exporting......", "Exporting Scouts (1 of 2)",
                                                  "Exporting Scouts (2 of 2)"}));
    EXPECT_EQ(window.Label4.Caption(), "Export Completed");
    EXPECT_TRUE(window.cmdExport.Enabled());
    EXPECT_TRUE(window.lstScoutNames.Enabled());
    EXPECT_EQ(quill::shared().MsgAnswer, 0);  // no adult exported
}

TEST_F(ExportWindow, AppendsDoublesOverwriteReplacesAndCancelLeavesTheFileAsItWas) {
    addScout("Jane", "Smith");
    exportEveryone(file());
    exportEveryone(file(), forms::vbNo);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"1|Jane", "2|Jane"}));

    exportEveryone(file(), forms::vbCancel);
    EXPECT_EQ(namesInFile().size(), 2U);
    EXPECT_EQ(ui().boxes().size(), 2U);  // the two questions only

    exportEveryone(file(), forms::vbYes);
    EXPECT_EQ(namesInFile(), std::vector<std::string>{"1|Jane"});
    EXPECT_EQ(ui().boxes().size(), 3U);
}

// The export reads the data file and the import reads the transfer file person by person: in both, SQLite
// finds a person's rows of every history table through an index led by her ID, not by reading the whole
// table. The tables of the transfer file still show no named index, as before.
TEST_F(ExportWindow, EveryFileATransferReadsFindsAPersonsRowsByHerIdAndShowsNoNewNamedIndex) {
    addScout("Jane", "Smith");
    addAdult("Pat", "Lee");
    exportEveryone(file());
    for (const std::filesystem::path& read : {firstDatabase(), file()}) {
        for (const quill::PersonKind kind : {quill::PersonKind::Scout, quill::PersonKind::Adult}) {
            for (const quill::HistoryTable& table : quill::HistoryTables(kind)) {
                const std::string owner(table.ownerColumn);
                const std::string select =
                    "Select * FROM [" + std::string(table.name) + "] WHERE " + owner + "=?";
                const std::vector<std::string> plan =
                    testsupport::queryPlan(read, db::translateStatement(select).sqlite);
                ASSERT_FALSE(plan.empty()) << read << ": " << table.name;
                EXPECT_TRUE(plan.front().starts_with("SEARCH ")) << read << ": " << plan.front();
                EXPECT_NE(plan.front().find("(" + owner + "=?"), std::string::npos)
                    << read << ": " << plan.front();
            }
        }
    }
    db::Database transfer = db::OpenDatabase(file().string());
    for (const db::TableDef& table : transfer.TableDefs().all()) {
        EXPECT_EQ(table.Indexes().Count(), 0) << table.Name();
    }
    transfer.Close();
}

TEST_F(ExportWindow, AFileThatCannotBeMadeStopsTheExportWithOneErrorBox) {
    addScout("Jane", "Smith");
    quill::frmExport& window = exportWindow();
    window.FileName.SetText((sandbox.folder() / "no such folder" / "troop12").string());
    window.cmdSelectAll.userClick();
    ui().expectBox("Error Encountered - 3044", "Error", forms::vbOK);
    window.cmdExport.userClick();
    EXPECT_EQ(ui().boxes().size(), 1U);
    EXPECT_EQ(window.Label4.Caption(), "Now Exporting......");
}

TEST_F(ExportWindow, APersonWhoseRowCannotBeCopiedIsLeftOutWithHerHistoryAndTheOthersGoOn) {
    const long jane = addScout("Jane", "Smith");
    addRow(firstDatabase(), "Scout - Shots", {{"ID", Variant(jane)}, {"Name", "Flu"}});
    const long pat = addAdult("Pat", "Lee");
    addRow(firstDatabase(), "Adult - Shots", {{"ID", Variant(pat)}, {"Name", "Flu"}});
    exportEveryone(file());
    db::Database transfer = db::OpenDatabase(file().string());
    transfer.Execute("DROP TABLE [Scout - Personal]");
    transfer.Close();
    db::commitPendingWrites();

    quill::frmExport& window = exportWindow();
    window.cmdSelectAll.userClick();
    window.FileName.SetText(file().string());
    ui().answerBox(forms::vbNo);
    ui().expectBox("Error Encountered - 3265", "Error", forms::vbOK);
    window.cmdExport.userClick();
    EXPECT_EQ(rows(file(), "SELECT ID, Name FROM [Scout - Shots]"), std::vector<std::string>{"1|Flu"});
    EXPECT_EQ(rows(file(), "SELECT ID, FirstName FROM [Adult - Personal]"),
              (std::vector<std::string>{"1|Pat", "2|Pat"}));
    EXPECT_EQ(rows(file(), "SELECT ID, Name FROM [Adult - Shots]"),
              (std::vector<std::string>{"1|Flu", "2|Flu"}));
    EXPECT_EQ(exportWindow().Label4.Caption(), "Export Completed");
}

// A person's rows are written many at a time; a row that cannot be written is left out on its own and her
// others keep their order: a value that is no value of its field (Jane's), or one the file's rules refuse
// (Kim's name longer than its field, stored by another program without the rule) after the rows of an
// earlier statement of the same write went in.
TEST_F(ExportWindow, ARowThatCannotBeWrittenIsLeftOutOnItsOwnAndReported) {
    const Variant kim(addScout("Kim", "Lee"));
    const Variant jane(addScout("Jane", "Smith"));
    std::vector<std::string> expected;
    for (const auto& [owner, idThere, spoilt] : {std::tuple(kim, 1, 66), std::tuple(jane, 2, 41)}) {
        for (int n = 1; n <= 70; ++n) {
            const std::string name = "Camp-out " + std::to_string(n);
            addRow(firstDatabase(), "Scout - Events", {{"ID", owner}, {"Name", name}});
            if (n != spoilt) {
                expected.push_back(std::to_string(idThere) + "|" + name);
            }
        }
    }
    testsupport::runOnFile("UPDATE [Scout - Events] SET DateEvent = 'someday' WHERE ID = " + jane.toText() +
                           " AND Name = 'Camp-out 41'");
    testsupport::runOnFile(
        "DROP TRIGGER [Scout - Events__rules_update]; UPDATE [Scout - Events] SET Name = "
        "replace(hex(zeroblob(300)), '00', 'x') WHERE ID = " +
        kim.toText() + " AND Name = 'Camp-out 66'");
    ui().expectBox("Error Encountered - 3421", "Error", forms::vbOK);  // Jane's, the last
    exportEveryone(file());
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"1|Kim", "2|Jane"}));
    EXPECT_EQ(rows(file(), "SELECT ID, Name FROM [Scout - Events]"), expected);
}

TEST_F(ExportWindow, TheFileDialogRefusesProgramDatabasesInAnyLetterCaseAndReturnsToTheProgramFolder) {
    quill::frmExport& window = exportWindow();
    ui().answerFileDialog((sandbox.folder() / "quilry.mdb" / "x.mdb").string(), secondFolder());
    ui().expectBox("You cannot use the name 'QUILRY.MDB, .CDB or .RDB'", "Error Box", forms::vbOK);
    window.cmdSelect.userClick();
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_EQ(runtime::currentFolder(), sandbox.folder());

    ui().answerFileDialog("/tmp/Troop12.Mdb");
    window.cmdSelect.userClick();
    EXPECT_EQ(window.FileName.Text(), "/tmp/Troop12.Mdb");
    const auto& dialog = ui().fileDialogs().back();
    EXPECT_EQ(dialog.title, "Select Export File");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Import/Export Files (*.mdb)|*.mdb|");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.kind, forms::FileDialogKind::Save);
}

// Another program that reads the new file while the run writes it, and goes on reading past the wait, keeps
// the run's writes out: the window reports it as its own failure and never says "Export Completed". The run
// stops at the first commit the file refuses rather than waiting for the other program again at every person
// left, so the window answers after one wait. The file holds the people written before the other program
// came, and none of what the run could not write, also once the other program lets go.
TEST_F(ExportWindow, AnExportThatCannotBeWrittenStopsAfterOneWaitAndTheFileHoldsOnlyWhatWasWritten) {
    const struct {
        const char* heldFrom;
        std::vector<std::string> written;
    } cases[] = {{"Exporting Scouts (2 of 5)", {"1|Amy"}},
                 {"Exporting Adults (1 of 1)", {"1|Amy", "2|Bea", "3|Cat", "4|Dee", "5|Eve"}}};
    for (const char* first : {"Amy", "Bea", "Cat", "Dee", "Eve"}) {
        addScout(first, "Fox");
    }
    addAdult("Pat", "Fox");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldFrom);
        std::filesystem::remove(file());
        quill::frmExport& window = exportWindow();
        window.FileName.SetText(file().string());
        window.cmdSelectAll.userClick();
        std::optional<testsupport::AnotherProgramReading> reader;
        readWhenLabelReads(reader, file(), window.Label4, c.heldFrom);
        ui().expectBox("Error Encountered - 3051", "Error", forms::vbOK);
        const auto started = std::chrono::steady_clock::now();
        window.cmdExport.userClick();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
        EXPECT_EQ(window.Label4.Caption(), "Export Error");
        reader->letGo();
        window.cmdDeselectAll.userClick();  // the program waits again with the file free
        EXPECT_EQ(namesInFile(), c.written);
        EXPECT_EQ(rows(file(), "SELECT count(*) FROM [Adult - Personal]"), std::vector<std::string>{"0"});
        EXPECT_EQ(ui().pendingBoxAnswers(), 0);
        window.Unload();
    }
}

}  // namespace
}  // namespace transfertest
