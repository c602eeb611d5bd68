/*
 * Shows the requirement texts of one award in one of two modes, chosen by the opener through the
 * shared state. In scout mode each move of the navigator reads the shown scout's earned date for
 * the requirement into the date box. Leaving a row or closing the window stores that date back
 * when EditMode is on. In catalogue mode the date is hidden, and Add, Edit, Save, Cancel and
 * Delete change the texts themselves; the navigator is disabled while a row is open. Form_Load
 * reads the inputs, lays out the window, finds the award's ID and then binds the navigator to that
 * ID's texts.
 */
#include "advancement/frmReqs.h"

#include "advancement/catalogue_id.h"
#include "advancement/requirement_rows.h"
#include "members/history_owner.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/variant.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/normalize_date_text.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmReqs);

namespace {

// No catalogue ID is negative: the list over it is empty.
constexpr long kNoCatalogueEntry = -1;

// The award name follows the stem, so a Badge named Cooking gives "Badge Requirements for
// Cooking". Bridges and any other kind get the plain stem.
std::string CaptionStem(AwardKind kind) {
    switch (kind) {
        case AwardKind::TryIt:
            return "Try-It Requirements for ";
        case AwardKind::Badge:
            return "Badge Requirements for ";
        case AwardKind::Patch:
            return "Patch Requirements for ";
        default:
            return "Requirements for ";
    }
}

// The hidden boxes keep IDs as text; this turns them back into numbers for the row select and the
// stored fields.
long WholeNumber(const std::string& text) {
    return runtime::Variant(text).toLong();
}

}  // namespace

frmReqs::frmReqs() : Form("frmReqs") {
    SetCaption("Requirements");
    designSize(6600, 5400);
    Label1.at(120, 60, 6240, 435).caption("Requirements").font("MS Sans Serif", 18, true).centred();
    Label4.at(120, 600, 900, 255).caption("Number:");
    // The bound boxes start locked and out of the tab order. Catalogue mode gives them tab stops,
    // and only Add or Edit unlocks them.
    ReqID.at(1080, 570, 735, 315).bind(dcReqs, "ReqNum").locked().noTabStop();
    // All five row buttons start hidden. Catalogue mode shows Add, Edit and Delete; Save and
    // Cancel appear only while a row is being added or edited.
    cmdAdd.at(2000, 540, 840, 375).caption("&Add").hidden();
    cmdSave.at(2885, 540, 840, 375).caption("&Save").hidden();
    cmdCancel.at(3770, 540, 840, 375).caption("&Cancel").hidden();
    cmdDelete.at(4655, 540, 840, 375).caption("&Delete").hidden();
    cmdEdit.at(5540, 540, 840, 375).caption("&Edit").hidden();
    Label5.at(120, 1050, 900, 255).caption("Category:");
    Category.at(1080, 1020, 3000, 315).bind(dcReqs, "Category").locked().noTabStop();
    Label2.at(120, 1470, 900, 255).caption("Date:");
    // The date box stays disabled unless Form_Load finds EditMode on.
    dteReq.at(1080, 1440, 1800, 315).disabled();
    Label3.at(120, 1890, 1200, 255).caption("Requirement:");
    Requirement.at(120, 2160, 6240, 2040)
        .multiLine(forms::vbVertical)
        .bind(dcReqs, "Requirement")
        .locked()
        .noTabStop();
    dcReqs.at(120, 4320, 5040, 375).caption(std::string(28, ' ') + "Navigator");
    cmdClose.at(5280, 4320, 1080, 375).caption("&Close");
    // These hidden boxes hold the scout ID, award ID, requirement number and badge type of the row
    // shown. They are set on each move, and StoreScoutDate writes its row from them.
    SID.at(120, 4800, 600, 285).hidden();
    BID.at(780, 4800, 600, 285).hidden();
    RID.at(1440, 4800, 600, 285).hidden();
    BType.at(2100, 4800, 600, 285).hidden();

    dcReqs.Reposition = [this] { dcReqs_Reposition(); };
    dcReqs.Validate = [this](int& Action, int& Save) { dcReqs_Validate(Action, Save); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdEdit.Click = [this] { cmdedit_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// --- opening ---

void frmReqs::Form_Load() {
    // The inputs come first because the layout, the lookup, the caption and the select all depend
    // on Kind, AwardName and the mode.
    TakeInputs();
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] { LayOutForMode(); });
    steps.step([this] { FindAward(); });
    steps.step([this] {
        // An award that is not found binds to ID -1, which no text has, so the navigator shows an
        // empty list.
        dcReqs.SetRecordSource(RequirementTextsSelect(Kind, AwardFound ? CurrentBadgeID : kNoCatalogueEntry));
        SetCaption(CaptionStem(Kind) + AwardName);
    });
    steps.step([this] { dcReqs.Refresh(); });
    // Without EditMode the date can be seen but not changed, and StoreScoutDate stores nothing.
    if (shared().EditMode) {
        dteReq.SetEnabled(true);
    }
    ReportErrorEncountered(steps);
}

void frmReqs::TakeInputs() {
    const SharedState& state = shared();
    Kind = static_cast<AwardKind>(state.ReqBadgeType);
    AwardName = state.ReqAwardName;
    // Any other value of the shared mode means scout mode.
    CatalogueMode = state.ReqCatalogueMode == ReqCatalogueMode::CatalogueTexts;
}

void frmReqs::LayOutForMode() {
    if (CatalogueMode) {
        cmdAdd.SetVisible(true);
        cmdEdit.SetVisible(true);
        cmdDelete.SetVisible(true);
        Label2.SetVisible(false);
        dteReq.SetVisible(false);
        ReqID.SetTabStop(true);
        Category.SetTabStop(true);
        Requirement.SetTabStop(true);
    }
    // Only patches have a category. For other kinds the box is hidden and unbound from the
    // Category field.
    if (Kind != AwardKind::Patch) {
        Label5.SetVisible(false);
        Category.SetVisible(false);
        Category.SetDataField("");
        Category.SetTabStop(false);
    }
}

void frmReqs::FindAward() {
    // A bridge needs no catalogue lookup: its ID is the number the bridge picker set, so it always
    // counts as found.
    if (Kind == AwardKind::Bridge) {
        CurrentBadgeID = shared().ReqAwardID;
        AwardFound = true;
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    const std::optional<int> id = LookupCatalogueId(database, Kind, AwardName);
    database.Close();
    // A name with no catalogue entry leaves AwardFound false and the ID at -1, and Add then does
    // nothing.
    AwardFound = id.has_value();
    CurrentBadgeID = id.value_or(kNoCatalogueEntry);
}

// --- scout mode: the date of the requirement shown ---

std::string frmReqs::ScoutRowSelect() const {
    // The date read and the date store use this same key: owner, kind, award ID, requirement
    // number and category.
    return RequirementRowSelect(
        {OwnerIdNumber(SID.Text()), Kind, CurrentBadgeID, WholeNumber(ReqID.Text()), Category.Text()});
}

void frmReqs::dcReqs_Reposition() {
    // Catalogue mode has no scout, so a move reads no date.
    if (CatalogueMode) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([this] { ShowScoutDate(); });
    ReportErrorEncountered(steps);
}

void frmReqs::ShowScoutDate() {
    // The ID comes from the scout window's ID box.
    SID.SetText(OwnerBoxes(OwnerWindow::Scout).ID.Text());
    BID.SetText(std::to_string(CurrentBadgeID));
    RID.SetText(ReqID.Text());
    BType.SetText(std::to_string(BadgeType(Kind)));
    // DateShown records whether a stored date was on screen, so StoreScoutDate can tell a cleared
    // date from one never set.
    DateShown = false;
    if (!HasRequirement()) {
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset row = database.OpenRecordset(ScoutRowSelect());
    // A missing row and a row with a null date both show an empty box.
    const runtime::Variant earned = row.isEOF() ? runtime::Variant::null() : row.Fields("DateEarned").Value();
    if (earned.isNull()) {
        dteReq.SetText("");
    } else {
        dteReq.SetText(NormalizeDateText(row.Fields("DateEarned").text()));
        DateShown = true;
    }
    row.Close();
    database.Close();
}

void frmReqs::dcReqs_Validate(int& /*Action*/, int& /*Save*/) {
    runtime::CarryOn steps;
    steps.step([this] { StoreScoutDate(); });
    ReportErrorEncountered(steps);
}

// The scout's row follows the date box: added or changed when it holds a date, deleted when it was cleared.
void frmReqs::StoreScoutDate() {
    // Something is stored only in scout mode, with EditMode on and a requirement on the row.
    if (CatalogueMode || !shared().EditMode || !HasRequirement()) {
        return;
    }
    // An empty box over an empty date changes nothing and opens no database.
    if (dteReq.Text().empty() && !DateShown) {
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset row = database.OpenRecordset(ScoutRowSelect());
    // A cleared date deletes the stored row, if there is one.
    if (dteReq.Text().empty()) {
        if (!row.isEOF()) {
            row.Delete();
        }
    } else {
        // Otherwise the row is added or rewritten in full from the hidden boxes, so every field is
        // set, not only the date.
        if (row.isEOF()) {
            row.AddNew();
        } else {
            row.Edit();
        }
        row.Fields("ScoutID").setValue(OwnerIdNumber(SID.Text()));
        row.Fields("BadgeID").setValue(WholeNumber(BID.Text()));
        row.Fields("ReqID").setValue(WholeNumber(RID.Text()));
        row.Fields("BadgeType").setValue(WholeNumber(BType.Text()));
        row.Fields("DateEarned").setValue(dteReq.Text());
        row.Fields("Category").setValue(Category.Text());
        row.Update();
    }
    row.Close();
    database.Close();
}

// --- catalogue mode: the requirement texts ---

void frmReqs::cmdAdd_Click() {
    if (!AwardFound) {
        return;  // requirement texts are only ever stored under the award's own ID
    }
    runtime::CarryOn steps;
    steps.step([this] {
        forms::DataRecordset& texts = dcReqs.Recordset();
        // The proposal is one past the last row's ReqNum: a last row holding 5 gives 6, and an
        // empty list gives 1.
        long proposed = 1;
        if (!(texts.isBOF() && texts.isEOF())) {
            texts.MoveLast();
            proposed = texts.Fields("ReqNum").Value().toLong() + 1;
        }
        texts.AddNew();
        // The number is set after AddNew, so it goes into the new row's bound ReqNum field.
        ReqID.SetText(std::to_string(proposed));
    });
    steps.step([this] { UnlockRequirement(); });
    ReportErrorEncountered(steps);
}

void frmReqs::cmdedit_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        // An empty list has nothing to edit.
        if (!HasRequirement()) {
            return;
        }
        dcReqs.Recordset().Edit();
        UnlockRequirement();
    });
    ReportErrorEncountered(steps);
}

// A row the database refuses is dropped: nothing of it is stored.
void frmReqs::cmdSave_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        try {
            // The award ID is set just before the store, so an added row belongs to the shown
            // award.
            dcReqs.Recordset().Fields("ID").setValue(CurrentBadgeID);
            dcReqs.UpdateRecord();
        } catch (...) {
            DropPendingRequirement();
            // The error is rethrown after the drop so that ReportErrorEncountered can report it.
            throw;
        }
    });
    steps.step([this] { LockRequirement(); });
    steps.step([this] { ShowFirstRequirement(); });
    ReportErrorEncountered(steps);
}

void frmReqs::cmdCancel_Click() {
    runtime::CarryOn steps;
    steps.step([this] { DropPendingRequirement(); });
    steps.step([this] { LockRequirement(); });
    ReportErrorEncountered(steps);
}

void frmReqs::DropPendingRequirement() {
    // CancelUpdate runs only when an add or edit is pending. UpdateControls then shows the stored
    // values in the boxes again.
    if (dcReqs.Recordset().EditMode() != db::EditMode::None) {
        dcReqs.Recordset().CancelUpdate();
    }
    dcReqs.UpdateControls();
}

void frmReqs::ShowFirstRequirement() {
    forms::DataRecordset& texts = dcReqs.Recordset();
    // MoveFirst is skipped on an empty list.
    if (!(texts.isBOF() && texts.isEOF())) {
        texts.MoveFirst();
    }
}

void frmReqs::cmdDelete_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        if (!HasRequirement()) {
            return;
        }
        if (Ask("Are You Sure?  This will permanently delete this requirement.", forms::vbYesNo,
                "Delete Requirement") != forms::vbYes) {
            return;
        }
        dcReqs.Recordset().Delete();
        // After a delete the first remaining requirement is shown.
        ShowFirstRequirement();
    });
    ReportErrorEncountered(steps);
}

void frmReqs::UnlockRequirement() {
    ReqID.SetLocked(false);
    Category.SetLocked(false);
    Requirement.SetLocked(false);
    cmdAdd.SetVisible(false);
    cmdEdit.SetVisible(false);
    cmdDelete.SetVisible(false);
    cmdSave.SetVisible(true);
    cmdCancel.SetVisible(true);
    // The navigator is disabled while a row is open, so no move can leave it half-typed;
    // LockRequirement enables it again.
    dcReqs.SetEnabled(false);
    // Focus goes to Category when it is shown, which happens only for patches, and to the text
    // otherwise.
    if (Category.Visible()) {
        Category.SetFocus();
    } else {
        Requirement.SetFocus();
    }
}

void frmReqs::LockRequirement() {
    ReqID.SetLocked(true);
    Category.SetLocked(true);
    Requirement.SetLocked(true);
    cmdAdd.SetVisible(true);
    cmdEdit.SetVisible(true);
    cmdDelete.SetVisible(true);
    cmdSave.SetVisible(false);
    cmdCancel.SetVisible(false);
    dcReqs.SetEnabled(true);
}

// --- closing ---

void frmReqs::cmdClose_Click() {
    Unload();
}

// Closing reports nothing of its own; a requirement still being added or edited is dropped as Cancel does.
void frmReqs::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
    // In catalogue mode a pending add or edit is dropped and no date is stored. In scout mode the
    // date shown is stored as a move would store it, and errors are reported.
    if (CatalogueMode && Editing()) {
        quietly.step([this] { DropPendingRequirement(); });
        return;
    }
    runtime::CarryOn steps;
    steps.step([this] { StoreScoutDate(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
