/*
 * Opens QUILRY.MDB, walks the Permission table in activity order, and turns each row's Activity
 * text and numeric ID into one list entry, then closes both.
 */
#include "reports/permission_slips.h"

#include "platform/db/database.h"
#include "window_kit/list_entry.h"

namespace quill {

std::vector<std::string> PermissionSlipEntries() {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset(kPermissionSlipsByActivity);
    std::vector<std::string> entries;
    for (; !rows.isEOF(); rows.MoveNext()) {
        entries.push_back(RecordEntry(rows.Fields("Activity").text(), rows.Fields("ID").Value().toLong()));
    }
    rows.Close();
    database.Close();
    return entries;
}

}  // namespace quill
