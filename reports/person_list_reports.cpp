// The person lists of the report window (scouts and adults): birthday lists, e-mail lists, address labels,
// phone and address lists, the vehicle list and the scout rosters, with the two work-table fills of the
// rosters and the e-mail lists.
#include <span>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "reports/frmReports.h"
#include "reports/selected_people.h"
#include "window_kit/ask.h"
#include "window_kit/rows_by_person.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

constexpr const char* kLabelQuestion =
    "Do you want to print first name, last name (Yes) or last name, first name (No)?";
constexpr const char* kEmailQuestion =
    "Do you want to print person's name along with their email address (Yes) or just a list of email "
    "addresses (No).  You may want to print just the email addressess if you want to copy it into your email "
    "address book?";

bool answeredYes() {
    return shared().MsgAnswer == forms::vbYes;
}

// The braced sort field "+{Scout - Personal.LastName}" of the current mode's person table.
std::string personSortField(const std::string& column) {
    const std::string table =
        shared().ReportMode == ReportMode::Scouts ? "Scout - Personal" : "Adult - Personal";
    return "+{" + table + "." + column + "}";
}

}  // namespace

std::string frmReports::ForMode(const std::string& scoutTemplate, const std::string& adultTemplate) const {
    return shared().ReportMode == ReportMode::Scouts ? scoutTemplate : adultTemplate;
}

// --- the direct lists: the person table itself under the built formula ---

void frmReports::RunPersonList(const std::string& scoutTemplate, const std::string& adultTemplate) {
    RunSelectionFirst({.settings = [=, this] {
        return ReportRequest{.file = ForMode(scoutTemplate, adultTemplate), .formula = SelectionFormula};
    }});
}

void frmReports::RunBirthdayList(const std::vector<std::string>& columns) {
    RunSelectionFirst({.settings = [=, this] {
        ReportRequest request{.file = ForMode("bday1.rpt", "bdayad1.rpt"), .formula = SelectionFormula};
        for (const std::string& column : columns) {
            request.sortFields.push_back(personSortField(column));
        }
        return request;
    }});
}

void frmReports::BirthdayByScout_Click() {
    RunBirthdayList({"LastName", "FirstName"});
}

void frmReports::BirthdayByDate_Click() {
    RunBirthdayList({"BIRTHDAY"});
}

void frmReports::RunLabels(const std::string& firstNameFirst, const std::string& lastNameFirst,
                           const std::string& adultFirstNameFirst, const std::string& adultLastNameFirst) {
    RunSelectionFirst({
        // Either answer prints: the box has no Cancel, and the answer (read back from MsgAnswer) only picks
        // the template.
        .ask =
            [] {
                Ask(kLabelQuestion, forms::vbYesNo, "How to Print Labels");
                return true;
            },
        .settings =
            [=, this] {
                const std::string file = answeredYes() ? ForMode(firstNameFirst, adultFirstNameFirst)
                                                       : ForMode(lastNameFirst, adultLastNameFirst);
                return ReportRequest{.file = file, .formula = SelectionFormula};
            },
    });
}

void frmReports::Avery5160_Click() {
    RunLabels("labels1.rpt", "labels1l.rpt", "labela1.rpt", "labela1l.rpt");
}

void frmReports::Avery5161_Click() {
    RunLabels("labels2.rpt", "labels2l.rpt", "labela2.rpt", "labela2l.rpt");
}

void frmReports::PhoneAlpha_Click() {
    RunPersonList("phone1.rpt", "phonead1.rpt");
}

void frmReports::PhoneAlphaComp_Click() {
    RunPersonList("phone2.rpt", "phonead2.rpt");
}

void frmReports::PhoneByPatrol_Click() {
    RunPersonList("phone3.rpt", "phonead3.rpt");
}

void frmReports::PhoneByPatrolComp_Click() {
    RunPersonList("phone4.rpt", "phonead4.rpt");
}

void frmReports::PhoneByTroop_Click() {
    RunPersonList("phone5.rpt", "phonead5.rpt");
}

void frmReports::PhoneByTroopComp_Click() {
    RunPersonList("phone6.rpt", "phonead6.rpt");
}

void frmReports::VehicleInfo_Click() {
    RunSelectionFirst({
        .settings =
            [this] {
                return ReportRequest{.file = ForMode("vehicals.rpt", "vehicala.rpt"),
                                     .formula = SelectionFormula};
            },
        .vehicleForm = true,
    });
}

// --- the lists read from the work table rptAwards ---

void frmReports::EmailAddresses_Click() {
    RunSelectionFirst({
        // Either answer prints: the box has no Cancel, and the answer (read back from MsgAnswer) only picks
        // the template.
        .ask =
            [] {
                Ask(kEmailQuestion, forms::vbYesNo, "How to Print Email Addresses");
                return true;
            },
        .fill = [this] { CreateEmailQuery(); },
        .settings =
            [this] {
                return ReportRequest{.file = answeredYes() ? "email1.rpt" : "email2.rpt",
                                     .formula = SelectionFormula};
            },
    });
}

void frmReports::RunRoster(const std::string& templateFile) {
    RunWaitFirst({
        .fill = [this] { CreateRosterQuery(); },
        .settings = [=, this] { return ReportRequest{.file = templateFile, .formula = SelectionFormula}; },
    });
}

void frmReports::RosterAlpha_Click() {
    RunRoster("roster1.rpt");
}

void frmReports::RosterByPatrol_Click() {
    RunRoster("roster2.rpt");
}

void frmReports::RosterByTroop_Click() {
    RunRoster("roster3.rpt");
}

// One row per selected scout, in list order: name, patrol (Reqs), troop (Status), the open position with the
// latest start (AwardName, " " when none) and the home phone (Type). The people and their open positions are
// read a batch of scouts at a time.
void frmReports::CreateRosterQuery() {
    SelectionFormula.clear();
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("Delete * from [rptAwards]");
    db::Recordset roster = database.OpenRecordset("rptAwards");
    const std::vector<ListedPerson> scouts = SelectedPeople(lstNames);
    for (const std::span<const ListedPerson> batch : InBatches(scouts)) {
        const std::vector<long> ids = IdsOf(batch);
        const RowsByPerson openPositions(database,
                                         {.table = "Scout - Positions",
                                          .columns = {"Name"},
                                          .condition = "IsNull(DateTo)",
                                          .order = "DateFrom"},
                                         ids);
        const RowsByPerson people(
            database, {.table = "Scout - Personal", .columns = {"Patrol", "Troop", "HomePhone"}}, ids);
        for (const ListedPerson& scout : batch) {
            const std::vector<PersonRow>& positions = openPositions.of(scout.id);
            const std::string position = positions.empty() ? " " : positions.back()[0].toText();
            const PersonRow& person = people.rowOf(scout.id);
            roster.AddNew();
            roster.Fields("ID").setValue(scout.id);
            roster.Fields("FullName").setValue(scout.name);
            roster.Fields("Reqs").setValue(person[0]);
            roster.Fields("Status").setValue(person[1]);
            roster.Fields("AwardName").setValue(position);
            roster.Fields("Type").setValue(person[2]);
            roster.Update();
        }
    }
}

// One row per selected person, in list order: name and e-mail address (Reqs), an empty address included.
void frmReports::CreateEmailQuery() {
    SelectionFormula.clear();
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("Delete * from [rptAwards]");
    db::Recordset addresses = database.OpenRecordset("rptAwards");
    const std::string people =
        shared().ReportMode == ReportMode::Scouts ? "Scout - Personal" : "Adult - Personal";
    const std::vector<ListedPerson> selected = SelectedPeople(lstNames);
    for (const std::span<const ListedPerson> batch : InBatches(selected)) {
        const RowsByPerson emails(database, {.table = people, .columns = {"EmailAddress"}}, IdsOf(batch));
        for (const ListedPerson& person : batch) {
            const runtime::Variant& email = emails.rowOf(person.id)[0];
            addresses.AddNew();
            addresses.Fields("ID").setValue(person.id);
            addresses.Fields("FullName").setValue(person.name);
            addresses.Fields("Reqs").setValue(email);
            addresses.Update();
        }
    }
}

}  // namespace quill
