#include "transfer/frmExport.h"

#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "schema/person_key_indexes.h"
#include "transfer/person_copy.h"
#include "transfer/person_lists.h"
#include "transfer/run_writes.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/program_database_names.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmExport);

namespace {

// The people of a person table the lists offer: the current troop's unless every troop is asked for, and
// without the inactive ones when the settings say so.
std::string exportListStatement(std::string_view table, bool everyTroop) {
    const std::string bracketed = "[" + std::string(table) + "]";
    std::string sql = "SELECT * From " + bracketed;
    if (!everyTroop) {
        sql += " Where Troop=" + db::sqlQuoted(shared().CurrentTroop);
    }
    if (shared().InactivePrint == "No") {
        sql += std::string(everyTroop ? " WHERE" : " AND") + " " + bracketed + ".Inactive=No";
    }
    return sql;
}

std::string emptyTableStatement(std::string_view table, const std::string& fileName) {
    const std::string bracketed = "[" + std::string(table) + "]";
    const std::string owner = table == "Scout - Requirements" ? "ScoutID" : "ID";
    return "SELECT " + bracketed + ".* INTO " + bracketed + " IN " + db::sqlQuoted(fileName) + " FROM " +
           bracketed + " WHERE " + owner + "=-1";
}

}  // namespace

frmExport::frmExport() : Form("frmExport") {
    SetCaption("Export Records");
    designClientSize(7470, 6255);
    Label1.at(120, 0, 7335, 495).caption("Export Records").centred().font("MS Sans Serif", 18, true);
    Label2.at(120, 720, 2655, 375).caption("Scout Records").centred().font("MS Sans Serif", 13.5);
    Label3.at(4680, 720, 2655, 375).caption("Adult Records").centred().font("MS Sans Serif", 13.5);
    lstScoutNames.at(120, 1200, 2655, 4350).sorted().multiSelect().tab(0);
    lstAdultNames.at(4680, 1200, 2655, 4350).sorted().multiSelect().tab(1);
    cmdSelect.at(2880, 1200, 1695, 495).caption("&Select Filename").tab(2);
    FileName.at(2880, 1920, 1695, 375).tab(3);
    chkAll.at(3120, 2640, 1215, 375).caption("All &Troops").tab(4);
    cmdExport.at(2880, 3360, 1695, 495).caption("&Export").tab(5);
    cmdSelectAll.at(3120, 3960, 1215, 375).caption("Select &All").tab(6);
    cmdDeselectAll.at(3120, 4560, 1215, 375).caption("&Deselect All").tab(7);
    cmdClose.at(2880, 5040, 1695, 495).caption("&Close").tab(8);
    Label4.at(120, 5640, 7215, 495)
        .caption("Now Exporting......")
        .centred()
        .font("MS Sans Serif", 18, true, true)
        .hidden();

    chkAll.Click = [this] { chkAll_Click(); };
    cmdSelectAll.Click = [this] { cmdSelectAll_Click(); };
    cmdDeselectAll.Click = [this] { cmdDeselectAll_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdExport.Click = [this] { cmdExport_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    Exit.Click = [this] { Exit_Click(); };
}

void frmExport::Form_Load() {
    sizeWindowOnLoad(*this);
    LoadExportNames();
}

void frmExport::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // A run lets pending events through; closing the window under it would pull its lists away.
    if (running_) {
        Cancel = 1;
    }
}

void frmExport::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmExport::LoadExportNames() {
    runtime::CarryOn steps;
    db::Database database;
    lstScoutNames.Clear();
    lstAdultNames.Clear();
    const bool everyTroop = chkAll.Value() == forms::vbChecked;
    auto fill = [&](PersonKind kind, forms::ListBox& list) {
        steps.step([&] {
            db::Recordset people = database.OpenRecordset(exportListStatement(PersonTable(kind), everyTroop));
            AddPersonEntries(people, list);
            people.Close();
        });
    };
    // A data file that does not open lists nobody, and its own error is the one reported.
    if (steps.step([&] { database = db::OpenDatabase(LiveDatabase); })) {
        fill(PersonKind::Scout, lstScoutNames);
        fill(PersonKind::Adult, lstAdultNames);
        steps.step([&] { database.Close(); });
    }
    ReportErrorEncountered(steps);
}

void frmExport::chkAll_Click() {
    LoadExportNames();
}

void frmExport::cmdSelectAll_Click() {
    SelectEveryEntry({&lstScoutNames, &lstAdultNames}, true);
}

void frmExport::cmdDeselectAll_Click() {
    SelectEveryEntry({&lstScoutNames, &lstAdultNames}, false);
}

void frmExport::cmdSelect_Click() {
    runtime::CarryOn steps;
    steps.step([this] {
        CDialog.SetFilter("All Files (*.*)|*.*|Import/Export Files (*.mdb)|*.mdb|");
        CDialog.SetFilterIndex(2);
        CDialog.SetDialogTitle("Select Export File");
        CDialog.ShowSave();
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

void frmExport::cmdExport_Click() {
    Label4.SetCaption("Now Exporting......");
    runtime::CarryOn steps;
    if (exportNameAccepted() && somethingSelected()) {
        if (runtime::UCase(runtime::Right(FileName.Text(), 4)) != ".MDB") {
            FileName.SetText(FileName.Text() + ".MDB");
        }
        if (targetPrepared(steps)) {
            copySelected(steps);
        }
    }
    ReportErrorEncountered(steps);
}

bool frmExport::exportNameAccepted() {
    const std::string name = FileName.Text();
    if (!name.empty() && !HoldsProgramDatabaseName(runtime::UCase(name))) {
        return true;
    }
    Ask("You have entered an invalid filename", forms::vbOKCancel, "Error Box");
    FileName.SetText("");
    return false;
}

bool frmExport::somethingSelected() {
    if (lstScoutNames.SelCount() > 0 || lstAdultNames.SelCount() > 0) {
        return true;
    }
    Ask("You have not selected any scout or adult records", forms::vbOKCancel, "Error Box");
    return false;
}

// A new file is made; an existing one is made anew or added to, as the user answers. A file that cannot be
// removed or made stops the export before anyone is copied.
bool frmExport::targetPrepared(runtime::CarryOn& steps) {
    const std::string name = FileName.Text();
    if (runtime::fileExists(runtime::resolveInCurrentFolder(name))) {
        const int answer =
            Ask("This file already exists.  Should it be overwritten?  Choose 'Yes' to Overwrite, 'No' to "
                "Append or 'Cancel' to Cancel",
                forms::vbYesNoCancel, "File Exists");
        if (answer == forms::vbCancel) {
            return false;
        }
        if (answer == forms::vbNo) {
            return true;
        }
        const bool removed = steps.step([&] {
            db::closeSharedConnection(name);
            runtime::deleteFile(runtime::resolveInCurrentFolder(name));
        });
        if (!removed) {
            return false;
        }
    }
    return CreateExportFile();
}

bool frmExport::CreateExportFile() {
    runtime::CarryOn steps;
    const std::string fileName = FileName.Text();
    db::Database source;
    db::Database file;
    steps.step([&] { source = db::OpenDatabase(LiveDatabase); });
    steps.step([&] { file = db::CreateDatabase(fileName, CopyLocale); });
    for (std::string_view table : TransferFileTables()) {
        steps.step([&] { source.Execute(emptyTableStatement(table, fileName)); });
    }
    steps.step([&] { schema::addPersonKeyIndexes(file); });
    for (db::Database* opened : {&source, &file}) {
        if (opened->isOpen()) {
            steps.step([&] { opened->Close(); });
        }
    }
    ReportErrorEncountered(steps);
    return !steps.failed();
}

void frmExport::copySelected(runtime::CarryOn& steps) {
    db::Database source;
    db::Database target;
    std::optional<WritesOfTheRun> writes;
    const bool opened = steps.step([&] {
        source = db::OpenDatabase(LiveDatabase);
        target = db::OpenDatabase(FileName.Text());
        writes.emplace(target);
    });
    if (!opened) {
        return;
    }
    {
        CommandsHeldDuringRun held(running_,
                                   {&lstScoutNames, &lstAdultNames, &cmdSelect, &FileName, &chkAll,
                                    &cmdExport, &cmdSelectAll, &cmdDeselectAll, &cmdClose},
                                   {&File});
        Label4.SetVisible(true);
        forms::DoEvents();
        exportPeople(lstScoutNames, PersonKind::Scout, source, target, *writes, steps);
        exportPeople(lstAdultNames, PersonKind::Adult, source, target, *writes, steps);
        steps.step([&] { writes->commit(); });
        // The export is complete only when the file holds everything it wrote; the error box says why not.
        Label4.SetCaption(writes->halted() ? "Export Error" : "Export Completed");
    }
    writes.reset();
    steps.step([&] {
        source.Close();
        target.Close();
    });
}

// A person whose row cannot be copied is left out with her history: no row is ever filed under a number
// that is not hers. Every other failing step leaves out its row and the run goes on, unless the file itself
// takes no more (WritesOfTheRun halted): a commit it refused, or a failure of the disk that undid what the
// run had written since its last commit, the person being copied with it.
void frmExport::exportPeople(forms::ListBox& list, PersonKind kind, db::Database& source,
                             db::Database& target, WritesOfTheRun& writes, runtime::CarryOn& steps) {
    std::vector<long> ids;
    if (!steps.step([&] { ids = SelectedPersonIds(list); })) {
        return;
    }
    const CopyStep step = [&](const std::function<void()>& work) { steps.step([&] { writes.write(work); }); };
    PeopleCopy copy(source, target, kind, ids, step);
    shared().MsgAnswer = 0;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        const int count = static_cast<int>(n) + 1;
        shared().MsgAnswer = count;
        Label4.SetCaption(ProgressCaption("Exporting", kind, count, list.SelCount()));
        steps.step([&] { writes.letEventsThroughWhenDue(); });
        if (writes.halted()) {
            return;  // the file takes nothing more; the error box tells why
        }
        std::optional<long> newId;
        step([&] { newId = copy.CopyPersonRow(n); });
        if (newId) {
            step([&] { copy.CopyHistory(n, *newId); });
        }
    }
}

void frmExport::cmdClose_Click() {
    Unload();
}

void frmExport::Exit_Click() {
    Unload();
}

}  // namespace quill
