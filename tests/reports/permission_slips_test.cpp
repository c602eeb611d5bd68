// The permission slips: the record window's own steps (the activity check, the find list over activities
// that hold brackets, the mark), the print of one slip for the scouts selected in the report window with and
// without the medical details, a fill that fails printing nothing, and the information section's Save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "reports/frmPermInfoSection.h"
#include "reports/frmPermSlipChoice.h"
#include "reports/frmPermission.h"
#include "reports/frmReports.h"
#include "shell/frmMainMenu.h"
#include "tests/reports/reports_fixture.h"

namespace reportstest {
namespace {

using quill::frmPermInfoSection;
using quill::frmPermission;
using quill::frmPermSlipChoice;
using quill::frmReports;
using quill::ReportMode;

// Drives the permission-slip windows through simulated user clicks, then checks the stored rows
// and what each report run received. addSlip inserts a Permission row with a fixed destination,
// money note and leader phone. PermissionWindowTest opens frmPermission and reads its find list.
// PermissionPrintTest seeds three scouts and two slips, selects every scout but Zimmer in the
// report window, and prints through the frmPermSlipChoice modal. Each print leaves a preview in
// ui().previews(), and the test compares that preview's settings and the rptPermission rows. Any
// message box a click raises must be queued with expectBox before that click.
long addSlip(const std::string& activity, const std::string& cost = "", bool marked = false) {
    return testsupport::addRow("Permission", {{"Activity", activity},
                                              {"Destination", "Camp Wood Lake"},
                                              {"Cost", cost},
                                              {"MoneyFor", "the cabin"},
                                              {"LeaderPhone", "555-0100"},
                                              {"Marked", marked}});
}

// Adds only ways to open the slip record window and read its find list; the database, rows() and
// the ui() recorder come from ReportWindowTest.
class PermissionWindowTest : public ReportWindowTest {
  protected:
    // Show loads the form by its registered name; Get then returns that same instance typed as
    // frmPermission, so each test works on the window a user would see.
    frmPermission& openSlips() {
        forms::Forms::Show("frmPermission");
        return forms::Forms::Get<frmPermission>();
    }

    // Returns the combo's entries in the order the window filled them. Camp (Summer) was added
    // after Picnic yet is listed first, so the list is ordered by activity and not by id.
    static std::vector<std::string> findEntries(const frmPermission& window) {
        return testsupport::entries(window.cmbNames);
    }
};

// cmdAdd puts the window in edit mode on an empty record. The first Save is refused with the
// queued error box, stays in edit mode and stores nothing. The second Save succeeds with only
// blanks in Activity, so the check tests for an empty string, not a trimmed one.
TEST_F(PermissionWindowTest, SaveRefusesOnlyAnEmptyActivityAndKeepsEditMode) {
    frmPermission& window = openSlips();
    window.cmdAdd.userClick();
    // Queued before Save; the final boxesShown check confirms this is the only box the test
    // raised.
    ui().expectBox("You Must Enter an Activity", "Error Box", forms::vbOK);
    window.cmdSave.userClick();
    EXPECT_TRUE(window.InEditMode());
    EXPECT_TRUE(rows("SELECT Activity FROM Permission").empty());

    window.Activity.userType("   ");
    window.Cost.userType("12.5");
    window.cmdSave.userClick();
    EXPECT_FALSE(window.InEditMode());
    // rows() joins each record's columns with '|', so '   |12.5' is Activity followed by Cost.
    EXPECT_EQ(rows("SELECT Activity, Cost FROM Permission"), std::vector<std::string>{"   |12.5"})
        << "blanks are an activity, and the cost is stored as typed";
    EXPECT_EQ(boxesShown(), std::vector<std::string>{"You Must Enter an Activity | Error Box"});
}

// Each entry is the activity, a space and the id in brackets. With Picnic's id p and Camp's id c,
// the list reads 'Camp (Summer) (c)' then 'Picnic (p)'. Picking the Camp entry must land on that
// slip even though its activity holds its own brackets.
TEST_F(PermissionWindowTest, FindListNamesEverySlipByActivityAndIdAndFindsOneWhoseActivityHoldsBrackets) {
    const long picnic = addSlip("Picnic", "", true);
    const long camp = addSlip("Camp (Summer)");
    frmPermission& window = openSlips();
    const std::string campEntry = "Camp (Summer) (" + std::to_string(camp) + ")";
    EXPECT_EQ(findEntries(window),
              (std::vector<std::string>{campEntry, "Picnic (" + std::to_string(picnic) + ")"}))
        << "a marked slip is listed too";

    // Moving to the last record first means the Activity check proves the pick moved the record,
    // not that the window already sat on it.
    window.dcPermission.userMoveLast();
    window.cmbNames.userPick(campEntry);
    EXPECT_EQ(window.Activity.Text(), "Camp (Summer)");
    // After a successful pick the combo text is empty again, not the chosen entry.
    EXPECT_EQ(window.cmbNames.Text(), "");
}

// Delete toggles the Marked flag instead of removing the row. No leaves it at 0. Yes stores -1 and
// relabels both the window caption and the button. A second Yes on the now Undelete button
// restores 0 and both captions.
TEST_F(PermissionWindowTest, DeleteMarksAndUnmarksOnYesAndNoChangesNothing) {
    addSlip("Picnic");
    frmPermission& window = openSlips();
    EXPECT_EQ(window.Caption(), "Permission Slips");

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbNo);
    window.cmdDelete.userClick();
    EXPECT_EQ(rows("SELECT Marked FROM Permission"), std::vector<std::string>{"0"});

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(window.Caption(), "Permission Slips - Marked for Deletion");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Undelete");
    EXPECT_EQ(rows("SELECT Marked FROM Permission"), std::vector<std::string>{"-1"});

    ui().expectBox("Are You Sure?", "Delete Record", forms::vbYes);
    window.cmdDelete.userClick();
    EXPECT_EQ(window.Caption(), "Permission Slips");
    EXPECT_EQ(window.cmdDelete.Caption(), "&Delete");
    EXPECT_EQ(rows("SELECT Marked FROM Permission"), std::vector<std::string>{"0"});
}

// Three scouts in the report window, two of them selected, and two slips.
class PermissionPrintTest : public ReportWindowTest {
  protected:
    // Adams is inserted last but sorts first, so the print's Adams-then-O'Brien row order comes
    // from the list, not from insertion. Campout's cost 1234.5 is stored as text. Picnic has no
    // cost and is marked.
    PermissionPrintTest() {
        obrien = scout("O'Brien", "Ann", "555-0101", "Peanuts");
        scout("Zimmer", "Zoe", "555-0102", "");  // never selected
        adams = scout("Adams", "Jo", "555-0103", "Bee stings");
        campout = addSlip("Campout", "1234.5");
        picnic = addSlip("Picnic", "", true);
    }

    // Every scout gets troop 123, is active and has the same physician. Each one's alternate
    // contact is built from the last name, so every output row can be traced back to its scout by
    // phone, contact and allergies.
    static long scout(const std::string& last, const std::string& first, const std::string& phone,
                      const std::string& allergies) {
        return testsupport::addRow("Scout - Personal", {{"LastName", last},
                                                        {"FirstName", first},
                                                        {"Troop", "123"},
                                                        {"Inactive", false},
                                                        {"HomePhone", phone},
                                                        {"AltContact", "Gran " + last},
                                                        {"PhyName", "Dr. Lee"},
                                                        {"Allergies", allergies}});
    }

    // rfind with position 0 is a starts-with test. Every entry not beginning with Zimmer is
    // clicked, which selects O'Brien and Adams.
    frmReports& openWithSelection() {
        frmReports& window = openWindow(ReportMode::Scouts);
        for (int i = 0; i < window.lstNames.ListCount(); ++i) {
            if (window.lstNames.List(i).rfind("Zimmer", 0) != 0) {
                window.lstNames.userClick(i);
            }
        }
        return window;
    }

    // Opens the slip choice from the report window and prints the slip of the entry, medical or not.
    void print(frmReports& window, const std::string& slipEntry, bool medical) {
        // The handler is registered before PermSlipRpt is clicked and runs while frmPermSlipChoice
        // is shown modally. It picks the slip by its exact entry text, optionally ticks medical,
        // then clicks Print. Print stays enabled and Label6 is hidden once the print returns, and
        // only then is the choice closed.
        ui().onModal<frmPermSlipChoice>("frmPermSlipChoice", [=](frmPermSlipChoice& choice) {
            for (int i = 0; i < choice.lstNames.ListCount(); ++i) {
                if (choice.lstNames.List(i) == slipEntry) {
                    choice.lstNames.userClick(i);
                }
            }
            if (medical) {
                choice.chkMedical.userClick();
            }
            choice.cmdPrint.userClick();
            EXPECT_TRUE(choice.cmdPrint.Enabled());
            EXPECT_FALSE(choice.Label6.Visible());
            choice.cmdClose.userClick();
        });
        window.PermSlipRpt.userClick();
    }

    // Builds the same 'activity (id)' text the slip choice lists, so print() can match the entry
    // exactly.
    static std::string entry(const std::string& activity, long id) {
        return activity + " (" + std::to_string(id) + ")";
    }

    // The report control lives on the main menu form. Tests read it after a run to see what
    // settings were left on it.
    static report::Report& control() { return forms::Forms::Get<quill::frmMainMenu>().Report; }

    long obrien = 0;
    long adams = 0;
    long campout = 0;
    long picnic = 0;
};

// Prints the same slip twice, first with medical details and then without. Each pass must add
// exactly one preview, and that preview must have no selection formula. Its only parameter field,
// index 0, must carry 'medical;', then True or False, then ';TRUE'. The control's own field 0 must
// be blank afterwards.
TEST_F(PermissionPrintTest, OneRowPerSelectedScoutInListOrderWithTheMedicalChoicePassed) {
    frmReports& window = openWithSelection();
    const struct {
        bool medical;
        std::string parameter;
    } cases[] = {{true, "medical;True;TRUE"}, {false, "medical;False;TRUE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        // Counting previews before the print lets each pass check only its own run.
        const std::size_t runs = ui().previews().size();
        print(window, entry("Campout", campout), c.medical);
        ASSERT_EQ(ui().previews().size(), runs + 1);
        const report::RunSettings& run = ui().previews().back().settings;
        EXPECT_EQ(run.fileName, "permiss.rpt");
        EXPECT_EQ(run.formula, "");
        EXPECT_EQ(run.parameterFields, (std::map<int, std::string>{{0, c.parameter}}));
        EXPECT_EQ(control().ParameterFields(0), "");
        // One row per selected scout, in list order (Adams before O'Brien), joining the slip's
        // fields with the scout's. Cost 1234.5 is printed as $1,234.50. The second pass still sees
        // exactly these two rows.
        EXPECT_EQ(rows("SELECT ID, Name, Activity, Destination, Cost, MoneyFor, LeaderPhone, HomePhone, "
                       "AltContact, PhyName, Allergies FROM rptPermission"),
                  (std::vector<std::string>{
                      std::to_string(adams) +
                          "|Adams, Jo|Campout|Camp Wood Lake|$1,234.50|the cabin|555-0100|555-0103|Gran "
                          "Adams|Dr. Lee|Bee stings",
                      std::to_string(obrien) +
                          "|O'Brien, Ann|Campout|Camp Wood Lake|$1,234.50|the cabin|555-0100|555-0101|Gran "
                          "O'Brien|Dr. Lee|Peanuts"}))
            << "printing again refills the table";
    }
    // Neither print raised a message box.
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

// Picnic's empty cost is formatted as a lone '$'. Being marked neither hides the slip from the
// choice list nor stops it from printing. One row per selected scout gives two rows.
TEST_F(PermissionPrintTest, AMarkedSlipWithAnEmptyCostPrintsALoneDollarSign) {
    frmReports& window = openWithSelection();
    print(window, entry("Picnic", picnic), false);
    EXPECT_EQ(rows("SELECT Activity, Cost FROM rptPermission"),
              (std::vector<std::string>{"Picnic|$", "Picnic|$"}));
}

// With no scout selected, PermSlipRpt shows one box and never opens the slip choice.
TEST_F(PermissionPrintTest, NoSlipOrNoScoutChosenPrintsNothing) {
    frmReports& window = openWindow(ReportMode::Scouts);
    window.PermSlipRpt.userClick();
    EXPECT_TRUE(ui().modalShows().empty());
    EXPECT_EQ(boxesShown().size(), 1u);

    // Selecting one scout gets the next click past the scout check. The choice then opens, but
    // Print with no slip picked shows the queued error and makes no preview.
    window.lstNames.userClick(0);
    ui().expectBox("You have not selected a permission slip", "Error Box", forms::vbOK);
    ui().onModal<frmPermSlipChoice>("frmPermSlipChoice",
                                    [](frmPermSlipChoice& choice) { choice.cmdPrint.userClick(); });
    window.PermSlipRpt.userClick();
    EXPECT_TRUE(ui().previews().empty());
}

// A scout removed since the list was read makes the fill fail: no slip prints, so the preview can never show
// the rows of an earlier print with other scouts' medical details.
TEST_F(PermissionPrintTest, AFillThatFailsPrintsNoSlipAndSaysReportError) {
    // The first print succeeds and leaves one preview whose rows include both scouts' medical
    // details.
    frmReports& window = openWithSelection();
    print(window, entry("Campout", campout), true);
    ASSERT_EQ(ui().previews().size(), 1u);

    // O'Brien is deleted after the report window read its list, so the selection still names her
    // id and the next fill must stop with the queued 'Report Error - 3021' box.
    execute("DELETE FROM [Scout - Personal] WHERE ID=" + std::to_string(obrien));
    ui().expectBox("Report Error - 3021", "Report Error", forms::vbOK);
    print(window, entry("Picnic", picnic), true);
    // The preview count stays at one. Adams comes first in list order, so her single Picnic row is
    // written before O'Brien's lookup fails, and none of the earlier Campout rows remain. The
    // parameter field is cleared on this failing path too.
    EXPECT_EQ(ui().previews().size(), 1u);
    EXPECT_EQ(rows("SELECT Activity FROM rptPermission"), std::vector<std::string>{"Picnic"})
        << "nothing of the earlier print is left";
    EXPECT_EQ(control().ParameterFields(0), "");
}

// Opens the information section twice, typing over Text1 each time. The first Save inserts the row
// and the second replaces its Info, so PermissionInfoSection still holds a single row, and no box
// appears.
TEST_F(ReportWindowTest, InformationSectionSaveAddsTheRowThenUpdatesIt) {
    const auto saveTyped = [](const std::string& text) {
        forms::Forms::Show("frmPermInfoSection");
        frmPermInfoSection& window = forms::Forms::Get<frmPermInfoSection>();
        window.Text1.userTypeOver(text);
        window.cmdSave.userClick();
        window.cmdClose.userClick();
    };
    saveTyped("Bring a sack lunch.");
    EXPECT_EQ(rows("SELECT Info FROM PermissionInfoSection"),
              std::vector<std::string>{"Bring a sack lunch."});
    saveTyped("Wear the uniform.");
    EXPECT_EQ(rows("SELECT Info FROM PermissionInfoSection"), std::vector<std::string>{"Wear the uniform."});
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

}  // namespace
}  // namespace reportstest
