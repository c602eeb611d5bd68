#include "updater/frmUpdate.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "updater/data_file_steps.h"
#include "updater/permission_rebuild.h"

namespace quillfix {

QUILL_REGISTER_FORM(frmUpdate);

namespace {

// Half a difference in twips: rounded to whole twips (halves to even), then halved toward zero.
double halfOf(double twips) {
    return static_cast<double>(static_cast<long long>(std::nearbyint(twips)) / 2);
}

// When an error is pending: the box that reports it in the run's words, then the error is cleared. Its answer
// is not read; Cancel does not stop the run.
void reportAndClear(runtime::CarryOn& pending, const std::string& before, const std::string& after) {
    if (!pending.failed()) {
        return;
    }
    forms::MsgBox(before + std::to_string(pending.lastErrorNumber()) + after, forms::vbOKCancel,
                  "Confirmation");
    pending.clear();
}

void reportEmailAddress(runtime::CarryOn& pending, const std::string& person) {
    reportAndClear(pending, "Error Making Email Address field for " + person + ".  Error #",
                   ".  This is OK.  You probably already have it.  Please click on OK Button");
}

void showError(const runtime::CarryOn& pending) {
    forms::MsgBox("Error Encountered - " + std::to_string(pending.lastErrorNumber()), forms::vbOKCancel,
                  "Error");
}

}  // namespace

frmUpdate::frmUpdate() : Form("frmUpdate") {
    SetCaption("Quillery for Windows - Update to 5.11a");
    designClientSize(6690, 3600);
    Label1.at(120, 120, 6495, 1575)
        .caption(
            "This file will update your data files to version 5.11a.  This file only needs to be run one "
            "time.  If you ever reinstall a version prior to 5.11a, then you will need to run this update "
            "again.")
        .wordWrap()
        .font("MS Sans Serif", 13.5)
        .tab(2);
    cmdStart.at(120, 2040, 3735, 1455).caption("&Start Update").font("MS Sans Serif", 18, true).tab(0);
    Command1.at(4080, 2040, 2535, 1455).caption("&Exit").font("MS Sans Serif", 18, true).tab(1);

    cmdStart.Click = [this] { cmdStart_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmUpdate::Form_Load() {
    SetLeft(halfOf(forms::Screen::Width() - Width()));
    SetTop(halfOf(forms::Screen::Height() - Height()));
}

// The update run. Every step carries on past a failure, which becomes the pending error; the boxes between
// the steps report and clear it. The whole run is one transaction, so a run cut short changes nothing, and
// "Update Completed" is said only of an update that was written.
void frmUpdate::cmdStart_Click() {
    if (forms::MsgBox("This will update your data file to version 5.11a.  Continue?", forms::vbYesNo,
                      "Confirmation") != forms::vbYes) {
        return;
    }
    setButtonsEnabled(false);
    forms::DoEvents();
    runtime::CarryOn pending;
    db::Database database;
    // A file that cannot be opened stops the run at once: no step could reach it.
    if (!pending.step([&] { database = db::OpenDatabase("QUILRY.MDB"); })) {
        setButtonsEnabled(true);
        showError(pending);
        return;
    }
    pending.step([&] { database.BeginTrans(); });
    pending.step([&] { allowEmptyUniform(database); });
    pending.step([&] { addEmailAddress(database, "Scout - Personal"); });
    reportEmailAddress(pending, "scout");
    pending.step([&] { addEmailAddress(database, "Adult - Personal"); });
    reportEmailAddress(pending, "adult");
    pending.step([&] { defaultCheckNumberToZero(database); });
    pending.step([&] { addRequirementIndex(database, "ScoutID"); });
    pending.step([&] { addRequirementIndex(database, "BadgeID"); });
    reportAndClear(pending, "Error Making Index for Scout Requirements ",
                   ".  This is OK.  Please click on OK Button");
    std::optional<db::TableDef> permTemp;
    pending.step([&] { permTemp = permTempDefinition(database); });
    reportAndClear(pending, "PK Index creation error ", ".  Click on OK button.");
    pending.step([&] { rebuildPermissionTables(database, permTemp.value()); });
    pending.step([&] { addBridgingRequirements(database); });
    addPersonKeyIndexes(database);
    // The update reaches the file here, before anything is said of it. When it cannot be written (another
    // program holds the file), the update is undone whole as the file is let go of. Only the error is shown
    // then.
    const bool written = pending.step([&] {
        database.CommitTrans();
        db::commitPendingWrites();
    });
    if (written) {
        pending.step([&] { database.Close(); });
        forms::MsgBox("Update Completed", forms::vbOKOnly, "Completed");
    } else {
        db::closeSharedConnectionUndoingWrites("QUILRY.MDB");
    }
    setButtonsEnabled(true);
    if (pending.failed()) {
        showError(pending);
    }
}

void frmUpdate::Command1_Click() {
    Unload();
}

void frmUpdate::setButtonsEnabled(bool enabled) {
    cmdStart.SetEnabled(enabled);
    Command1.SetEnabled(enabled);
}

}  // namespace quillfix
