/*
 * Lets the global update pick one award of one kind. The kinds come from kKinds. Choosing a kind
 * refills the list, either from the fixed bridge names or from the kind's catalogue table ordered
 * by name, and records the kind in ReqBadgeType. Closing, by button or double-click, copies the
 * list's text and index into the shared state before unloading. Loading first resets them to an
 * empty name and -1.
 */
#include "query/frmGUAdvancement.h"

#include <string>
#include <vector>

#include "advancement/award_kind.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {
namespace {

struct KindEntry {
    const char* text;  // as cmbAward lists it
    AwardKind kind;
};
constexpr KindEntry kKinds[] = {
    {"Bridges", AwardKind::Bridge},
    {"Interest Project Patches", AwardKind::Patch},
    {"Proficiency Badges", AwardKind::Badge},
    {"Try-Its", AwardKind::TryIt},
};

// Exact text match; typed text not in kKinds gives nullptr, and ListAwardsOfKind then leaves the
// list empty.
const KindEntry* kindNamed(const std::string& text) {
    for (const KindEntry& entry : kKinds) {
        if (text == entry.text) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> catalogueNames(AwardKind kind) {
    // Each call opens and closes its own connection.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset("Select * FROM [" + std::string(awardKind(kind).catalogue) +
                                                "] ORDER BY Name");
    std::vector<std::string> names;
    for (; !rows.isEOF(); rows.MoveNext()) {
        names.push_back(rows.Fields("Name").text());
    }
    rows.Close();
    database.Close();
    return names;
}

}  // namespace

QUILL_REGISTER_FORM(frmGUAdvancement);

frmGUAdvancement::frmGUAdvancement() : Form("frmGUAdvancement") {
    SetCaption("Select Advancement");
    designClientSize(3375, 6045);
    Label2.at(120, 0, 3135, 375).font("MS Sans Serif", 12, true).centred();
    lstAwards.at(120, 480, 3135, 3960);
    Label1.at(120, 4560, 3135, 375).caption("Select Advancement").font("MS Sans Serif", 12, true).centred();
    std::vector<std::string> kinds;
    for (const KindEntry& entry : kKinds) {
        kinds.emplace_back(entry.text);
    }
    cmbAward.at(120, 5040, 3135, 315).items(kinds).sorted();
    cmdClose.at(120, 5520, 3135, 495).caption("&Close");

    cmbAward.Click = [this] { cmbAward_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    lstAwards.DblClick = [this] { lstAwards_DblClick(); };
}

void frmGUAdvancement::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    // Reset before anything else, so leaving the window any way other than Close or a double-click
    // hands back an empty name and -1.
    shared().GUAwardName.clear();
    shared().GUAwardIndex = -1;
    // Starting on Bridges means the list is filled when the window opens.
    cmbAward.SetText("Bridges");
    steps.step([this] { ListAwardsOfKind(); });
    ReportErrorEncountered(steps);
}

void frmGUAdvancement::cmbAward_Click() {
    runtime::CarryOn steps;
    steps.step([this] { ListAwardsOfKind(); });
    ReportErrorEncountered(steps);
}

// Picking another kind drops the selection with the list.
void frmGUAdvancement::ListAwardsOfKind() {
    lstAwards.Clear();
    const KindEntry* entry = kindNamed(cmbAward.Text());
    if (entry == nullptr) {
        return;
    }
    // The kind is stored even before the list is filled, so ReqBadgeType follows the combo, not
    // the chosen award.
    shared().ReqBadgeType = BadgeType(entry->kind);
    if (entry->kind == AwardKind::Bridge) {
        // Bridges keep their kKinds-independent order in an unsorted list, which ListRequirements
        // relies on when it turns the index into an ID.
        for (std::string_view bridge : kBridgeNames) {
            lstAwards.AddItem(std::string(bridge));
        }
        return;
    }
    for (const std::string& name : catalogueNames(entry->kind)) {
        lstAwards.AddItem(name);
    }
}

void frmGUAdvancement::cmdClose_Click() {
    shared().GUAwardName = lstAwards.Text();
    // The index is taken at the same moment as the text, so the two always describe the same
    // entry.
    shared().GUAwardIndex = lstAwards.ListIndex();
    Unload();
}

void frmGUAdvancement::lstAwards_DblClick() {
    cmdClose_Click();
}

void frmGUAdvancement::Form_Unload(int& /*Cancel*/) {
    // No ReportErrorEncountered follows, so a failure while storing the size goes unreported.
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
}

}  // namespace quill
