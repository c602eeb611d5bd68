#pragma once
// The query builder over one record kind (QueryMode at opening: scouts, adults, troop information, finance
// records, the three fundraiser transaction tables, or a bare fundraiser condition). The user picks an item,
// a quantifier and a value, adds the condition to the list, and runs the query: for itself the builder shows
// the people or troop records found in the results window; for an opener that selects records (QueryForReport
// at opening) it closes and leaves the statement in QuerySQL with QueryOutcome as the opener set it, 0. Every
// other way of closing sets QueryOutcome to 1.
//
// The builder keeps the kind and the purpose it opened with. A request for another kind while it is open
// modeless opens it afresh for that kind; a modal opener closes a modeless builder first
// (query::runQueryBuilder).
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/resizer.h"
#include "query/condition_store.h"
#include "query/query_kinds.h"

namespace quill {

class frmQuery : public forms::Form {
  public:
    frmQuery();

    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox cmbQueryOn{this, "cmbQueryOn"};
    forms::ComboBox cmbQuantifier{this, "cmbQuantifier"};
    forms::ComboBox cmbValue{this, "cmbValue"};
    forms::DateCombo dteValue{this, "dteValue"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::ListBox lstQuery{this, "lstQuery"};
    forms::CommandButton cmdRunQuery{this, "cmdRunQuery"};
    forms::CommandButton cmdClear{this, "cmdClear"};
    forms::CheckBox chkAll{this, "chkAll"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void cmbqueryon_Click();
    void cmdAdd_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void cmdRunQuery_Click();

    // The conditions added, in the order they were added; the list shows them sorted.
    query::ConditionStore QueryConditions;
    // The slot of the last condition, -1 when there is none.
    int QueryConditionCount() const { return QueryConditions.lastIndex(); }

    // QueryMode and QueryForReport as they were when the builder opened.
    QueryMode Kind = QueryMode::None;
    bool ForReport = false;

  private:
    void openForRequest();
    void showItemsOfKind();
    void setUpAllBox();
    void runForItself();
    void handOver();

    bool handingOver_ = false;
};

}  // namespace quill
