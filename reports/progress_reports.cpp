// The award progress reports of the report window (scouts): Individual Progress, and Troop, Bridge, Try-It,
// Badge and Patch Progress by scout and by award. Each asks whether to print all awards or completed ones
// only, fills rptAwards with one row per award of the selected scouts, and prints it.
#include <optional>
#include <string>
#include <vector>

#include "advancement/award_kind.h"
#include "platform/forms/msgbox.h"
#include "reports/award_rows.h"
#include "reports/frmReports.h"
#include "reports/selected_people.h"
#include "window_kit/ask.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

constexpr int kByScout = 1;

// The all-or-completed question about "Awards", "Bridges", ...: Yes, No or Cancel; false after Cancel.
bool askAllOrCompleted(const std::string& awards) {
    const int answer = Ask("Should this report print all " + awards + " (Choose 'Yes') or just completed " +
                               awards + " (Choose 'No')?",
                           forms::vbYesNoCancel, "All or Completed");
    shared().CompletedAwardsOnly = answer == forms::vbNo;
    return answer != forms::vbCancel;
}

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
    AwardRows fill({.completedOnly = completedOnly});
    fill.addScouts(kind, SelectedPeople(lstNames));
}

// Kind by kind: every selected scout's bridges first, then every scout's Try-Its, and so on.
void frmReports::CreateFullProgressQuery(bool completedOnly) {
    SelectionFormula.clear();
    AwardRows fill(
        {.completedOnly = completedOnly, .allKinds = true, .comments = AwardComments::OtherAwards});
    const std::vector<ListedPerson> scouts = SelectedPeople(lstNames);
    for (const AwardKind kind :
         {AwardKind::Bridge, AwardKind::TryIt, AwardKind::Badge, AwardKind::Patch, AwardKind::OtherAward}) {
        fill.addScouts(kind, scouts);
    }
}

}  // namespace quill
