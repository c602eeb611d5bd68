// The adult's troop history, training, events and awards windows: their checks in order, what empty boxes
// store, the resets, and the order of their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/frmAwards.h"
#include "members/frmEvents.h"
#include "members/frmTraining.h"
#include "members/frmTroopHistory.h"
#include "platform/forms/msgbox.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

using quill::frmAwards;
using quill::frmEvents;
using quill::frmTraining;
using quill::frmTroopHistory;

// A fixture whose openEditing opens a history window from the adult window and runs a driver
// inside it.
class AdultHistory : public HistoryTest {
  protected:
    template <class Window>
    void openEditing(const std::string& section, const std::string& className,
                     std::function<void(Window&)> driver) {
        // Key press 13 is sent before any of the driver's steps, while the window is still open.
        open<Window>(adultWindow(), section, className, [driver](Window& w) {
            w.userKeyPress(13);
            driver(w);
        });
    }
};

TEST_F(AdultHistory, TrainingReportsOnlyTheFirstMissingOrWrongEntry) {
    openEditing<frmTraining>("Training", "frmTraining", [&](frmTraining& w) {
        // With every box empty, the date is the first check to fail.
        w.txtTrainingHours.userTypeOver("");
        ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
        w.cmdAddTraining.userClick();
        // Each failed check puts the focus on the box it names.
        EXPECT_EQ(w.ActiveControl(), &w.txtTrainingDate);
        w.txtTrainingDate.userType("04/18/2025");
        ui().expectBox("You need to enter a type", "Missing Field", forms::vbOK);
        w.cmdAddTraining.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.txtTrainingName);
        w.txtTrainingName.userType("First Aid");
        // An empty value, a word and a number with a suffix are each refused as hours, and the
        // typed name survives every refusal.
        for (const std::string hours : {"", "six", "6h"}) {
            w.txtTrainingHours.userTypeOver(hours);
            ui().expectBox("You entered an invalid hour amount", "Invalid Entry", forms::vbOK);
            w.cmdAddTraining.userClick();
            EXPECT_EQ(w.ActiveControl(), &w.txtTrainingHours);
            EXPECT_EQ(w.txtTrainingName.Text(), "First Aid");
        }
    });
    // Five boxes appear: date, type and the three hour refusals; nothing was stored.
    EXPECT_EQ(ui().boxes().size(), 5u);
    EXPECT_TRUE(rows("SELECT * FROM [Adult - Training]").empty());
}

TEST_F(AdultHistory, TrainingStoresTheTypedNameAndLeavesZeroHoursForTheNextAdd) {
    const std::vector<std::string> offeredAtFirst = pickList("AdultTraining");
    openEditing<frmTraining>("Training", "frmTraining", [&](frmTraining& w) {
        EXPECT_EQ(w.Caption(), "Training Information for Mary Jones");
        const int offered = w.txtTrainingName.ListCount();
        w.txtTrainingDate.userType("04/18/2025");
        // A name typed outside the pick list is stored as typed but is not added to the list.
        w.txtTrainingName.userType("Canoeing");  // not in the pick list
        w.txtTrainingHours.userType("6.5");
        w.txtTrainingUsedTowards.userType("Outdoor certification");
        w.cmdAddTraining.userClick();
        // After an add, the date goes back to today, the hours to "0", and the name and
        // used-towards boxes are emptied.
        EXPECT_EQ(w.txtTrainingDate.Text(), kToday);
        EXPECT_EQ(w.txtTrainingName.Text(), "");
        EXPECT_EQ(w.txtTrainingHours.Text(), "0");
        EXPECT_EQ(w.txtTrainingUsedTowards.Text(), "");
        w.txtTrainingName.userPick("Orientation");
        // This second add stores the reset values: zero hours and an empty used-towards.
        w.cmdAddTraining.userClick();
        EXPECT_EQ(w.txtTrainingName.ListCount(), offered);
    });
    EXPECT_EQ(
        rows("SELECT ID, DateTraining, Name, Hours, UsedTowards FROM [Adult - Training] ORDER BY "
             "DateTraining"),
        (std::vector<std::string>{std::to_string(maryId) + "|4/18/2025|Canoeing|6.5|Outdoor certification",
                                  std::to_string(maryId) + "|3/5/2026|Orientation|0|"}));
    // The AdultTraining pick list is unchanged by either add.
    EXPECT_EQ(pickList("AdultTraining"), offeredAtFirst);
}

TEST_F(AdultHistory, TroopHistoryNeedsOnlyTheNameAndStoresTheDateBoxesAsTheyAre) {
    openEditing<frmTroopHistory>("Troop History", "frmTroopHistory", [&](frmTroopHistory& w) {
        // Only the missing name is reported, because a type alone is not enough.
        ui().expectBox("You need to enter a troop name", "Missing Field", forms::vbOK);
        w.txtTroopType.userType("Junior");
        w.cmdAddTroop.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.txtTroopName);
        w.txtTroopName.userType("Troop 40");
        // With the date boxes left empty, the row stores no dates.
        w.cmdAddTroop.userClick();  // no dates at all
        // After the add, the date boxes hold today and the type clears, so the next add stores
        // today's dates.
        EXPECT_EQ(w.txtTroopDF.Text(), kToday);
        EXPECT_EQ(w.txtTroopDT.Text(), kToday);
        EXPECT_EQ(w.txtTroopType.Text(), "");
        w.txtTroopName.userType("Troop 7");
        w.cmdAddTroop.userClick();  // today's dates, no type
    });
    EXPECT_EQ(rows("SELECT Name, TroopType, DateFrom, DateTo FROM [Adult - TroopHistory] ORDER BY Name"),
              (std::vector<std::string>{"Troop 40|Junior||", "Troop 7||3/5/2026|3/5/2026"}));
    // An empty type is stored as empty text, which is why = '' matches it.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM [Adult - TroopHistory] WHERE TroopType = ''"),
              (std::vector<std::string>{"1"}));
}

// A date box holding a text that is no date stores nothing; the entries stay for correction.
TEST_F(AdultHistory, TroopHistoryWithADateBoxThatHoldsNoDateAddsNothing) {
    // The error box is scripted before the window opens, because the add raises it inside the
    // driver.
    ui().expectBox("Error Encountered - 3421", "Error", forms::vbOK);
    openEditing<frmTroopHistory>("Troop History", "frmTroopHistory", [](frmTroopHistory& w) {
        w.txtTroopName.userType("Troop 40");
        w.txtTroopDF.userType("09/2019");
        w.cmdAddTroop.userClick();
        EXPECT_EQ(w.txtTroopName.Text(), "Troop 40");
        EXPECT_EQ(w.txtTroopDF.Text(), "09/2019");
        // The entries stay for correction, and the grid gains no row.
        EXPECT_EQ(w.grdTroopHistory.RowCount(), 0);
    });
    EXPECT_TRUE(rows("SELECT * FROM [Adult - TroopHistory]").empty());
}

TEST_F(AdultHistory, RowsShowInTheirOrderAndRemoveRightAfterAnAddOffersTheFirstRow) {
    // Adds an existing history row with no dates, and an event dated earlier than the one added
    // below.
    execute("INSERT INTO [Adult - TroopHistory] (ID, Name) VALUES (?, 'Troop 9')", {maryId});
    execute("INSERT INTO [Adult - Events] (ID, DateEvent, Name) VALUES (?, #6/1/2025#, 'Camporee')",
            {maryId});
    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    openEditing<frmTroopHistory>("Troop History", "frmTroopHistory", [](frmTroopHistory& w) {
        w.txtTroopName.userType("Troop 99");
        w.cmdAddTroop.userClick();
        EXPECT_EQ(gridRows(w.grdTroopHistory), (std::vector<std::string>{"Troop 9|||", "Troop 99|||"}));
        // Remove right after an add acts on the first row, Troop 9, once Yes is given.
        w.cmdRemoveTroop.userClick();
    });
    EXPECT_EQ(rows("SELECT Name FROM [Adult - TroopHistory]"), (std::vector<std::string>{"Troop 99"}));

    ui().expectBox("You need to enter an event name", "Missing Field", forms::vbOK);
    ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
    openEditing<frmEvents>("Events", "frmEvents", [](frmEvents& w) {
        EXPECT_EQ(w.Caption(), "Event Information for Mary Jones");
        w.txtEventDate.userType("07/04/2025");
        // This first add lacks a name and only shows the scripted box.
        w.cmdAddEvent.userClick();
        w.txtEventName.userType("Leader Retreat");
        w.cmdAddEvent.userClick();
        // Events show in date order.
        EXPECT_EQ(gridRows(w.grdEvents),
                  (std::vector<std::string>{"6/1/2025|Camporee", "7/4/2025|Leader Retreat"}));
        w.cmdRemoveEvent.userClick();
    });
    EXPECT_EQ(rows("SELECT Name FROM [Adult - Events]"), (std::vector<std::string>{"Leader Retreat"}));
}

TEST_F(AdultHistory, AwardsNeedADateAndANameAndOfferTheAwardList) {
    openEditing<frmAwards>("Awards", "frmAwards", [&](frmAwards& w) {
        // The award box offers the whole AdultAwards pick list.
        EXPECT_EQ(w.txtAwardName.ListCount(), static_cast<int>(pickList("AdultAwards").size()));
        ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
        w.txtAwardName.userPick("Honor Pin");
        // Picking a name without a date fails on the date check first.
        w.cmdAddAward.userClick();
        w.txtAwardDate.userType("05/30/2025");
        w.txtAwardName.userTypeOver("");
        ui().expectBox("You need to enter an award name", "Missing Field", forms::vbOK);
        w.cmdAddAward.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.txtAwardName);
        w.txtAwardName.userType("Volunteer of the Year");
        w.cmdAddAward.userClick();
        // A stored award resets the date to today and empties the name.
        EXPECT_EQ(w.txtAwardDate.Text(), kToday);
        EXPECT_EQ(w.txtAwardName.Text(), "");
    });
    EXPECT_EQ(rows("SELECT ID, DateAward, Name FROM [Adult - Awards]"),
              (std::vector<std::string>{std::to_string(maryId) + "|5/30/2025|Volunteer of the Year"}));
}

}  // namespace
}  // namespace historytest
