// The two other windows that serve scouts and adults alike: the medical window with the owner's four medical
// boxes, and the groups window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/frmGroups.h"
#include "members/frmMedical.h"
#include "platform/forms/msgbox.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

using quill::frmGroups;
using quill::frmMedical;
using quill::shared;

class MedicalWindow : public HistoryTest {};

// The first opening only browses, with the medical boxes disabled and the scout window still
// holding "Dr. Hale"; the second opening turns editing on, and the typed boxes then show up in the
// scout window's boxes once the medical window closes.
TEST_F(MedicalWindow, TakesTheOwnersMedicalBoxesAndWritesThemBackOnlyWhenClosedWhileEditing) {
    auto& scouts = scoutWindow();
    // The medical window's caption and four boxes come from the scout window that pressed Go, here
    // Jane's.
    open<frmMedical>(scouts, "Medical", "frmMedical", [](frmMedical& w) {
        EXPECT_EQ(w.Caption(), "Medical Information for Jane Ann Smith");
        EXPECT_EQ(w.PhysicianName.Text(), "Dr. Hale");
        EXPECT_EQ(w.PhysicianPhone.Text(), "555-0100");
        EXPECT_EQ(w.Allergies.Text(), "Peanuts");
        EXPECT_EQ(w.OtherInfo.Text(), "Wears glasses");
        EXPECT_FALSE(w.PhysicianName.Enabled());
        EXPECT_FALSE(w.Allergies.Enabled());
    });
    EXPECT_EQ(scouts.PhysicianName.Text(), "Dr. Hale");

    open<frmMedical>(scouts, "Medical", "frmMedical", [](frmMedical& w) {
        // Key 5 is Ctrl+E; like Enter (13) it opens editing, as the pattern tests show.
        w.userKeyPress(5);
        w.PhysicianName.userTypeOver("Dr. Moss");
        w.Allergies.userTypeOver("None known");
    });
    EXPECT_EQ(scouts.PhysicianName.Text(), "Dr. Moss");
    // Only the boxes that were typed over change; the phone keeps its old value.
    EXPECT_EQ(scouts.PhysicianPhone.Text(), "555-0100");
    EXPECT_EQ(scouts.Allergies.Text(), "None known");
    // The scout window was browsing when it opened the medical window, so edit mode is off again
    // afterwards, both in the window and in the shared state.
    EXPECT_FALSE(scouts.InEditMode());
    EXPECT_FALSE(shared().EditMode);

    // The scout window, still browsing, stores the changed boxes into her row as it closes.
    scouts.userClose();
    // The changed boxes reach Jane's row only when the scout window itself closes; rows() joins
    // the selected columns with "|".
    EXPECT_EQ(rows("SELECT PhyName, Allergies FROM [Scout - Personal] WHERE ID = " + std::to_string(janeId)),
              (std::vector<std::string>{"Dr. Moss|None known"}));
}

// The date is checked before the shot name, and each failed check moves focus to the box it names;
// a successful Add resets the date to today and empties the name.
TEST_F(MedicalWindow, AddAsksForTheDateBeforeTheShotNameThenStoresTheShot) {
    open<frmMedical>(scoutWindow(), "Medical", "frmMedical", [&](frmMedical& w) {
        w.userKeyPress(13);
        // Each expected box is queued before the click that raises it and is answered with OK in
        // the order queued.
        ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
        w.cmdAddShot.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.ShotDate);
        w.ShotDate.userType("10/02/2025");
        ui().expectBox("You need to enter a shot name", "Missing Field", forms::vbOK);
        w.cmdAddShot.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.ShotName);
        w.ShotName.userPick("Tetanus");
        w.cmdAddShot.userClick();
        EXPECT_EQ(w.ShotDate.Text(), kToday);
        EXPECT_EQ(w.ShotName.Text(), "");
        // Today's date is already in the box: a name is all the next shot needs.
        w.ShotName.userType("Flu");
        w.cmdAddShot.userClick();
        // The grid lists the shots in date order and shows dates without leading zeros.
        EXPECT_EQ(gridRows(w.grdShots), (std::vector<std::string>{"10/2/2025|Tetanus", "3/5/2026|Flu"}));
    });
    // Only the two Missing Field boxes appear; neither successful Add raises a box.
    EXPECT_EQ(ui().boxes().size(), 2u);
    // Each stored shot carries the owner's ID in its ID column.
    EXPECT_EQ(rows("SELECT ID, Name, DateShot FROM [Scout - Shots] ORDER BY DateShot"),
              (std::vector<std::string>{std::to_string(janeId) + "|Tetanus|10/2/2025",
                                        std::to_string(janeId) + "|Flu|3/5/2026"}));
}

TEST_F(MedicalWindow, ServesTheAdultWindowWithTheAdultsTableAndBoxes) {
    // The scout window is open too, yet the caption and tables follow the adult window that
    // pressed Go.
    scoutWindow();
    auto& adults = adultWindow();
    open<frmMedical>(adults, "Medical", "frmMedical", [](frmMedical& w) {
        EXPECT_EQ(w.Caption(), "Medical Information for Mary Jones");
        w.userKeyPress(13);
        w.ShotDate.userType("01/20/2026");
        w.ShotName.userType("Hepatitis B");
        w.cmdAddShot.userClick();
        w.PhysicianPhone.userTypeOver("555-0199");
    });
    // The changed phone reaches the adult window's box, while the scout window's phone keeps
    // "555-0100".
    EXPECT_EQ(adults.PhysicianPhone.Text(), "555-0199");
    EXPECT_EQ(forms::Forms::Get<quill::frmScoutInfo>().PhysicianPhone.Text(), "555-0100");
    EXPECT_EQ(rows("SELECT ID, Name FROM [Adult - Shots]"),
              (std::vector<std::string>{std::to_string(maryId) + "|Hepatitis B"}));
    // Adult shots go to their own table, so the scout shots table stays empty.
    EXPECT_TRUE(rows("SELECT * FROM [Scout - Shots]").empty());
}

class GroupsWindow : public HistoryTest {};

// Only the group name is required. A failed Add keeps the typed position, and a position left
// empty is stored as empty text, so the query for Position = '' finds it.
TEST_F(GroupsWindow, AddNeedsAGroupNameAndStoresAnEmptyPositionAsEmptyText) {
    open<frmGroups>(scoutWindow(), "Groups", "frmGroups", [&](frmGroups& w) {
        EXPECT_EQ(w.Caption(), "Group/Project Information for Jane Ann Smith");
        w.userKeyPress(13);
        w.txtGroupPos.userType("Alto");
        ui().expectBox("You need to enter a group name", "Missing Field", forms::vbOK);
        w.cmdAddGroup.userClick();
        // Focus moves to the group name box, and the position typed before the failed Add is still
        // there.
        EXPECT_EQ(w.ActiveControl(), &w.txtGroupName);
        EXPECT_EQ(w.txtGroupPos.Text(), "Alto");
        w.txtGroupName.userType("Choir");
        w.cmdAddGroup.userClick();
        EXPECT_EQ(w.txtGroupName.Text(), "");
        EXPECT_EQ(w.txtGroupPos.Text(), "");
        w.txtGroupName.userType("Bell Ringers");
        w.cmdAddGroup.userClick();
        // The grid lists groups by name, and an empty position shows as an empty second cell.
        EXPECT_EQ(gridRows(w.grdGroups), (std::vector<std::string>{"Bell Ringers|", "Choir|Alto"}));
        w.Command1.userClick();
    });
    EXPECT_EQ(rows("SELECT Name FROM [Scout - Groups] WHERE Position = ''"),
              (std::vector<std::string>{"Bell Ringers"}));
    // Edit mode is off once the window has gone, because the scout window was browsing when it
    // opened it.
    EXPECT_FALSE(shared().EditMode);
}

}  // namespace
}  // namespace historytest
