#pragma once
// The item catalogue of the open fundraiser: each item's name, what one item costs the troop and what is to
// be received for it. A click in the list shows an item; Add New Item and Edit open the boxes (the name only
// for a new item), Save checks both costs before anything is written, Delete removes the item shown after a
// question. Edit and Delete act only on the item the list shows chosen.
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_list.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmFundItem : public forms::Form {
  public:
    frmFundItem();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::DBList lstFundItems{this, "lstFundItems"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox ItemName{this, "ItemName"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Cost{this, "Cost"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox CostRec{this, "CostRec"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::CommandButton cmdEdit{this, "cmdEdit"};
    forms::CommandButton cmdDelete{this, "cmdDelete"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::DataControl dcFundItems{this, "dcFundItems"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void lstFundItems_Click();
    void cmdAdd_Click();
    void cmdedit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    bool InEditMode() const { return editing_; }

  private:
    enum class EditKind { Add, Edit };

    void EnterEditMode();
    void LeaveEditMode();
    bool CostsPass();
    void StoreItem();
    void ReadItems();

    std::string fundraiser_;
    EditKind kind_ = EditKind::Add;
    bool editing_ = false;
};

}  // namespace quill
