/*
 * Builds the SELECT over a person table for the current troop and fills a name combo from it.
 * LoadPersonNames reads inside one CarryOn step, then closes the recordset and the database as
 * separate steps, but only those that opened. Any failure is reported once, after the closes.
 */
#include "members/person_rows.h"

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/combo_box.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"

namespace quill {

// Example: table Scouts and columns "*" give SELECT * FROM [Scouts] WHERE Troop=<the quoted
// current troop> ORDER BY LastName,FirstName.
std::string TroopPeopleStatement(const std::string& table, const std::string& columns) {
    return "SELECT " + columns + " FROM [" + table + "] WHERE Troop=" + db::sqlQuoted(shared().CurrentTroop) +
           " ORDER BY LastName,FirstName";
}

void LoadPersonNames(forms::ComboBox& names, const std::string& table) {
    runtime::CarryOn steps;
    // The list is cleared before anything opens, so a failed read leaves it empty or holding only
    // the people read before the failure.
    names.Clear();
    db::Database database;
    db::Recordset people;
    steps.step([&] {
        database = db::OpenDatabase("QUILRY.MDB");
        people = database.OpenRecordset(TroopPeopleStatement(table, "ID, LastName, FirstName, MiddleName"));
        for (; !people.isEOF(); people.MoveNext()) {
            names.AddItem(PersonEntry(people.Fields("LastName").text(), people.Fields("FirstName").text(),
                                      people.Fields("MiddleName").text(),
                                      people.Fields("ID").Value().toLong()));
        }
    });
    // When OpenDatabase fails, neither object is open and both close steps are skipped.
    if (people.isOpen()) {
        steps.step([&people] { people.Close(); });
    }
    if (database.isOpen()) {
        steps.step([&database] { database.Close(); });
    }
    ReportErrorEncountered(steps);
}

}  // namespace quill
