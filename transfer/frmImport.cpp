/*
 * Implements the import window's handlers. cmdSelect_Click picks a file through the common dialog,
 * refuses the program's own database names, and, for a file that is not a DOS one, opens it to
 * fill the scout and adult lists. cmdImport_Click checks the name and the selection and asks for
 * confirmation. It then either runs the DOS people reader or runs ImportExchangeRecords under
 * CommandsHeldDuringRun, which is handed running_ while Form_QueryUnload refuses to close whenever
 * running_ is set. Each "Import (2.0)" item hands its reader to RunDosItem. Failures are trapped
 * in a runtime::CarryOn and reported by number through reportImportError.
 */
#include "transfer/frmImport.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "transfer/dos_money_readers.h"
#include "transfer/dos_person_readers.h"
#include "transfer/dos_record_readers.h"
#include "transfer/import_exchange_records.h"
#include "transfer/person_lists.h"
#include "transfer/transfer_tables.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/named_lists.h"
#include "window_kit/program_database_names.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmImport);

namespace {

// Shows the picker of finance accounts or fundraisers; whether a name was picked (it is in ActiveAccount).
bool accountPicked(AccountListMode accountListMode) {
    // The mode goes into shared state before the show; the modal show returns only once the picker
    // closes, so AccountPicked is read as its answer.
    shared().AccountListMode = accountListMode;
    forms::Forms::Show("frmSelectAccount", forms::vbModal);
    return shared().AccountPicked;
}

void listPeople(db::Database& file, PersonKind kind, forms::ListBox& list) {
    db::Recordset people = file.OpenRecordset(PersonTable(kind));
    // Fills the list from the person table of the given kind, and the recordset is closed once it
    // has been read.
    AddPersonEntries(people, list);
    people.Close();
}

// A reader's rows reach the file before the window says the import is complete; rows that cannot be written
// fail the import like any other error.
bool readIntoTheFile(const std::function<bool()>& read) {
    // Stays false unless the reader ran and answered true; an error raised inside writeThrough
    // leaves here instead, for the caller's trap to report.
    bool imported = false;
    db::Database file = db::OpenDatabase(LiveDatabase);
    db::writeThrough(file, [&] { imported = read(); });
    return imported;
}

}  // namespace

frmImport::frmImport() : Form("frmImport") {
    SetCaption("Import Records");
    designClientSize(7455, 6285);
    Label1.at(120, 0, 7335, 495).caption("Import Records").centred().font("MS Sans Serif", 18, true);
    Label2.at(120, 720, 2655, 375).caption("Scout Records").centred().font("MS Sans Serif", 13.5);
    Label3.at(4680, 720, 2655, 375).caption("Adult Records").centred().font("MS Sans Serif", 13.5);
    lstScoutNames.at(120, 1200, 2655, 4350).sorted().multiSelect().tab(0);
    lstAdultNames.at(4680, 1200, 2655, 4350).sorted().multiSelect().tab(1);
    // Both DOS notices start hidden and are shown only by chkQY20_Click while the lists are
    // hidden.
    Label5.at(120, 2400, 2415, 1095)
        .caption("Records from DOS import files cannot be listed.")
        .font("MS Sans Serif", 12, true)
        .hidden();
    Label6.at(4920, 2400, 2415, 1095)
        .caption("Records from DOS import files cannot be listed.")
        .font("MS Sans Serif", 12, true)
        .hidden();
    cmdSelect.at(2880, 1200, 1695, 495).caption("&Select Filename").tab(2);
    FileName.at(2880, 1920, 1695, 375).tab(3);
    chkQY20.at(2880, 2640, 1695, 375).caption("Quillery 2.0 (DOS) File").tab(4);
    cmdImport.at(2880, 3360, 1695, 495).caption("&Import").tab(5);
    cmdSelectAll.at(3120, 3960, 1215, 375).caption("Select &All").tab(6);
    cmdDeselectAll.at(3120, 4560, 1215, 375).caption("&Deselect All").tab(7);
    cmdClose.at(2880, 5040, 1695, 495).caption("&Close").tab(8);
    Label4.at(120, 5640, 7215, 495)
        .caption("Now Importing......")
        .centred()
        .font("MS Sans Serif", 18, true, true)
        .hidden();

    // Each control's Click is bound to its handler; menu items are bound the same way as buttons.
    chkQY20.Click = [this] { chkQY20_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdSelectAll.Click = [this] { cmdSelectAll_Click(); };
    cmdDeselectAll.Click = [this] { cmdDeselectAll_Click(); };
    cmdImport.Click = [this] { cmdImport_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Finance.Click = [this] { Finance_Click(); };
    Fundraiser.Click = [this] { Fundraiser_Click(); };
    Inventory.Click = [this] { Inventory_Click(); };
    Library.Click = [this] { Library_Click(); };
    TroopInfo.Click = [this] { TroopInfo_Click(); };
}

void frmImport::Form_Load() {
    sizeWindowOnLoad(*this);
}

void frmImport::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // A run lets pending events through; closing the window under it would pull its lists away.
    if (running_) {
        // Any nonzero Cancel keeps the window open until the run ends.
        Cancel = 1;
    }
}

void frmImport::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmImport::chkQY20_Click() {
    // A ticked box swaps each list for its notice; an unticked one swaps them back.
    const bool dosFile = chkQY20.Value() == forms::vbChecked;
    lstScoutNames.SetVisible(!dosFile);
    lstAdultNames.SetVisible(!dosFile);
    Label5.SetVisible(dosFile);
    Label6.SetVisible(dosFile);
}

void frmImport::cmdSelect_Click() {
    runtime::CarryOn steps;
    // The outcome of an earlier import is hidden as soon as a new file is being chosen.
    Label4.SetVisible(false);
    const bool dosFile = chkQY20.Value() == forms::vbChecked;
    steps.step([&] {
        CDialog.SetFilter(dosFile ? "All Files (*.*)|*.*|QY 2.0 Import/Export Files (*.dat)|*.dat|"
                                  : "All Files (*.*)|*.*|Import/Export Files (*.mdb)|*.mdb|");
        // The filter index counts from 1 over the description and pattern pairs, so 2 selects the
        // second pair: "*.dat" for a DOS file, "*.mdb" otherwise.
        CDialog.SetFilterIndex(2);
        CDialog.SetDialogTitle("Select Import File");
        CDialog.ShowSave();
    });
    const std::string chosen = CDialog.FileName();
    // An empty name, or one holding a program database name, is refused with a message and leaves
    // FileName and both lists as they were.
    if (!steps.failed() && (chosen.empty() || HoldsProgramDatabaseName(chosen))) {
        Ask("You cannot use the name 'QUILRY.MDB, .CDB or .RDB'", forms::vbOKCancel, "Error Box");
    } else if (!steps.failed()) {
        FileName.SetText(chosen);
        // Every entry comes from the file named: an ID means nothing in another file.
        lstScoutNames.Clear();
        lstAdultNames.Clear();
        db::Database file;
        // A file that does not open lists nobody, and its own error is the one reported.
        if (!dosFile && steps.step([&] { file = db::OpenDatabase(chosen); })) {
            steps.step([&] { listPeople(file, PersonKind::Scout, lstScoutNames); });
            steps.step([&] { listPeople(file, PersonKind::Adult, lstAdultNames); });
            steps.step([&] { file.Close(); });
        }
    }
    // The database is opened by its bare name: whatever folder the dialog ended in, the program's is current.
    steps.step([] { runtime::setCurrentFolder(shared().ProgramPath); });
    // Any failed step, including the folder reset, is reported here once.
    ReportErrorEncountered(steps);
}

void frmImport::cmdSelectAll_Click() {
    SelectEveryEntry({&lstScoutNames, &lstAdultNames}, true);
}

void frmImport::cmdDeselectAll_Click() {
    SelectEveryEntry({&lstScoutNames, &lstAdultNames}, false);
}

void frmImport::cmdImport_Click() {
    Label4.SetVisible(false);
    Label4.SetCaption("Now Importing......");
    const bool dosFile = chkQY20.Value() == forms::vbChecked;
    runtime::CarryOn trap;
    trap.step([&] {
        // The checks short-circuit in order: the name guard, then a selection (skipped for a DOS
        // file, which has no lists), then the confirmation, so a refusal at any stage stops before
        // anything is read.
        if (importNameAccepted() && (dosFile || somethingSelected()) &&
            Ask("Do you wish to continue with the import?", forms::vbYesNo, "Confirmation") == forms::vbYes) {
            if (dosFile) {
                Label4.SetCaption(runDosPeopleImport() ? "Import Completed" : "Import Cancelled");
            } else {
                runImportExchangeRecords();
                Label4.SetCaption("Import Completed");
            }
            // After a finished or cancelled run the name is cleared, so the next import needs a
            // file named again.
            FileName.SetText("");
        }
    });
    // A failure anywhere in the step, including inside the readers, lands here with its error
    // number.
    if (trap.failed()) {
        reportImportError(trap.lastErrorNumber());
    }
    // Both lists are emptied on every path, even a refused one, so the same file must be picked
    // again to list it.
    lstScoutNames.Clear();
    lstAdultNames.Clear();
}

bool frmImport::importNameAccepted() {
    const std::string name = FileName.Text();
    // The name is upper-cased before the guard, whereas RunDosItem checks the name as typed.
    if (!name.empty() && !HoldsProgramDatabaseName(runtime::UCase(name))) {
        return true;
    }
    Ask("You have entered an invalid filename", forms::vbOKCancel, "Error Box");
    FileName.SetText("");
    return false;
}

bool frmImport::somethingSelected() {
    if (lstScoutNames.SelCount() > 0 || lstAdultNames.SelCount() > 0) {
        return true;
    }
    Ask("You have not selected any scout or adult records", forms::vbOKCancel, "Error Box");
    return false;
}

void frmImport::runImportExchangeRecords() {
    // The held controls and menus stay held until this function returns, since the holder is a
    // local.
    CommandsHeldDuringRun held(running_,
                               {&lstScoutNames, &lstAdultNames, &cmdSelect, &FileName, &chkQY20, &cmdImport,
                                &cmdSelectAll, &cmdDeselectAll, &cmdClose},
                               {&File, &Import});
    Label4.SetVisible(true);
    // Lets Label4 paint before the long copy; the held controls keep the pending clicks from
    // starting anything else.
    forms::DoEvents();
    ImportExchangeRecords(*this);
}

bool frmImport::runDosPeopleImport() {
    Label4.SetVisible(true);
    forms::DoEvents();
    // Yes picks the scout reader, No the adult reader, and Cancel ends with "Import Cancelled".
    const int kind =
        Ask("Is this a scout import?\r(Choose YES for Scout Import; Choose NO for Adult Import, "
            "Choose CANCEL to Quit)?",
            forms::vbYesNoCancel, "Import Type");
    if (kind == forms::vbCancel) {
        return false;
    }
    const std::string name = FileName.Text();
    // The name is captured by reference; this is safe because the reader runs inside
    // readIntoTheFile before this function returns.
    return readIntoTheFile(
        [&] { return kind == forms::vbYes ? ImportDosScouts(name) : ImportDosAdults(name); });
}

void frmImport::reportImportError(int number) {
    // For error 3265 the user reads "Import Error - 3265" followed by the halt notice on the next
    // line.
    Ask("Import Error - " + std::to_string(number) +
            "\rImport Halted.  You may want to check your records for errors.",
        forms::vbOKCancel, "Import Error");
    FileName.SetText("");
    Label4.SetCaption("Import Error");
}

void frmImport::RunDosItem(const std::function<bool(const std::filesystem::path&)>& reader,
                           std::optional<AccountListMode> accountListMode) {
    Label4.SetVisible(false);
    Label4.SetCaption("Now Importing......");
    runtime::CarryOn trap;
    trap.step([&] {
        const std::string name = FileName.Text();
        if (name.empty() || HoldsProgramDatabaseName(name)) {
            Ask("You have entered an invalid filename", forms::vbOKCancel, "Error Box");
            FileName.SetText("");
            return;
        }
        if (Ask("Do you wish to continue with the import?", forms::vbYesNo, "Confirmation") != forms::vbYes) {
            return;
        }
        // Without a pick there is no account to file the rows under.
        if (accountListMode && !accountPicked(*accountListMode)) {
            endDosItem("Import Cancelled");
            return;
        }
        Label4.SetVisible(true);
        forms::DoEvents();
        // The caption tells whether the reader accepted the file; rows it wrote before answering
        // false stay in the file.
        endDosItem(readIntoTheFile([&] { return reader(name); }) ? "Import Completed" : "Import Cancelled");
    });
    if (trap.failed()) {
        reportImportError(trap.lastErrorNumber());
    }
}

void frmImport::endDosItem(const std::string& outcome) {
    Label4.SetVisible(true);
    Label4.SetCaption(outcome);
    FileName.SetText("");
}

void frmImport::Finance_Click() {
    RunDosItem(
        [](const std::filesystem::path& file) { return ImportDosFinance(file, shared().ActiveAccount); },
        AccountListMode::FinanceImport);
}

void frmImport::Fundraiser_Click() {
    RunDosItem(
        [](const std::filesystem::path& file) { return ImportDosFundraiser(file, shared().ActiveAccount); },
        AccountListMode::FundraiserImport);
}

void frmImport::Inventory_Click() {
    // Items without a mode skip the account pick and go straight to their reader.
    RunDosItem(ImportDosInventory);
}

void frmImport::Library_Click() {
    RunDosItem(ImportDosLibrary);
}

void frmImport::TroopInfo_Click() {
    RunDosItem(ImportDosTroopInfo);
}

void frmImport::cmdClose_Click() {
    // Form_QueryUnload still runs and can cancel this while an exchange import is running.
    Unload();
}

void frmImport::Exit_Click() {
    Unload();
}

}  // namespace quill
