/*
 * Configures the scout information book on the shared page-choice window and adds what only this
 * book needs. The constructor passes the 22 section captions, eleven to a column, along with the
 * choices file and the template. When printing, AddBookParameters sets the spare-field parameter
 * and FillWorkTable rebuilds the award rows from the four award boxes. CreateSectionAwardsQuery
 * reads the people selected in the report window, which must still be open, and adds award rows
 * kind by kind.
 */
#include "reports/frmSelectPages.h"

#include <vector>

#include "advancement/award_kind.h"
#include "platform/forms/forms_registry.h"
#include "reports/award_rows.h"
#include "reports/frmReports.h"
#include "reports/selected_people.h"
#include "window_kit/shared_state.h"

namespace quill {

QUILL_REGISTER_FORM(frmSelectPages);

namespace {

// Sections 4, 5, 6 and 7 are the four award boxes, so kBridgeSection plus 0 to 3 reaches each of
// them in turn.
constexpr int kBridgeSection = 4;  // then Try-Its, badges and patches
// The sections fill parameter indices 0 to 21 with their chosen flags and 22 to 43 with their
// new-page flags (21 + n), so 44 is the first free index. It is also passed as lastParameterIndex
// so that the clearing after a run reaches it.
constexpr int kSpareFieldIndex = 44;

}  // namespace

frmSelectPages::frmSelectPages()
    : PageChoiceWindow("frmSelectPages", {.caption = "Scout Information Report",
                                          .sections = {"Personal/Registration Information",
                                                       "Medical Information",
                                                       "Parent/Guardian/Vehicle  Information",
                                                       "Positions Held/Bridge Information",
                                                       "Try-It Information",
                                                       "Proficiency Badge Information",
                                                       "Interest Project Patch Information",
                                                       "Other Award Information",
                                                       "Cadette Service Hour Information",
                                                       "Cadette Training Information",
                                                       "Cadette Leadership Activities",
                                                       "Senior Service Hour Information",
                                                       "Senior Training Information",
                                                       "Senior Leadership Activities",
                                                       "Events Attended",
                                                       "Camping Information",
                                                       "Hiking Information",
                                                       "Group Information",
                                                       "Non-Dues Money Information",
                                                       "Attendance Information",
                                                       "Dues Information",
                                                       "Notepad"},
                                          .sectionsPerColumn = 11,
                                          .insideWidth = 9300,
                                          .insideHeight = 5985,
                                          .choicesFile = "pages.ini",
                                          .templateFile = "scoutper.rpt",
                                          .waitLabel = "Label6",
                                          .lastParameterIndex = kSpareFieldIndex}) {}

void frmSelectPages::AddBookParameters(ReportRequest& request) const {
    // Uses the same name;value;TRUE shape as the section flags, with the value taken from the
    // shared state at print time.
    request.parameters[kSpareFieldIndex] = "SpareField;" + shared().SpareField + ";TRUE";
}

void frmSelectPages::FillWorkTable() {
    // Reads the boxes at fill time, after the print handler has already found at least one section
    // ticked.
    const auto chosen = [this](int section) { return chkPage(section).Value() == forms::vbChecked; };
    // An unticked award box leaves that kind out, and four unticked boxes add no rows at all.
    CreateSectionAwardsQuery(chosen(kBridgeSection), chosen(kBridgeSection + 1), chosen(kBridgeSection + 2),
                             chosen(kBridgeSection + 3));
}

// The report window stays open beneath this one; its selected entries are the book's scouts, in list order.
void frmSelectPages::CreateSectionAwardsQuery(bool bridges, bool tryIts, bool badges, bool patches) {
    AwardRows rows({.allKinds = true, .comments = AwardComments::CatalogueKinds});
    const frmReports* reports = forms::Forms::Find<frmReports>();
    // With the report window closed there is no list to read, so the rows object built above gets
    // nothing added.
    if (reports == nullptr) {
        return;
    }
    // Scouts come back in list order, so within each kind the rows follow that order.
    const std::vector<ListedPerson> scouts = SelectedPeople(reports->lstNames);
    const std::pair<AwardKind, bool> kinds[] = {{AwardKind::Bridge, bridges},
                                                {AwardKind::TryIt, tryIts},
                                                {AwardKind::Badge, badges},
                                                {AwardKind::Patch, patches}};
    // The array order fixes the order of kinds: bridges, then Try-Its, badges and patches.
    for (const auto& [kind, chosenKind] : kinds) {
        if (chosenKind) {
            rows.addScouts(kind, scouts);
        }
    }
}

}  // namespace quill
