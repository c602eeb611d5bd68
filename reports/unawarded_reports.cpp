// The unawarded-award reports of the report window (scouts): every award the selected scouts have earned
// but not yet been presented with, by scout or by award.
#include <string>

#include "advancement/award_kind.h"
#include "platform/db/database.h"
#include "reports/frmReports.h"
#include "shell/list_entry.h"

namespace quill {
namespace {

struct UnawardedSource {
    const char* select;  // the scout's ID follows
    const char* suffix;
};

constexpr UnawardedSource kUnawardedSources[] = {
    {"Select * From [Scout - Tryits] WHERE Unawarded=-1 AND ID=", " Try-It"},
    {"Select * From [Scout - Badges] WHERE Unawarded=-1 AND ID=", " Proficiency Badge"},
    {"Select * From [Scout - Patches] WHERE Unawarded=-1 AND ID=", " Interest Project Patch"},
    {"Select * From [Scout - OtherAwards] WHERE Unawarded=-1 AND ID=", " (Other Award)"},
};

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
// awards. The scout's ID goes with each row, so two scouts of the same name stay two.
void frmReports::CreateUnQuery() {
    SelectionFormula.clear();
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute("Delete * from [rptAwards]");
    db::Recordset rows = database.OpenRecordset("rptAwards");
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        if (!lstNames.Selected(i)) {
            continue;
        }
        const long id = IdNumberFromEntry(lstNames.List(i));
        const std::string name = NameFromEntry(lstNames.List(i));
        db::Recordset bridges =
            database.OpenRecordset("Select * From [Scout - Bridges] WHERE ID=" + std::to_string(id));
        if (!bridges.isEOF()) {
            for (int slot = 1; slot <= kBridgeCount; ++slot) {
                if (bridges.Fields("Unawarded" + std::to_string(slot)).Value().toLong() == -1) {
                    addRow(rows, id, name, std::string(BridgeName(slot)),
                           bridges.Fields("DateEarned" + std::to_string(slot)).Value());
                }
            }
        }
        for (const UnawardedSource& source : kUnawardedSources) {
            db::Recordset awards = database.OpenRecordset(source.select + std::to_string(id));
            for (; !awards.isEOF(); awards.MoveNext()) {
                addRow(rows, id, name, awards.Fields("Name").text() + source.suffix,
                       awards.Fields("DateEarned").Value());
            }
        }
    }
}

}  // namespace quill
