/*
 * Runs a global update, writing the same value into the records of every selected scout or adult.
 * Form_Load fixes UpdateKind from the shared state and fills the person list; Select, Select All
 * and Deselect All only change that list's selection. Choosing a type hides every value field,
 * then shows just those its UpdateFields name. It fills cmbValue from a catalogue, a pick list,
 * the bridge names or, through the award picker, an award's requirements, whose keys sit in
 * requirementChoices_ at matching indices. Start reads the fields into an UpdateRequest, lets
 * PrepareUpdate refuse it, asks for confirmation, then runs RunUpdate over the selected IDs in one
 * write-through.
 */
#include "query/frmGlobalUpdate.h"

#include <string>
#include <unordered_map>

#include "advancement/catalogue_id.h"
#include "members/history_owner.h"
#include "members/person_lookups.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "query/frmGUAdvancement.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {
namespace {

// Starts with a space because cmdStart_Click appends it after "Should all requirements for this "
// and the type's text.
constexpr const char* kRequirementsQuestion =
    " that don't currently have a date be updated with the completion date of this badge?  If you click on "
    "'Yes', then this will take effect immediately. If you need to change the requirements back, then you "
    "will need to do so manually.";

// Any kind other than Adults uses the scouts' group table.
std::string groupTable(GlobalUpdateKind kind) {
    return kind == GlobalUpdateKind::Adults ? "Adult - Groups" : "Scout - Groups";
}

// The catalogue a value list names, or "" for the lists that are not catalogues.
std::string catalogueOf(ValueList list) {
    // Lists outside the four catalogues give "", which FillValueList takes as a pick list.
    switch (list) {
        case ValueList::Patches:
            return "Patches";
        case ValueList::Badges:
            return "Badges";
        case ValueList::TryIts:
            return "Try-Its";
        case ValueList::OtherAwards:
            return "OtherAwards";
        default:
            return "";
    }
}

// A patch requirement's list entry names its category by a short prefix.
std::string categoryPrefix(const std::string& category) {
    // "Technology" gives "(T) ", so requirement 4 lists as "4. (T) " and its text. Any other
    // category, including the "" used for non-patches, adds nothing.
    static const std::pair<const char*, const char*> prefixes[] = {{"Skill Builders", "(SB) "},
                                                                   {"Technology", "(T) "},
                                                                   {"Service Projects", "(SP) "},
                                                                   {"Career Exploration", "(CE) "}};
    for (const auto& [name, prefix] : prefixes) {
        if (category == name) {
            return prefix;
        }
    }
    return "";
}

// The name is bound as the statement's only parameter, so select must hold exactly one "?". No
// match gives an empty vector.
std::vector<long> idsOf(db::Database& database, const std::string& select, const std::string& name) {
    db::Recordset rows = database.OpenRecordset(select, {runtime::Variant(name)});
    std::vector<long> ids;
    for (; !rows.isEOF(); rows.MoveNext()) {
        ids.push_back(rows.Fields("ID").Value().toLong());
    }
    rows.Close();
    return ids;
}

}  // namespace

QUILL_REGISTER_FORM(frmGlobalUpdate);

frmGlobalUpdate::frmGlobalUpdate() : Form("frmGlobalUpdate") {
    SetCaption("Global Update");
    designClientSize(7020, 7080);
    Label1.at(0, 0, 7020, 495).caption("Global Update").font("MS Sans Serif", 18, true).centred();
    Label2.at(0, 720, 2655, 375).caption("Scout Records").font("MS Sans Serif", 13.5).centred();
    lstNames.at(0, 1200, 2655, 5130).sorted().multiSelect();
    cmdSelect.at(2880, 1200, 1335, 375).caption("&Select");
    chkAll.at(2880, 2280, 1335, 375).caption("All &Troops");
    cmdStart.at(2880, 3360, 1335, 615).caption("Start &Update");
    cmdClose.at(2880, 6000, 1335, 375).caption("&Close");
    Label5.at(4440, 600, 2535, 255).caption("Select Group");
    cmbGroup.at(4440, 840, 2535, 315);
    Label3.at(4440, 1320, 2535, 255).caption("Select Patrol");
    cmbPatrol.at(4440, 1560, 2535, 315);
    cmdSelectAll.at(4440, 2040, 1215, 375).caption("Select &All");
    cmdDeselectAll.at(5880, 2040, 1095, 375).caption("&Deselect All");
    Label6.at(4440, 2760, 2535, 255).caption("Global Update Type");
    cmbType.at(4440, 3000, 2535, 315);
    Label7.at(4440, 3480, 2415, 255).caption("Value");
    cmbValue.at(4440, 3720, 2535, 315);
    dteValue.at(4440, 3720, 2535, 375).hidden();
    Unawarded.at(4440, 4080, 2415, 375).caption("Unawarded").hidden();
    Label8.at(4440, 4320, 2535, 255).caption("Hike Name").hidden();
    EvName.at(4440, 4560, 2535, 285).hidden();
    Label11.at(4440, 4440, 2535, 255).caption("Status").hidden();
    cmbStatus.at(4440, 4680, 2535, 315).items({"Complete", "Incomplete"}).hidden();
    cmbStatus.SetText("Complete");
    Label9.at(4440, 4920, 2535, 255).caption("Distance").hidden();
    EvDistance.at(4440, 5160, 2535, 285).hidden();
    Label12.at(4440, 5040, 2535, 255).caption("Date Updated").hidden();
    dteUpdated.at(4440, 5280, 2535, 300).hidden();
    Label10.at(4440, 5640, 2535, 255).caption("Comments").hidden();
    Comments.at(4440, 5880, 2535, 495).multiLine(forms::vbVertical).hidden();
    Label4.at(0, 6480, 7215, 495)
        .caption("Now Updating......")
        .font("MS Sans Serif", 18, true, true)
        .centred()
        .hidden();

    chkAll.Click = [this] { chkAll_Click(); };
    cmbGroup.Click = [this] { cmbGroup_Click(); };
    cmbPatrol.Click = [this] { cmbPatrol_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdSelectAll.Click = [this] { cmdSelectAll_Click(); };
    cmdDeselectAll.Click = [this] { cmdDeselectAll_Click(); };
    cmbType.Click = [this] { cmbType_Click(); };
    cmdStart.Click = [this] { cmdStart_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Help.Click = [this] { Help_Click(); };
}

// --- loading and the person list ---

void frmGlobalUpdate::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    // Any shared kind other than Adults is treated as Scouts.
    UpdateKind = shared().GlobalUpdateKind == GlobalUpdateKind::Adults ? GlobalUpdateKind::Adults
                                                                       : GlobalUpdateKind::Scouts;
    // Unchecked before LoadUpdateNames, so the list opens limited to the current troop.
    chkAll.SetValue(forms::vbUnchecked);
    steps.step([this] { LoadUpdateNames(); });
    const bool adults = UpdateKind == GlobalUpdateKind::Adults;
    SetCaption(adults ? "Global Update - Adult" : "Global Update - Scout");
    if (adults) {
        Label2.SetCaption("Adult Records");
    }
    for (const UpdateType& type : UpdateTypes(UpdateKind)) {
        cmbType.AddItem(std::string(type.name));
    }
    // Both pick lists share one connection, opened and closed within this step.
    steps.step([this] {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        FillPickList(database, cmbPatrol, "Patrols");
        FillPickList(database, cmbGroup, "Groups");
        database.Close();
    });
    ReportErrorEncountered(steps);
}

// The troop and the activity enter the statement as data, so a troop named "St. Mary's" lists its people.
void frmGlobalUpdate::LoadUpdateNames() {
    lstNames.Clear();
    // With All Troops unchecked and InactivePrint "No", this becomes " WHERE Troop = ? AND
    // Inactive = No", with CurrentTroop the only parameter. Checked, with any other InactivePrint,
    // reads the whole table.
    std::string select = "SELECT * FROM [" + PersonTable(UpdateKind) + "]";
    std::vector<runtime::Variant> parameters;
    std::vector<std::string> conditions;
    if (chkAll.Value() != forms::vbChecked) {
        conditions.emplace_back("Troop = ?");
        parameters.emplace_back(shared().CurrentTroop);
    }
    if (shared().InactivePrint == "No") {
        conditions.emplace_back("Inactive = No");
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        select += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset people = database.OpenRecordset(select, parameters);
    for (; !people.isEOF(); people.MoveNext()) {
        // Each entry carries the person's ID, which SelectPeople and SelectedPeople read back
        // through IdFromEntry.
        lstNames.AddItem(PersonEntry(people.Fields("LastName").text(), people.Fields("FirstName").text(),
                                     people.Fields("MiddleName").text(),
                                     people.Fields("ID").Value().toLong()));
    }
    people.Close();
    database.Close();
}

void frmGlobalUpdate::chkAll_Click() {
    runtime::CarryOn steps;
    // Rebuilding the list drops the current selection along with the old entries.
    steps.step([this] { LoadUpdateNames(); });
    ReportErrorEncountered(steps);
}

// --- selecting ---

void frmGlobalUpdate::cmbGroup_Click() {
    // Clearing the other box keeps one filter in view; if both held text, cmdSelect_Click would
    // use the patrol.
    cmbPatrol.SetText("");
}

void frmGlobalUpdate::cmbPatrol_Click() {
    cmbGroup.SetText("");
}

void frmGlobalUpdate::cmdSelectAll_Click() {
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        lstNames.SetSelected(i, true);
    }
}

void frmGlobalUpdate::cmdDeselectAll_Click() {
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        lstNames.SetSelected(i, false);
    }
}

// A patrol typed or picked wins over a group; the names enter the statements as data.
void frmGlobalUpdate::cmdSelect_Click() {
    const std::string patrol = cmbPatrol.Text();
    const std::string group = cmbGroup.Text();
    if (patrol.empty() && group.empty()) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([&] {
        const std::string people = "[" + PersonTable(UpdateKind) + "]";
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        // The group branch keeps the person rows whose ID appears in the group table under that
        // name.
        const std::vector<long> ids =
            !patrol.empty()
                ? idsOf(database, "SELECT ID FROM " + people + " WHERE Patrol = ?", patrol)
                : idsOf(database,
                        "SELECT " + people + ".ID FROM " + people + " WHERE " + people +
                            ".ID IN (SELECT ID FROM [" + groupTable(UpdateKind) + "] WHERE Name = ?)",
                        group);
        database.Close();
        SelectPeople(ids);
    });
    ReportErrorEncountered(steps);
}

// Only adds to the selection; a person who is not listed is not found.
void frmGlobalUpdate::SelectPeople(const std::vector<long>& ids) {
    std::unordered_map<long, int> entryOf;
    // Walking from the end means that when two entries read the same ID, the lower index is the
    // one kept.
    for (int i = lstNames.ListCount() - 1; i >= 0; --i) {
        entryOf[OwnerIdNumber(IdFromEntry(lstNames.List(i)))] = i;
    }
    for (long id : ids) {
        if (const auto found = entryOf.find(id); found != entryOf.end()) {
            lstNames.SetSelected(found->second, true);
        }
    }
}

// IDs come in the list's sorted display order; an empty selection gives an empty vector.
std::vector<long> frmGlobalUpdate::SelectedPeople() const {
    std::vector<long> people;
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        if (lstNames.Selected(i)) {
            people.push_back(OwnerIdNumber(IdFromEntry(lstNames.List(i))));
        }
    }
    return people;
}

// --- the type and its value fields ---

void frmGlobalUpdate::cmbType_Click() {
    runtime::CarryOn steps;
    // Fields are hidden before the type is looked up, so an unknown type text leaves only the
    // value box under the caption "Value".
    HideValueFields();
    if (const UpdateType* type = FindUpdateType(UpdateKind, cmbType.Text())) {
        // The type pointer comes from FindUpdateType and is used only inside this step.
        steps.step([this, type] { ShowFieldsOf(*type); });
    }
    ReportErrorEncountered(steps);
}

// What was typed into the value fields stays; only what is shown, the captions, the limit and the list
// change.
void frmGlobalUpdate::HideValueFields() {
    Label4.SetVisible(false);
    cmbValue.Clear();
    // Cleared together with cmbValue, so the two stay index-aligned for ReadRequest.
    requirementChoices_.clear();
    cmbValue.SetVisible(true);
    dteValue.SetVisible(false);
    Unawarded.SetVisible(false);
    Label7.SetCaption("Value");
    Label7.SetVisible(true);
    Label10.SetCaption("Comments");
    for (forms::Control* control :
         {static_cast<forms::Control*>(&Label8), static_cast<forms::Control*>(&EvName),
          static_cast<forms::Control*>(&Label9), static_cast<forms::Control*>(&EvDistance),
          static_cast<forms::Control*>(&Label10), static_cast<forms::Control*>(&Comments),
          static_cast<forms::Control*>(&Label11), static_cast<forms::Control*>(&cmbStatus),
          static_cast<forms::Control*>(&Label12), static_cast<forms::Control*>(&dteUpdated)}) {
        control->SetVisible(false);
    }
    Comments.SetMaxLength(0);
}

void frmGlobalUpdate::ShowFieldsOf(const UpdateType& type) {
    const UpdateFields& fields = type.fields;
    // The caption is set even for None, while the label stays hidden.
    Label7.SetVisible(fields.value != ValueControl::None);
    Label7.SetCaption(std::string(fields.valueCaption));
    cmbValue.SetVisible(fields.value == ValueControl::List);
    dteValue.SetVisible(fields.value == ValueControl::Date);
    // A field with an empty caption stays hidden, as HideValueFields left it.
    const auto showCaptioned = [](forms::Label& label, forms::Control& field, std::string_view caption) {
        if (!caption.empty()) {
            label.SetCaption(std::string(caption));
            label.SetVisible(true);
            field.SetVisible(true);
        }
    };
    showCaptioned(Label8, EvName, fields.nameCaption);
    // A preset name overwrites EvName; without one, whatever was typed stays.
    if (!fields.nameText.empty()) {
        EvName.SetText(std::string(fields.nameText));
    }
    showCaptioned(Label9, EvDistance, fields.distanceCaption);
    showCaptioned(Label10, Comments, fields.commentsCaption);
    Comments.SetMaxLength(fields.commentsLimit);
    Unawarded.SetVisible(fields.awardFields);
    Label11.SetVisible(fields.awardFields);
    cmbStatus.SetVisible(fields.awardFields);
    // The update date shows for award types and for types that ask for it alone.
    Label12.SetVisible(fields.awardFields || fields.dateUpdated);
    dteUpdated.SetVisible(fields.awardFields || fields.dateUpdated);
    // Filled last; for Requirements this is where the modal award picker opens.
    FillValueList(fields.list);
}

void frmGlobalUpdate::FillValueList(ValueList list) {
    if (list == ValueList::None) {
        return;
    }
    if (list == ValueList::Requirements) {
        ListRequirements();
        return;
    }
    if (list == ValueList::Bridges) {
        for (std::string_view bridge : kBridgeNames) {
            cmbValue.AddItem(std::string(bridge));
        }
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    if (const std::string catalogue = catalogueOf(list); !catalogue.empty()) {
        db::Recordset awards = database.OpenRecordset("Select * From [" + catalogue + "] ORDER BY Name");
        for (; !awards.isEOF(); awards.MoveNext()) {
            cmbValue.AddItem(awards.Fields("Name").text());
        }
        awards.Close();
    } else {
        // Any remaining list other than Patrols is filled with troops.
        FillPickList(database, cmbValue, list == ValueList::Patrols ? "Patrols" : "Troops");
    }
    database.Close();
}

// The award picker first; an award name that no catalogue entry has lists nothing, never another award's
// requirements.
void frmGlobalUpdate::ListRequirements() {
    // Shown modally, so the lines below run only after the picker has written GUAwardName,
    // GUAwardIndex and ReqBadgeType.
    forms::Forms::Get<frmGUAdvancement>().Show(forms::vbModal);
    SharedState& state = shared();
    if (state.GUAwardName.empty()) {
        return;
    }
    const auto kind = static_cast<AwardKind>(state.ReqBadgeType);
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    std::optional<long> awardId;
    if (kind == AwardKind::Bridge) {
        // A bridge's ID follows the picker's list order: the third bridge, at index 2, gives ID 3.
        awardId = state.GUAwardIndex + 1;
    } else if (const std::optional<int> found = LookupCatalogueId(database, kind, state.GUAwardName)) {
        awardId = *found;
    }
    if (!awardId) {
        database.Close();
        return;
    }
    db::Recordset texts =
        database.OpenRecordset("Select * from " + std::string(awardKind(kind).requirementTexts) +
                               " where ID = " + std::to_string(*awardId) + " ORDER BY ReqNum");
    for (; !texts.isEOF(); texts.MoveNext()) {
        const long number = texts.Fields("ReqNum").Value().toLong();
        // Only patches read a Category column.
        const std::string category = kind == AwardKind::Patch ? texts.Fields("Category").text() : "";
        cmbValue.AddItem(std::to_string(number) + ". " + categoryPrefix(category) +
                         texts.Fields("Requirement").text());
        // Stored at the same index the entry just took in the unsorted cmbValue.
        requirementChoices_.push_back({kind, *awardId, number, category});
    }
    texts.Close();
    database.Close();
    // Set only once an award was found; an early return leaves the previous values in place.
    state.UpdateBadgeType = BadgeType(kind);
    state.UpdateAwardID = *awardId;
}

// --- the run ---

UpdateRequest frmGlobalUpdate::ReadRequest() const {
    UpdateRequest request{.kind = UpdateKind,
                          .type = FindUpdateType(UpdateKind, cmbType.Text()),
                          .values = {.value = cmbValue.Text(),
                                     .name = EvName.Text(),
                                     .distance = EvDistance.Text(),
                                     .comments = Comments.Text(),
                                     .valueDate = dteValue.Text(),
                                     .dateUpdated = dteUpdated.Text(),
                                     .status = cmbStatus.Text(),
                                     .unawarded = Unawarded.Value() == forms::vbChecked}};
    // Bounded by both sizes: for lists other than requirements, requirementChoices_ is empty and
    // request.requirement stays unset. The first entry whose text equals the value wins, so
    // choosing the entry at index 2 takes requirementChoices_[2].
    for (int i = 0; i < cmbValue.ListCount() && i < static_cast<int>(requirementChoices_.size()); ++i) {
        if (cmbValue.List(i) == request.values.value) {
            request.requirement = requirementChoices_[i];
            break;
        }
    }
    return request;
}

bool frmGlobalUpdate::StartConfirmed() {
    // The answer to either message is not read; both refuse the start.
    if (lstNames.SelCount() == 0) {
        Ask("You have not selected any records", forms::vbOKCancel, "Error Box");
        return false;
    }
    if (cmbType.Text().empty()) {
        Ask("You have not selected an update type", forms::vbOKCancel, "Error Box");
        return false;
    }
    return true;
}

// Everything is checked before the question and before anything is written; the people are then updated all
// together or, on a failure, not at all.
void frmGlobalUpdate::cmdStart_Click() {
    if (!StartConfirmed()) {
        return;
    }
    SharedState& state = shared();
    runtime::CarryOn steps;
    // Declared outside the step, so the run below and the final Close use the connection opened
    // inside it.
    db::Database database;
    std::optional<PreparedUpdate> update;
    steps.step([&] {
        database = db::OpenDatabase("QUILRY.MDB");
        auto prepared = PrepareUpdate(database, ReadRequest());
        if (auto* refusal = std::get_if<std::string>(&prepared)) {
            // A refusal leaves update empty, so neither question is asked and nothing is written.
            Ask(*refusal, forms::vbOKOnly, "Invalid Entry");
        } else {
            update = std::get<PreparedUpdate>(std::move(prepared));
        }
    });
    if (update) {
        // The answer is read back from state.MsgAnswer on the next line.
        Ask("Are you sure you wish to perform the global update?", forms::vbYesNo, "Confirmation");
    }
    if (update && state.MsgAnswer == forms::vbYes) {
        // Reset so the Yes just given cannot stand as the requirements answer: when that question
        // is skipped, MsgAnswer reads vbOK and fillRequirements is false.
        state.MsgAnswer = forms::vbOK;
        if (MayFillRequirements(update->type) && state.ReqAllAsk) {
            Ask("Should all requirements for this " + cmbType.Text() + kRequirementsQuestion, forms::vbYesNo,
                "Update Requirements?");
        }
        const bool fillRequirements = state.MsgAnswer == forms::vbYes;
        Label4.SetCaption("Now Updating......");
        Label4.SetVisible(true);
        // Lets pending window events run, so the status shows before the update starts.
        forms::DoEvents();
        // The update is complete once the file holds it: a commit that fails undoes it whole.
        if (steps.step([&] {
                // The selection is read here, at the moment of writing, and RunUpdate receives
                // those IDs.
                db::writeThrough(database,
                                 [&] { RunUpdate(database, *update, SelectedPeople(), fillRequirements); });
            })) {
            Label4.SetCaption("Update Completed");
        } else {
            // Nothing was written: the status says nothing, not that an update is still going on.
            Label4.SetCaption("");
            Label4.SetVisible(false);
        }
    }
    // Closed whether the run went ahead, was refused or was declined; isOpen covers the case where
    // opening itself failed.
    if (database.isOpen()) {
        steps.step([&] { database.Close(); });
    }
    // Every step's outcome, opening and preparing included, is handed over once, at the end.
    ReportErrorEncountered(steps);
}

// --- closing and help ---

void frmGlobalUpdate::cmdClose_Click() {
    Unload();
}

void frmGlobalUpdate::Exit_Click() {
    // Does the same as Close.
    Unload();
}

void frmGlobalUpdate::Help_Click() {
    ShowHelpContents();
}

void frmGlobalUpdate::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn quietly;
    // No ReportErrorEncountered follows, so a failure while storing the size goes unreported.
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
}

}  // namespace quill
