#pragma once
// The requirements of one award, one at a time in number order, with a navigation bar to step through them.
// It reads its kind, award and mode once, when it opens (ReqBadgeType, ReqAwardName, ReqAwardID for a bridge,
// ReqCatalogueMode), and keeps them for its whole life.
//
// Scout mode (from the advancement window and the bridge picker): beside each requirement the date the scout
// of the scout window earned it. While EditMode is on the date can be entered, changed or cleared; the
// scout's requirement row is added, changed or deleted to match when the window moves to another requirement
// and once when it closes.
//
// Catalogue mode (list management's Edit Reqs): no dates; Add, Edit, Save, Cancel and Delete keep the award's
// requirement texts. While a requirement is being added or edited the navigation bar is unavailable, and
// closing the window drops it as Cancel does, so no requirement text is ever stored without the award's ID.
#include <string>

#include "advancement/award_kind.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmReqs : public forms::Form {
  public:
    frmReqs();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox ReqID{this, "ReqID"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdEdit{this, "cmdEdit"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Category{this, "Category"};
    forms::Label Label2{this, "Label2"};
    forms::DateCombo dteReq{this, "dteReq"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Requirement{this, "Requirement"};
    forms::DataControl dcReqs{this, "dcReqs"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::TextBox SID{this, "SID"};
    forms::TextBox BID{this, "BID"};
    forms::TextBox RID{this, "RID"};
    forms::TextBox BType{this, "BType"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void dcReqs_Reposition();
    void dcReqs_Validate(int& Action, int& Save);
    void cmdAdd_Click();
    void cmdedit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    // --- procedures of the window ---
    void UnlockRequirement();
    void LockRequirement();

    // --- what it read when it opened ---
    AwardKind Kind = AwardKind::Badge;
    bool CatalogueMode = false;
    std::string AwardName;
    long CurrentBadgeID = 0;
    bool AwardFound = false;  // false: no catalogue entry has the name; the list stays empty
    bool DateShown = false;

  private:
    void TakeInputs();
    void LayOutForMode();
    void FindAward();
    void ShowScoutDate();
    void StoreScoutDate();
    bool HasRequirement() const { return !ReqID.Text().empty(); }
    bool Editing() const { return cmdSave.Visible(); }
    std::string ScoutRowSelect() const;
    void DropPendingRequirement();
    void ShowFirstRequirement();
};

}  // namespace quill
