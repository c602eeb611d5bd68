// The birthday update: the removal of earlier birthday lines, the lines written into this year's calendar,
// repeated runs, February 29, and a run that fails as a whole, also at its commit.
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/birthday_update.h"
#include "platform/db/database.h"
#include "tests/calendar/calendar_fixture.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"

namespace calendartest {
namespace {

struct RemovalCase {
    std::string entry;
    std::string kept;
};

TEST(BirthdayLines, AreTakenOutWithTheLineBreakBeforeThemAndEverythingElseStays) {
    // A removed line takes the break before it and not the one after, so a line at the very start
    // leaves "\r\nPicnic". Text around a line in the middle stays, leaving two spaces. Lower-case
    // "birthday:" is not matched.
    const std::vector<RemovalCase> cases{
        {"Birthday: Mary Ann Smith (12)", ""},
        {"Meeting\r\nBirthday: Jo Lee (3)\r\nPicnic", "Meeting\r\nPicnic"},
        {"Birthday: Jo Lee (3)\r\nPicnic", "\r\nPicnic"},
        {"Birthday: Jo Lee (3)\r\nBirthday: Ann Ames (4)\r\nPicnic", "\r\nPicnic"},
        {"Meeting Birthday: Jo Lee (3) at six", "Meeting  at six"},
        {"Birthday: party (bring cake)", ""},
        {"birthday: Jo Lee (3)", "birthday: Jo Lee (3)"},
        // A name holding parentheses goes as a whole: nothing of it is left behind.
        {"Meeting\r\nBirthday: Mary (Polly) Smith (12)", "Meeting"},
        // No "(" and ")" on its line: passed over, and the lines after it are still looked at.
        {"Birthday: soon\r\nBirthday: Jo Lee (3)", "Birthday: soon"},
        {"Birthday: ) (\r\nBirthday: Jo Lee (3)", "Birthday: ) ("},
        {"Birthday: Jo\r\n(3)", "Birthday: Jo\r\n(3)"},
    };
    for (const RemovalCase& c : cases) {
        EXPECT_EQ(quill::WithoutBirthdayLines(c.entry), c.kept) << c.entry;
    }
    // An empty middle name adds no extra space: "Jo Lee".
    EXPECT_EQ(quill::BirthdayLine("Mary", "Ann", "Smith", 12), "Birthday: Mary Ann Smith (12)");
    EXPECT_EQ(quill::BirthdayLine("Jo", "", "Lee", 3), "Birthday: Jo Lee (3)");
}

class BirthdayUpdate : public CalendarTest {
  protected:
    // Every person is in Troop 7. The birthday may be null, and inactive is false unless given.
    static long addPerson(const std::string& table, const std::string& first, const std::string& middle,
                          const std::string& last, Variant birthday, bool inactive = false) {
        return testsupport::addRow(table, {{"Troop", "Troop 7"},
                                           {"FirstName", first},
                                           {"MiddleName", middle},
                                           {"LastName", last},
                                           {"Birthday", birthday},
                                           {"Inactive", inactive}});
    }
    // The confirmation is queued with the chosen answer before UpdCal is clicked. OK runs the
    // update.
    void runUpdate(int confirmation = forms::vbOK) {
        quill::frmCalMonth& month = monthWindow();
        ui().expectBox(
            "This will update the calendar with scout and adult birthdays.  Choose 'OK' to Continue or "
            "'Cancel' "
            "to Cancel.",
            "Confirmation", confirmation);
        month.UpdCal.userClick();
    }
};

TEST_F(BirthdayUpdate, WritesOneLinePerPersonKeepsOtherTextAndRepeatedRunsChangeNothing) {
    addPerson("Scout - Personal", "Mary", "Ann", "Smith", Variant(Date::fromYmd(2014, 3, 5)));
    addPerson("Scout - Personal", "Polly", "", "O'Hara (Jones)", Variant(Date::fromYmd(2015, 4, 1)));
    // A null birthday writes no line.
    addPerson("Scout - Personal", "Kim", "", "Lee", Variant::null());
    // Pat is inactive but still written, because InactivePrint is not set to "No" here.
    addPerson("Adult - Personal", "Pat", "", "Ames", Variant(Date::fromYmd(1980, 3, 5)), true);
    addEntry(today, "Meeting");
    addEntry(Date::fromYmd(2025, 3, 5), "Birthday: Mary Ann Smith (1)");  // last year's line
    addEntry(Date::fromYmd(2026, 4, 1), "Cookies\r\nBirthday: Polly O'Hara (Jones) (2)\r\nPicnic");
    // The 2025 row, which held only a birthday line, is gone. On 3/5 the scout's line comes before
    // the adult's. On 4/1 the old line leaves the middle, the new one goes last, and the
    // parentheses in the last name are kept.
    const std::vector<std::string> expected{
        "3/5/2026|Meeting\r\nBirthday: Mary Ann Smith (1)\r\nBirthday: Pat Ames (1)|0",
        "4/1/2026|Cookies\r\nPicnic\r\nBirthday: Polly O'Hara (Jones) (2)|0",
    };
    runUpdate();
    EXPECT_EQ(entries(), expected);
    runUpdate();
    runUpdate();
    EXPECT_EQ(entries(), expected);
    // Three runs show three confirmation boxes and nothing else.
    EXPECT_TRUE(boxes().size() == 3U) << boxes().back();
    // The month window was loaded afresh: it shows and marks the new lines.
    quill::frmCalMonth& month = forms::Forms::Get<quill::frmCalMonth>();
    EXPECT_EQ(month.DisplayBox.Text(), "Meeting\r\nBirthday: Mary Ann Smith (1)\r\nBirthday: Pat Ames (1)");
    EXPECT_EQ(month.CalMonth.DayStyleSet(Date::fromYmd(2026, 4, 1)), "appointment");
}

TEST_F(BirthdayUpdate, LeavesOutInactivePeopleWhenTheSettingSaysNoAndCancelChangesNothing) {
    addPerson("Scout - Personal", "Jo", "", "Lee", Variant(Date::fromYmd(2014, 3, 5)), true);
    quill::shared().InactivePrint = "No";
    // Cancel changes nothing. With "No", the inactive Jo is left out.
    runUpdate(forms::vbCancel);
    runUpdate();
    EXPECT_TRUE(entries().empty());
    // "no" in lower case does not leave Jo out, so the match with "No" is case-sensitive.
    quill::shared().InactivePrint = "no";
    runUpdate();
    EXPECT_EQ(entries(), std::vector<std::string>{"3/5/2026|Birthday: Jo Lee (1)|0"});
}

TEST_F(BirthdayUpdate, AFebruary29BirthdayGoesToThe28thWithOneNotice) {
    addPerson("Scout - Personal", "Jo", "", "Lee", Variant(Date::fromYmd(2012, 2, 29)));
    addPerson("Adult - Personal", "Pat", "", "Ames", Variant(Date::fromYmd(1984, 2, 29)));
    // The first answer is for the confirmation. The notice is expected only once, for both people
    // together.
    ui().answerBox(forms::vbOK);
    ui().expectBox(
        "There were one or more scouts/adults that had a birthday on a leap year.  Their birthday was "
        "put on February 28th.",
        "Leap Year Birthday", forms::vbOK);
    monthWindow().UpdCal.userClick();
    EXPECT_EQ(entries(),
              std::vector<std::string>{"2/28/2026|Birthday: Jo Lee (1)\r\nBirthday: Pat Ames (1)|0"});

    // 2028 has a February 29, so the lines go there and no notice is shown. The three boxes are
    // confirmation, notice and confirmation.
    sandbox.setToday(Date::fromYmd(2028, 1, 10));
    runUpdate();
    EXPECT_EQ(entries(),
              std::vector<std::string>{"2/29/2028|Birthday: Jo Lee (1)\r\nBirthday: Pat Ames (1)|0"});
    EXPECT_EQ(ui().boxes().size(), 3U);
}

TEST_F(BirthdayUpdate, AFailureLeavesTheCalendarAsItWas) {
    addPerson("Scout - Personal", "Jo", "", "Lee", Variant(Date::fromYmd(2014, 3, 5)));
    addEntry(Date::fromYmd(2025, 6, 1), "Birthday: Old Line (9)");
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // With the adult table gone, the run fails after the scouts are read. The 2025 line whose
    // removal had begun is still there.
    database.Execute("DROP TABLE [Adult - Personal]");
    database.Close();
    quill::frmCalMonth& month = monthWindow();
    ui().answerBox(forms::vbOK);
    ui().expectBox("Error Encountered - 3078", "Error", forms::vbOK);
    month.UpdCal.userClick();
    EXPECT_EQ(entries(), std::vector<std::string>{"6/1/2025|Birthday: Old Line (9)|0"});
}

// The update is in the file before the month window shows it: when the disk refuses its commit, SQLite
// undoes it whole, the failure is reported, and the reloaded window shows what the file holds.
TEST_F(BirthdayUpdate, ACommitTheDiskRefusesIsReportedAndTheWindowShowsWhatTheFileHolds) {
    addPerson("Scout - Personal", "Jo", "", "Lee", Variant(Date::fromYmd(2014, 3, 5)));
    addEntry(Date::fromYmd(2025, 6, 1), "Birthday: Old Line (9)");
    monthWindow();
    // Writes already pending are committed first, so the only commit the disk refuses is the
    // update's own.
    db::commitPendingWrites();
    testsupport::RefusingDisk disk;
    disk.refuseTheCommitsJournalWrite(testsupport::RefusingDisk::Full);
    runUpdate();
    // Exactly one write is refused.
    EXPECT_EQ(disk.refusals(), 1);
    // Two boxes: the confirmation and the error.
    ASSERT_EQ(boxes().size(), 2U);
    EXPECT_EQ(boxes().back(), "Error Encountered - 3026 / Error");
    EXPECT_EQ(entries(), std::vector<std::string>{"6/1/2025|Birthday: Old Line (9)|0"});
    const std::filesystem::path file = sandbox.file("QUILRY.MDB");
    // plainRows reads the file straight, without the program, to show what is actually stored.
    EXPECT_EQ(testsupport::plainRows(file, "SELECT entry FROM Calendar"),
              std::vector<std::string>{"Birthday: Old Line (9)"});
    EXPECT_EQ(testsupport::plainRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    quill::frmCalMonth& month = forms::Forms::Get<quill::frmCalMonth>();
    // The window reloaded after the failure shows nothing for today, since the file holds nothing
    // for it.
    EXPECT_EQ(month.DisplayBox.Text(), "");
    EXPECT_EQ(month.CalMonth.DayStyleSet(today), "");

    // Once the disk works again the same run succeeds without an error box. The old line is
    // removed, and Jo's line is written on today, her birthday.
    disk.work();
    runUpdate();
    EXPECT_EQ(boxes().size(), 3U) << boxes().back();
    EXPECT_EQ(testsupport::plainRows(file, "SELECT entry FROM Calendar"),
              std::vector<std::string>{"Birthday: Jo Lee (1)"});
    EXPECT_EQ(forms::Forms::Get<quill::frmCalMonth>().DisplayBox.Text(), "Birthday: Jo Lee (1)");
}

}  // namespace
}  // namespace calendartest
