#include "shell/frmBackupRestore.h"

#include <initializer_list>
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "shell/upkeep_copy.h"
#include "shell/upkeep_restore.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/program_database_names.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmBackupRestore);

namespace {

// Each test looks for the text anywhere in the upper-cased name, folder included.
bool holdsAny(const std::string& name, std::initializer_list<const char*> refused) {
    const std::string upper = runtime::UCase(name);
    for (const char* text : refused) {
        if (runtime::InStr(upper, text) != 0) {
            return true;
        }
    }
    return false;
}

// Backup and Restore never write to, or restore from, the live database or the program's own copies: a
// backup named QUILRY.CDB or QUILRY.RDB would be overwritten by the next compaction or restore, and a restore
// from QUILRY.RDB would replace that safety copy before reading it.
bool isUsableBackupName(const std::string& name) {
    return !name.empty() && !holdsAny(name, {"QUILRY.MDB", "QUILRY.BDB", "QUILRY.CDB", "QUILRY.RDB"});
}

bool fileThere(const std::string& name) {
    return runtime::fileExists(runtime::resolveInCurrentFolder(name));
}

}  // namespace

frmBackupRestore::frmBackupRestore() : Form("frmBackupRestore") {
    SetCaption("Backup/Restore");
    designClientSize(5655, 2775);
    Label1.at(120, 120, 5415, 495).caption("Backup/Restore").centred().font("MS Sans Serif", 18, true);
    cmdSelect.at(120, 840, 1815, 375).caption("&Select Filename").tab(0);
    FileName.at(2040, 870, 3495, 315).tab(1);
    cmdBackup.at(480, 1560, 1335, 375).caption("&Backup").tab(2);
    cmdRestore.at(2160, 1560, 1335, 375).caption("&Restore").tab(3);
    cmdClose.at(3840, 1560, 1335, 375).caption("&Close").tab(4);
    Label4.at(120, 2220, 5415, 375).centred().font("MS Sans Serif", 9.75, true);

    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdBackup.Click = [this] { cmdBackup_Click(); };
    cmdRestore.Click = [this] { cmdRestore_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmBackupRestore::Form_Load() {
    sizeWindowOnLoad(*this);
}

void frmBackupRestore::cmdSelect_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        CDialog.SetFilter("All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|");
        CDialog.SetFilterIndex(2);
        CDialog.SetDialogTitle("Select File");
        CDialog.ShowOpen();
        const std::string chosen = CDialog.FileName();
        if (HoldsProgramDatabaseName(runtime::UCase(chosen))) {
            Ask("You cannot use the name 'QUILRY.MDB, .CDB or .RDB'", forms::vbOKCancel, "Error Box");
        } else {
            FileName.SetText(chosen);
        }
    });
    // The database is opened by its bare name: whatever folder the dialog ended in, the program's is current.
    steps.step([] { runtime::setCurrentFolder(shared().ProgramPath); });
    ReportErrorEncountered(steps);
}

void frmBackupRestore::cmdBackup_Click() {
    if (!isUsableBackupName(FileName.Text())) {
        Ask("You have entered an invalid filename", forms::vbOKCancel, "Error Box");
        FileName.SetText("");
        return;
    }
    if (fileThere(FileName.Text()) &&
        Ask("This file already exists.  Select 'OK' to Overwrite or 'Cancel' to Cancel", forms::vbOKCancel,
            "File Exists") != forms::vbOK) {
        return;
    }
    Label4.SetCaption("Now Backing Up......");
    forms::DoEvents();
    // The old file is replaced only by a complete copy.
    runtime::CarryOn steps;
    const bool copied = steps.step([this] { WriteCompactedCopy(LiveDatabase, FileName.Text()); });
    Label4.SetCaption(copied ? "Backup Complete" : "");
    ReportErrorEncountered(steps);
}

void frmBackupRestore::cmdRestore_Click() {
    if (!isUsableBackupName(FileName.Text())) {
        Ask("You have entered an invalid filename", forms::vbOKCancel, "Error Box");
        FileName.SetText("");
        return;
    }
    if (!fileThere(FileName.Text())) {
        Ask("This file does not exist.", forms::vbOKCancel, "File Exists");
        return;
    }
    if (Ask("This will replace your current database.  Select 'OK' to Confirm or 'Cancel' to Cancel",
            forms::vbOKCancel, "Overwrite File") != forms::vbOK) {
        return;
    }
    Label4.SetCaption("Now Restoring......");
    forms::DoEvents();
    runtime::CarryOn steps;
    const bool restored = steps.step([this] { RestoreDatabaseFrom(FileName.Text()); });
    Label4.SetCaption(restored ? "Restore Complete" : "");
    ReportErrorEncountered(steps);
}

void frmBackupRestore::cmdClose_Click() {
    Unload();
}

}  // namespace quill
