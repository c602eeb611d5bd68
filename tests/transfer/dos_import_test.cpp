// The DOS edition's inventory, library and troop information files read through the import window's
// "Import (2.0)" items: every field of the rows written, code page 1252 names, CR and CR LF line ends, the
// refusals and the failures that halt an import.
#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/transfer/dos_file_bytes.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

// Each inventory record is nine lines: name, value, condition, lent to, date lent, date due, date
// returned, then two comment lines that are stored joined by CR LF. So "Needs a new pole" and ""
// become "Needs a new pole\r\n". "12.50" is stored as 12.5, two-digit and four-digit years both
// become 2026, and the blank date mask "  /  /  " becomes null.
const std::string kInventory = dosLines({"QYDOS1-TROOPINVENTORY", "2",
                                         // an item out on loan: no valid return date
                                         "Tent (4-person)", "12.50", "Good", "Ann O'Brien", "3/1/26",
                                         "03/15/2026", "  /  /  ", "Needs a new pole", ""}) +
                               // the second record's lines end in CR alone; the name is code page 1252
                               dosLines({"Caf\xE9 urn", "0", "", "", "", "", "", "", ""}, "\r");

// A library record is seven lines: name, lent to, date lent, date due, date returned, and two
// comment lines. "not yet" is no date, so the return date is stored as null, and the condition
// column stays null.
const std::string kLibrary = dosLines({"QYDOS1-LIBRARY", "1", "Girl's Guide to Knots", "Zo\xEB Smith",
                                       "1/5/26", "1/19/26", "not yet", "Cover torn", "Pages loose"});

// Each troop record is nine lines: name, meeting day, time, three location lines joined by CR LF,
// the financial flag, and two comment lines. Only an upper-case "Y" stores -1; the second record's
// lower-case "y" stores 0, and its three empty location lines store "\r\n\r\n".
const std::string kTroopInfo = dosLines({"QYDOS1-TROOPINFORMATION",
                                         "2",
                                         "Troop 12",
                                         "Tuesday",
                                         "7:00 PM",
                                         "St. Mark's Hall",
                                         "12 Elm Street",
                                         "",
                                         "Y",
                                         "Dues due in May",
                                         "",
                                         "Troop 40",
                                         "Monday",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "y",
                                         "",
                                         ""});

// Drives the import window as a person would, always on the sandbox's troop.dat, and reads back
// what reached the first database.
class DosImport : public TransferTest {
  protected:
    // Names the file in the import window, confirms, and runs the item; `later` scripts the boxes that follow
    // the confirmation.
    quill::frmImport& runItem(const std::string& bytes,
                              const std::function<forms::MenuItem&(quill::frmImport&)>& item,
                              int confirm = forms::vbYes, const std::function<void()>& later = {}) {
        // Each call overwrites the file, so a case never sees the bytes of the case before it.
        runtime::writeWholeFile(sandbox.file("troop.dat"), bytes);
        return runItemOnFile(item, confirm, later);
    }
    // The same on the file written before.
    quill::frmImport& runItemOnFile(const std::function<forms::MenuItem&(quill::frmImport&)>& item,
                                    int confirm = forms::vbYes, const std::function<void()>& later = {}) {
        quill::frmImport& window = importWindow();
        window.FileName.userType(sandbox.file("troop.dat").string());
        // The confirmation answer is queued before the click, and any boxes from `later` are
        // queued after it, so the scripted answers match the order the item asks in.
        ui().expectBox("Do you wish to continue with the import?", "Confirmation", confirm);
        if (later) {
            later();
        }
        item(window).userClick();
        return window;
    }

    // Selectors for runItem's `item` parameter, so each case names the menu item without holding a
    // window.
    static forms::MenuItem& inventory(quill::frmImport& w) { return w.Inventory; }
    static forms::MenuItem& library(quill::frmImport& w) { return w.Library; }
    static forms::MenuItem& troopInfo(quill::frmImport& w) { return w.TroopInfo; }

    // Each row is its columns joined by "|", with null columns shown as "<null>".
    std::vector<std::string> stored(const std::string& select) const { return rows(firstDatabase(), select); }
};

TEST_F(DosImport, EachKindAddsEveryRecordWithEveryField) {
    quill::frmImport& window = runItem(kInventory, inventory);
    // A completed import shows its status and clears the file name, so the next run must type the
    // name again.
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_TRUE(window.Label4.Visible());
    // The stored name shows the code page 1252 byte turned into its UTF-8 form.
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_EQ(
        stored("SELECT Name, Value, Condition, LentTo, DateLent, DateDue, DateReturned, Comments, Marked "
               "FROM Inventory ORDER BY ID"),
        (std::vector<std::string>{
            "Tent (4-person)|12.5|Good|Ann O'Brien|3/1/2026|3/15/2026|<null>|Needs a new pole\r\n|0",
            "Caf\xC3\xA9 urn|0|||<null>|<null>|<null>|\r\n|0"}));

    runItem(kLibrary, library);
    EXPECT_EQ(
        stored("SELECT Name, Condition, LentTo, DateLent, DateDue, DateReturned, Comments FROM Library"),
        std::vector<std::string>{"Girl's Guide to Knots|<null>|Zo\xC3\xAB "
                                 "Smith|1/5/2026|1/19/2026|<null>|Cover torn\r\nPages loose"});

    runItem(kTroopInfo, troopInfo);
    EXPECT_EQ(stored("SELECT Name, MeetingDay, Time, Location, Financial, Comments FROM [Troop Information] "
                     "ORDER BY ID"),
              (std::vector<std::string>{
                  "Troop 12|Tuesday|7:00 PM|St. Mark's Hall\r\n12 Elm Street\r\n|-1|Dues due in May\r\n",
                  "Troop 40|Monday||\r\n\r\n|0|\r\n"}));

    // Records are added, never matched against those already stored, so a second run doubles the
    // count from 1 to 2.
    runItem(kLibrary, library);  // the same file again adds its records again
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Library"), std::vector<std::string>{"2"});
    // Four runs, each with one confirmation: no other box appeared.
    EXPECT_EQ(ui().boxes().size(), 4u) << "the four confirmations, nothing else";
}

// Each case runs through the whole check: a file of another kind, a tag with a trailing space, and
// a lower-case tag all fail the exact tag match.
TEST_F(DosImport, AFileOfAnotherKindOrAWrongTagIsRefusedAndNothingIsWritten) {
    struct Case {
        std::string bytes;
        std::function<forms::MenuItem&(quill::frmImport&)> item;
        std::string refusal;
        int answer;
    };
    const std::vector<Case> cases = {
        {kLibrary, inventory, "This is not a Quillery for DOS (INVENTORY) Import/Export File", forms::vbOK},
        {"QYDOS1-LIBRARY \r\n1\r\n", library, "This is not a Quillery for DOS (LIBRARY) Import/Export File",
         forms::vbCancel},
        {"qydos1-troopinformation\r\n0\r\n", troopInfo,
         "This is not a Quillery for DOS (TROOP INFORMATION) Import/Export File", forms::vbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        quill::frmImport& window =
            runItem(c.bytes, c.item, forms::vbYes, [&] { ui().expectBox(c.refusal, "Error", c.answer); });
        EXPECT_EQ(window.Label4.Caption(), "Import Cancelled");
        // Whatever button answers the refusal is kept in the shared answer, OK in one case and
        // Cancel in another.
        EXPECT_EQ(quill::shared().MsgAnswer, c.answer);
        window.Unload();
    }
    // The refusal comes before any record is read, so all three tables stay empty.
    for (const char* table : {"Inventory", "Library", "[Troop Information]"}) {
        EXPECT_EQ(stored(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
}

// The stored column is the running count across the cases, since the table is never emptied
// between them.
TEST_F(DosImport, ABadNumberOrAShortFileHaltsTheImportKeepingTheRecordsBefore) {
    struct Case {
        std::string label;
        std::string bytes;
        int error;
        std::string stored;
    };
    const std::string first = dosLines({"Lantern", "8", "Fair", "", "", "", "", "", ""});
    // The cases add up as follows. The empty value stores Lantern, then halts with 13, giving 1. A
    // count of 3 over one record stores it, then halts with 62, giving 2. The count "two" halts
    // with 13 before any record, and a count of 0 completes with nothing read, so both stay at 2.
    const std::vector<Case> cases = {
        {"empty value",
         dosLines({"QYDOS1-TROOPINVENTORY", "2"}) + first +
             dosLines({"Stove", "", "Good", "", "", "", "", "", ""}),
         13, "1"},
        {"count larger than the records", dosLines({"QYDOS1-TROOPINVENTORY", "3"}) + first, 62, "2"},
        {"count not a number", dosLines({"QYDOS1-TROOPINVENTORY", "two"}) + first, 13, "2"},
        {"count 0", dosLines({"QYDOS1-TROOPINVENTORY", "0"}) + first, 0, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        quill::frmImport& window = runItem(c.bytes, inventory, forms::vbYes, [&] {
            if (c.error != 0) {
                // The prompt's two parts are divided by a CR alone.
                ui().expectBox("Import Error - " + std::to_string(c.error) +
                                   "\rImport Halted.  You may want to check your records for errors.",
                               "Import Error", forms::vbOK);
            }
        });
        EXPECT_EQ(window.Label4.Caption(), c.error != 0 ? "Import Error" : "Import Completed");
        // Halted or completed, the file name is cleared.
        EXPECT_EQ(window.FileName.Text(), "");
        EXPECT_EQ(stored("SELECT COUNT(*) FROM Inventory"), std::vector<std::string>{c.stored});
        window.Unload();
    }
}

// Another program that reads QUILRY.MDB from the start of the read, and goes on past the wait, keeps the
// records out: the import fails with the number instead of saying "Import Completed", and the records do not
// arrive once the other program lets go.
TEST_F(DosImport, RecordsThatCannotBeWrittenFailTheImportAndNeverArriveLater) {
    std::optional<testsupport::AnotherProgramReading> reader;
    quill::frmImport& window = runItem(kInventory, inventory, forms::vbYes, [&] {
        // The other program takes hold at the import's first DoEvents, so it holds the database
        // from the start of the read.
        ui().atNextDoEvents([&] { reader.emplace(firstDatabase()); });
        ui().expectBox("Import Error - 3051\rImport Halted.  You may want to check your records for errors.",
                       "Import Error", forms::vbOK);
    });
    EXPECT_EQ(window.Label4.Caption(), "Import Error");
    // The click gives the program a second wait, now with the database free, so the count shows
    // that records from the failed import are never written later.
    reader->letGo();
    window.cmdDeselectAll.userClick();  // the program waits again with the file free
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Inventory"), std::vector<std::string>{"0"});
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// The most memory this process has held so far, in bytes.
long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is taken as kilobytes here, hence the factor of 1024.
    return usage.ru_maxrss * 1024;
}

TEST_F(DosImport, ALargeFilePickedByMistakeIsRefusedAtItsFirstLinesWithoutBeingHeldInMemory) {
    // 8 MiB of CR bytes, read as that many empty lines after the start.
    const std::string carriageReturns(8 * 1024 * 1024, '\r');
    struct Case {
        std::string label;
        std::string start;
        std::string box;
        std::string title;
    };
    // With no tag, the first line is empty and the file is refused. With the tag but no count, the
    // empty count line halts the import with 13.
    const std::vector<Case> cases = {
        {"no tag", "", "This is not a Quillery for DOS (LIBRARY) Import/Export File", "Error"},
        {"no count", "QYDOS1-LIBRARY\r",
         "Import Error - 13\rImport Halted.  You may want to check your records for errors.", "Import Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        runtime::writeWholeFile(sandbox.file("troop.dat"), c.start + carriageReturns);
        const long before = peakMemory();
        quill::frmImport& window =
            runItemOnFile(library, forms::vbYes, [&] { ui().expectBox(c.box, c.title, forms::vbOK); });
        // The rise in peak memory must stay below 4 MiB, half the file's size, so the file cannot
        // have been read whole.
        EXPECT_LT(peakMemory() - before, 4L * 1024 * 1024);
        window.Unload();
    }
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Library"), std::vector<std::string>{"0"});
}

TEST_F(DosImport, TheNameGuardAndNoAtTheConfirmationReadNothing) {
    // Answering No leaves the status hidden and the file name in place, and nothing is read.
    quill::frmImport& window = runItem(kLibrary, library, forms::vbNo);
    EXPECT_FALSE(window.Label4.Visible());
    EXPECT_EQ(window.FileName.Text(), sandbox.file("troop.dat").string());

    // The program's own database is refused by name. The box is queued before the click that
    // checks the name, and the rejected name is cleared.
    window.FileName.userTypeOver(sandbox.file("QUILRY.MDB").string());
    ui().expectBox("You have entered an invalid filename", "Error Box", forms::vbOK);
    window.Library.userClick();
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Library"), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace transfertest
