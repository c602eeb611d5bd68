#include "members/person_rows.h"

#include <algorithm>
#include <cctype>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/data_control.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "shell/error_encountered.h"
#include "shell/list_entry.h"
#include "shell/shared_state.h"

namespace quill {
namespace {

// Only a whole number taken from the end of an entry enters the find criterion.
std::string idOfEntry(const std::string& entry) {
    const std::string id = IdFromEntry(entry);
    const bool digitsOnly = !id.empty() && std::all_of(id.begin(), id.end(),
                                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!digitsOnly) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    return id;
}

}  // namespace

std::string TroopPeopleStatement(const std::string& table, const std::string& columns) {
    return "SELECT " + columns + " FROM [" + table + "] WHERE Troop=" + db::sqlQuoted(shared().CurrentTroop) +
           " ORDER BY LastName,FirstName";
}

void LoadPersonNames(forms::ComboBox& names, const std::string& table) {
    runtime::CarryOn steps;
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
    if (people.isOpen()) {
        steps.step([&people] { people.Close(); });
    }
    if (database.isOpen()) {
        steps.step([&database] { database.Close(); });
    }
    ReportErrorEncountered(steps);
}

void FindPersonOfEntry(forms::DataControl& people, const std::string& entry) {
    people.Recordset().FindFirst("ID=" + idOfEntry(entry));
}

}  // namespace quill
