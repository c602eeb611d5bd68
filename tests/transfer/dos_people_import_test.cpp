// The DOS edition's scout and adult files read through the import window's "Import" with "Quillery 2.0 (DOS)
// File" ticked: every column of the rows written, the entries skipped, the notes block, the refusals and
// cancels, and a failure in a record leaving nothing of that person while the people before stay whole.
#include <functional>
#include <string>
#include <vector>

#include "tests/transfer/dos_file_bytes.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

// Builds DOS-edition scout and adult files from fixed-length records, each a line count plus runs
// of lines placed at given line numbers, writes them to a sandbox and imports them through the
// import window's Import button with the DOS box ticked, then reads back the person and history
// tables of the first database. runImport is the one path: it queues the confirmation and the kind
// question, and the caller's `later` queues the information, refusal or halt boxes before the
// click that shows them. The tests check each stored column, the skipped entries, the notes block,
// the cancels and refusals, and that a failed person leaves no rows behind. Cases in one test
// share the database.
constexpr int kScoutLines = 2404;
constexpr int kAdultLines = 195;

// Each import of its kind shows this text in an "Information" box before the people are read; the
// tests answer it OK to go on or Cancel to stop.
const std::string kScoutInformation =
    "Any date fields (i.e., date a shot was given or date of service) that do not have a date will have "
    "'1/1/90' placed in it, because dates are required.  Also, if the 'Amount' field in the Dues or Non-Dues "
    "Money Information sections is empty or contains non-numeric data, then it will have $0.00 placed in it.";
const std::string kAdultInformation =
    "Any date fields (i.e., date a shot was given or date of training) that do not have a date will have "
    "'1/1/90' placed in it, because dates are required.";

// Puts the fields together with "|" between them and none before the first, the form in which
// rows() gives a stored row; the callers write null columns as "<null>".
std::string joined(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        row += (i == 0 ? "" : "|") + fields[i];
    }
    return row;
}

// The tag line, then the count as text, so a count that is no number can be built too, then each
// record's lines in order.
std::string personFile(const std::string& tag, const std::string& count,
                       const std::vector<std::vector<std::string>>& records) {
    std::string bytes = dosLines({tag, count});
    for (const auto& record : records) {
        bytes += dosLines(record);
    }
    return bytes;
}

// A scout with every person line and an entry or more in each section, code page 1252 names, and a notes
// block that starts with an empty line and ends with "eof".
const std::vector<std::string> kFullScout = personRecord(
    kScoutLines,
    {
        {1,
         {"S-100",
          "9/1/94",
          "Ren\xE9"
          "e",
          "Lef\xE8vre",
          "12 Elm St",
          "Apt 2",
          "Springfield",
          "IL",
          "62701",
          "--",
          " --",
          "spare",
          "3/15/85",
          "Lincoln",
          "5",
          "Gran",
          "555-0101",
          "Quiet",
          "",
          "",
          "Dr. O'Neil",
          "555-0102",
          "",
          "",
          "Glasses",
          "Left-handed",
          "Mar\xED"
          "a Lef\xE8vre",
          "12 Elm St",
          "Apt 2",
          "Springfield",
          "IL",
          "62701",
          "555-0103",
          "--",
          "Room mother",
          ""}},
        {43, {"--"}},
        {47, {"Van", "7", "Acme", "100000", "ABC 123", "", "0"}},
        {57, {"Bluebirds", "  /  /  ", "9/1/92", "9/1/94", "", "13/45/96"}},
        // shots: a blank date stores 1/1/90; a date without a name is no shot
        {63, {"Tetanus", "3/15/95", "Measles", "  /  /  ", "", "4/1/95"}},
        {77, {"Patrol Leader", "9/1/95", "", "Scribe", "1/5/94", "6/1/95"}},
        {104, {"Choir", "Alto"}},
        // Cadette service: an entry without a date is skipped whatever it holds; one with only a date is kept
        {110,
         {"10/2/95", "Food bank", "4.5", "Silver Award", "", "Ignored", "3", "x", "11/1/95", "", "", ""}},
        {190, {"1/2/96", "First aid", "2", "Gold"}},
        {270, {"1/3/96", "Song leader", "1", ""}},
        {350, {"1/4/96", "Library", "6", ""}},
        {430, {"1/5/96", "CPR", "3", ""}},
        {510, {"1/6/96", "Day camp", "8", ""}},
        {590, {"12/1/95", "Ceremony"}},
        {670, {"7/4/95", "Camp Low", "3", "Rainy"}},
        {750, {"8/1/95", "Ridge", "5 miles", "Steep"}},
        {830, {"2/2/96", "12.50", "Cookie money", "2/3/96", "abc", ""}},
        {890, {"1/9/96", "Y"}},
        {998, {"1/9/96", "1041", "1.25", "1/16/96", "", ""}},
        // bridges: slot 2 has no date, so its "I" is not stored
        {1160, {"5/20/93", "I", "TRUE", "", "I", "", "5/1/95", "i", "True"}},
        {1175, {"Citizen Near and Far", "I", "3/3/92", "TRUE", "Dancercize", "C", "", "true"}},
        {1455, {"Sky Search", "", "4/4/95", "FALSE"}},
        {2211, {"Troop Camper", "I", "5/5/95", "TRUE"}},  // the last badge entry
        {2215, {"Valuing Differences: Promot..", "", "6/6/95", "TRUE"}},
        {2255, {"Valuing Differences: Promot..", "7/7/95", "I", "", "Lost award", "", "I", "TRUE"}},
        {2402, {"Gold Award", "8/8/95", "TRUE"}},  // the last entry of the third part
    },
    {"", "Likes knots", "", "Allergic to cats", "eof"});

// A scout with nothing but a name: her last fixed line reads "Eof", so she has no notes block at all.
const std::vector<std::string> kEmptyScout = personRecord(kScoutLines,
                                                          {{3,
                                                            {"Zo\xEB",
                                                             "\x8A"
                                                             "imon"}},
                                                           {48, {"0"}},
                                                           {53, {"0"}},
                                                           {2404, {"Eof"}}},
                                                          {});

// Adult training entries are empty only with the blank date, so an adult's unused entries carry it.
LineRuns withBlankTraining(LineRuns runs) {
    for (int line = 66; line <= 123; line += 3) {
        runs.insert(runs.begin(), {line, {"  /  /  "}});
    }
    return runs;
}

const std::vector<std::string> kFullAdult = personRecord(
    kAdultLines,
    withBlankTraining({
        {1, {"A-7", "Ingrid",   "Bj\xF6rk", "5 Oak Rd",   "",   "Dover", "DE", "19901",
             "--",  "PO Box 9", "Suite 1",  "Wilmington", "DE", "19801", "",   "Leader since 1990",
             "",    "Dr. Chen", "--",       "Bees",       "",   "",      "",   "Car",
             "5",   "Allstate", "50000",    "XYZ 9",      "",   "0",     "",   "",
             "",    "Daisies",  "2/2/60",   "x",          "12", "abc",   ""}},
        {40, {"Flu", "10/1/95", "Tetanus", "  /  /  ", "", "3/3/95"}},
        {54, {"Leader", "", "Cookie Mom"}},
        {58, {"Service Unit", "Treasurer"}},
        // training: "0" and the blank date are empty entries; any other line that is no date stores 1/1/90
        {66,
         {"4/1/95", "Basic Leader", "6", "0", "Ignored", "2", "  /  /  ", "Ignored too", "", "00/00/00",
          "Outdoor", "x", "", "", "", " ", "CPR", "1.5"}},
        {126, {"Thanks Badge", "5/5/95", "Appreciation Pin", "  /  /  "}},
        {156, {"Troop 7", "Brownie", "9/1/90", "6/1/92", "Troop 12", "Junior", "", ""}},
    }),
    {"", "Drives a van", "", "Speaks French", "Eof"});

const std::vector<std::string> kEmptyAdult =
    personRecord(kAdultLines, withBlankTraining({{2, {"Zo\xEB"}}, {25, {"0"}}, {30, {"0"}}}));

// A SELECT over the imported rows and the rows it must give.
struct StoredRows {
    std::string select;
    std::vector<std::string> rows;
};

class DosPeopleImport : public TransferTest {
  protected:
    // Ticks the DOS box, names the file and clicks "Import", confirming and answering the kind question
    // (Yes scouts, No adults, Cancel); `later` scripts the reader's boxes.
    quill::frmImport& runImport(const std::string& bytes, int kind, const std::function<void()>& later) {
        runtime::writeWholeFile(sandbox.file("people.dat"), bytes);
        quill::frmImport& window = importWindow();
        // A click toggles the box, so it is clicked only when it is not already checked.
        if (window.chkQY20.Value() != forms::vbChecked) {
            window.chkQY20.userClick();
        }
        window.FileName.userTypeOver(sandbox.file("people.dat").string());
        ui().expectBox("Do you wish to continue with the import?", "Confirmation", forms::vbYes);
        // The kind answer picks the reader: Yes scouts, No adults, and with Cancel no reader's box
        // follows.
        ui().expectBox(
            "Is this a scout import?\r(Choose YES for Scout Import; Choose NO for Adult Import, Choose "
            "CANCEL to "
            "Quit)?",
            "Import Type", kind);
        // Queued before the click, since the click runs the reader that shows these boxes.
        later();
        window.cmdImport.userClick();
        return window;
    }
    quill::frmImport& importScouts(const std::string& bytes) {
        return runImport(bytes, forms::vbYes,
                         [&] { ui().expectBox(kScoutInformation, "Information", forms::vbOK); });
    }
    quill::frmImport& importAdults(const std::string& bytes) {
        return runImport(bytes, forms::vbNo,
                         [&] { ui().expectBox(kAdultInformation, "Information", forms::vbOK); });
    }

    std::vector<std::string> stored(const std::string& select) const { return rows(firstDatabase(), select); }
    // Streams the query with a failure, so a wrong expectation names its table.
    void expectStored(const std::vector<StoredRows>& cases) const {
        for (const StoredRows& c : cases) {
            EXPECT_EQ(stored(c.select), c.rows) << c.select;
        }
    }
    std::string count(const std::string& table) const {
        return stored("SELECT COUNT(*) FROM [" + table + "]").at(0);
    }
};

TEST_F(DosPeopleImport, AScoutFileAddsEachScoutWithEveryColumnOfHerRow) {
    // The count line says 2, so both records must be read for the import to complete.
    quill::frmImport& window = importScouts(personFile("QYDOS1-SCOUTS", "2", {kFullScout, kEmptyScout}));
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(window.FileName.Text(), "");
    // No queued answer is left over, so every scripted box was shown.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);

    EXPECT_EQ(
        stored("SELECT IDNumber, DateJoined, FirstName, LastName, Address, City, State, Zip, HomePhone, "
               "WorkPhone, Race, Birthday, School, Grade, AltContact, AltPhone, Comments, Troop, Marked, "
               "MiddleName, Notes FROM [Scout - Personal] ORDER BY ID"),
        (std::vector<std::string>{
            joined({"S-100",
                    "9/1/1994",
                    "Renée",
                    "Lefèvre",
                    "12 Elm St\r\nApt 2",
                    "Springfield",
                    "IL",
                    "62701",
                    "",
                    " --",
                    "spare",
                    "3/15/1985",
                    "Lincoln",
                    "5",
                    "Gran",
                    "555-0101",
                    "Quiet\r\n\r\n",
                    "Troop 12",
                    "0",
                    "<null>",
                    "Likes knots\r\n\r\nAllergic to cats"}),
            joined({"", "<null>", "Zoë",      "Šimon",    "\r\n",   "",       "",
                    "", "",       "",         "",         "<null>", "",       "",
                    "", "",       "\r\n\r\n", "Troop 12", "0",      "<null>", "<null>"}),
        }));
    // The doctor, allergy, other-information and two parent blocks are joined the same way; the
    // second parent, all empty lines, still stores CRLF in its two-line address and comments.
    EXPECT_EQ(
        stored("SELECT PhyName, PhyPhone, Allergies, OtherInfo, PGName1, PGAddress1, PGCity1, PGState1, "
               "PGZip1, PGHomePhone1, PGWorkPhone1, PGComments1, PGName2, PGAddress2, PGCity2, PGState2, "
               "PGZip2, PGHomePhone2, PGWorkPhone2, PGComments2 FROM [Scout - Personal] ORDER BY ID")
            .at(0),
        joined({"Dr. O'Neil",
                "555-0102",
                "\r\n",
                "Glasses\r\nLeft-handed",
                "María Lefèvre",
                "12 Elm St\r\nApt 2",
                "Springfield",
                "IL",
                "62701",
                "555-0103",
                "",
                "Room mother\r\n",
                "",
                "\r\n",
                "",
                "",
                "",
                "",
                "",
                "\r\n"}));
    // Registration dates "  /  /  ", the impossible "13/45/96" and "" all store null, while 9/1/92
    // and 9/1/94 are kept.
    EXPECT_EQ(
        stored("SELECT VType1, VCapacity1, VInsCo1, VInsAmt1, VLicense1, VType2, VCapacity2, VInsCo2, "
               "VInsAmt2, VLicense2, Patrol, RegDaisy, RegBrownie, RegJunior, RegCadette, RegSenior FROM "
               "[Scout - Personal] ORDER BY ID")
            .at(0),
        joined({"Van", "7", "Acme", "100000", "ABC 123", "", "0", "", "", "", "Bluebirds", "<null>",
                "9/1/1992", "9/1/1994", "<null>", "<null>"}));
}

TEST_F(DosPeopleImport, AScoutsHistoryRowsCarryHerNewIdAndSkipTheEmptyEntries) {
    addScout("Already", "Here");  // the imported scouts' IDs follow hers
    importScouts(personFile("QYDOS1-SCOUTS", "2", {kFullScout, kEmptyScout}));
    // The first ID is the scout added above, so the two imported scouts are the second and third.
    const std::vector<std::string> ids = stored("SELECT ID FROM [Scout - Personal] ORDER BY ID");
    ASSERT_EQ(ids.size(), 3u);
    const std::string& renee = ids[1];
    const std::string& zoe = ids[2];

    // History rows carry the ID each scout got when stored. Blank-dated shots store 1/1/1990, a
    // date with no name is dropped, and an unset end date is null. For bridges, try-its, patches
    // and badges only an exact "I" marks Incomplete, anything else Complete, and only an exact
    // "TRUE" stores Unawarded 0, while "True", "true", "FALSE" or "" store -1; a try-it with no
    // date gets 1/1/1990.
    const std::vector<StoredRows> cases = {
        {"SELECT ID, Name, DateShot FROM [Scout - Shots]",
         {renee + "|Tetanus|3/15/1995", renee + "|Measles|1/1/1990"}},
        {"SELECT ID, Name, DateFrom, DateTo FROM [Scout - Positions]",
         {renee + "|Patrol Leader|9/1/1995|<null>", renee + "|Scribe|1/5/1994|6/1/1995"}},
        {"SELECT ID, Name, Position FROM [Scout - Groups]", {renee + "|Choir|Alto"}},
        {"SELECT ID, DateCSH, Type, Hours, UsedTowards FROM [Scout - CadSvcHours]",
         {renee + "|10/2/1995|Food bank|4.5|Silver Award", renee + "|11/1/1995||<null>|"}},
        {"SELECT ID, DateCT, Type, Hours, UsedTowards FROM [Scout - CadTraining]",
         {renee + "|1/2/1996|First aid|2|Gold"}},
        {"SELECT DateCL, Type, Hours FROM [Scout - CadLeadership]", {"1/3/1996|Song leader|1"}},
        {"SELECT DateSSH, Type, Hours FROM [Scout - SenSvcHours]", {"1/4/1996|Library|6"}},
        {"SELECT DateST, Type, Hours FROM [Scout - SenTraining]", {"1/5/1996|CPR|3"}},
        {"SELECT DateSL, Type, Hours FROM [Scout - SenLeadership]", {"1/6/1996|Day camp|8"}},
        {"SELECT ID, DateEvent, Name FROM [Scout - Events]", {renee + "|12/1/1995|Ceremony"}},
        {"SELECT ID, DateCamping, Name, Days, Comments FROM [Scout - Camping]",
         {renee + "|7/4/1995|Camp Low|3|Rainy"}},
        {"SELECT ID, DateHiking, Name, Distance, Comments FROM [Scout - Hiking]",
         {renee + "|8/1/1995|Ridge|5 miles|Steep"}},
        {"SELECT ID, DateNDM, Amount, Comments FROM [Scout - NonDuesMoney]",
         {renee + "|2/2/1996|12.5|Cookie money", renee + "|2/3/1996|<null>|"}},
        {"SELECT ID, DateAtt, Uniform FROM [Scout - Attendance]", {renee + "|1/9/1996|Y"}},
        {"SELECT ID, DateDues, CheckNum, Amount FROM [Scout - Dues]",
         {renee + "|1/9/1996|1041|1.25", renee + "|1/16/1996||<null>"}},
        // one row for every scout, slot by slot: date, status, unawarded
        {"SELECT * FROM [Scout - Bridges]",
         {renee +
              "|5/20/1993|Incomplete|0|<null>|<null>|0|5/1/1995|Complete|-1|<null>|<null>|0|<null>|<null>|0",
          zoe + "|<null>|<null>|0|<null>|<null>|0|<null>|<null>|0|<null>|<null>|0|<null>|<null>|0"}},
        {"SELECT ID, Name, Status, DateEarned, Unawarded, Comments FROM [Scout - TryIts]",
         {renee + "|Citizen Near and Far|Incomplete|3/3/1992|0|",
          renee + "|Dancercize|Complete|1/1/1990|-1|"}},
        {"SELECT ID, Name, Status, DateEarned, Unawarded, Comments FROM [Scout - Patches]",
         {renee + "|Sky Search|Complete|4/4/1995|-1|"}},
        {"SELECT ID, Name, Status, DateEarned, Unawarded, Comments FROM [Scout - Badges]",
         {renee + "|Troop Camper|Incomplete|5/5/1995|0|"}},
        // the first part gives the shortened name back whole, the second keeps it; the third is complete
        {"SELECT ID, Name, Status, DateEarned, Unawarded, Comments FROM [Scout - OtherAwards]",
         {renee + "|Valuing Differences: Promoting Pluralism|Complete|6/6/1995|0|",
          renee + "|Valuing Differences: Promot..|Incomplete|7/7/1995|-1|",
          renee + "|Gold Award|Complete|8/8/1995|0|"}},
    };
    expectStored(cases);
    // The import makes no requirement rows.
    EXPECT_EQ(count("Scout - Requirements"), "0");
}

TEST_F(DosPeopleImport, AnAdultFileAddsEachAdultWithHerHistoryAndNotes) {
    quill::frmImport& window = importAdults(personFile("QYDOS1-ADULTS", "2", {kFullAdult, kEmptyAdult}));
    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);

    // "--" leaves a phone unwritten; an empty phone line stores the empty text
    EXPECT_EQ(
        stored("SELECT IDNumber, FirstName, LastName, Address, City, State, Zip, HomePhone, BusAddress, "
               "BusCity, BusState, BusZip, WorkPhone, Comments, PhyName, PhyPhone, Allergies, OtherInfo, "
               "Troop, Marked, Notes FROM [Adult - Personal] ORDER BY ID"),
        (std::vector<std::string>{
            joined({"A-7",
                    "Ingrid",
                    "Björk",
                    "5 Oak Rd\r\n",
                    "Dover",
                    "DE",
                    "19901",
                    "<null>",
                    "PO Box 9\r\nSuite 1",
                    "Wilmington",
                    "DE",
                    "19801",
                    "",
                    "Leader since 1990\r\n",
                    "Dr. Chen",
                    "<null>",
                    "Bees\r\n",
                    "\r\n",
                    "Troop 12",
                    "0",
                    "Drives a van\r\n\r\nSpeaks French"}),
            joined({"", "Zoë", "",     "\r\n", "", "",     "",     "",         "\r\n", "",      "",
                    "", "",    "\r\n", "",     "", "\r\n", "\r\n", "Troop 12", "0",    "<null>"}),
        }));
    // A birth year of 60 reads as 1960; the fingerprint date "x" and the later "abc" and "" store
    // null, while "12" is kept.
    EXPECT_EQ(
        stored("SELECT VType1, VCapacity1, VInsCo1, VInsAmt1, VLicense1, VType2, VCapacity2, VInsCo2, "
               "VInsAmt2, VLicense2, Patrol, Birthday, LastFingerprintDate, YAL, YISC, YIST FROM [Adult - "
               "Personal] ORDER BY ID")
            .at(0),
        joined({"Car", "5", "Allstate", "50000", "XYZ 9", "", "0", "", "", "", "Daisies", "2/2/1960",
                "<null>", "12", "<null>", "<null>"}));

    const std::string ingrid = stored("SELECT ID FROM [Adult - Personal] ORDER BY ID").at(0);
    const std::vector<StoredRows> cases = {
        {"SELECT ID, Name, DateShot FROM [Adult - Shots]",
         {ingrid + "|Flu|10/1/1995", ingrid + "|Tetanus|1/1/1990"}},
        // a position has only its name and is stored as a past one
        {"SELECT ID, Name, DateFrom, DateTo FROM [Adult - Positions]",
         {ingrid + "|Leader|1/1/1990|1/1/1990", ingrid + "|Cookie Mom|1/1/1990|1/1/1990"}},
        {"SELECT ID, Name, Position FROM [Adult - Groups]", {ingrid + "|Service Unit|Treasurer"}},
        {"SELECT ID, DateTraining, Name, Hours, UsedTowards FROM [Adult - Training]",
         {ingrid + "|4/1/1995|Basic Leader|6|<null>", ingrid + "|1/1/1990|Outdoor|<null>|<null>",
          ingrid + "|1/1/1990||<null>|<null>", ingrid + "|1/1/1990|CPR|1.5|<null>"}},
        {"SELECT ID, Name, DateAward FROM [Adult - Awards]",
         {ingrid + "|Thanks Badge|5/5/1995", ingrid + "|Appreciation Pin|1/1/1990"}},
        {"SELECT ID, Name, TroopType, DateFrom, DateTo FROM [Adult - TroopHistory]",
         {ingrid + "|Troop 7|Brownie|9/1/1990|6/1/1992", ingrid + "|Troop 12|Junior|1/1/1990|1/1/1990"}},
    };
    expectStored(cases);
}

TEST_F(DosPeopleImport, ARefusedOrCancelledImportWritesNothingAndSaysSo) {
    // One-person files of each kind; the adult file is reused below with only its tag line
    // swapped.
    const std::string adults = personFile("QYDOS1-ADULTS", "1", {kEmptyAdult});
    const std::string scouts = personFile("QYDOS1-SCOUTS", "1", {kEmptyScout});
    struct Case {
        std::string label;
        std::string bytes;
        int kind;
        std::function<void()> readerBoxes;
        int lastAnswer;
    };
    // Each case ends the import at a different box: a scout read of an adult file is refused by
    // its tag, a tag with a trailing blank is refused too and answered Cancel, and Cancel at the
    // information or kind box stops before anyone is stored. The substr after the first line feed
    // keeps all but the tag line, and lastAnswer is the answer to the last box, which the shared
    // MsgAnswer keeps.
    const std::vector<Case> cases = {
        {"an adult file read as scouts", adults, forms::vbYes,
         [&] {
             ui().expectBox("This is not a Quillery for DOS (SCOUTS) Import/Export File", "Error",
                            forms::vbOK);
         },
         forms::vbOK},
        {"a tag with a trailing blank", "QYDOS1-ADULTS \r\n" + adults.substr(adults.find('\n') + 1),
         forms::vbNo,
         [&] {
             ui().expectBox("This is not a Quillery for DOS (ADULTS) Import/Export File", "Error",
                            forms::vbCancel);
         },
         forms::vbCancel},
        {"Cancel at the information box", scouts, forms::vbYes,
         [&] { ui().expectBox(kScoutInformation, "Information", forms::vbCancel); }, forms::vbCancel},
        {"Cancel at the kind question", scouts, forms::vbCancel, [] {}, forms::vbCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        quill::frmImport& window = runImport(c.bytes, c.kind, c.readerBoxes);
        EXPECT_EQ(window.Label4.Caption(), "Import Cancelled");
        EXPECT_EQ(window.FileName.Text(), "");
        EXPECT_EQ(quill::shared().MsgAnswer, c.lastAnswer);
        EXPECT_EQ(ui().pendingBoxAnswers(), 0);
    }
    // Across all four cases no scout, bridge or adult row is written; a stored scout always brings
    // a bridges row, as the history test shows.
    EXPECT_EQ(count("Scout - Personal"), "0");
    EXPECT_EQ(count("Scout - Bridges"), "0");
    EXPECT_EQ(count("Adult - Personal"), "0");
}

TEST_F(DosPeopleImport, AFailureInARecordLeavesNothingOfThatPersonAndThePeopleBeforeWhole) {
    // Record 2 has a shot and notes, so each failure comes after some of her rows were written.
    LineRuns secondScout = {{3, {"Beth"}}, {48, {"0"}}, {53, {"0"}}, {63, {"Rubella", "1/1/96"}}};
    std::vector<std::string> cutInHistory = personRecord(kScoutLines, secondScout, {});
    cutInHistory.resize(1000);
    LineRuns badCapacity = secondScout;
    badCapacity.push_back({48, {"seven"}});
    const LineRuns badAdult = {{2, {"Beth"}}, {25, {"0"}}, {30, {"x"}}, {40, {"Rubella", "1/1/96"}}};

    struct Case {
        std::string label;
        bool scouts;
        std::string bytes;
        int error;
        bool firstStays;
    };
    // The count "two" fails before any person, so nothing stays; every other case fails in or
    // after the second record, 62 when lines run out and 3421 for a capacity that is no number,
    // and the full first person stays.
    const std::vector<Case> cases = {
        {"a file cut short in the history", true,
         personFile("QYDOS1-SCOUTS", "2", {kFullScout, cutInHistory}), 62, true},
        {"notes without their end line", true,
         personFile("QYDOS1-SCOUTS", "2", {kFullScout, personRecord(kScoutLines, secondScout, {"A note"})}),
         62, true},
        {"a capacity that is no number", true,
         personFile("QYDOS1-SCOUTS", "2", {kFullScout, personRecord(kScoutLines, badCapacity)}), 3421, true},
        {"a count larger than the records", true, personFile("QYDOS1-SCOUTS", "2", {kFullScout}), 62, true},
        {"a count that is no number", true, personFile("QYDOS1-SCOUTS", "two", {kFullScout}), 13, false},
        {"an adult's capacity that is no number", false,
         personFile("QYDOS1-ADULTS", "2",
                    {kFullAdult, personRecord(kAdultLines, withBlankTraining(badAdult))}),
         3421, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string people = c.scouts ? "Scout - Personal" : "Adult - Personal";
        const std::string shots = c.scouts ? "Scout - Shots" : "Adult - Shots";
        // Counted before each case, since the database keeps the people of earlier cases.
        const int peopleBefore = std::stoi(count(people));
        const int shotsBefore = std::stoi(count(shots));
        quill::frmImport& window = runImport(c.bytes, c.scouts ? forms::vbYes : forms::vbNo, [&] {
            ui().expectBox(c.scouts ? kScoutInformation : kAdultInformation, "Information", forms::vbOK);
            ui().expectBox("Import Error - " + std::to_string(c.error) +
                               "\rImport Halted.  You may want to check your records for errors.",
                           "Import Error", forms::vbOK);
        });
        EXPECT_EQ(window.Label4.Caption(), "Import Error");
        EXPECT_EQ(window.FileName.Text(), "");
        // the first person whole, with both her shots and her notes; nothing of the second
        EXPECT_EQ(std::stoi(count(people)) - peopleBefore, c.firstStays ? 1 : 0);
        // Both full records hold two shots, Tetanus and Measles or Flu and Tetanus, so a whole
        // first person adds exactly two.
        EXPECT_EQ(std::stoi(count(shots)) - shotsBefore, c.firstStays ? 2 : 0);
        // The second person's shot comes before her failure, so finding none shows that none of
        // her rows remain.
        EXPECT_EQ(stored("SELECT COUNT(*) FROM [" + shots + "] WHERE Name = 'Rubella'").at(0), "0");
        if (c.firstStays) {
            // The last row is the first person, since the second left none; non-null notes show
            // her block, which comes after all her history, was kept.
            EXPECT_NE(stored("SELECT Notes FROM [" + people + "] ORDER BY ID").back(), "<null>");
        }
    }
}

}  // namespace
}  // namespace transfertest
