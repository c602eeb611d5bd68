/*
 * Imports the people selected in both lists of the import window from the file named in its
 * FileName box into the LiveDatabase target, scouts first and then adults. It asks about
 * overwriting before it opens anything. It then wraps both lists in one WritesOfTheRun, so pending
 * writes are committed when events are let through and again at the end. For each list, one
 * PeopleCopy serves every selected ID. Each person runs in a transaction of its own: first the
 * same-named duplicates are removed when asked, then the person row is copied under a new ID, then
 * a scout's troop is set, then the history is copied.
 */
#include "transfer/import_exchange_records.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "transfer/frmImport.h"
#include "transfer/person_copy.h"
#include "transfer/person_lists.h"
#include "transfer/run_writes.h"
#include "window_kit/ask.h"
#include "window_kit/program_database_names.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

using Values = std::vector<runtime::Variant>;

// Abandoned means the first answer was Yes but the confirmation was not; the caller then returns
// before opening either database.
enum class Overwrite { No, Yes, Abandoned };

Overwrite askOverwrite() {
    if (Ask("Should existing records be overwritten if a record with the same name (first, middle and last) "
            "is in the import file?",
            forms::vbYesNo, "Overwrite Duplicates?") != forms::vbYes) {
        return Overwrite::No;
    }
    // The confirmation only decides whether to go on; MsgAnswer keeps the first answer.
    const int confirmed = forms::MsgBox(
        "This will overwrite existing records that are the same as import records.  Please confirm that you "
        "want to do this.",
        forms::vbYesNo, "Confirm Overwrite Duplicates");
    return confirmed == forms::vbYes ? Overwrite::Yes : Overwrite::Abandoned;
}

// A name part takes part as data: equal regardless of letter case, and a Null part matches only Null.
void addNameCondition(std::string& sql, Values& values, std::string_view column,
                      const runtime::Variant& value) {
    // The first condition follows "WHERE " directly and later ones are joined by " AND ", so the
    // FirstName, MiddleName and LastName conditions read "WHERE FirstName=? AND MiddleName=? AND
    // LastName=?".
    sql += sql.ends_with("WHERE ") ? "" : " AND ";
    // A Null part becomes IsNull(column) and pushes no value, which keeps every ? paired with its
    // entry in values.
    if (value.isNull()) {
        sql += "IsNull(" + std::string(column) + ")";
    } else {
        sql += std::string(column) + "=?";
        values.push_back(value);
    }
}

// The people of QUILRY.MDB the n-th imported person replaces: same names; for a scout also of the current
// troop.
std::vector<long> duplicatesOf(PeopleCopy& copy, std::size_t n, db::Database& target, PersonKind kind) {
    // For a scout with a Null middle name this builds "Select * FROM [Scout - Personal] WHERE
    // FirstName=? AND IsNull(MiddleName) AND LastName=? AND Troop=?" with three bound values.
    std::string sql = "Select * FROM [" + std::string(PersonTable(kind)) + "] WHERE ";
    Values values;
    for (const char* column : {"FirstName", "MiddleName", "LastName"}) {
        addNameCondition(sql, values, column, copy.PersonValue(n, column));
    }
    if (kind == PersonKind::Scout) {
        addNameCondition(sql, values, "Troop", runtime::Variant(shared().CurrentTroop));
    }
    std::vector<long> ids;
    // The names come from the source file, but the query runs against the target, so the IDs
    // returned are target IDs.
    db::Recordset matches = target.OpenRecordset(sql, values);
    for (; !matches.isEOF(); matches.MoveNext()) {
        ids.push_back(matches.Fields("ID").Value().toLong());
    }
    matches.Close();
    return ids;
}

void removePerson(db::Database& target, PersonKind kind, long id) {
    const Values owner{runtime::Variant(id)};
    // Deletes the person row, then each history table's rows, keyed by that table's owner column
    // (ScoutID for the requirements, ID elsewhere).
    target.Execute("DELETE * FROM [" + std::string(PersonTable(kind)) + "] WHERE ID=?", owner);
    for (const HistoryTable& table : HistoryTables(kind)) {
        target.Execute(
            "DELETE * FROM [" + std::string(table.name) + "] WHERE " + std::string(table.ownerColumn) + "=?",
            owner);
    }
}

void importPerson(PeopleCopy& copy, std::size_t n, db::Database& target, PersonKind kind, bool overwrite) {
    // Removal, copy and troop update share this one transaction, which is committed only after the
    // history is copied.
    db::Transaction wholePerson(target);
    if (overwrite) {
        // Duplicates are looked up before the new row is inserted, so the person being imported is
        // never among the rows deleted.
        for (long duplicate : duplicatesOf(copy, n, target, kind)) {
            removePerson(target, kind, duplicate);
        }
    }
    // The returned ID is the one the target assigned; the troop update and every copied history
    // row use it rather than the file's ID.
    const long newId = copy.CopyPersonRow(n);
    // The copied scout row still carries the file's troop, so it is overwritten with the current
    // troop; adults keep theirs.
    if (kind == PersonKind::Scout) {
        target.Execute("UPDATE [Scout - Personal] SET Troop=? WHERE ID=?",
                       Values{runtime::Variant(shared().CurrentTroop), runtime::Variant(newId)});
    }
    copy.CopyHistory(n, newId);
    wholePerson.commit();
}

void importSelected(frmImport& window, forms::ListBox& list, PersonKind kind, db::Database& source,
                    db::Database& target, WritesOfTheRun& writes, bool overwrite) {
    const std::vector<long> ids = SelectedPersonIds(list);
    // The step runs each piece of work directly, so a failure while reading or writing history
    // rises straight out of importPerson.
    PeopleCopy copy(source, target, kind, ids, [](const std::function<void()>& work) { work(); });
    shared().MsgAnswer = 0;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        const int count = static_cast<int>(n) + 1;
        // MsgAnswer holds the 1-based position of the person being imported, and 0 before the
        // first.
        shared().MsgAnswer = count;
        // The denominator is the list's selection count, e.g. "Importing Scouts (3 of 12)".
        window.Label4.SetCaption(ProgressCaption("Importing", kind, count, list.SelCount()));
        // Events are let through between people, outside any person's transaction, so the run's
        // commit there never splits a person.
        writes.letEventsThroughWhenDue();
        importPerson(copy, n, target, kind, overwrite);
    }
}

}  // namespace

void ImportExchangeRecords(frmImport& window) {
    const Overwrite overwrite = askOverwrite();
    if (overwrite == Overwrite::Abandoned) {
        return;
    }
    db::Database target = db::OpenDatabase(LiveDatabase);
    db::Database source = db::OpenDatabase(window.FileName.Text());
    // The box shows LiveDatabase from here on, after the file's name has been used to open the
    // source.
    window.FileName.SetText(LiveDatabase);
    const bool removeDuplicates = overwrite == Overwrite::Yes;
    {
        // The braces end the WritesOfTheRun before either database is closed, so its destructor's
        // commit still has an open target.
        WritesOfTheRun writes(target);
        importSelected(window, window.lstScoutNames, PersonKind::Scout, source, target, writes,
                       removeDuplicates);
        importSelected(window, window.lstAdultNames, PersonKind::Adult, source, target, writes,
                       removeDuplicates);
        // Reached only when both lists imported without raising; otherwise the destructor commits
        // what earlier people wrote.
        writes.commit();
    }
    source.Close();
    target.Close();
}

}  // namespace quill
