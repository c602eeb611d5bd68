// The unawarded-award reports of the report window (scouts): every award the selected scouts have earned
// but not yet been presented with, by scout or by award.
#include <span>
#include <string>
#include <vector>

#include "advancement/award_kind.h"
#include "platform/db/database.h"
#include "reports/frmReports.h"
#include "reports/selected_people.h"
#include "window_kit/rows_by_person.h"

namespace quill {
namespace {

struct UnawardedSource {
    const char* table;
    const char* suffix;
};

constexpr UnawardedSource kUnawardedSources[] = {
    {"Scout - Tryits", " Try-It"},
    {"Scout - Badges", " Proficiency Badge"},
    {"Scout - Patches", " Interest Project Patch"},
    {"Scout - OtherAwards", " (Other Award)"},
};

// A scout's bridge row: each slot's flag and date.
PersonRowsQuery bridgesQuery() {
    PersonRowsQuery query{.table = "Scout - Bridges"};
    for (int slot = 1; slot <= kBridgeCount; ++slot) {
        query.columns.push_back("Unawarded" + std::to_string(slot));
        query.columns.push_back("DateEarned" + std::to_string(slot));
    }
    return query;
}

void addRow(db::Recordset& rows, long id, const std::string& name, const std::string& award,
            const runtime::Variant& date) {
    rows.AddNew();
    rows.Fields("ID").setValue(id);
    rows.Fields("FullName").setValue(name);
    rows.Fields("AwardName").setValue(award);
    rows.Fields("Date").setValue(date);
    rows.Update();
}

}  // namespace

void frmReports::UnawardedByScout_Click() {
    RunWaitFirst({
        .fill = [this] { CreateUnQuery(); },
        .settings = [this] { return ReportRequest{.file = "unscout.rpt", .formula = SelectionFormula}; },
    });
}

void frmReports::UnawardedByAward_Click() {
    RunSelectionFirst({
        .fill = [this] { CreateUnQuery(); },
        .settings = [this] { return ReportRequest{.file = "unaward.rpt", .formula = SelectionFormula}; },
    });
}

// Scout by scout in list order: her flagged bridge slots, then her flagged Try-Its, badges, patches and other
// awards. The scout's ID goes with each row, so two scouts of the same name stay two. The award rows are read
// a batch of scouts at a time.
void frmReports::CreateUnQuery() {
    SelectionFormula.clear();
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("Delete * from [rptAwards]");
    db::Recordset rows = database.OpenRecordset("rptAwards");
    const std::vector<ListedPerson> scouts = SelectedPeople(lstNames);
    for (const std::span<const ListedPerson> batch : InBatches(scouts)) {
        const std::vector<long> ids = IdsOf(batch);
        const RowsByPerson bridges(database, bridgesQuery(), ids);
        std::vector<RowsByPerson> awards;
        for (const UnawardedSource& source : kUnawardedSources) {
            awards.emplace_back(
                database,
                PersonRowsQuery{
                    .table = source.table, .columns = {"Name", "DateEarned"}, .condition = "Unawarded=-1"},
                ids);
        }
        for (const ListedPerson& scout : batch) {
            const std::vector<PersonRow>& bridgeRows = bridges.of(scout.id);
            for (int slot = 1; !bridgeRows.empty() && slot <= kBridgeCount; ++slot) {
                const PersonRow& bridge = bridgeRows.front();
                if (bridge[static_cast<std::size_t>(2 * (slot - 1))].toLong() == -1) {
                    addRow(rows, scout.id, scout.name, std::string(BridgeName(slot)),
                           bridge[static_cast<std::size_t>(2 * (slot - 1) + 1)]);
                }
            }
            for (std::size_t s = 0; s < awards.size(); ++s) {
                for (const PersonRow& award : awards[s].of(scout.id)) {
                    addRow(rows, scout.id, scout.name, award[0].toText() + kUnawardedSources[s].suffix,
                           award[1]);
                }
            }
        }
    }
}

}  // namespace quill
