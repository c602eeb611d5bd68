// The adult window where it differs from the scout window: its pages and crossed phone boxes, the business
// address defaults, Notes closed while browsing, EditMode left as found, and its Go list. Also the window
// sizes of both person windows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "tests/members/person_fixture.h"

namespace persontest {
namespace {

using forms::Forms;
using quill::frmAdultInfo;
using quill::frmScoutInfo;
using quill::shared;

// The table name passed to stored() when reading an adult's column.
constexpr const char* kAdults = "Adult - Personal";

// Uses the person fixture unchanged.
class AdultWindow : public PersonWindowTest {};

TEST_F(AdultWindow, ShowsEveryColumnInItsBoxWithThePhoneBoxesCrossed) {
    addAdult("Mary", "Jones",
             {{"IDNumber", "A-9"},
              {"MiddleName", "Lou"},
              {"Birthday", runtime::Date::fromYmd(1980, 6, 7)},
              {"Address", "3 Elm St"},
              {"HomePhone", "555-0001"},
              {"WorkPhone", "555-0002"},
              {"EmailAddress", "mary@example.org"},
              {"BusAddress", "1 Main St"},
              {"BusCity", "Dover"},
              {"BusState", "DE"},
              {"BusZip", "19901"},
              {"Comments", "Cookie mom"},
              {"Patrol", "Owls"},
              {"YAL", 3},
              {"YISC", 4.5},
              {"YIST", 10},
              {"LastFingerprintDate", runtime::Date::fromYmd(2025, 1, 2)},
              {"VLicense2", "XYZ 9"},
              {"Notes", "Drives"}});
    frmAdultInfo& window = adultWindow();

    // The phone boxes are crossed: the HomePhone column shows in the box named WorkPhone, and the
    // WorkPhone column shows in HomePhone.
    const std::vector<std::pair<const forms::TextBox*, std::string>> texts = {
        {&window.Indentification, "A-9"},
        {&window.MiddleName, "Lou"},
        {&window.Address, "3 Elm St"},
        {&window.WorkPhone, "555-0001"},
        {&window.HomePhone, "555-0002"},
        {&window.EmailAddress, "mary@example.org"},
        {&window.BusAddress, "1 Main St"},
        {&window.BusCity, "Dover"},
        {&window.BusState, "DE"},
        {&window.BusZip, "19901"},
        {&window.Comments, "Cookie mom"},
        {&window.YearsLeader, "3"},
        {&window.YISC, "4.5"},
        {&window.YIST, "10"},
        {&window.VLicense2, "XYZ 9"},
        {&window.Notes, "Drives"},
    };
    for (const auto& [box, text] : texts) {
        EXPECT_EQ(box->Text(), text) << box->Name();
    }
    // Dates show as month/day/year with a two-digit month and day.
    EXPECT_EQ(window.DateofBirth.Text(), "06/07/1980");
    EXPECT_EQ(window.LastFingerprintDate.Text(), "01/02/2025");
    EXPECT_EQ(window.Patrol.Text(), "Owls");
    // The caption joins the first, middle and last names.
    EXPECT_EQ(window.Caption(), "Adult Information for Mary Lou Jones");
    EXPECT_EQ(window.WorkPhone.Top(), window.HomePhone.Top());
    // The WorkPhone box, which holds the home phone, sits to the left on the same row.
    EXPECT_LT(window.WorkPhone.Left(), window.HomePhone.Left()) << "Home Phone comes first";

    // The business frame, the second vehicle frame, YIST and Notes sit on tab pages 0 to 3.
    const std::vector<std::pair<const forms::Control*, int>> pages = {
        {&window.fraBusiness, 0}, {&window.fraVehicle2, 1}, {&window.YIST, 2}, {&window.Notes, 3}};
    for (const auto& [control, page] : pages) {
        EXPECT_EQ(control->ContainerPage(), page) << control->Name();
    }
}

TEST_F(AdultWindow, OpensWithASortedNameListNotesClosedAndEditModeAsFound) {
    const long zed = addAdult("Zed", "Ann");
    const long al = addAdult("Al", "Ann B");
    shared().EditMode = true;

    frmAdultInfo& window = adultWindow();

    // The window opens on the adult added first, although the sorted list starts with the other
    // one.
    EXPECT_EQ(window.Caption(), "Adult Information for Zed Ann");
    // Entries sort by their shown text: "Ann B, Al" comes before "Ann, Zed" because a space sorts
    // before a comma.
    EXPECT_EQ(entries(window.cmbNames), (std::vector<std::string>{"Ann B, Al (" + std::to_string(al) + ")",
                                                                  "Ann, Zed (" + std::to_string(zed) + ")"}));
    // Opening leaves EditMode true, as it was found, and Notes stays disabled while browsing.
    EXPECT_TRUE(shared().EditMode);
    EXPECT_FALSE(window.Notes.Enabled());
    EXPECT_EQ(entries(window.cmbGo), (std::vector<std::string>{"Awards", "Groups", "Events", "Medical",
                                                               "Positions", "Training", "Troop History"}));

    // Modify enables Notes for typing; Cancel disables it again and clears EditMode.
    window.cmdModify.userClick();
    EXPECT_TRUE(window.Notes.Enabled());
    EXPECT_FALSE(window.Notes.Locked());
    window.cmdCancel.userClick();
    EXPECT_FALSE(window.Notes.Enabled());
    EXPECT_FALSE(shared().EditMode);
}

TEST_F(AdultWindow, AddPutsTheAddressDefaultsIntoTheHomeAndBusinessAddresses) {
    setAddressDefaults("Springfield", "IL", "62701", "217");
    frmAdultInfo& window = adultWindow();

    window.cmdAdd.userClick();
    // Add fills the business city, state and zip from the address defaults.
    EXPECT_EQ(window.BusCity.Text() + "|" + window.BusState.Text() + "|" + window.BusZip.Text(),
              "Springfield|IL|62701");
    window.FirstName.userType("Mary");
    window.LastName.userType("Jones");
    // Typing over replaces the box's default text, while the other phone box keeps the area code
    // default.
    window.WorkPhone.userTypeOver("217-555-0001");  // the box under "Home Phone"
    window.cmdSave.userClick();

    // The crossed boxes store the typed number in HomePhone and the area code default in
    // WorkPhone; City takes the default as well.
    EXPECT_EQ(rows("SELECT Troop, City, HomePhone, WorkPhone, BusCity, BusZip FROM [Adult - Personal]"),
              (std::vector<std::string>{"Troop 12|Springfield|217-555-0001|217|Springfield|62701"}));
    EXPECT_EQ(window.Caption(), "Adult Information for Mary Jones");
    // A good save shows no message box.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(AdultWindow, ASaveWhoseStoreFailsStaysInEditModeWithTheTypedValues) {
    const long mary = addAdult("Mary", "Jones");
    frmAdultInfo& window = adultWindow();
    window.cmdModify.userClick();
    window.Comments.userType("Cookie mom");
    window.SSTab1.userSelectTab(2);
    // "ten" typed into the years-as-leader box is what makes the store below fail.
    window.YearsLeader.userType("ten");

    window.cmdSave.userClick();

    ASSERT_EQ(boxes().size(), 1U);
    EXPECT_EQ(boxes().front().rfind("Error Encountered - ", 0), 0U) << boxes().front();
    // After the error box, the window stays in edit mode with the typed values, and nothing
    // reaches the table.
    EXPECT_TRUE(window.InEditMode());
    EXPECT_EQ(window.YearsLeader.Text(), "ten");
    EXPECT_EQ(window.Comments.Text(), "Cookie mom");
    EXPECT_EQ(stored(kAdults, mary, "Comments"), "");
}

TEST_F(AdultWindow, GoHandsOverTheAdultAndEditModeLeftByAScoutWindowClosedWhileEditing) {
    standInFor("frmTroopHistory");
    standInFor("frmStandInMainMenu");
    forms::Forms::Show("frmStandInMainMenu");  // the program goes on when the scout window closes
    addScout("Jane", "Smith");
    const long mary = addAdult("Mary", "Jones");
    frmScoutInfo& scout = scoutWindow();
    scout.cmdModify.userClick();
    // Exit closes the scout window while it is still editing, which leaves EditMode set for the
    // adult window.
    scout.Exit.userClick();
    std::vector<std::string> seen;
    ui().onModal("frmTroopHistory", [&seen](forms::Form&) {
        seen.push_back(personWindowName(shared().PersonKind) + "|" + (shared().EditMode ? "edit" : "browse") +
                       "|" + Forms::Get<frmAdultInfo>().ID.Text());
    });

    frmAdultInfo& window = adultWindow();
    window.cmbGo.userPick("Troop History");
    window.cmdGo.userClick();

    // The single entry shows that Go passed on the adult kind, the edit mode left by the scout
    // window, and the adult's ID.
    EXPECT_EQ(seen, (std::vector<std::string>{"adult|edit|" + std::to_string(mary)}));
}

// One person window's expected size on a 640 by 480 screen; PrintTo names the case by its window
// in test output.
struct SizeCase {
    const char* window;
    double height;
    double width;
    friend void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.window; }
};

class PersonWindowSizes : public PersonWindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PersonWindowSizes, TakeTheirSizeOnA640PixelScreenAndRememberTheSizeTheyClosedWith) {
    const SizeCase& c = GetParam();
    onScreen(640, 480);
    forms::Forms::Show(c.window);
    forms::Form& window = *Forms::Find(c.window);
    EXPECT_DOUBLE_EQ(window.Height(), c.height);
    EXPECT_DOUBLE_EQ(window.Width(), c.width);

    shared().SaveWindowSize = true;
    // With SaveWindowSize set, the size at close is kept and used at the next show; the width
    // 9000.4 comes back as 9000.
    window.userResize(9000.4, 7000);
    window.userClose();
    forms::Forms::Show(c.window);
    EXPECT_DOUBLE_EQ(Forms::Find(c.window)->Height(), 7000);
    EXPECT_DOUBLE_EQ(Forms::Find(c.window)->Width(), 9000);
}

INSTANTIATE_TEST_SUITE_P(Windows, PersonWindowSizes,
                         ::testing::Values(SizeCase{"frmScoutInfo", 6645, 8670},
                                           SizeCase{"frmAdultInfo", 6645, 8595}),
                         [](const ::testing::TestParamInfo<SizeCase>& param) {
                             // Names each instance after its window.
                             return std::string(param.param.window);
                         });

}  // namespace
}  // namespace persontest
