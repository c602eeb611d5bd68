/*
 * Lays out the first-troop prompt and handles its buttons. OK refuses an empty entry; otherwise it
 * runs the store, the settings write, the table entry, the unload and the main window as CarryOn
 * steps in that order, and reports any failure at the end. listTroop adds a Troops row only when
 * no row carries the name.
 */
#include "shell/frmTroopNumber.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmTroopNumber);

namespace {

// Lists the troop in Troops unless a row of that name (any letter case) is there already, so that a lost
// settings file cannot make a second row for the current troop.
void listTroop(const std::string& name) {
    // The name enters the lookup as a bound parameter, not as part of the statement text.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset sameName = database.OpenRecordset("SELECT Name FROM Troops WHERE Name = ?", {name});
    const bool listed = !sameName.isEOF();
    sameName.Close();
    // When a row is found, the table stays as it is; otherwise one new row is added with only Name
    // set.
    if (!listed) {
        db::Recordset troops = database.OpenRecordset("Troops");
        troops.AddNew();
        troops.Fields("Name").setValue(name);
        troops.Update();
        troops.Close();
    }
    database.Close();
}

}  // namespace

frmTroopNumber::frmTroopNumber() : Form("frmTroopNumber") {
    SetCaption("Enter Troop Number");
    designSize(7335, 2430);
    Label1.at(120, 120, 6975, 615)
        .caption(
            "There is no troop defined.  Please enter a troop number.  You must enter a number to continue.")
        .centred()
        .wordWrap()
        .font("MS Sans Serif", 8.25, true);
    Label2.at(120, 840, 3615, 255)
        .caption("Please enter your troop number:")
        .centred()
        .font("MS Sans Serif", 8.25, true);
    TroopNum.at(3855, 795, 1455, 315).tab(0);
    cmdOK.at(1680, 1380, 1335, 375).caption("&Ok").tab(1);
    cmdCancel.at(4320, 1380, 1335, 375).caption("&Cancel").tab(2);

    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmTroopNumber::Form_Load() {
    sizeWindowOnLoad(*this);
}

void frmTroopNumber::cmdOK_Click() {
    SharedState& state = shared();
    // Any text that is not empty is taken as given, blanks included; it is not checked to be a
    // number.
    if (TroopNum.Text().empty()) {
        Ask("You must enter a troop number.", forms::vbOKOnly, "Invalid Entry");
        return;
    }
    const std::string troop = TroopNum.Text();
    runtime::CarryOn steps;
    // The troop goes into the shared state before the settings are written and before the prompt
    // unloads; the main window shows last.
    steps.step([&] { state.CurrentTroop = troop; });
    steps.step([] { WriteSettings(); });
    steps.step([&] { listTroop(troop); });
    steps.step([this] { Unload(); });
    steps.step([] { showWhenRegistered("frmMainMenu", forms::vbModeless); });
    ReportErrorEncountered(steps);
}

void frmTroopNumber::cmdCancel_Click() {
    forms::End();
}

}  // namespace quill
