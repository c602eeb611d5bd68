// Reading quilry.ini at Start and writing it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "shell/frmBackupRestore.h"
#include "shell/frmTroopNumber.h"
#include "window_kit/settings_file.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/stored_rows.h"

namespace {

using quill::SharedState;
using shelltest::defaultSettingsFile;
using shelltest::ShellTest;

// Each test writes its own quilry.ini and then presses Start on the title window, which reads the
// file into the shared state.
class SettingsFile : public ShellTest {
  protected:
    // Start with a settings file of a known troop and the lines given after it.
    const SharedState& startWith(const std::vector<std::string>& lines) {
        // Every file starts with the header and a known troop, so the troop prompt is not needed;
        // the check after the case loop relies on this.
        std::vector<std::string> file{"[Configuration]", "CurTroop=12"};
        file.insert(file.end(), lines.begin(), lines.end());
        writeFile("quilry.ini", file);
        showTitleWindow().cmdStart.userClick();
        // The shared state is returned after Start has read the file, so a case can check the
        // values that were read.
        return quill::shared();
    }
};

// Reads the troop names straight from a database file, sorted by name, so two folders' databases
// can be compared.
std::vector<std::string> troopsIn(const std::filesystem::path& file) {
    return testsupport::rowsIn(file, "SELECT Name FROM Troops ORDER BY Name", {});
}

struct OddLines {
    const char* what;
    std::vector<std::string> lines;
    std::function<void(const SharedState&)> check;
};

TEST_F(SettingsFile, OddLinesNeverStopTheReading) {
    const OddLines cases[] = {
        {"key in any case with blanks around it",
         {"  curtroop =13"},
         [](const SharedState& s) { EXPECT_EQ(s.CurrentTroop, "13"); }},
        {"value kept as it stands",
         {"CurTroop= 13", "spareField=Ethnicity "},
         [](const SharedState& s) {
             // The blank after = is kept: "CurTroop= 13" gives " 13", not "13".
             EXPECT_EQ(s.CurrentTroop, " 13");
             EXPECT_EQ(s.SpareField, "Ethnicity ");
         }},
        {"value is all after the first =",
         {"MainMenuPicture=/pics/a=b.bmp"},
         [](const SharedState& s) { EXPECT_EQ(s.MainMenuPicture, "/pics/a=b.bmp"); }},
        {"Boolean only as exactly True",
         {"Alarm=true", "SaveWindowSize= True", "ReqAllAsk=True"},
         [](const SharedState& s) {
             // AlarmOn defaults to true (see the header-only test), so "true" in lowercase gives
             // false rather than leaving the default.
             EXPECT_FALSE(s.AlarmOn);
             // " True" with a leading blank is not exactly True either, so it also reads as false.
             EXPECT_FALSE(s.SaveWindowSize);
             EXPECT_TRUE(s.ReqAllAsk);
         }},
        {"empty Boolean", {"Alarm="}, [](const SharedState& s) { EXPECT_FALSE(s.AlarmOn); }},
        {"report values: numeric text kept, anything else ignored",
         {"ReportHeight=abc", "ReportWidth= 620 ", "ReportTop=-5", "ReportLeft=1,000"},
         [](const SharedState& s) {
             // "abc" is ignored, so ReportHeight keeps its default, 500, as a Long.
             EXPECT_EQ(s.ReportHeight.kind(), runtime::VarKind::Long);
             EXPECT_EQ(s.ReportHeight.toLong(), 500);
             // Numeric text is kept as text with its blanks, so " 620 " stays " 620 ".
             EXPECT_EQ(s.ReportWidth.toText(), " 620 ");
             EXPECT_EQ(s.ReportTop.toText(), "-5");
             // "1,000" is not taken as a number, so ReportLeft keeps its default of 50.
             EXPECT_EQ(s.ReportLeft.toLong(), 50);
         }},
        {"line without = changes nothing",
         {"CurTroop=13", "garbage", ""},
         [](const SharedState& s) { EXPECT_EQ(s.CurrentTroop, "13"); }},
        {"last of two lines wins",
         {"CurTroop=13", "CURTROOP=14"},
         [](const SharedState& s) { EXPECT_EQ(s.CurrentTroop, "14"); }},
        {"unknown and empty keys ignored",
         {"Troop=99", "=99", "CurTroop2=99"},
         [](const SharedState& s) { EXPECT_EQ(s.CurrentTroop, "12"); }},
        {"inactive people included unless exactly No",
         {"InactivePrint=no"},
         [](const SharedState& s) { EXPECT_EQ(s.InactivePrint, "no"); }},
        {"another folder is not followed",
         {"ProgramPath=/srv/quillery"},
         [](const SharedState& s) { EXPECT_EQ(s.ProgramPath, runtime::currentFolder().string()); }},
    };
    for (const OddLines& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh file through startWith, and the trace labels any failure with
        // that case's description.
        c.check(startWith(c.lines));
    }
    EXPECT_TRUE(ui().boxes().empty());
    const auto& modal = ui().modalShows();
    // Every file names a troop, so the troop prompt is never shown and no odd line brings up a
    // message box.
    EXPECT_EQ(std::count(modal.begin(), modal.end(), "frmTroopNumber"), 0);
}

TEST_F(SettingsFile, FirstLineIsSkippedWhateverItHolds) {
    // "CurTroop=12" is skipped as the first line, so no troop is read, the prompt appears and is
    // closed, and the troop stays "NONE".
    writeFile("quilry.ini", {"CurTroop=12", "Alarm=False"});
    ui().onModal<quill::frmTroopNumber>("frmTroopNumber",
                                        [](quill::frmTroopNumber& prompt) { prompt.userClose(); });

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(ui().modalShows(), std::vector<std::string>{"frmTroopNumber"});
    EXPECT_EQ(quill::shared().CurrentTroop, "NONE");
}

TEST_F(SettingsFile, HeaderAloneMeansDefaultsWithoutMessageOrRewrite) {
    writeFile("quilry.ini", {"[Configuration]"});
    // The defaults are checked inside the prompt handler, because the prompt opens right after a
    // file without a troop has been read.
    ui().onModal<quill::frmTroopNumber>("frmTroopNumber", [](quill::frmTroopNumber& prompt) {
        const SharedState& s = quill::shared();
        EXPECT_EQ(s.CurrentTroop, "NONE");
        EXPECT_EQ(s.SpareField, "Race");
        EXPECT_EQ(s.InactivePrint, "No");
        EXPECT_TRUE(s.AlarmOn);
        EXPECT_TRUE(s.SaveWindowSize);
        EXPECT_FALSE(s.ReqAllAsk);
        EXPECT_EQ(s.ReportHeight.toLong(), 500);
        EXPECT_EQ(s.ReportLeft.toLong(), 50);
        EXPECT_EQ(s.MainMenuPicture, "");
        EXPECT_EQ(s.ProgramPath, runtime::currentFolder().string());
        prompt.userClose();
    });

    showTitleWindow().cmdStart.userClick();

    EXPECT_TRUE(ui().boxes().empty());
    // The header-only file is left as it was, byte for byte, with no rewrite.
    EXPECT_EQ(fileText("quilry.ini"), "[Configuration]\r\n");
}

TEST_F(SettingsFile, LineFeedsAloneReadLikeCarriageReturnLineFeed) {
    // The file is spelled in capitals and ends its lines with a bare LF; both are read as a normal
    // file.
    runtime::writeWholeFile(sandbox.file("QUILRY.INI"), "[Configuration]\nCurTroop=12\nAlarm=False\n");

    showTitleWindow().cmdStart.userClick();

    EXPECT_EQ(quill::shared().CurrentTroop, "12");
    EXPECT_FALSE(quill::shared().AlarmOn);
    // The troop is read, so no prompt is shown.
    EXPECT_TRUE(ui().modalShows().empty());
}

TEST_F(SettingsFile, WrittenFileReadsBackAndIsWrittenAgainByteForByte) {
    // ProgramPath must name the current folder, because another folder is not followed; the report
    // values keep their blanks, so the text written back matches this one byte for byte.
    const std::string written =
        "[Configuration]\r\n"
        "ProgramPath=" +
        runtime::currentFolder().string() +
        "\r\n"
        "CurTroop=Troop 7\r\n"
        "SpareField=Ethnicity\r\n"
        "InactivePrint=Yes\r\n"
        "Alarm=False\r\n"
        "ReportHeight= 620 \r\n"
        "ReportWidth=-5 \r\n"
        "ReportTop= 50 \r\n"
        "ReportLeft= 50 \r\n"
        "SaveWindowSize=False\r\n"
        "ReqAllAsk=True\r\n"
        "MainMenuPicture=troop.bmp\r\n";
    runtime::writeWholeFile(sandbox.file("quilry.ini"), written);

    showTitleWindow().cmdStart.userClick();
    quill::WriteSettings();

    EXPECT_EQ(fileText("quilry.ini"), written);
}

// A folder copied from another installation still names that one in its settings file. Its records must still
// be written to its own QUILRY.MDB after a file dialog has left the current folder elsewhere.
TEST_F(SettingsFile, ACopiedFolderWorksOnItsOwnFilesNotOnTheFolderItsSettingsName) {
    const std::filesystem::path ownFolder = runtime::currentFolder();
    testsupport::TemporaryFolder original{"quill-original"};
    std::filesystem::copy_file(sandbox.file("QUILRY.MDB"), original.file("QUILRY.MDB"));
    const std::filesystem::path backupFile = original.file("spring.mdb");
    // The backup is a copy of the same database plus 'Troop 99', so after the restore that troop
    // shows which database received it.
    std::filesystem::copy_file(sandbox.file("QUILRY.MDB"), backupFile);
    {
        db::Database backup = db::OpenDatabase(backupFile.string());
        backup.Execute("INSERT INTO Troops (Name) VALUES ('Troop 99')");
        backup.Close();
        // The pending writes are committed so that the backup file on disk holds the new row
        // before anything reads it.
        db::commitPendingWrites();
    }
    // A snapshot of the other folder's troops, compared after the restore to show that database is
    // unchanged.
    const std::vector<std::string> originalTroops = troopsIn(original.file("QUILRY.MDB"));
    writeFile("quilry.ini",
              {"[Configuration]", "ProgramPath=" + original.path().string(), "CurTroop=12", "Alarm=False"});

    showTitleWindow().cmdStart.userClick();
    // Start ignores the ProgramPath in the file and keeps the folder the program runs in.
    EXPECT_EQ(quill::shared().ProgramPath, ownFolder.string());

    // The backup is picked in the other folder, where the dialog leaves the current folder.
    forms::Forms::Show("frmBackupRestore");
    auto& window = forms::Forms::Get<quill::frmBackupRestore>();
    // The dialog answers with the backup's path and leaves the current folder set to the other
    // installation's folder.
    ui().answerFileDialog(backupFile.string(), original.path());
    window.cmdSelect.userClick();
    // After Select, the current folder is back to the program's own, so the restore works on the
    // right files.
    EXPECT_EQ(runtime::currentFolder(), ownFolder);
    ui().expectBox("This will replace your current database.  Select 'OK' to Confirm or 'Cancel' to Cancel",
                   "Overwrite File", forms::vbOK);
    window.cmdRestore.userClick();
    // ASSERT because the checks that follow mean nothing if the restore did not finish.
    ASSERT_EQ(window.Label4.Caption(), "Restore Complete");

    const auto ownTroops = troopsIn(ownFolder / "QUILRY.MDB");
    EXPECT_NE(std::find(ownTroops.begin(), ownTroops.end(), "Troop 99"), ownTroops.end());
    EXPECT_EQ(troopsIn(original.file("QUILRY.MDB")), originalTroops);
    // The restore leaves no QUILRY.RDB in the other installation's folder.
    EXPECT_FALSE(std::filesystem::exists(original.file("QUILRY.RDB")));

    quill::WriteSettings();
    // The line at index 1 is the first one after the header; it names the program's own folder.
    EXPECT_EQ(runtime::readLines(sandbox.file("quilry.ini")).at(1), "ProgramPath=" + ownFolder.string());
    EXPECT_FALSE(std::filesystem::exists(original.file("quilry.ini")));
}

TEST_F(SettingsFile, NumbersAreWrittenInTheirPrintForm) {
    quill::SharedState& s = quill::shared();
    quill::setDefaultSettings(s);
    s.ReportHeight = 4800;
    s.ReportTop = -20;
    s.ReportLeft = 12.5;

    quill::WriteSettings();

    const std::string text = fileText("quilry.ini");
    // Non-negative numbers get a blank before them and all of them one after: 4800 gives " 4800 ",
    // -20 gives "-20 ", 12.5 gives " 12.5 ", and the untouched ReportWidth default, 700, gives "
    // 700 ".
    EXPECT_NE(
        text.find("\r\nReportHeight= 4800 \r\nReportWidth= 700 \r\nReportTop=-20 \r\nReportLeft= 12.5 \r\n"),
        std::string::npos)
        << text;
}

TEST_F(SettingsFile, ExistingFileIsRewrittenUnderItsOwnSpelling) {
    // Only the uppercase file exists before Start, so the write must reuse that spelling.
    writeFile("QUILRY.INI", {"[Configuration]", "CurTroop=12"});
    showTitleWindow().cmdStart.userClick();

    quill::WriteSettings();

    EXPECT_FALSE(fileThere("quilry.ini"));
    // The first 17 characters are the 15 of "[Configuration]" plus CRLF, which shows the file was
    // written again under its uppercase name.
    EXPECT_EQ(fileText("QUILRY.INI").substr(0, 17), "[Configuration]\r\n");
}

}  // namespace
