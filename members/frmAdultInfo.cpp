/*
 * Builds the adult window and routes its events. The constructor lays out four tabbed pages of
 * controls bound to dcAdultMain, and each handler passes its work to record_ or to the
 * PersonWindow wrapper that person() makes. Form_Load loads record_, points the data control at
 * the troop's adult rows and fills the name list. It then reads the address defaults and the
 * patrol pick list from QUILRY.MDB. The Default fields filled there are shared state that
 * cmdAdd_Click later copies into the business address. Failures collected in a CarryOn are shown
 * through ReportErrorEncountered, except in Modify.
 */
#include "members/frmAdultInfo.h"

#include <vector>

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
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmAdultInfo);

namespace {

// Names the adult table. The same text is the data control's source, the table that
// TroopPeopleStatement builds from, and the table that LoadPersonNames reads, so changing it
// changes all three together.
constexpr const char* kAdults = "Adult - Personal";

// The pages of SSTab1.
constexpr int kPersonal = 0;
constexpr int kVehicle = 1;
constexpr int kPatrolMisc = 2;
constexpr int kNotes = 3;

// Each entry pairs a caption with a form name. SectionNames fills cmbGo from this table and Go
// receives the same table, so an entry added here appears in the list and reaches Go together.
constexpr Section kAdultSections[] = {
    {"Awards", "frmAwards"},
    {"Groups", "frmGroups"},
    {"Events", "frmEvents"},
    {"Medical", "frmMedical"},
    {"Positions", "frmPositions"},
    {"Training", "frmTraining"},
    {"Troop History", "frmTroopHistory"},
};

}  // namespace

// record_ is the last member, so dcAdultMain, cmdSave and cmdCancel, which are declared above it,
// already exist when they are passed by reference here. The body that lays out the controls runs
// only after every member, record_ included, has been constructed.
frmAdultInfo::frmAdultInfo()
    : Form("frmAdultInfo"),
      record_(*this, PersonWindow<frmAdultInfo>::Controls(*this, dcAdultMain, {&cmdSave, &cmdCancel}),
              PersonWindow<frmAdultInfo>::Steps(*this)) {
    SetCaption("Adult Information");
    designSize(10740, 8310);
    // Key preview lets the form see keystrokes before the focused control does, which is how
    // Form_KeyPress receives them and passes them on to person().KeyPress.
    SetKeyPreview(true);
    // The page captions are listed in index order, and kPersonal through kNotes must stay equal to
    // their positions here. Moving "Vehicle" to the end, for example, would put every control
    // placed with kVehicle (index 1) on Patrol/Misc.
    SSTab1.at(120, 120, 8055, 7365).pages({"Personal", "Vehicle", "Patrol/Misc", "Notes"});

    // Page "Personal": each caption above its box, in three columns; the business address in its own block.
    lblIndentification.at(240, 540, 2415, 255).caption("Identification #").onPage(SSTab1, kPersonal);
    // Every bound box is created disabled, as are Save and Cancel in the right-hand column. The
    // window opens in browse mode, and switching to edit mode is handed to record_.
    Indentification.at(240, 780, 2415, 285)
        .maxLength(50)
        .bind(dcAdultMain, "IDNumber")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblDateofBirth.at(2820, 540, 2415, 255).caption("Date of Birth").onPage(SSTab1, kPersonal);
    DateofBirth.at(2820, 780, 1800, 315).bind(dcAdultMain, "Birthday").disabled().onPage(SSTab1, kPersonal);
    Inactive.at(5400, 795, 2415, 285)
        .caption("Inactive")
        .bind(dcAdultMain, "Inactive")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblFirstName.at(240, 1200, 2415, 255).caption("First Name").onPage(SSTab1, kPersonal);
    FirstName.at(240, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcAdultMain, "FirstName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblMiddleName.at(2820, 1200, 2415, 255).caption("Middle").onPage(SSTab1, kPersonal);
    MiddleName.at(2820, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcAdultMain, "MiddleName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblLastName.at(5400, 1200, 2415, 255).caption("Last").onPage(SSTab1, kPersonal);
    LastName.at(5400, 1440, 2415, 285)
        .maxLength(50)
        .bind(dcAdultMain, "LastName")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblAddress.at(240, 1860, 2415, 255).caption("Address").onPage(SSTab1, kPersonal);
    Address.at(240, 2100, 4995, 945)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcAdultMain, "Address")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblCity.at(5400, 1860, 2415, 255).caption("City").onPage(SSTab1, kPersonal);
    City.at(5400, 2100, 2415, 285)
        .maxLength(50)
        .bind(dcAdultMain, "City")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblState.at(5400, 2520, 1140, 255).caption("State").onPage(SSTab1, kPersonal);
    State.at(5400, 2760, 1140, 285)
        .maxLength(20)
        .bind(dcAdultMain, "State")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblZip.at(6675, 2520, 1140, 255).caption("Zip Code").onPage(SSTab1, kPersonal);
    Zip.at(6675, 2760, 1140, 285).maxLength(20).bind(dcAdultMain, "Zip").disabled().onPage(SSTab1, kPersonal);
    lblHomePhone.at(240, 3180, 2415, 255).caption("Home Phone").onPage(SSTab1, kPersonal);
    WorkPhone.at(240, 3420, 2415, 285)
        .maxLength(20)
        .bind(dcAdultMain, "HomePhone")
        .disabled()
        .onPage(SSTab1, kPersonal);
    lblWorkPhone.at(2820, 3180, 2415, 255).caption("Work Phone").onPage(SSTab1, kPersonal);
    HomePhone.at(2820, 3420, 2415, 285)
        .maxLength(20)
        .bind(dcAdultMain, "WorkPhone")
        .disabled()
        .onPage(SSTab1, kPersonal);
    // The limit is the size of the EmailAddress column.
    lblEmailAddress.at(5400, 3180, 2415, 255).caption("Email Address:").onPage(SSTab1, kPersonal);
    EmailAddress.at(5400, 3420, 2415, 285)
        .maxLength(75)
        .bind(dcAdultMain, "EmailAddress")
        .disabled()
        .onPage(SSTab1, kPersonal);
    fraBusiness.at(240, 3840, 7575, 1620).caption("Business Information").onPage(SSTab1, kPersonal);
    // Positions inside fraBusiness are measured from the frame, not from the page. BusZip ends at
    // 6375 + 1080 = 7455, inside the frame's width of 7575.
    lblBusAddress.at(120, 270, 2415, 255).caption("Address").in(fraBusiness);
    BusAddress.at(120, 510, 4875, 945)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcAdultMain, "BusAddress")
        .disabled()
        .in(fraBusiness);
    lblBusCity.at(5160, 270, 2295, 255).caption("City").in(fraBusiness);
    BusCity.at(5160, 510, 2295, 285).maxLength(50).bind(dcAdultMain, "BusCity").disabled().in(fraBusiness);
    lblBusState.at(5160, 930, 1080, 255).caption("State").in(fraBusiness);
    BusState.at(5160, 1170, 1080, 285).maxLength(20).bind(dcAdultMain, "BusState").disabled().in(fraBusiness);
    lblBusZip.at(6375, 930, 1080, 255).caption("Zip Code").in(fraBusiness);
    BusZip.at(6375, 1170, 1080, 285).maxLength(20).bind(dcAdultMain, "BusZip").disabled().in(fraBusiness);
    lblComments.at(240, 5580, 2415, 255).caption("Comments").onPage(SSTab1, kPersonal);
    Comments.at(240, 5820, 7575, 1320)
        .multiLine(forms::vbVertical)
        .bind(dcAdultMain, "Comments")
        .disabled()
        .onPage(SSTab1, kPersonal);
    // The seven hidden boxes share one rectangle and are left out of the tab order. They exist so
    // that their columns travel through the binding and can be read and written as controls.
    ID.at(240, 7200, 600, 285).bind(dcAdultMain, "ID").hidden().noTabStop().onPage(SSTab1, kPersonal);
    Troop.at(240, 7200, 600, 285).bind(dcAdultMain, "Troop").hidden().noTabStop().onPage(SSTab1, kPersonal);
    Marked.at(240, 7200, 600, 285).bind(dcAdultMain, "Marked").hidden().noTabStop().onPage(SSTab1, kPersonal);
    PhysicianName.at(240, 7200, 600, 285)
        .bind(dcAdultMain, "PhyName")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    PhysicianPhone.at(240, 7200, 600, 285)
        .bind(dcAdultMain, "PhyPhone")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    Allergies.at(240, 7200, 600, 285)
        .multiLine()
        .bind(dcAdultMain, "Allergies")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);
    OtherInfo.at(240, 7200, 600, 285)
        .multiLine()
        .bind(dcAdultMain, "OtherInfo")
        .hidden()
        .noTabStop()
        .onPage(SSTab1, kPersonal);

    // Page "Vehicle": one block per vehicle, captions at the left of their boxes.
    fraVehicle1.at(240, 540, 3720, 2460).caption("Vehicle Information #1").onPage(SSTab1, kVehicle);
    // fraVehicle2 repeats this layout exactly at x 4095 and binds the columns ending in 2 instead
    // of 1.
    lblVType1.at(120, 375, 1320, 255).caption("Type of Car:").rightAligned().in(fraVehicle1);
    VType1.at(1500, 330, 2100, 285).maxLength(50).bind(dcAdultMain, "VType1").disabled().in(fraVehicle1);
    lblVCapacity1.at(120, 795, 1320, 255).caption("Capacity:").rightAligned().in(fraVehicle1);
    VCapacity1.at(1500, 750, 2100, 285)
        .maxLength(10)
        .bind(dcAdultMain, "VCapacity1")
        .disabled()
        .in(fraVehicle1);
    lblVInsCo1.at(120, 1215, 1320, 255).caption("Insurance Co.:").rightAligned().in(fraVehicle1);
    VInsCo1.at(1500, 1170, 2100, 285).maxLength(50).bind(dcAdultMain, "VInsCo1").disabled().in(fraVehicle1);
    lblVInsAmt1.at(120, 1635, 1320, 255).caption("Insurance Amts:").rightAligned().in(fraVehicle1);
    VInsAmt1.at(1500, 1590, 2100, 285).maxLength(50).bind(dcAdultMain, "VInsAmt1").disabled().in(fraVehicle1);
    lblVLicense1.at(120, 2055, 1320, 255).caption("License Info:").rightAligned().in(fraVehicle1);
    VLicense1.at(1500, 2010, 2100, 285)
        .maxLength(50)
        .bind(dcAdultMain, "VLicense1")
        .disabled()
        .in(fraVehicle1);
    fraVehicle2.at(4095, 540, 3720, 2460).caption("Vehicle Information #2").onPage(SSTab1, kVehicle);
    lblVType2.at(120, 375, 1320, 255).caption("Type of Car:").rightAligned().in(fraVehicle2);
    VType2.at(1500, 330, 2100, 285).maxLength(50).bind(dcAdultMain, "VType2").disabled().in(fraVehicle2);
    lblVCapacity2.at(120, 795, 1320, 255).caption("Capacity:").rightAligned().in(fraVehicle2);
    VCapacity2.at(1500, 750, 2100, 285)
        .maxLength(10)
        .bind(dcAdultMain, "VCapacity2")
        .disabled()
        .in(fraVehicle2);
    lblVInsCo2.at(120, 1215, 1320, 255).caption("Insurance Co.:").rightAligned().in(fraVehicle2);
    VInsCo2.at(1500, 1170, 2100, 285).maxLength(50).bind(dcAdultMain, "VInsCo2").disabled().in(fraVehicle2);
    lblVInsAmt2.at(120, 1635, 1320, 255).caption("Insurance Amts:").rightAligned().in(fraVehicle2);
    VInsAmt2.at(1500, 1590, 2100, 285).maxLength(50).bind(dcAdultMain, "VInsAmt2").disabled().in(fraVehicle2);
    lblVLicense2.at(120, 2055, 1320, 255).caption("License Info:").rightAligned().in(fraVehicle2);
    VLicense2.at(1500, 2010, 2100, 285)
        .maxLength(50)
        .bind(dcAdultMain, "VLicense2")
        .disabled()
        .in(fraVehicle2);

    // Page "Patrol/Misc": each caption at the left of its box.
    lblPatrol.at(240, 765, 2640, 255).caption("Patrol").rightAligned().onPage(SSTab1, kPatrolMisc);
    // Patrol gets no fixed items. Form_Load fills it from the Patrols pick list in the database.
    Patrol.at(3000, 720, 2880, 315)
        .sorted()
        .bind(dcAdultMain, "Patrol")
        .disabled()
        .onPage(SSTab1, kPatrolMisc);
    lblYearsLeader.at(240, 1245, 2640, 255)
        .caption("Years as a leader:")
        .rightAligned()
        .onPage(SSTab1, kPatrolMisc);
    YearsLeader.at(3000, 1200, 1200, 285)
        .maxLength(10)
        .bind(dcAdultMain, "YAL")
        .disabled()
        .onPage(SSTab1, kPatrolMisc);
    lblYISC.at(240, 1725, 2640, 255)
        .caption("Years in Scouting (Consec.):")
        .rightAligned()
        .onPage(SSTab1, kPatrolMisc);
    YISC.at(3000, 1680, 1200, 285)
        .maxLength(10)
        .bind(dcAdultMain, "YISC")
        .disabled()
        .onPage(SSTab1, kPatrolMisc);
    lblLastFingerprintDate.at(240, 2205, 2640, 255)
        .caption("Last Fingerprint Date:")
        .rightAligned()
        .onPage(SSTab1, kPatrolMisc);
    LastFingerprintDate.at(3000, 2160, 1800, 315)
        .bind(dcAdultMain, "LastFingerprintDate")
        .disabled()
        .onPage(SSTab1, kPatrolMisc);
    lblYIST.at(240, 2685, 2640, 255)
        .caption("Years in Scouting (Total):")
        .rightAligned()
        .onPage(SSTab1, kPatrolMisc);
    YIST.at(3000, 2640, 1200, 285)
        .maxLength(10)
        .bind(dcAdultMain, "YIST")
        .disabled()
        .onPage(SSTab1, kPatrolMisc);

    // Page "Notes": closed in browse mode from the moment the window opens.
    lblNotes.at(240, 540, 2415, 255).caption("Notes").onPage(SSTab1, kNotes);
    Notes.at(240, 840, 7575, 6300)
        .multiLine(forms::vbBoth)
        .bind(dcAdultMain, "Notes")
        .disabled()
        .onPage(SSTab1, kNotes);

    // Right-hand column; the name list keeps its entries sorted.
    cmbNames.at(8310, 180, 2280, 315).sorted();
    cmdAdd.at(8310, 720, 2280, 405).caption("&Add");
    cmdModify.at(8310, 1215, 2280, 405).caption("&Modify");
    cmdSave.at(8310, 1710, 2280, 405).caption("&Save").disabled();
    cmdDelete.at(8310, 2205, 2280, 405).caption("&Delete");
    cmdCancel.at(8310, 2700, 2280, 405).caption("&Cancel").disabled();
    lblSections.at(8310, 3345, 2280, 255).caption("Sections");
    cmbGo.at(8310, 3600, 2280, 315).items(SectionNames(kAdultSections));
    cmdGo.at(8310, 4005, 2280, 405).caption("&Go");
    cmdClose.at(8310, 4650, 2280, 405).caption("&Close");
    // Form_Load later sets the record source to the statement that TroopPeopleStatement builds
    // from this same name.
    dcAdultMain.at(8310, 7125, 2280, 360).source(kAdults);

    // Only menu, button, list and data-control events are wired here. Form_Load, Form_Activate,
    // Form_KeyPress and Form_Unload are overrides and need no wiring.
    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    dcAdultMain.Reposition = [this] { dcAdultMain_Reposition(); };
    cmbNames.Click = [this] { cmbNames_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdGo.Click = [this] { cmdGo_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// Unlike the scout window, the load leaves EditMode as it finds it.
void frmAdultInfo::Form_Load() {
    // Each step runs its lambda under steps and returns whether it succeeded. Loading record_ is
    // one such step, while SetRecordSource and LoadNameList run outside any step.
    runtime::CarryOn steps;
    steps.step([this] { record_.Load(); });
    // The data control opens these rows once the load has finished; its first row becomes current.
    dcAdultMain.SetRecordSource(TroopPeopleStatement(kAdults));
    LoadNameList();
    db::Database database;
    // The database is opened in a step of its own, so the three steps that use it are attempted
    // only when it opened. The mouse pointer reset below runs on every path, and
    // ReportErrorEncountered then shows whatever the steps collected.
    if (steps.step([&database] { database = db::OpenDatabase("QUILRY.MDB"); })) {
        // Fills DefaultCity, DefaultState, DefaultZip and DefaultAreaCode, which cmdAdd_Click
        // reads later.
        steps.step([this, &database] { person().ReadAddressDefaults(database); });
        steps.step([this, &database] { FillPickList(database, Patrol, "Patrols"); });
        steps.step([&database] { database.Close(); });
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
    ReportErrorEncountered(steps);
}

// A new wrapper is made over *this on each call. As a friend class, it can reach BaseTitle and the
// other private members.
PersonWindow<frmAdultInfo> frmAdultInfo::person() {
    return PersonWindow<frmAdultInfo>(*this);
}

void frmAdultInfo::LoadNameList() {
    LoadPersonNames(cmbNames, kAdults);
}

// Wired to dcAdultMain.Reposition and also called from Form_Activate, so the title is redrawn in
// both cases.
void frmAdultInfo::dcAdultMain_Reposition() {
    record_.ShowTitle();
}

// Built from the boxes' current text rather than from the stored row.
std::string frmAdultInfo::BaseTitle() const {
    return PersonBaseTitle("Adult Information for ", FirstName.Text(), MiddleName.Text(), LastName.Text());
}

void frmAdultInfo::EnterEditMode() {
    record_.EnterEditMode();
}

void frmAdultInfo::LeaveEditMode() {
    record_.LeaveEditMode();
}

void frmAdultInfo::cmbNames_Click() {
    record_.FindListClick();
}

// The business city, state and zip take the defaults only when AddRow reports success. If the load
// never read the defaults, they are empty strings and these boxes are cleared.
void frmAdultInfo::cmdAdd_Click() {
    runtime::CarryOn steps;
    if (person().AddRow(steps)) {
        BusCity.SetText(DefaultCity);
        BusState.SetText(DefaultState);
        BusZip.SetText(DefaultZip);
    }
    ReportErrorEncountered(steps);
}

// The adult window's Modify reports no failure.
void frmAdultInfo::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
}

void frmAdultInfo::cmdSave_Click() {
    record_.Save();
}

void frmAdultInfo::cmdCancel_Click() {
    record_.Cancel();
}

void frmAdultInfo::cmdDelete_Click() {
    record_.Delete();
}

// Go receives the adult kind and the same section table that filled cmbGo.
void frmAdultInfo::cmdGo_Click() {
    person().Go(PersonWindowKind::Adult, kAdultSections);
}

// KeyAscii is passed on by reference, so any change person().KeyPress makes to it reaches the
// caller.
void frmAdultInfo::Form_KeyPress(int& KeyAscii) {
    person().KeyPress(KeyAscii);
}

// Reuses the reposition handler so the title is refreshed when the window is activated again.
void frmAdultInfo::Form_Activate() {
    dcAdultMain_Reposition();
}

void frmAdultInfo::RefreshRecords_Click() {
    record_.Refresh();
}

void frmAdultInfo::Exit_Click() {
    Unload();
}

void frmAdultInfo::cmdClose_Click() {
    Unload();
}

// Cancel is never set here, so this handler never stops the unload, and record_.Unload is given no
// way to cancel it either.
void frmAdultInfo::Form_Unload(int& /*Cancel*/) {
    record_.Unload();
}

}  // namespace quill
