/*
 * Builds one award tab's controls, binds them to a hidden data control over the scout's rows of
 * one kind, and wires its handlers. The window's load calls SelectScoutRows and FillCatalogueList;
 * after that, Add, a click on an earned award, Cancel, Remove and choosing Complete act on the
 * data control's current row. The unbound date box and the hidden bound txtDate copy to each
 * other, and copyingFromBox_ stops the copy from echoing back. NewRecordFlag and CancelPending in
 * the shared AdvancementSession pass word between handlers. Each handler runs its steps through a
 * runtime::CarryOn and then hands it to ReportErrorEncountered.
 */
#include "advancement/award_tab.h"

#include "advancement/catalogue_id.h"
#include "advancement/fill_requirement_dates.h"
#include "advancement/requirement_rows.h"
#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/tab_control.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/date.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/normalize_date_text.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"

namespace quill {
namespace {

// Both texts are the status combo's items, and Add writes kIncomplete. txtStatus_Click acts only
// when the combo's text equals kComplete exactly.
constexpr const char* kComplete = "Complete";
constexpr const char* kIncomplete = "Incomplete";

// The kind's noun fills both places, so "badge" gives "...for this badge that don't currently have
// a date be updated with the completion date of this badge?...".
std::string CompletionQuestion(std::string_view noun) {
    const std::string award(noun);
    return "Should all requirements for this " + award +
           " that don't currently have a date be updated with the completion date of this " + award +
           "?  If you click on 'Yes', then this will take effect immediately. If you need to change the "
           "requirements back, then you will need to do so manually (even if you click on the 'Cancel' "
           "button).";
}

// Shown when Complete is chosen but parseUs cannot read the date box.
constexpr const char* kNoCompletionDate =
    "This could not be completed, because there was no date entered. Please enter in a date, and then change "
    "the "
    "status back to incomplete and then once again to complete.";

}  // namespace

// Each control's name joins a prefix with the tab's stem or plural, so the Badges tab makes
// lblBadgesEarned, listBadgesE, dteBadgeDate and cmdAddBadge. Binding to dc happens in the body,
// after every member, dc included, has been constructed.
AwardTab::AwardTab(forms::Form* form, forms::TabControl& tabs, int page, AwardKind kind,
                   const AwardTabNames& names, AdvancementSession& session)
    : lblEarned(form, "lbl" + names.plural + "Earned"),
      listEarned(form, "list" + names.plural + "E"),
      lblCatalogue(form, "lbl" + names.plural + "List"),
      listCatalogue(form, "list" + names.plural),
      lblDate(form, "lbl" + names.stem + "Date"),
      dteDate(form, "dte" + names.stem + "Date"),
      lblStatus(form, "lbl" + names.stem + "Status"),
      txtStatus(form, "txt" + names.stem + "Status"),
      lblComments(form, "lbl" + names.stem + "Comments"),
      txtComments(form, "txt" + names.stem + "Comments"),
      txtUnawarded(form, "txt" + names.stem + "Unawarded"),
      cmdAdd(form, "cmdAdd" + names.stem),
      cmdRemove(form, "cmdRemove" + names.stem),
      cmdCancel(form, "cmdCancel" + names.stem),
      txtDate(form, "txt" + names.stem + "Date"),
      dc(form, "dc" + names.plural),
      kind_(kind),
      session_(session),
      removeTitle_(names.removeTitle) {
    lblEarned.at(180, 480, 2700, 255)
        .caption(names.earnedHeading)
        .font("MS Sans Serif", 8.25, true)
        .centred()
        .onPage(tabs, page);
    // The earned list shows the Name column of dc's rows, so it lists exactly what SelectScoutRows
    // selected.
    listEarned.rowSource(dc, "Name").at(180, 780, 2700, 4875).onPage(tabs, page);
    lblCatalogue.at(5520, 480, 2700, 255)
        .caption(names.catalogueHeading)
        .font("MS Sans Serif", 8.25, true)
        .centred()
        .onPage(tabs, page);
    // The list sorts itself, so FillCatalogueList can add names in table order.
    listCatalogue.at(5520, 780, 2700, 4875).sorted().onPage(tabs, page);
    lblDate.at(3000, 480, 2400, 255).caption("Date Updated").onPage(tabs, page);
    // Date, status, unawarded mark and Cancel start disabled, and comments start locked;
    // SetEditorsOpen switches all five together.
    dteDate.at(3000, 750, 2400, 315).disabled().onPage(tabs, page);
    lblStatus.at(3000, 1170, 2400, 255).caption("Status").onPage(tabs, page);
    txtStatus.at(3000, 1440, 2400, 315)
        .items({kComplete, kIncomplete})
        .bind(dc, "Status")
        .disabled()
        .onPage(tabs, page);
    lblComments.at(3000, 1860, 2400, 255).caption("Comments").onPage(tabs, page);
    txtComments.at(3000, 2130, 2400, 1455)
        .multiLine(forms::vbBoth)
        .bind(dc, "Comments")
        .locked()
        .onPage(tabs, page);
    txtUnawarded.at(3000, 3690, 2400, 285)
        .caption("Unawarded")
        .bind(dc, "Unawarded")
        .disabled()
        .onPage(tabs, page);
    cmdAdd.at(3000, 4080, 1170, 375).caption("<< &Add").disabled().onPage(tabs, page);
    cmdRemove.at(4230, 4080, 1170, 375).caption("&Remove >>").disabled().onPage(tabs, page);
    cmdCancel.at(3000, 4530, 2400, 375).caption("Ca&ncel").disabled().onPage(tabs, page);
    // Other Awards gets no cmdReq and no txtStatus click handler, so choosing Complete there dates
    // no requirements.
    if (HasCatalogueRequirements(kind)) {
        cmdReq.emplace(form, "cmdReq" + names.stem);
        cmdReq->at(3000, 4980, 2400, 375).caption("See &Requirements").onPage(tabs, page);
        cmdReq->Click = [this] { cmdReq_Click(); };
    }
    // txtDate is the only control bound to DateEarned; dteDate is unbound, so a date reaches the
    // table only through txtDate.
    txtDate.at(3000, 5400, 1200, 285).bind(dc, "DateEarned").hidden().disabled().onPage(tabs, page);
    dc.at(4230, 5400, 1200, 285).hidden();

    // The handlers capture this, so they stay valid only while the tab stays at the address it was
    // built at.
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdRemove.Click = [this] { cmdRemove_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    listEarned.Click = [this] { listEarned_Click(); };
    txtDate.Change = [this] { txtDate_Change(); };
    dteDate.Change = [this] { dteDate_Change(); };
    dteDate.Click = [this] { dteDate_Click(); };
    if (HasCatalogueRequirements(kind)) {
        txtStatus.Click = [this] { txtStatus_Click(); };
    }
}

// --- load ---

void AwardTab::SelectScoutRows() {
    // ScoutId enters as a number: ScoutId 42 on the Badges tab gives Select * from [Scout -
    // Badges] WHERE ID = 42 ORDER BY Name.
    dc.SetRecordSource("Select * from [" + std::string(awardKind(kind_).scoutTable) +
                       "] WHERE ID = " + std::to_string(session_.ScoutId) + " ORDER BY Name");
    dc.Refresh();
}

void AwardTab::FillCatalogueList(db::Database& database) {
    // Reads the whole catalogue on the caller's open database and adds each Name; the caller
    // closes the database.
    db::Recordset catalogue = database.OpenRecordset("[" + std::string(awardKind(kind_).catalogue) + "]");
    catalogue.MoveFirst();
    for (; !catalogue.isEOF(); catalogue.MoveNext()) {
        listCatalogue.AddItem(catalogue.Fields("Name").text());
    }
    catalogue.Close();
}

// --- the date box and the hidden bound date ---

// While the date box's own text is being copied, it is not written back: a person typing "7/4/2025" would
// otherwise see "7/4/20" turned into "07/04/20" under the caret.
void AwardTab::txtDate_Change() {
    if (!copyingFromBox_) {
        dteDate.SetText(NormalizeDateText(txtDate.Text()));
    }
}

// A date that names the stored day already is not copied: showing a row then marks nothing for storing.
void AwardTab::dteDate_Change() {
    // Both sides are compared as parsed dates, so "7/4/2025" and "07/04/2025" count as the same
    // day. Text that does not parse is never copied.
    const auto shown = runtime::Date::parseUs(dteDate.Text());
    if (shown && shown != runtime::Date::parseUs(txtDate.Text())) {
        // If setting txtDate's text raises txtDate_Change, the flag keeps it from writing the text
        // straight back into the box.
        copyingFromBox_ = true;
        txtDate.SetText(dteDate.Text());
        copyingFromBox_ = false;
    }
}

void AwardTab::dteDate_Click() {
    // A click copies the box's text as it stands, without the parse check that dteDate_Change
    // makes.
    txtDate.SetText(dteDate.Text());
}

// --- Add ---

void AwardTab::cmdAdd_Click() {
    const std::string name = listCatalogue.Text();
    if (name.empty()) {
        return;  // no catalogue entry chosen: there is nothing to add
    }
    // Any listEarned_Click run during the add sees the flag and skips its FindFirst. The flag is
    // set back before the report.
    session_.NewRecordFlag = 1;
    runtime::CarryOn steps;
    steps.step([this, &name] { AddCatalogueEntry(name); });
    session_.NewRecordFlag = 0;
    ReportErrorEncountered(steps);
}

void AwardTab::AddCatalogueEntry(const std::string& name) {
    forms::DataRecordset& rows = dc.Recordset();
    // dc holds only this scout's rows of this kind, so a name match here means a duplicate for her
    // alone.
    rows.FindFirst(FindCriterion(name));
    if (!rows.NoMatch()) {
        Ask("This scout already has this award", forms::vbOKOnly, "Duplicate");
        return;
    }
    rows.AddNew();
    rows.Fields("ID").setValue(session_.ScoutId);
    // A new award is dated today and marked Incomplete, with empty comments.
    rows.Fields("DateEarned").setValue(runtime::Date::today());
    rows.Fields("Name").setValue(name);
    rows.Fields("Status").setValue(kIncomplete);
    rows.Fields("Comments").setValue("");
    rows.Update();
    // Refresh re-runs the selection so the new row takes its place in name order, and ReFill
    // redraws the earned list from it.
    dc.Refresh();
    listEarned.ReFill();
}

std::string AwardTab::FindCriterion(const std::string& name) const {
    // The name goes in double quotes, so "Bugs" gives Name = "Bugs".
    return "Name = " + db::sqlQuoted(name, '"');
}

// --- editing the row in hand ---

void AwardTab::listEarned_Click() {
    const bool editing = shared().EditMode;
    // The copy is skipped when the list is empty, outside edit mode, and once after a Cancel,
    // because the box then shows the stored date again.
    if (listEarned.ListCount() > 0 && editing && session_.CancelPending != 1) {
        txtDate.SetText(dteDate.Text());  // the date shown goes with the row being left
    }
    // The Cancel mark lasts for one click only.
    session_.CancelPending = 0;
    if (session_.NewRecordFlag == 0) {
        // During an Add, dc stays on the new row; otherwise it moves to the row of the clicked
        // name.
        dc.Recordset().FindFirst(FindCriterion(listEarned.Text()));
    }
    if (editing) {
        cmdRemove.SetEnabled(true);
        // Remove stays enabled from here on until a removal empties the list.
        BeginEdit();
    }
}

void AwardTab::BeginEdit() {
    runtime::CarryOn steps;
    // Each step runs on its own, so the editors open even if Edit fails.
    steps.step([this] { dc.Recordset().Edit(); });
    steps.step([this] { SetEditorsOpen(true); });
    ReportErrorEncountered(steps);
}

void AwardTab::SetEditorsOpen(bool open) {
    txtStatus.SetEnabled(open);
    dteDate.SetEnabled(open);
    txtUnawarded.SetEnabled(open);
    txtComments.SetLocked(!open);
    cmdCancel.SetEnabled(open);
}

// Cancel drops the pending edit and shows the stored row again in every bound control, so that nothing of the
// cancelled values is stored by the next move or at closing.
void AwardTab::cmdCancel_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        // CancelUpdate is called only when an edit or add is pending.
        if (dc.Recordset().EditMode() != db::EditMode::None) {
            dc.Recordset().CancelUpdate();
        }
    });
    // UpdateControls redraws the bound controls from the stored row, and txtDate_Change then
    // copies that stored date into the unbound box.
    steps.step([this] { dc.UpdateControls(); });
    steps.step([this] { txtDate_Change(); });
    // Set whatever the steps did, so the next earned-list click does not copy the reset box back
    // into the row.
    session_.CancelPending = 1;
    ReportErrorEncountered(steps);
}

bool AwardTab::Save() {
    runtime::CarryOn steps;
    // The box is copied into the bound date first, because UpdateRecord stores only what the bound
    // controls hold.
    steps.step([this] { txtDate.SetText(dteDate.Text()); });
    // stored is what this step returns; the editors close below even when storing failed.
    const bool stored = steps.step([this] { dc.UpdateRecord(); });
    steps.step([this] { SetEditorsOpen(false); });
    ReportErrorEncountered(steps);
    return stored;
}

// --- Remove ---

void AwardTab::cmdRemove_Click() {
    runtime::CarryOn steps;
    // Nothing is deleted unless the answer is Yes.
    if (Ask("Are You Sure?", forms::vbYesNo, removeTitle_) == forms::vbYes) {
        steps.step([this] { RemoveCurrentAward(); });
    }
    if (listEarned.ListCount() == 0) {
        cmdRemove.SetEnabled(false);
    }
    ReportErrorEncountered(steps);
}

// The award row goes first; its requirement dates follow only when the catalogue still names the award, so
// that no other award's dates are ever deleted.
void AwardTab::RemoveCurrentAward() {
    forms::DataRecordset& rows = dc.Recordset();
    // The name is read before Delete, since it is needed afterwards to find the award's
    // requirement rows.
    const std::string name = rows.Fields("Name").text();
    rows.Delete();
    dc.Refresh();
    if (!HasCatalogueRequirements(kind_)) {
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    if (const std::optional<int> awardId = LookupCatalogueId(database, kind_, name)) {
        DeleteAwardRequirementRows(database, session_.ScoutId, kind_, *awardId);
    }
    database.Close();
}

// --- See Requirements ---

void AwardTab::cmdReq_Click() {
    SharedState& state = shared();
    // The requirements window reads the kind and the award from shared state, and it opens only
    // when an earned award is selected.
    state.ReqBadgeType = BadgeType(kind_);
    state.ReqAwardName = listEarned.Text();
    if (!state.ReqAwardName.empty()) {
        showWhenRegistered("frmReqs", forms::vbModal);
    }
}

// --- completing an award ---

void AwardTab::txtStatus_Click() {
    SharedState& state = shared();
    // Acts only when ReqAllAsk is set and Complete was chosen. Each early return stores nothing.
    if (!state.ReqAllAsk || txtStatus.Text() != kComplete) {
        return;
    }
    if (Ask(CompletionQuestion(awardKind(kind_).noun), forms::vbYesNo, "Update Requirements?") !=
        forms::vbYes) {
        return;
    }
    // Checked before Save, so this handler never stores a Complete that has no readable date.
    if (!runtime::Date::parseUs(dteDate.Text())) {
        Ask(kNoCompletionDate, forms::vbOKCancel, "Update Requirements Failed");
        return;
    }
    // Save copies the date, stores the row and closes the editors; BeginEdit reopens them whatever
    // the outcome.
    const bool stored = Save();
    runtime::CarryOn steps;
    // Requirement dates stand for a completion the file holds; the error box told why it does not.
    if (stored) {
        FillRequirements(steps);
    }
    BeginEdit();
    ReportErrorEncountered(steps);
}

// Dates the requirements of the row just stored, which is the award the earned list has selected.
void AwardTab::FillRequirements(runtime::CarryOn& steps) {
    steps.step([this] {
        // The name comes from dc's current row after Save. The date parse cannot be empty here,
        // because txtStatus_Click checked it.
        const std::string name = dc.Recordset().Fields("Name").text();
        const runtime::Date completed = *runtime::Date::parseUs(dteDate.Text());
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        // Requirement rows go straight to the database opened here; the award's own row was
        // already stored by Save.
        const FillOutcome outcome = FillRequirementDates(database, kind_, session_.ScoutId, name, completed);
        database.Close();
        // A name missing from the catalogue dates nothing; the award's completion stays stored.
        if (!outcome.awardFound) {
            Ask("No requirements were dated: \"" + name + "\" is not in the " +
                    std::string(awardKind(kind_).catalogue) + " list.",
                forms::vbOKOnly, "Update Requirements Failed");
        }
    });
}

}  // namespace quill
