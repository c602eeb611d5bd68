/*
 * Writes one global-update value into a scout's award, bridge or requirement records, each call
 * opening its own recordset and closing it before returning. Award rows are found by scout ID and
 * award name in the table the award kind names. All bridges share one row per scout, with a
 * numbered set of columns for each slot. Requirement rows are only ever added, never edited.
 */
#include "query/award_updates.h"

#include "platform/db/database.h"

namespace quill {
namespace {

constexpr const char* kComplete = "Complete";

// The suffix picks a bridge slot's columns: suffix "3" writes DateEarned3, Status3 and Unawarded3,
// while the default "" writes the plain award columns.
void setAwardColumns(db::Recordset& row, const AwardValues& award, const std::string& suffix = "") {
    row.Fields("DateEarned" + suffix).setValue(runtime::Variant(award.date));
    row.Fields("Status" + suffix).setValue(runtime::Variant(award.status));
    row.Fields("Unawarded" + suffix).setValue(runtime::Variant(award.unawarded));
}

db::Recordset bridgeRow(db::Database& database, long scoutId) {
    return database.OpenRecordset("SELECT * FROM [Scout - Bridges] WHERE ID = ?",
                                  {runtime::Variant(scoutId)});
}

}  // namespace

void UpdateAwardRow(db::Database& database, long scoutId, AwardKind kind, const AwardValues& award) {
    db::Recordset row = database.OpenRecordset(
        "SELECT * FROM [" + std::string(awardKind(kind).scoutTable) + "] WHERE ID = ? AND Name = ?",
        {runtime::Variant(scoutId), runtime::Variant(award.name)});
    // A missing row is created with its key columns, so the values below land in a new record.
    if (row.isEOF()) {
        row.AddNew();
        row.Fields("ID").setValue(runtime::Variant(scoutId));
        row.Fields("Name").setValue(runtime::Variant(award.name));
    } else if (row.Fields("Status").text() != kComplete) {
        row.Edit();
    } else {
        row.Close();
        return;
    }
    setAwardColumns(row, award);
    row.Fields("Comments").setValue(runtime::Variant(award.comments));
    row.Update();
    row.Close();
}

void UpdateBridgeSlot(db::Database& database, long scoutId, int bridge, const AwardValues& award) {
    db::Recordset row = bridgeRow(database, scoutId);
    // A new bridge row is saved holding only the ID, then reopened, so the slot check below reads
    // the stored row.
    if (row.isEOF()) {
        row.AddNew();
        row.Fields("ID").setValue(runtime::Variant(scoutId));
        row.Update();
        row.Close();
        row = bridgeRow(database, scoutId);
    }
    const std::string slot = std::to_string(bridge);
    // Slots other than the one named keep their values, and a completed slot is left as it stands.
    if (row.Fields("Status" + slot).text() != kComplete) {
        row.Edit();
        setAwardColumns(row, award, slot);
        row.Update();
    }
    row.Close();
}

void UpdateRequirementRow(db::Database& database, const RequirementRowKey& requirement, runtime::Date date) {
    db::Recordset row = database.OpenRecordset(RequirementRowSelect(requirement));
    // Only whether the select returns a row matters; an existing row is never opened for editing.
    const bool dated = !row.isEOF();
    row.Close();
    if (!dated) {
        AddRequirementRow(database, requirement, date);
    }
}

}  // namespace quill
