/*
 * Declares a test form bound to the troop information table, plus two helpers that write and read
 * that table directly through the database layer. The constructor lays out the form and binds each
 * box to a column of the data control's ordered query. It also installs handlers that log each
 * Reposition and Validate with the troop name showing at that moment. Validate can be made to
 * cancel through a flag that tests set before moving.
 */
#pragma once
// A small record window over the troop information table, for the binding tests: a data control, bound boxes,
// and a record of the data control's events.
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

class frmTroopTest : public forms::Form {
  public:
    forms::DataControl dcTroop{this, "dcTroop"};
    forms::TextBox TroopName{this, "TroopName"};
    forms::TextBox Comments{this, "Comments"};
    forms::CheckBox Financial{this, "Financial"};
    forms::TextBox Marked{this, "Marked"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // Entries read "Reposition <name>" or "Validate <name>", in the order the events fire.
    std::vector<std::string> events;
    // When true, each Validate sets Action to vbDataActionCancel.
    bool cancelMoves = false;

    frmTroopTest() : Form("frmTroopTest") {
        designSize(5220, 5610);
        SetCaption("Troop Information");
        // Rows are ordered by name, so moves walk through the troops alphabetically.
        dcTroop.source("SELECT * FROM [Troop Information] ORDER BY Name").at(0, 4800, 5100, 360);
        TroopName.bind(dcTroop, "Name").at(1200, 600, 2400, 285).maxLength(50);
        Comments.bind(dcTroop, "Comments").at(1200, 1000, 2400, 800).multiLine(forms::vbVertical);
        Financial.bind(dcTroop, "Financial").at(1200, 1900, 2400, 285).caption("Financial");
        Marked.bind(dcTroop, "Marked").hidden();
        cmdClose.at(3000, 4200, 1000, 375).caption("&Close");

        dcTroop.Reposition = [this] { events.push_back("Reposition " + TroopName.Text()); };
        // The second argument is not used.
        dcTroop.Validate = [this](int& Action, int&) {
            events.push_back("Validate " + TroopName.Text());
            if (cancelMoves) {
                Action = forms::vbDataActionCancel;
            }
        };
        cmdClose.Click = [this] { Unload(); };
    }
};

// Adds troop information rows (name, comments) straight into QUILRY.MDB of the sandbox.
inline void addTroops(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Each row is added, filled and updated in turn; pending writes are committed last, after both
    // the recordset and the database are closed.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset set = database.OpenRecordset("Troop Information");
    for (const auto& [name, comments] : rows) {
        set.AddNew();
        set.Fields("Name").setValue(name);
        set.Fields("Comments").setValue(comments);
        set.Update();
    }
    set.Close();
    database.Close();
    db::commitPendingWrites();
}

// The stored value of one column of the troop of that name.
inline std::string storedTroopField(const std::string& name, const std::string& column) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset set =
        database.OpenRecordset("SELECT * FROM [Troop Information] WHERE Name = '" + name + "'");
    // A name with no matching row gives "<no row>"; if several rows match, the first row's value
    // is returned.
    const std::string text = set.isEOF() ? std::string("<no row>") : set.Fields(column).text();
    set.Close();
    database.Close();
    return text;
}
