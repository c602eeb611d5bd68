#pragma once
// A person's shots, with the date of each, and the person's physician, physician's phone, allergies and other
// medical information. Those four belong to the person's own row: the window takes them from the person
// window's hidden boxes when it opens and, when it closes while EditMode is on, writes what they hold back
// into those boxes; the person window stores them with its row. Serves the scout and the adult window alike.
#include <vector>

#include "members/history_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmMedical : public HistoryWindow {
  public:
    frmMedical();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};  // heading
    forms::Label Label2{this, "Label2"};
    forms::TextBox PhysicianName{this, "PhysicianName"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox PhysicianPhone{this, "PhysicianPhone"};
    forms::DataControl dcShots{this, "dcShots"};
    forms::DBGrid grdShots{this, "grdShots"};
    forms::CommandButton cmdAddShot{this, "cmdAddShot"};
    forms::CommandButton cmdRemoveShot{this, "cmdRemoveShot"};
    forms::Label Label4{this, "Label4"};
    forms::DateCombo ShotDate{this, "ShotDate"};
    forms::Label Label5{this, "Label5"};
    forms::ComboBox ShotName{this, "ShotName"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Allergies{this, "Allergies"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox OtherInfo{this, "OtherInfo"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // --- handlers ---
    void cmdAddShot_Click();
    void cmdRemoveShot_Click();
    void cmdClose_Click();

  protected:
    forms::DataControl& RowsControl() override { return dcShots; }
    forms::DBGrid& Grid() override { return grdShots; }
    std::vector<forms::Control*> EditingControls() override;
    forms::ComboBox* PickList() override { return &ShotName; }
    void CopyFromOwner(const PersonBoxes& owner) override;
    void CopyToOwner(PersonBoxes& owner) override;
};

}  // namespace quill
