#pragma once
// The scout information book's choices: 22 sections in two columns, defaults in pages.ini, printed through
// scoutper.rpt with the spare field's caption and, for the four award sections, the rows of rptAwards.
#include "reports/page_choice_window.h"

namespace quill {

class frmSelectPages : public PageChoiceWindow {
  public:
    frmSelectPages();

    // Rewrites rptAwards with the award rows of the scouts selected in the report window, kind by kind
    // (bridges, Try-Its, badges, patches), each kind only when its section is chosen.
    static void CreateSectionAwardsQuery(bool bridges, bool tryIts, bool badges, bool patches);

  protected:
    void AddBookParameters(ReportRequest& request) const override;
    void FillWorkTable() override;
};

}  // namespace quill
