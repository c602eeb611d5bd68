// The award progress reports of the report window (scouts): Individual Progress, and Troop, Bridge, Try-It,
// Badge and Patch Progress by scout and by award. Each asks whether to print all awards or completed ones
// only, fills rptAwards with one row per award of the selected scouts, and prints it.
#include <optional>
#include <string>

#include "advancement/award_kind.h"
#include "advancement/catalogue_id.h"
#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "reports/frmReports.h"
#include "reports/requirement_numbers.h"
#include "shell/list_entry.h"
#include "shell/shared_state.h"

namespace quill {
namespace {

constexpr int kByScout = 1;

// The all-or-completed question about "Awards", "Bridges", ...: Yes, No or Cancel; false after Cancel.
bool askAllOrCompleted(const std::string& awards) {
    shared().MsgAnswer = forms::MsgBox("Should this report print all " + awards +
                                           " (Choose 'Yes') or just completed " + awards + " (Choose 'No')?",
                                       forms::vbYesNoCancel, "All or Completed");
    shared().CompletedAwardsOnly = shared().MsgAnswer == forms::vbNo;
    return shared().MsgAnswer != forms::vbCancel;
}

// The kind code in rptAwards.Type, which also orders the kinds in the reports.
std::string kindCode(AwardKind kind) {
    switch (kind) {
        case AwardKind::Bridge:
            return "1Bridge";
        case AwardKind::TryIt:
            return "2Try-It";
        case AwardKind::Badge:
            return "3Badge";
        case AwardKind::Patch:
            return "4Patch";
        default:
            return "5OtherAward";
    }
}

// What the all-kinds fill adds to an award's name so the kinds read apart.
std::string kindSuffix(AwardKind kind) {
    switch (kind) {
        case AwardKind::TryIt:
            return " Try-It";
        case AwardKind::Badge:
            return " Badge";
        case AwardKind::Patch:
            return " Patch";
        default:
            return "";
    }
}

// Writes the award rows of the selected scouts into rptAwards.
class ProgressFill {
  public:
    ProgressFill(bool completedOnly, bool allKinds)
        : completedOnly_(completedOnly), allKinds_(allKinds), database_(db::OpenDatabase("QUILRY.MDB")) {
        database_.Execute("Delete * from [rptAwards]");
        rows_ = database_.OpenRecordset("rptAwards");
    }

    void addScout(AwardKind kind, long id, const std::string& name) {
        if (kind == AwardKind::Bridge) {
            addBridges(id, name);
            return;
        }
        std::string select =
            "Select * From [" + std::string(awardKind(kind).scoutTable) + "] WHERE ID=" + std::to_string(id);
        if (completedOnly_) {
            select += " AND Status='Complete'";
        }
        db::Recordset awards = database_.OpenRecordset(select);
        for (; !awards.isEOF(); awards.MoveNext()) {
            const std::string award = awards.Fields("Name").text();
            std::string reqs;
            if (HasCatalogueRequirements(kind)) {
                reqs = RequirementNumbers(database_, id, kind, LookupCatalogueId(database_, kind, award));
            }
            rows_.AddNew();
            write(kind, id, name, reqs, award + (allKinds_ ? kindSuffix(kind) : ""),
                  awards.Fields("DateEarned").Value(), awards.Fields("Status").Value());
            if (allKinds_ && kind == AwardKind::OtherAward) {
                rows_.Fields("Comments").setValue(awards.Fields("Comments").Value());
            }
            rows_.Update();
        }
    }

  private:
    void addBridges(long id, const std::string& name) {
        db::Recordset bridges =
            database_.OpenRecordset("Select * From [Scout - Bridges] WHERE ID=" + std::to_string(id));
        for (; !bridges.isEOF(); bridges.MoveNext()) {
            for (int slot = 1; slot <= kBridgeCount; ++slot) {
                const runtime::Variant date = bridges.Fields("DateEarned" + std::to_string(slot)).Value();
                const runtime::Variant status = bridges.Fields("Status" + std::to_string(slot)).Value();
                const bool dated = !date.isNull() && !date.isEmpty();
                if (!dated || (completedOnly_ &&
                               bridges.Fields("Status" + std::to_string(slot)).text() != "Complete")) {
                    continue;
                }
                const std::string reqs = RequirementNumbers(database_, id, AwardKind::Bridge, slot);
                rows_.AddNew();
                write(AwardKind::Bridge, id, name, reqs, std::string(BridgeName(slot)), date, status);
                rows_.Update();
            }
        }
    }

    void write(AwardKind kind, long id, const std::string& name, const std::string& reqs,
               const std::string& award, const runtime::Variant& date, const runtime::Variant& status) {
        rows_.Fields("ID").setValue(id);
        rows_.Fields("FullName").setValue(name);
        rows_.Fields("Reqs").setValue(reqs);
        rows_.Fields("AwardName").setValue(award);
        rows_.Fields("Date").setValue(date);
        rows_.Fields("Status").setValue(status);
        if (allKinds_) {
            rows_.Fields("Type").setValue(kindCode(kind));
        }
    }

    bool completedOnly_;
    bool allKinds_;
    db::Database database_;
    db::Recordset rows_;
};

}  // namespace

void frmReports::RunProgress(const std::string& awards, std::optional<AwardKind> kind,
                             const std::string& file, std::optional<std::string> title) {
    RunWaitFirst({
        .ask = [=] { return askAllOrCompleted(awards); },
        .fill =
            [=, this] {
                kind ? CreateProgressQuery(*kind, shared().CompletedAwardsOnly)
                     : CreateFullProgressQuery(shared().CompletedAwardsOnly);
            },
        .settings =
            [=, this] { return ReportRequest{.file = file, .formula = SelectionFormula, .title = title}; },
    });
}

void frmReports::RunKindProgress(int Index, const std::string& awards, std::optional<AwardKind> kind,
                                 const std::string& subject) {
    const bool byScout = Index == kByScout;
    RunProgress(awards, kind, byScout ? "progs.rpt" : "proga.rpt",
                subject + " Progress Report (" + (byScout ? "By Scout" : "By Award") + ")");
}

void frmReports::PrgTroopRpt_Click(int Index) {
    RunKindProgress(Index, "Awards", std::nullopt, "Troop");
}

void frmReports::PrgBridgeRpt_Click(int Index) {
    RunKindProgress(Index, "Bridges", AwardKind::Bridge, "Bridge");
}

void frmReports::PrgTryitRpt_Click(int Index) {
    RunKindProgress(Index, "Try-Its", AwardKind::TryIt, "Try-It");
}

void frmReports::PrgBadgeRpt_Click(int Index) {
    RunKindProgress(Index, "Badges", AwardKind::Badge, "Badge");
}

void frmReports::PrgPatchRpt_Click(int Index) {
    RunKindProgress(Index, "Patches", AwardKind::Patch, "Patch");
}

// The new-page answer chooses the template; it is not kept in MsgAnswer.
void frmReports::PrgIndividual_Click() {
    bool newPage = false;
    RunWaitFirst({
        .ask =
            [&] {
                if (!askAllOrCompleted("Awards")) {
                    return false;
                }
                const int answer = forms::MsgBox("Should a new page be printed after each scout?",
                                                 forms::vbYesNoCancel, "New Page");
                newPage = answer == forms::vbYes;
                return answer != forms::vbCancel;
            },
        .fill = [this] { CreateFullProgressQuery(shared().CompletedAwardsOnly); },
        .settings =
            [&] {
                return ReportRequest{.file = newPage ? "progipn.rpt" : "progipp.rpt",
                                     .formula = SelectionFormula};
            },
    });
}

void frmReports::CreateProgressQuery(AwardKind kind, bool completedOnly) {
    SelectionFormula.clear();
    ProgressFill fill(completedOnly, false);
    for (int i = 0; i < lstNames.ListCount(); ++i) {
        if (lstNames.Selected(i)) {
            fill.addScout(kind, IdNumberFromEntry(lstNames.List(i)), NameFromEntry(lstNames.List(i)));
        }
    }
}

// Kind by kind: every selected scout's bridges first, then every scout's Try-Its, and so on.
void frmReports::CreateFullProgressQuery(bool completedOnly) {
    SelectionFormula.clear();
    ProgressFill fill(completedOnly, true);
    for (const AwardKind kind :
         {AwardKind::Bridge, AwardKind::TryIt, AwardKind::Badge, AwardKind::Patch, AwardKind::OtherAward}) {
        for (int i = 0; i < lstNames.ListCount(); ++i) {
            if (lstNames.Selected(i)) {
                fill.addScout(kind, IdNumberFromEntry(lstNames.List(i)), NameFromEntry(lstNames.List(i)));
            }
        }
    }
}

}  // namespace quill
