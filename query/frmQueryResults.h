#pragma once
// The people or troop information records a query found, by name, in the query's order, and their print
// through queryres.rpt under the query's description. The builder opens it modally when it runs a query of
// scouts, adults or troop information for itself (QuerySQL, QueryMode, QueryDescription).
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmQueryResults : public forms::Form {
  public:
    frmQueryResults();

    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::ListBox lstResults{this, "lstResults"};
    forms::CommandButton cmdPrint{this, "cmdPrint"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdPrint_Click();
    void cmdClose_Click();
};

}  // namespace quill
