/*
 * Builds the scout information window: a five-page tab of boxes bound to columns of the Scout -
 * Personal rows through dcScoutMain, with a column of commands on the right. Most record work is
 * forwarded to record_, which is built from the window's controls and steps. That covers loading,
 * entering and leaving edit mode, saving, cancelling, deleting, refreshing and finding by name.
 * Adding rows, opening sections and key handling go instead through a PersonWindow made by
 * person() for each call. Form_Load opens the rows, fills the name list and fills pick lists from
 * the database. The parent page copies the scout's address into a parent block or adds a parent as
 * a new adult.
 */
#include "members/frmScoutInfo.h"

#include <vector>

#include "members/frmSelectParent.h"
#include "members/parent_as_adult.h"
#include "members/person_edits.h"
#include "members/person_lookups.h"
#include "members/person_rows.h"
#include "members/person_title.h"
#include "members/person_window.h"
#include "members/sections.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

// Registers this window with the forms registry, as frmDues, frmGroups and the other history
// windows do in their own files.
QUILL_REGISTER_FORM(frmScoutInfo);

namespace {

// One name serves three uses: the data control's design-time source, the troop statement in
// Form_Load and LoadNameList. All three therefore read the same table.
constexpr const char* kScouts = "Scout - Personal";

// The pages of SSTab1.
constexpr int kPersonal = 0;
// Each value is the position of its caption in the list given to SSTab1.pages, so reordering the
// pages means renumbering these.
constexpr int kRegistration = 1;
constexpr int kParents = 2;
constexpr int kVehicle = 3;
constexpr int kNotes = 4;

// cmbGo is filled from this table through SectionNames, and cmdGo_Click hands the same table to
// person().Go. The combo and the windows it can open therefore come from one list. Each second
// string is the name of a window class, as registered by that window's QUILL_REGISTER_FORM.
constexpr Section kScoutSections[] = {
    {"Advancement", "frmAdvancement"},
    {"Attendance", "frmAttendance"},
    {"Dues", "frmDues"},
    {"Groups", "frmGroups"},
    {"Non-Dues Money", "frmNonDuesMoney"},
    {"Medical", "frmMedical"},
    {"Positions", "frmPositions"},
    {"Service 'n Activities", "frmScoutService"},
};

}  // namespace

// record_ is given the data control and three commands: cmdSave, cmdCancel and cmdCopyAddress.
// Those are the commands created disabled further down. cmdMoveAdult is not among them and starts
// enabled.
frmScoutInfo::frmScoutInfo()
    : Form("frmScoutInfo"),
      record_(
          *this,
          PersonWindow<frmScoutInfo>::Controls(*this, dcScoutMain, {&cmdSave, &cmdCancel, &cmdCopyAddress}),
          PersonWindow<frmScoutInfo>::Steps(*this)) {
    SetCaption("Scout Information");
    designSize(10830, 8310);
    // Key preview lets the window see key presses before the focused control does. Form_KeyPress
    // then passes them on to person().KeyPress.
    SetKeyPreview(true);
    // The captions must stay in the order of kPersonal through kNotes, since onPage places each
    // control by that index.
    SSTab1.at(120, 120, 8055, 7365)
        .pages({"Personal", "Registration/Misc", "Parent/Guardian", "Vehicle", "Notes"});

    // Page "Personal": each caption above its box, in three columns.
    lblIndentification.at(240, 540, 2415, 255).caption("GSUSA Identification #").onPage(SSTab1, kPersonal);
    // Each bind names the column of dcScoutMain's current row that the box shows. Like every entry
    // box on the pages, the box starts disabled, and editing is entered through record_.
    Indentification.at(240, 780, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "IDNumber")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblDateJoined.at(2820, 540, 2415, 255).caption("Date Joined").onPage(SSTab1, kPersonal);
    DateJoined.at(2820, 780, 1800, 315).bind(dcScoutMain, "DateJoined").disabled().onPage(SSTab1, kPersonal);
    Inactive.at(5400, 795, 2415, 285)
        .caption("Inactive")
        .bind(dcScoutMain, "Inactive")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblFirstName.at(240, 1200, 2415, 255).caption("First Name").onPage(SSTab1, kPersonal);
    FirstName.at(240, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "FirstName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblMiddleName.at(2820, 1200, 2415, 255).caption("Middle").onPage(SSTab1, kPersonal);
    MiddleName.at(2820, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "MiddleName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblLastName.at(5400, 1200, 2415, 255).caption("Last").onPage(SSTab1, kPersonal);
    LastName.at(5400, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "LastName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblAddress.at(240, 1860, 2415, 255).caption("Address").onPage(SSTab1, kPersonal);
    Address.at(240, 2100, 4995, 945)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "Address")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblCity.at(5400, 1860, 2415, 255).caption("City").onPage(SSTab1, kPersonal);
    City.at(5400, 2100, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "City")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblState.at(5400, 2520, 1140, 255).caption("State").onPage(SSTab1, kPersonal);
    State.at(5400, 2760, 1140, 285)
        .maxLength(20)
        .bind(dcScoutMain, "State")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblZip.at(6675, 2520, 1140, 255).caption("Zip Code").onPage(SSTab1, kPersonal);
    Zip.at(6675, 2760, 1140, 285).maxLength(20).bind(dcScoutMain, "Zip").disabled().onPage(SSTab1, kPersonal);
    lblSchool.at(240, 3180, 2415, 255).caption("School").onPage(SSTab1, kPersonal);
    School.at(240, 3420, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "School")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblGrade.at(2820, 3180, 2415, 255).caption("Grade").onPage(SSTab1, kPersonal);
    Grade.at(2820, 3420, 2415, 285)
        .maxLength(50)
        .bind(dcScoutMain, "Grade")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblDateofBirth.at(5400, 3180, 2415, 255).caption("Date of Birth").onPage(SSTab1, kPersonal);
    // The box is bound to the Birthday column, not a column named after the box. The same holds
    // for AltPhoneNumber, which is bound to AltPhone.
    DateofBirth.at(5400, 3420, 1800, 315).bind(dcScoutMain, "Birthday").disabled().onPage(SSTab1, kPersonal);
    lblHomePhone.at(240, 3840, 2415, 255).caption("Home Phone").onPage(SSTab1, kPersonal);
    HomePhone.at(240, 4080, 2415, 285)
        .maxLength(20)
        .bind(dcScoutMain, "HomePhone")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblWorkPhone.at(2820, 3840, 2415, 255).caption("Work Phone").onPage(SSTab1, kPersonal);
    WorkPhone.at(2820, 4080, 2415, 285)
        .maxLength(20)
        .bind(dcScoutMain, "WorkPhone")
        .disabled()
        .onPage(SSTab1, kPersonal);
    // The limit is the size of the EmailAddress column.
    lblEmailAddress.at(5400, 3840, 2415, 255).caption("Email Address").onPage(SSTab1, kPersonal);
    EmailAddress.at(5400, 4080, 2415, 285)
        .maxLength(75)
        .bind(dcScoutMain, "EmailAddress")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblAltContact.at(240, 4500, 4995, 255).caption("Alternate Emergency Contact").onPage(SSTab1, kPersonal);
    AltContact.at(240, 4740, 4995, 285)
        .maxLength(50)
        .bind(dcScoutMain, "AltContact")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblAltPhoneNumber.at(5400, 4500, 2415, 255).caption("Alternate's Phone Number").onPage(SSTab1, kPersonal);
    AltPhoneNumber.at(5400, 4740, 2415, 285)
        .maxLength(20)
        .bind(dcScoutMain, "AltPhone")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblComments.at(240, 5160, 2415, 255).caption("Comments").onPage(SSTab1, kPersonal);
    // This box holds the scout's own Comments column. Each parent block below has its own
    // PGComments box bound to a separate column.
    Comments.at(240, 5400, 7575, 1740)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "Comments")
        .disabled()
        .onPage(SSTab1, kPersonal);
    // These hidden boxes have no tab stop and sit stacked at one spot. They only carry columns of
    // the current row. Troop supplies ParentInBoxes with the troop for a parent added as an adult.
    // The four medical boxes hold PhyName, PhyPhone, Allergies and OtherInfo, the hidden boxes
    // that frmMedical's header describes it copying in and out.
    ID.at(240, 7200, 600, 285).bind(dcScoutMain, "ID").hidden().noTabStop().onPage(SSTab1, kPersonal);
    Troop.at(240, 7200, 600, 285).bind(dcScoutMain, "Troop").hidden().noTabStop().onPage(SSTab1, kPersonal);
    Marked.at(240, 7200, 600, 285).bind(dcScoutMain, "Marked").hidden().noTabStop().onPage(SSTab1, kPersonal);
    PhysicianName.at(240, 7200, 600, 285)
        .bind(dcScoutMain, "PhyName")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    PhysicianPhone.at(240, 7200, 600, 285)
        .bind(dcScoutMain, "PhyPhone")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    Allergies.at(240, 7200, 600, 285)
        .multiLine()
        .bind(dcScoutMain, "Allergies")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    OtherInfo.at(240, 7200, 600, 285)
        .multiLine()
        .bind(dcScoutMain, "OtherInfo")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);

    // Page "Registration/Misc": each caption at the left of its box.
    lblPatrol.at(240, 765, 1560, 255).caption("Patrol:").rightAligned().onPage(SSTab1, kRegistration);
    // Patrol and Race are sorted combos bound to their columns. Their lists are filled in
    // Form_Load through FillPickList, Patrol from Patrols and Race from Races.
    Patrol.at(1920, 720, 2880, 315)
        .sorted()
        .bind(dcScoutMain, "Patrol")
        .disabled()
        .onPage(SSTab1, kRegistration);
    // The Race caption is only the design-time text. Form_Load replaces it with
    // shared().SpareField, while the combo beside it stays bound to the Race column.
    lblSpare.at(240, 1245, 1560, 255).caption("Race").rightAligned().onPage(SSTab1, kRegistration);
    Race.at(1920, 1200, 2880, 315)
        .sorted()
        .bind(dcScoutMain, "Race")
        .disabled()
        .onPage(SSTab1, kRegistration);
    lblRegDaisy.at(240, 1965, 1560, 255).caption("Daisy:").rightAligned().onPage(SSTab1, kRegistration);
    // Each registration level has its own date box, bound to its own Reg column. None of them is
    // checked against the others.
    RegDaisy.at(1920, 1920, 1800, 315).bind(dcScoutMain, "RegDaisy").disabled().onPage(SSTab1, kRegistration);
    lblRegBrownie.at(240, 2445, 1560, 255).caption("Brownie:").rightAligned().onPage(SSTab1, kRegistration);
    RegBrownie.at(1920, 2400, 1800, 315)
        .bind(dcScoutMain, "RegBrownie")
        .disabled()
        .onPage(SSTab1, kRegistration);
    lblRegJunior.at(240, 2925, 1560, 255).caption("Junior:").rightAligned().onPage(SSTab1, kRegistration);
    RegJunior.at(1920, 2880, 1800, 315)
        .bind(dcScoutMain, "RegJunior")
        .disabled()
        .onPage(SSTab1, kRegistration);
    lblRegCadette.at(240, 3405, 1560, 255).caption("Cadette:").rightAligned().onPage(SSTab1, kRegistration);
    RegCadette.at(1920, 3360, 1800, 315)
        .bind(dcScoutMain, "RegCadette")
        .disabled()
        .onPage(SSTab1, kRegistration);
    lblRegSenior.at(240, 3885, 1560, 255).caption("Senior:").rightAligned().onPage(SSTab1, kRegistration);
    RegSenior.at(1920, 3840, 1800, 315)
        .bind(dcScoutMain, "RegSenior")
        .disabled()
        .onPage(SSTab1, kRegistration);

    // Page "Parent/Guardian": one block per parent, captions at the left of their boxes.
    fraParent1.at(240, 540, 3720, 4860).caption("Parent/Guardian #1").onPage(SSTab1, kParents);
    // Controls placed with in() take coordinates inside their frame, not the page. That is why
    // both parent blocks repeat the same numbers.
    lblPGName1.at(120, 345, 1035, 255).caption("Name:").rightAligned().in(fraParent1);
    PGName1.at(1230, 300, 2370, 285).maxLength(50).bind(dcScoutMain, "PGName1").disabled().in(fraParent1);
    lblPGAddress1.at(120, 720, 1035, 255).caption("Address:").rightAligned().in(fraParent1);
    PGAddress1.at(1230, 675, 2370, 705)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "PGAddress1")
        .disabled()
        .in(fraParent1);
    lblPGCity1.at(120, 1530, 1035, 255).caption("City:").rightAligned().in(fraParent1);
    PGCity1.at(1230, 1485, 2370, 285).maxLength(50).bind(dcScoutMain, "PGCity1").disabled().in(fraParent1);
    lblPGState1.at(120, 1890, 1035, 255).caption("State:").rightAligned().in(fraParent1);
    PGState1.at(1230, 1845, 2370, 285).maxLength(20).bind(dcScoutMain, "PGState1").disabled().in(fraParent1);
    lblPGZip1.at(120, 2250, 1035, 255).caption("Zip Code:").rightAligned().in(fraParent1);
    PGZip1.at(1230, 2205, 2370, 285).maxLength(20).bind(dcScoutMain, "PGZip1").disabled().in(fraParent1);
    lblPGHome1.at(120, 2610, 1035, 255).caption("Home Phone:").rightAligned().in(fraParent1);
    PGHome1.at(1230, 2565, 2370, 285)
        .maxLength(20)
        .bind(dcScoutMain, "PGHomePhone1")
        .disabled()
        .in(fraParent1);
    lblPGWork1.at(120, 2970, 1035, 255).caption("Work Phone:").rightAligned().in(fraParent1);
    PGWork1.at(1230, 2925, 2370, 285)
        .maxLength(20)
        .bind(dcScoutMain, "PGWorkPhone1")
        .disabled()
        .in(fraParent1);
    lblPGComments1.at(120, 3330, 1035, 255).caption("Comments:").rightAligned().in(fraParent1);
    PGComments1.at(1230, 3285, 2370, 1425)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "PGComments1")
        .disabled()
        .in(fraParent1);
    // Same layout as the first block, moved right by the frame's own position, with every box
    // bound to the columns ending in 2.
    fraParent2.at(4095, 540, 3720, 4860).caption("Parent/Guardian #2").onPage(SSTab1, kParents);
    lblPGName2.at(120, 345, 1035, 255).caption("Name:").rightAligned().in(fraParent2);
    PGName2.at(1230, 300, 2370, 285).maxLength(50).bind(dcScoutMain, "PGName2").disabled().in(fraParent2);
    lblPGAddress2.at(120, 720, 1035, 255).caption("Address:").rightAligned().in(fraParent2);
    PGAddress2.at(1230, 675, 2370, 705)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "PGAddress2")
        .disabled()
        .in(fraParent2);
    lblPGCity2.at(120, 1530, 1035, 255).caption("City:").rightAligned().in(fraParent2);
    PGCity2.at(1230, 1485, 2370, 285).maxLength(50).bind(dcScoutMain, "PGCity2").disabled().in(fraParent2);
    lblPGState2.at(120, 1890, 1035, 255).caption("State:").rightAligned().in(fraParent2);
    PGState2.at(1230, 1845, 2370, 285).maxLength(20).bind(dcScoutMain, "PGState2").disabled().in(fraParent2);
    lblPGZip2.at(120, 2250, 1035, 255).caption("Zip Code:").rightAligned().in(fraParent2);
    PGZip2.at(1230, 2205, 2370, 285).maxLength(20).bind(dcScoutMain, "PGZip2").disabled().in(fraParent2);
    lblPGHome2.at(120, 2610, 1035, 255).caption("Home Phone:").rightAligned().in(fraParent2);
    PGHome2.at(1230, 2565, 2370, 285)
        .maxLength(20)
        .bind(dcScoutMain, "PGHomePhone2")
        .disabled()
        .in(fraParent2);
    lblPGWork2.at(120, 2970, 1035, 255).caption("Work Phone:").rightAligned().in(fraParent2);
    PGWork2.at(1230, 2925, 2370, 285)
        .maxLength(20)
        .bind(dcScoutMain, "PGWorkPhone2")
        .disabled()
        .in(fraParent2);
    lblPGComments2.at(120, 3330, 1035, 255).caption("Comments:").rightAligned().in(fraParent2);
    PGComments2.at(1230, 3285, 2370, 1425)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcScoutMain, "PGComments2")
        .disabled()
        .in(fraParent2);
    // cmdCopyAddress starts disabled and is one of the commands handed to record_. cmdMoveAdult is
    // created enabled and is not handed to record_, and its handler reads the boxes whether or not
    // they have been saved.
    cmdCopyAddress.at(240, 5580, 3720, 420)
        .caption("Cop&y Scout Address")
        .disabled()
        .onPage(SSTab1, kParents);
    cmdMoveAdult.at(4095, 5580, 3720, 420).caption("C&opy to Adult Database").onPage(SSTab1, kParents);

    // Page "Vehicle": one block per vehicle, captions at the left of their boxes.
    fraVehicle1.at(240, 540, 3720, 2460).caption("Vehicle Information #1").onPage(SSTab1, kVehicle);
    lblVType1.at(120, 375, 1320, 255).caption("Type of Car:").rightAligned().in(fraVehicle1);
    VType1.at(1500, 330, 2100, 285).maxLength(50).bind(dcScoutMain, "VType1").disabled().in(fraVehicle1);
    lblVCapacity1.at(120, 795, 1320, 255).caption("Capacity:").rightAligned().in(fraVehicle1);
    // Capacity is kept as text of at most 10 characters. Nothing in this window checks that it is
    // a number.
    VCapacity1.at(1500, 750, 2100, 285)
        .maxLength(10)
        .bind(dcScoutMain, "VCapacity1")
        .disabled()
        .in(fraVehicle1);
    lblVInsCo1.at(120, 1215, 1320, 255).caption("Insurance Co.:").rightAligned().in(fraVehicle1);
    VInsCo1.at(1500, 1170, 2100, 285).maxLength(50).bind(dcScoutMain, "VInsCo1").disabled().in(fraVehicle1);
    lblVInsAmt1.at(120, 1635, 1320, 255).caption("Insurance Amts:").rightAligned().in(fraVehicle1);
    VInsAmt1.at(1500, 1590, 2100, 285).maxLength(50).bind(dcScoutMain, "VInsAmt1").disabled().in(fraVehicle1);
    lblVLicense1.at(120, 2055, 1320, 255).caption("License Info:").rightAligned().in(fraVehicle1);
    VLicense1.at(1500, 2010, 2100, 285)
        .maxLength(50)
        .bind(dcScoutMain, "VLicense1")
        .disabled()
        .in(fraVehicle1);
    fraVehicle2.at(4095, 540, 3720, 2460).caption("Vehicle Information #2").onPage(SSTab1, kVehicle);
    lblVType2.at(120, 375, 1320, 255).caption("Type of Car:").rightAligned().in(fraVehicle2);
    VType2.at(1500, 330, 2100, 285).maxLength(50).bind(dcScoutMain, "VType2").disabled().in(fraVehicle2);
    lblVCapacity2.at(120, 795, 1320, 255).caption("Capacity:").rightAligned().in(fraVehicle2);
    VCapacity2.at(1500, 750, 2100, 285)
        .maxLength(10)
        .bind(dcScoutMain, "VCapacity2")
        .disabled()
        .in(fraVehicle2);
    lblVInsCo2.at(120, 1215, 1320, 255).caption("Insurance Co.:").rightAligned().in(fraVehicle2);
    VInsCo2.at(1500, 1170, 2100, 285).maxLength(50).bind(dcScoutMain, "VInsCo2").disabled().in(fraVehicle2);
    lblVInsAmt2.at(120, 1635, 1320, 255).caption("Insurance Amts:").rightAligned().in(fraVehicle2);
    VInsAmt2.at(1500, 1590, 2100, 285).maxLength(50).bind(dcScoutMain, "VInsAmt2").disabled().in(fraVehicle2);
    lblVLicense2.at(120, 2055, 1320, 255).caption("License Info:").rightAligned().in(fraVehicle2);
    VLicense2.at(1500, 2010, 2100, 285)
        .maxLength(50)
        .bind(dcScoutMain, "VLicense2")
        .disabled()
        .in(fraVehicle2);

    // Page "Notes": read-only in browse mode, so that a long note can still be scrolled.
    lblNotes.at(240, 540, 2415, 255).caption("Notes").onPage(SSTab1, kNotes);
    Notes.at(240, 840, 7575, 6300)
        .multiLine(forms::vbBoth)
        .locked()
        .bind(dcScoutMain, "Notes")
        .onPage(SSTab1, kNotes);

    // Right-hand column.
    cmbNames.at(8310, 180, 2280, 315);
    cmdAdd.at(8310, 720, 2280, 405).caption("&Add");
    cmdModify.at(8310, 1215, 2280, 405).caption("&Modify");
    // Save and Cancel start disabled, while Add, Modify and Delete start enabled.
    cmdSave.at(8310, 1710, 2280, 405).caption("&Save").disabled();
    cmdDelete.at(8310, 2205, 2280, 405).caption("&Delete");
    cmdCancel.at(8310, 2700, 2280, 405).caption("&Cancel").disabled();
    lblSections.at(8310, 3345, 2280, 255).caption("Sections");
    // The section combo takes its captions from kScoutSections. cmdGo below opens the window named
    // in the same table.
    cmbGo.at(8310, 3600, 2280, 315).items(SectionNames(kScoutSections));
    cmdGo.at(8310, 4005, 2280, 405).caption("&Go");
    cmdClose.at(8310, 4650, 2280, 405).caption("&Close");
    // At this point the source is the whole table. Form_Load replaces the record source with
    // TroopPeopleStatement(kScouts) before any rows are opened.
    dcScoutMain.at(8310, 7125, 2280, 360).source(kScouts);

    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    // RefreshRecords and Exit are wired here but given no position. Exit and cmdClose both simply
    // unload the window.
    Exit.Click = [this] { Exit_Click(); };
    // Every move to another row redraws the title through record_.ShowTitle. Form_Activate does
    // the same.
    dcScoutMain.Reposition = [this] { dcScoutMain_Reposition(); };
    cmbNames.Click = [this] { cmbNames_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdGo.Click = [this] { cmdGo_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdCopyAddress.Click = [this] { cmdCopyAddress_Click(); };
    cmdMoveAdult.Click = [this] { cmdMoveAdult_Click(); };
}

// Each steps.step runs its lambda under runtime::CarryOn. The value it returns decides whether the
// database work runs at all. ReportErrorEncountered receives the same steps object at the end.
void frmScoutInfo::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { record_.Load(); });
    // Whatever an earlier window left in the shared EditMode flag, opening this window leaves it
    // off.
    shared().EditMode = false;
    lblSpare.SetCaption(shared().SpareField);
    // The data control opens these rows once the load has finished; its first row becomes current.
    dcScoutMain.SetRecordSource(TroopPeopleStatement(kScouts));
    // The name list is loaded after the troop statement is set, so both use kScouts.
    LoadNameList();
    db::Database database;
    // The address defaults, the two pick lists and the close run only when opening the database
    // succeeds. Close is the last step, after every use of database.
    if (steps.step([&database] { database = db::OpenDatabase("QUILRY.MDB"); })) {
        // The inner steps' results are not checked, so each one is attempted even when the one
        // before it failed.
        steps.step([this, &database] { person().ReadAddressDefaults(database); });
        steps.step([this, &database] { FillPickList(database, Race, "Races"); });
        steps.step([this, &database] { FillPickList(database, Patrol, "Patrols"); });
        steps.step([&database] { database.Close(); });
    }
    // The default pointer is restored at the end of the load, whichever steps failed.
    forms::Screen::SetMousePointer(forms::vbDefault);
    ReportErrorEncountered(steps);
}

// Returns a new PersonWindow over this window on each call. The wrapper is a temporary, so
// anything that must last lives in the window or in record_.
PersonWindow<frmScoutInfo> frmScoutInfo::person() {
    return PersonWindow<frmScoutInfo>(*this);
}

// LoadPersonNames fills cmbNames from the kScouts table.
void frmScoutInfo::LoadNameList() {
    LoadPersonNames(cmbNames, kScouts);
}

void frmScoutInfo::dcScoutMain_Reposition() {
    record_.ShowTitle();
}

// The title is built from the three name boxes' current text, not from the saved row.
std::string frmScoutInfo::BaseTitle() const {
    return PersonBaseTitle("Scout Information for ", FirstName.Text(), MiddleName.Text(), LastName.Text());
}

// Entering and leaving edit mode are handed wholly to record_.
void frmScoutInfo::EnterEditMode() {
    record_.EnterEditMode();
}

void frmScoutInfo::LeaveEditMode() {
    record_.LeaveEditMode();
}

// Finding a scout by the picked name is left to record_.FindListClick.
void frmScoutInfo::cmbNames_Click() {
    record_.FindListClick();
}

// Adding goes through the PersonWindow wrapper, while Modify goes through record_. Both collect
// failures in a CarryOn and report them once.
void frmScoutInfo::cmdAdd_Click() {
    runtime::CarryOn steps;
    person().AddRow(steps);
    ReportErrorEncountered(steps);
}

void frmScoutInfo::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    ReportErrorEncountered(steps);
}

// Save, Cancel and Delete call record_ directly, with no CarryOn of their own.
void frmScoutInfo::cmdSave_Click() {
    record_.Save();
}

void frmScoutInfo::cmdCancel_Click() {
    record_.Cancel();
}

void frmScoutInfo::cmdDelete_Click() {
    record_.Delete();
}

// PersonWindowKind::Scout tells Go which kind of person the section windows are opened for.
void frmScoutInfo::cmdGo_Click() {
    person().Go(PersonWindowKind::Scout, kScoutSections);
}

// The key code is passed by reference, so person().KeyPress can change or clear it before the
// control sees it.
void frmScoutInfo::Form_KeyPress(int& KeyAscii) {
    person().KeyPress(KeyAscii);
}

// Redraws the title whenever the window becomes active, not only when the current row moves.
void frmScoutInfo::Form_Activate() {
    dcScoutMain_Reposition();
}

void frmScoutInfo::RefreshRecords_Click() {
    record_.Refresh();
}

void frmScoutInfo::Exit_Click() {
    Unload();
}

void frmScoutInfo::cmdClose_Click() {
    Unload();
}

// Cancel is neither passed on nor set here. record_.Unload does the record-side work of closing.
void frmScoutInfo::Form_Unload(int& /*Cancel*/) {
    record_.Unload();
}

// --- the parent commands ---

// Only moves texts between boxes: they reach the row with Save, and Cancel drops them.
void frmScoutInfo::cmdCopyAddress_Click() {
    // AskWhichParent yields 1 or 2 for a parent. Any other answer leaves every box as it was.
    switch (AskWhichParent()) {
        case 1:
            CopyScoutAddressTo(PGAddress1, PGCity1, PGState1, PGZip1, PGHome1);
            break;
        case 2:
            CopyScoutAddressTo(PGAddress2, PGCity2, PGState2, PGZip2, PGHome2);
            break;
        default:
            break;
    }
}

// All five target boxes are overwritten, so an empty box in the scout's address empties the
// parent's matching box. The scout's home phone goes to the parent's home phone.
void frmScoutInfo::CopyScoutAddressTo(forms::TextBox& address, forms::TextBox& city, forms::TextBox& state,
                                      forms::TextBox& zip, forms::TextBox& homePhone) {
    address.SetText(Address.Text());
    city.SetText(City.Text());
    state.SetText(State.Text());
    zip.SetText(Zip.Text());
    homePhone.SetText(HomePhone.Text());
}

// Adds the parent as a new adult of the scout's troop, from the boxes as they stand, saved or not.
void frmScoutInfo::cmdMoveAdult_Click() {
    // Anything but 1 or 2 means no parent was picked, and nothing happens.
    const int parent = AskWhichParent();
    if (parent != 1 && parent != 2) {
        return;
    }
    // The chosen parent's name box must hold text. Whichever button the message box returns,
    // nothing is added.
    if ((parent == 1 ? PGName1 : PGName2).Text().empty()) {
        Ask("You must enter in a name", forms::vbOKCancel, "Error");
        return;
    }
    runtime::CarryOn steps;
    // A failure while adding the adult is collected by steps and reported, so it does not leave
    // the handler.
    steps.step([this, parent] { AddParentAsAdult(ParentInBoxes(parent)); });
    ReportErrorEncountered(steps);
}

// Any value but 1 gives the second parent's boxes, and cmdMoveAdult_Click calls this only with 1
// or 2. Both results carry the scout's own Troop box. SplitParentName takes the single name box
// and splits it into the name parts.
ParentAsAdult frmScoutInfo::ParentInBoxes(int parent) const {
    if (parent == 1) {
        return {SplitParentName(PGName1.Text()),
                PGAddress1.Text(),
                PGCity1.Text(),
                PGState1.Text(),
                PGZip1.Text(),
                PGHome1.Text(),
                PGWork1.Text(),
                PGComments1.Text(),
                Troop.Text()};
    }
    return {SplitParentName(PGName2.Text()),
            PGAddress2.Text(),
            PGCity2.Text(),
            PGState2.Text(),
            PGZip2.Text(),
            PGHome2.Text(),
            PGWork2.Text(),
            PGComments2.Text(),
            Troop.Text()};
}

}  // namespace quill
