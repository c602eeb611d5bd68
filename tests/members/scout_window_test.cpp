// The scout window as a troop leader uses it: opening on the current troop, finding by name, adding with the
// address defaults, modifying, saving with its checks, cancelling, marking for deletion, the keys, Go, and
// closing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/members/person_fixture.h"

namespace persontest {
namespace {

using forms::Forms;
using quill::frmScoutInfo;
using quill::shared;

// The table every helper call here writes to and reads from. The raw SQL strings below spell the
// same table inline, so a rename has to change both.
constexpr const char* kScouts = "Scout - Personal";

// Adds no state of its own. Each test inherits the base fixture's fixed today, the current troop
// "Troop 12", the spare field "Race" and an 800 by 600 screen, all set before any window opens.
class ScoutWindow : public PersonWindowTest {};

// Two scouts are in the current troop and one is in another troop. Only the current troop is
// loaded, ordered by last name, so the marked, inactive scout added second is shown first. The
// other troop's scout must not appear anywhere.
TEST_F(ScoutWindow, OpensOnTheTroopsFirstScoutInNameOrderInBrowseMode) {
    const long jane = addScout("Jane", "Smith", {{"MiddleName", "Annabel"}});
    const long beth = addScout("Beth", "Adams", {{"Marked", true}, {"Inactive", true}});
    addRow(kScouts, {{"Troop", "Troop 7"}, {"FirstName", "Olga"}, {"LastName", "Other"}});
    // EditMode is set beforehand so the test can show that loading resets it to browse mode
    // instead of keeping it.
    shared().EditMode = true;

    frmScoutInfo& window = scoutWindow();

    // The stored Marked flag drives both the caption suffix and the Delete button's caption
    // changing to Undelete.
    EXPECT_EQ(window.Caption(), "Scout Information for Beth Adams - Marked for Deletion");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Undelete");
    // Name list entries take the form "Last, First MiddleInitial (ID)". The middle name shrinks to
    // its first letter, and the ID suffix keeps entries apart when two names match.
    EXPECT_EQ(entries(window.cmbNames),
              (std::vector<std::string>{"Adams, Beth (" + std::to_string(beth) + ")",
                                        "Smith, Jane A (" + std::to_string(jane) + ")"}));
    EXPECT_FALSE(shared().EditMode);
    EXPECT_EQ(window.SSTab1.Tab(), 0);
    // In browse mode the navigation and action commands are enabled.
    for (const forms::Control* browseCommand : {&window.cmdAdd, &window.cmdModify, &window.cmdDelete,
                                                &window.cmdClose, &window.cmdGo, &window.cmdMoveAdult}) {
        EXPECT_TRUE(browseCommand->Enabled()) << browseCommand->Name();
    }
    // Edit-only controls are disabled in browse mode. A sample is taken from several tab pages
    // because disabling has to reach boxes on pages that are not showing.
    for (const forms::Control* closed : std::vector<const forms::Control*>{
             &window.cmdSave, &window.cmdCancel, &window.cmdCopyAddress, &window.Indentification,
             &window.DateJoined, &window.Race, &window.PGName2, &window.VCapacity1}) {
        EXPECT_FALSE(closed->Enabled()) << closed->Name();
    }
    // Notes stays enabled but locked, so its text can be scrolled and read but not changed.
    EXPECT_TRUE(window.Notes.Enabled());
    EXPECT_TRUE(window.Notes.Locked());
    // The Go list opens with no section chosen. A later test shows that Go then opens nothing.
    EXPECT_EQ(window.cmbGo.Text(), "");
    EXPECT_EQ(entries(window.cmbGo),
              (std::vector<std::string>{"Advancement", "Attendance", "Dues", "Groups", "Non-Dues Money",
                                        "Medical", "Positions", "Service 'n Activities"}));
    // Loading has to leave the mouse pointer at its default. A busy pointer left over from the
    // load would be caught here.
    EXPECT_EQ(ui().mousePointer(), forms::vbDefault);
    EXPECT_TRUE(boxes().empty());
}

// Every box shows its own column, on the page where a leader looks for it.
TEST_F(ScoutWindow, ShowsEveryColumnInItsBox) {
    // Every column gets a distinct value, so a box bound to the wrong column shows up as a
    // mismatch. VCapacity1 is a whole number and VCapacity2 a fraction, which checks numeric
    // formatting. Notes holds a CRLF pair to show that multi-line text passes through unchanged.
    addScout("Jane", "Smith",
             {{"IDNumber", "G-77"},
              {"DateJoined", runtime::Date::fromYmd(2020, 9, 1)},
              {"MiddleName", "Ann"},
              {"Address", "12 Oak St"},
              {"City", "Springfield"},
              {"State", "IL"},
              {"Zip", "62701"},
              {"School", "Lincoln"},
              {"Grade", "4"},
              {"Birthday", runtime::Date::fromYmd(2015, 4, 2)},
              {"HomePhone", "217-555-0101"},
              {"WorkPhone", "217-555-0102"},
              {"EmailAddress", "jane@example.org"},
              {"AltContact", "Aunt May"},
              {"AltPhone", "217-555-0103"},
              {"Comments", "Loves hiking"},
              {"Race", "Cherokee"},
              {"Patrol", "Bluebirds"},
              {"RegDaisy", runtime::Date::fromYmd(2020, 9, 2)},
              {"RegBrownie", runtime::Date::fromYmd(2021, 9, 3)},
              {"RegJunior", runtime::Date::fromYmd(2022, 9, 4)},
              {"RegCadette", runtime::Date::fromYmd(2023, 9, 5)},
              {"RegSenior", runtime::Date::fromYmd(2024, 9, 6)},
              {"PGName1", "Ann Smith"},
              {"PGHomePhone1", "555-0111"},
              {"PGWorkPhone1", "555-0112"},
              {"PGComments1", "Mother"},
              {"PGName2", "Bob Smith"},
              {"PGHomePhone2", "555-0121"},
              {"PGWorkPhone2", "555-0122"},
              {"PGCity2", "Dover"},
              {"VType1", "Van"},
              {"VCapacity1", 7},
              {"VInsCo1", "Acme"},
              {"VInsAmt1", "100/300"},
              {"VLicense1", "ABC 123"},
              {"VCapacity2", 4.5},
              {"Notes", "Line one\r\nLine two"},
              {"PhyName", "Dr. Hale"},
              {"Allergies", "Peanuts"}});
    frmScoutInfo& window = scoutWindow();

    // Some boxes have names that differ from their columns: Indentification shows IDNumber,
    // AltPhoneNumber shows AltPhone, PGHome1 shows PGHomePhone1 and PhysicianName shows PhyName.
    // The pairing listed here, not the box name, is what the test checks. Marked shows "0" because
    // this row is not marked.
    const std::vector<std::pair<const forms::TextBox*, std::string>> texts = {
        {&window.Indentification, "G-77"},
        {&window.MiddleName, "Ann"},
        {&window.Address, "12 Oak St"},
        {&window.City, "Springfield"},
        {&window.State, "IL"},
        {&window.Zip, "62701"},
        {&window.School, "Lincoln"},
        {&window.Grade, "4"},
        {&window.HomePhone, "217-555-0101"},
        {&window.WorkPhone, "217-555-0102"},
        {&window.EmailAddress, "jane@example.org"},
        {&window.AltContact, "Aunt May"},
        {&window.AltPhoneNumber, "217-555-0103"},
        {&window.Comments, "Loves hiking"},
        {&window.PGName1, "Ann Smith"},
        {&window.PGHome1, "555-0111"},
        {&window.PGWork1, "555-0112"},
        {&window.PGComments1, "Mother"},
        {&window.PGName2, "Bob Smith"},
        {&window.PGHome2, "555-0121"},
        {&window.PGWork2, "555-0122"},
        {&window.PGCity2, "Dover"},
        {&window.VType1, "Van"},
        {&window.VCapacity1, "7"},
        {&window.VInsCo1, "Acme"},
        {&window.VInsAmt1, "100/300"},
        {&window.VLicense1, "ABC 123"},
        {&window.VCapacity2, "4.5"},
        {&window.Notes, "Line one\r\nLine two"},
        {&window.Troop, "Troop 12"},
        {&window.Marked, "0"},
        {&window.PhysicianName, "Dr. Hale"},
        {&window.Allergies, "Peanuts"},
    };
    for (const auto& [box, text] : texts) {
        EXPECT_EQ(box->Text(), text) << box->Name();
    }
    // Date combos show month/day/year with a two-digit month and day, so a stored single-digit
    // month gets a leading zero.
    const std::vector<std::pair<const forms::DateCombo*, std::string>> dates = {
        {&window.DateJoined, "09/01/2020"}, {&window.DateofBirth, "04/02/2015"},
        {&window.RegDaisy, "09/02/2020"},   {&window.RegBrownie, "09/03/2021"},
        {&window.RegJunior, "09/04/2022"},  {&window.RegCadette, "09/05/2023"},
        {&window.RegSenior, "09/06/2024"},
    };
    for (const auto& [date, text] : dates) {
        EXPECT_EQ(date->Text(), text) << date->Name();
    }
    // Race and Patrol are pick lists rather than TextBox controls, so they are checked apart from
    // the loop above.
    EXPECT_EQ(window.Race.Text(), "Cherokee");
    EXPECT_EQ(window.Patrol.Text(), "Bluebirds");

    // Controls sampled from each of the five tab pages, numbered 0 to 4. For a frame, the page is
    // the frame's page. The boxes inside a frame are checked against the frame just below.
    const std::vector<std::pair<const forms::Control*, int>> pages = {
        {&window.FirstName, 0},  {&window.Comments, 0},     {&window.Patrol, 1},      {&window.RegSenior, 1},
        {&window.fraParent2, 2}, {&window.cmdMoveAdult, 2}, {&window.fraVehicle1, 3}, {&window.Notes, 4}};
    for (const auto& [control, page] : pages) {
        EXPECT_EQ(control->Container(), &window.SSTab1) << control->Name();
        EXPECT_EQ(control->ContainerPage(), page) << control->Name();
    }
    // A box inside a frame reports the frame as its container, not the tab. Moving it out of the
    // frame would change which page it appears on.
    EXPECT_EQ(window.PGName2.Container(), &window.fraParent2);
    EXPECT_EQ(window.VLicense1.Container(), &window.fraVehicle1);
}

// The pick lists, the spare label and the address defaults are all read during load, so rows added
// before opening have to show up.
TEST_F(ScoutWindow, PickListsSpareCaptionAndDefaultsAreReadWhenItLoads) {
    // Races go in unsorted and in mixed case. The expected list shows a sort that ignores case,
    // putting "apache" between nothing and "Cherokee".
    for (const char* race : {"Zuni", "apache", "Cherokee"}) {
        addRow("Races", {{"Name", race}});
    }
    for (const char* patrol : {"Owls", "Bluebirds"}) {
        addRow("Patrols", {{"Name", patrol}});
    }
    // Replaces the fixture's spare field to show that the label caption comes from shared state at
    // load time.
    shared().SpareField = "Religion";
    setAddressDefaults("Springfield", "IL", "62701", "217");

    frmScoutInfo& window = scoutWindow();

    EXPECT_EQ(window.lblSpare.Caption(), "Religion");
    EXPECT_EQ(entries(window.Race), (std::vector<std::string>{"apache", "Cherokee", "Zuni"}));
    EXPECT_EQ(entries(window.Patrol), (std::vector<std::string>{"Bluebirds", "Owls"}));
    // The defaults are kept on the window so that a later Add can fill the boxes without reading
    // the table again.
    EXPECT_EQ(window.DefaultCity, "Springfield");
    EXPECT_EQ(window.DefaultAreaCode, "217");
}

// The apostrophe checks that a quote character in the troop name works both in the troop filter
// and in the new row's Troop value. The scout in Troop 12 shows that the filter still leaves out
// other troops.
TEST_F(ScoutWindow, ATroopNameWithAQuoteIsAnOrdinaryName) {
    shared().CurrentTroop = "O'Brien Troop";
    const long kate =
        addRow(kScouts, {{"Troop", "O'Brien Troop"}, {"FirstName", "Kate"}, {"LastName", "Doyle"}});
    addScout("Jane", "Smith");

    frmScoutInfo& window = scoutWindow();

    EXPECT_EQ(window.Caption(), "Scout Information for Kate Doyle");
    EXPECT_EQ(entries(window.cmbNames),
              (std::vector<std::string>{"Doyle, Kate (" + std::to_string(kate) + ")"}));
    // Add fills in the current troop, so the saved row reads back with the quoted name exactly as
    // given.
    window.cmdAdd.userClick();
    window.FirstName.userType("Nora");
    window.LastName.userType("Kelly");
    window.cmdSave.userClick();
    EXPECT_EQ(rows("SELECT Troop FROM [Scout - Personal] WHERE LastName = 'Kelly'"),
              (std::vector<std::string>{"O'Brien Troop"}));
    // Saving adds the new scout to the name list, so the list now holds two entries.
    EXPECT_EQ(window.cmbNames.ListCount(), 2);
    EXPECT_TRUE(boxes().empty());
}

// With no rows, the caption's first and last name parts are empty, which leaves two spaces after
// "for".
TEST_F(ScoutWindow, ATroopWithoutScoutsOffersOnlyAdd) {
    frmScoutInfo& window = scoutWindow();
    EXPECT_EQ(window.Caption(), "Scout Information for  ");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");

    // On an empty recordset Modify, Delete and Go have to do nothing at all: no edit mode, no
    // modal window and no message box.
    window.cmdModify.userClick();
    window.cmdDelete.userClick();
    window.cmbGo.userPick("Positions");
    window.cmdGo.userClick();
    EXPECT_FALSE(window.InEditMode());
    EXPECT_TRUE(ui().modalShows().empty());
    EXPECT_TRUE(boxes().empty());

    // Add still works from an empty troop, and the saved row takes the current troop.
    window.cmdAdd.userClick();
    window.FirstName.userType("Jane");
    window.LastName.userType("Smith");
    window.cmdSave.userClick();
    EXPECT_EQ(rows("SELECT FirstName, LastName, Troop FROM [Scout - Personal]"),
              (std::vector<std::string>{"Jane|Smith|Troop 12"}));
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith");
}

// Picking an entry moves to the scout whose ID is in that entry, then clears the combo's text. The
// caption shows the full middle name even though the list shows only its initial.
TEST_F(ScoutWindow, PickingANameShowsThatScoutAndEmptiesTheList) {
    addScout("Beth", "Adams");
    const long jane = addScout("Jane", "Smith", {{"MiddleName", "Ann"}, {"City", "Dover"}});
    frmScoutInfo& window = scoutWindow();

    window.cmbNames.userPick("Smith, Jane A (" + std::to_string(jane) + ")");

    EXPECT_EQ(window.Caption(), "Scout Information for Jane Ann Smith");
    EXPECT_EQ(window.City.Text(), "Dover");
    EXPECT_EQ(window.ID.Text(), std::to_string(jane));
    EXPECT_EQ(window.cmbNames.Text(), "");
}

// Add copies the saved city, state and zip. It also puts the area code into both phone boxes as a
// prefix.
TEST_F(ScoutWindow, AddStartsWithTheTroopAndAddressDefaultsAndSaveShowsTheNewScoutLast) {
    setAddressDefaults("Springfield", "IL", "62701", "217");
    addScout("Beth", "Adams");
    addScout("Zoe", "Young");
    frmScoutInfo& window = scoutWindow();

    window.cmdAdd.userClick();
    // During Add the caption still names the scout shown before, with " - Edit Mode" added. The
    // navigator and name list are disabled, so the user cannot move away from the new row.
    EXPECT_EQ(window.Caption(), "Scout Information for Beth Adams - Edit Mode");
    EXPECT_TRUE(shared().EditMode);
    // Focus starts on the identification box, the first box on the first page.
    EXPECT_EQ(window.ActiveControl(), &window.Indentification);
    EXPECT_FALSE(window.dcScoutMain.Enabled());
    EXPECT_FALSE(window.cmbNames.Enabled());
    EXPECT_EQ(window.Troop.Text(), "Troop 12");
    EXPECT_EQ(window.City.Text(), "Springfield");
    EXPECT_EQ(window.State.Text(), "IL");
    EXPECT_EQ(window.Zip.Text(), "62701");
    EXPECT_EQ(window.HomePhone.Text(), "217");
    EXPECT_EQ(window.WorkPhone.Text(), "217");
    EXPECT_EQ(window.FirstName.Text(), "");

    window.FirstName.userType("Mia");
    window.LastName.userType("Brown");
    // userSelect(3, 0) puts the caret right after the three-digit area code. The typed rest is
    // appended, which gives "217-555-0199".
    window.HomePhone.userSelect(3, 0);
    window.HomePhone.userType("-555-0199");
    window.cmdSave.userClick();

    EXPECT_FALSE(window.InEditMode());
    EXPECT_FALSE(shared().EditMode);
    EXPECT_EQ(window.Caption(), "Scout Information for Mia Brown");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    // Positions count from 0. The new row sits at 2, after the two older rows, because the
    // recordset is not sorted again until it is read again.
    EXPECT_EQ(window.dcScoutMain.Recordset().AbsolutePosition(), 2);  // last, until the rows are read again
    const std::string mia = window.ID.Text();
    // The stored row holds the troop and address defaults, the completed phone number, and Marked
    // "0" for a new scout.
    EXPECT_EQ(stored(kScouts, std::stol(mia), "Troop") + "|" + stored(kScouts, std::stol(mia), "City") + "|" +
                  stored(kScouts, std::stol(mia), "HomePhone") + "|" +
                  stored(kScouts, std::stol(mia), "Marked"),
              "Troop 12|Springfield|217-555-0199|0");
    // The name list is rebuilt in sorted order, so the new last name lands at index 1, between the
    // other two.
    EXPECT_EQ(window.cmbNames.List(1), "Brown, Mia (" + mia + ")");
    EXPECT_TRUE(boxes().empty());
}

// Cancel drops the pending add and returns to the scout shown before Add. Only the two original
// rows stay stored, in their order.
TEST_F(ScoutWindow, CancelAfterAddStoresNothingAndShowsTheScoutBefore) {
    addScout("Beth", "Adams");
    addScout("Zoe", "Young");
    frmScoutInfo& window = scoutWindow();

    window.cmdAdd.userClick();
    window.FirstName.userType("Mia");
    window.LastName.userType("Brown");
    window.cmdCancel.userClick();

    EXPECT_FALSE(window.InEditMode());
    EXPECT_EQ(window.FirstName.Text(), "Beth");
    EXPECT_EQ(window.Caption(), "Scout Information for Beth Adams");
    // Moving next reaches the second original scout, which shows that no blank row was left
    // between them.
    window.dcScoutMain.userMoveNext();
    EXPECT_EQ(window.FirstName.Text(), "Zoe");
    EXPECT_EQ(rows("SELECT FirstName FROM [Scout - Personal] ORDER BY ID"),
              (std::vector<std::string>{"Beth", "Zoe"}));
}

// Modify rewrites the row in place. Its position stays 1 even though the new last name would now
// sort last. The name list is rebuilt, though, so the entry moves to index 2.
TEST_F(ScoutWindow, ModifyAndSaveRewritesTheRowWhichStaysWhereItWas) {
    addScout("Beth", "Adams");
    const long jane = addScout("Jane", "Smith");
    addScout("Zoe", "Young");
    frmScoutInfo& window = scoutWindow();
    window.dcScoutMain.userMoveNext();

    window.cmdModify.userClick();
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith - Edit Mode");
    window.LastName.userTypeOver("Zimmer");
    window.cmdSave.userClick();

    EXPECT_EQ(stored(kScouts, jane, "LastName"), "Zimmer");
    EXPECT_EQ(window.dcScoutMain.Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Zimmer");
    EXPECT_EQ(window.cmbNames.List(2), "Zimmer, Jane (" + std::to_string(jane) + ")");
}

// One case for the parameterized save checks: the typed names and capacities, and the message
// expected. PrintTo makes gtest print the case's name instead of the raw struct bytes.
struct SaveCheck {
    const char* name;
    const char* first;
    const char* last;
    const char* capacity1;
    const char* capacity2;
    const char* message;  // "" when Save stores
    friend void PrintTo(const SaveCheck& check, std::ostream* out) { *out << check.name; }
};

class ScoutSaveChecks : public ScoutWindow, public ::testing::WithParamInterface<SaveCheck> {};

// Page 3 is selected before typing the capacities. VType2 gets text so that a successful save can
// be seen by reading that column back.
TEST_P(ScoutSaveChecks, RefuseMissingNamesAndCapacitiesInLettersAndKeepWhatWasTyped) {
    const SaveCheck& check = GetParam();
    frmScoutInfo& window = scoutWindow();
    window.cmdAdd.userClick();
    window.FirstName.userType(check.first);
    window.LastName.userType(check.last);
    window.SSTab1.userSelectTab(3);
    window.VCapacity1.userType(check.capacity1);
    window.VCapacity2.userType(check.capacity2);
    window.VType2.userType("Sedan");

    window.cmdSave.userClick();

    // Success path: no message box, the window back in browse mode, and exactly one stored row.
    if (std::string(check.message).empty()) {
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(window.InEditMode());
        EXPECT_EQ(rows("SELECT VType2 FROM [Scout - Personal]"), (std::vector<std::string>{"Sedan"}));
        return;
    }
    // Failure path: exactly one box titled "Error" with only an OK button. The window stays in
    // edit mode, the typed text is kept, and no row is stored.
    EXPECT_EQ(boxes(), (std::vector<std::string>{std::string(check.message) + " / Error"}));
    EXPECT_EQ(ui().boxes().front().buttons, forms::vbOKOnly);
    EXPECT_TRUE(window.InEditMode());
    EXPECT_EQ(window.VCapacity1.Text(), check.capacity1);
    EXPECT_EQ(window.FirstName.Text(), check.first);
    EXPECT_TRUE(rows("SELECT ID FROM [Scout - Personal]").empty());
}

// Each name missing on its own fails. Names made of one space pass, so the check looks only at
// empty text. Letters in either capacity fail, and "4 seats" shows that a leading number is not
// enough. A whole number with a fraction passes. Messages are quoted as the window shows them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoutSaveChecks,
    ::testing::Values(SaveCheck{"NoFirstName", "", "Smith", "", "", "You must enter a first and last name"},
                      SaveCheck{"NoLastName", "Jane", "", "", "", "You must enter a first and last name"},
                      SaveCheck{"NamesOfBlanks", " ", " ", "", "", ""},
                      SaveCheck{"CapacityInLetters", "Jane", "Smith", "seven", "",
                                "The vehicle capacity fields mush be numeric"},
                      SaveCheck{"SecondCapacityInLetters", "Jane", "Smith", "7", "4 seats",
                                "The vehicle capacity fields mush be numeric"},
                      SaveCheck{"NumericCapacities", "Jane", "Smith", "7", "4.5", ""}),
    [](const ::testing::TestParamInfo<SaveCheck>& param) { return std::string(param.param.name); });

// A store that fails keeps the window editing with what was typed, so the person can put it right.
TEST_F(ScoutWindow, ASaveWhoseStoreFailsStaysInEditModeWithTheTypedValues) {
    // An impossible date in DateJoined passes the window's own checks and makes the store itself
    // fail.
    const long jane = addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();
    window.cmdModify.userClick();
    window.School.userType("Lincoln");
    window.DateJoined.userType("13/45/2024");

    window.cmdSave.userClick();

    ASSERT_EQ(boxes().size(), 1U);
    // This failure box starts with "Error Encountered - " followed by the error's detail. It
    // offers OK and Cancel, unlike the OK-only check boxes.
    EXPECT_EQ(boxes().front().rfind("Error Encountered - ", 0), 0U) << boxes().front();
    EXPECT_EQ(ui().boxes().front().buttons, forms::vbOKCancel);
    EXPECT_TRUE(window.InEditMode());
    EXPECT_TRUE(shared().EditMode);
    // School stays empty in the table: the failed save stored no column at all, not even the valid
    // one.
    EXPECT_EQ(window.School.Text(), "Lincoln");
    EXPECT_EQ(stored(kScouts, jane, "School"), "");

    // After the date is corrected, saving again stores both columns. The date reads back in
    // unpadded month/day/year form.
    window.DateJoined.userTypeOver("09/01/2020");
    window.cmdSave.userClick();
    EXPECT_FALSE(window.InEditMode());
    EXPECT_EQ(stored(kScouts, jane, "School") + "|" + stored(kScouts, jane, "DateJoined"),
              "Lincoln|9/1/2020");
}

// Seventy letters plus the domain make 82 characters. Only the first 75 (70 letters plus "@exam")
// are stored, with no error box, so the text is cut to 75 rather than refused.
TEST_F(ScoutWindow, TheEmailBoxHoldsWhatItsColumnHolds) {
    const long jane = addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();
    window.cmdModify.userClick();

    window.EmailAddress.userType(std::string(70, 'a') + "@example.org");
    window.cmdSave.userClick();

    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored(kScouts, jane, "EmailAddress"), std::string(70, 'a') + "@exam");
}

// Delete toggles Marked only after a Yes. Marked is stored as -1 for set and 0 for clear.
TEST_F(ScoutWindow, DeleteTogglesTheMarkAfterAskingAndTheTitleFollows) {
    const long jane = addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();

    // expectBox queues an answer for the next box with this prompt and title. The answer No leaves
    // the row as it was.
    ui().expectBox("Are You Sure?", "Delete", forms::vbNo);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored(kScouts, jane, "Marked"), "0");
    EXPECT_EQ(ui().boxes().back().buttons, forms::vbYesNo);

    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored(kScouts, jane, "Marked"), "-1");
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith - Marked for Deletion");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Undelete");
    // The answer given is also kept in the shared state's MsgAnswer.
    EXPECT_EQ(shared().MsgAnswer, forms::vbYes);

    // Saving a marked scout keeps her mark.
    window.cmdModify.userClick();
    // Modify and Save on a marked scout keeps Marked at -1 and keeps the caption suffix.
    window.Grade.userType("5");
    window.cmdSave.userClick();
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith - Marked for Deletion");
    EXPECT_EQ(stored(kScouts, jane, "Marked"), "-1");

    // A second Yes clears the mark and restores both the plain caption and the Delete caption.
    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(stored(kScouts, jane, "Marked"), "0");
    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    // Every queued answer was used, so each click asked exactly once.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// Key code 13 is Enter and 5 is Ctrl+E. In browse mode either key starts Modify, leaving
// NewRecordFlag at 0.
TEST_F(ScoutWindow, EnterAndCtrlEModifyInBrowseModeAndAreOrdinaryKeysWhileEditing) {
    const long jane = addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();

    window.userKeyPress(13);
    EXPECT_TRUE(window.InEditMode());
    EXPECT_EQ(window.Record().NewRecordFlag, 0);
    window.cmdCancel.userClick();

    window.userKeyPress(5);
    EXPECT_TRUE(window.InEditMode());
    window.cmdCancel.userClick();

    // While adding, Ctrl+E does not start a Modify: NewRecordFlag stays 1. The Address text, with
    // its line break, is stored exactly as typed.
    window.cmdAdd.userClick();
    window.FirstName.userType("Mia");
    window.LastName.userType("Brown");
    window.Address.userType("12 Oak St\r\nApt 4");
    window.userKeyPress(5);
    EXPECT_EQ(window.Record().NewRecordFlag, 1);
    EXPECT_EQ(window.Address.Text(), "12 Oak St\r\nApt 4");
    window.cmdSave.userClick();
    EXPECT_EQ(rows("SELECT Address FROM [Scout - Personal] WHERE LastName = 'Brown'"),
              (std::vector<std::string>{"12 Oak St\r\nApt 4"}));
    // The existing scout's row is untouched by the add.
    EXPECT_EQ(stored(kScouts, jane, "Address"), "");
}

// Activating the window again sets the browse caption while edit mode carries on, so the " - Edit
// Mode" suffix is lost.
TEST_F(ScoutWindow, ComingBackToTheWindowWhileEditingShowsTheBrowseTitle) {
    addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();
    window.cmdModify.userClick();

    adultWindow().userActivate();
    window.userActivate();

    EXPECT_EQ(window.Caption(), "Scout Information for Jane Smith");
    EXPECT_TRUE(window.InEditMode());
}

// Go opens the chosen section as a modal window. The handler records, at the moment it opens,
// which person window opened it, the mode, and the shown ID and names.
TEST_F(ScoutWindow, GoOpensTheSectionForTheScoutShownWithItsModeAndTheNamesAsTyped) {
    standInFor("frmAdvancement");
    addScout("Jane", "Smith", {{"MiddleName", "Ann"}});
    frmScoutInfo& window = scoutWindow();
    std::vector<std::string> seen;
    // The handler reads the scout window's boxes as the section sees them. That is why the second
    // record shows the typed but unsaved first name.
    ui().onModal("frmAdvancement", [&seen](forms::Form&) {
        const frmScoutInfo& scout = Forms::Get<frmScoutInfo>();
        seen.push_back(personWindowName(shared().PersonKind) + "|" + (shared().EditMode ? "edit" : "browse") +
                       "|" + scout.ID.Text() + "|" + scout.FirstName.Text() + " " + scout.LastName.Text());
    });

    // With no section text in cmbGo, Go opens nothing.
    window.cmdGo.userClick();  // no section chosen yet
    EXPECT_TRUE(seen.empty());

    window.cmbGo.userPick("Advancement");
    window.cmdGo.userClick();
    // Go during Modify passes "edit" and leaves the window in edit mode afterwards.
    window.cmdModify.userClick();
    window.FirstName.userTypeOver("Janet");
    window.cmdGo.userClick();

    EXPECT_EQ(seen, (std::vector<std::string>{"scout|browse|" + window.ID.Text() + "|Jane Smith",
                                              "scout|edit|" + window.ID.Text() + "|Janet Smith"}));
    EXPECT_TRUE(window.InEditMode());

    // While adding there is no ID yet: Go opens nothing.
    window.cmdCancel.userClick();
    // During Add the ID box is empty, so Go opens nothing and the count stays at two.
    window.cmdAdd.userClick();
    window.cmdGo.userClick();
    EXPECT_EQ(seen.size(), 2U);
}

// A closed window or a refresh never stores a pending add or edit.
TEST_F(ScoutWindow, ClosingOrRefreshingWhileEditingDropsTheEdit) {
    // Refresh during Modify reloads the rows and leaves edit mode. The typed grade is dropped both
    // on screen and in the table.
    const long jane = addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();
    window.cmdModify.userClick();
    window.Grade.userType("5");
    window.RefreshRecords.userClick();
    EXPECT_FALSE(window.InEditMode());
    EXPECT_EQ(window.Grade.Text(), "");
    EXPECT_EQ(stored(kScouts, jane, "Grade"), "");

    window.cmdAdd.userClick();
    window.FirstName.userType("Mia");
    window.LastName.userType("Brown");
    // Closing during Add removes the window from the forms collection and stores nothing. The
    // shared EditMode stays true because closing does not reset it.
    window.userClose();
    EXPECT_EQ(Forms::Find<frmScoutInfo>(), nullptr);
    EXPECT_EQ(rows("SELECT FirstName FROM [Scout - Personal]"), (std::vector<std::string>{"Jane"}));
    EXPECT_TRUE(shared().EditMode);  // closing leaves it as it was
    EXPECT_TRUE(boxes().empty());
}

// Refresh reads the rows again in name order, so the scout added after opening comes first. The
// name list keeps the single entry it got at load.
TEST_F(ScoutWindow, RefreshReadsTheRowsAgainButNotTheNameList) {
    addScout("Jane", "Smith");
    frmScoutInfo& window = scoutWindow();
    addScout("Beth", "Adams");

    window.RefreshRecords.userClick();

    EXPECT_EQ(window.Caption(), "Scout Information for Beth Adams");
    EXPECT_EQ(window.cmbNames.ListCount(), 1);
}

}  // namespace
}  // namespace persontest
