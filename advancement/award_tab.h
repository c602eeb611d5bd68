#pragma once
// One award tab of the advancement window: Try-Its, Badges, Patches and Other Awards each show the same set
// of controls over the scout's rows of one table (award_kind.h), and behave alike.
//
// Left, the awards she holds (a data-bound list of the hidden data control's rows, showing Name); right, the
// sorted catalogue; between them the row in hand: its date box (unbound; the hidden bound date holds the
// stored date, and the two copy to each other), status, comments, unawarded mark, and the buttons Add,
// Remove, Cancel and See Requirements (not on Other Awards). The editors open only when EditMode is on and an
// earned award has been clicked; from then on they stay open. Bound changes reach the table when the data
// control moves to another row and when the window closes.
//
// The handlers stand for the window's handlers of the tab: cmdAdd_Click is cmdAddBadge_Click on the Badges
// tab, listEarned_Click is listBadgesE_Click, BeginEdit is BeginBadgeEdit, Save is SaveBadge, and so on.
#include <optional>
#include <string>

#include "advancement/award_kind.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

namespace db {
class Database;
}
namespace runtime {
class CarryOn;
}
namespace forms {
class Form;
class TabControl;
}  // namespace forms

namespace quill {

// What the tabs of one advancement window share while it is open.
struct AdvancementSession {
    std::string ScoutIdText;  // the scout window's ID box when the window loaded
    long ScoutId = 0;         // the same as a number, the only form that enters a statement
    int CancelPending = 0;    // 1 after a Cancel: the next earned-list click does not copy the date box
    int NewRecordFlag = 0;    // 1 only while an Add runs
};

// How the controls of a tab are named, and its texts.
struct AwardTabNames {
    std::string stem;              // "Badge": dteBadgeDate, txtBadgeStatus, cmdAddBadge, ...
    std::string plural;            // "Badges": dcBadges, listBadgesE, listBadges
    std::string catalogueHeading;  // "Badge List"
    std::string earnedHeading;     // "Badges Earned"
    std::string removeTitle;       // "Remove Badge"
};

class AwardTab {
  public:
    AwardTab(forms::Form* form, forms::TabControl& tabs, int page, AwardKind kind, const AwardTabNames& names,
             AdvancementSession& session);

    // --- controls, in design order ---
    forms::Label lblEarned;
    forms::DBList listEarned;
    forms::Label lblCatalogue;
    forms::ListBox listCatalogue;
    forms::Label lblDate;
    forms::DateCombo dteDate;
    forms::Label lblStatus;
    forms::ComboBox txtStatus;
    forms::Label lblComments;
    forms::TextBox txtComments;
    forms::CheckBox txtUnawarded;
    forms::CommandButton cmdAdd;
    forms::CommandButton cmdRemove;
    forms::CommandButton cmdCancel;
    std::optional<forms::CommandButton> cmdReq;  // Try-Its, badges and patches only
    forms::TextBox txtDate;                      // hidden, disabled, bound to DateEarned
    forms::DataControl dc;

    // --- steps of the window's load ---
    void SelectScoutRows();
    void FillCatalogueList(db::Database& database);
    void EnableAdd() { cmdAdd.SetEnabled(true); }

    // --- handlers ---
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdCancel_Click();
    void cmdReq_Click();
    void listEarned_Click();
    void txtDate_Change();
    void dteDate_Change();
    void dteDate_Click();
    void txtStatus_Click();

    // --- procedures ---
    void BeginEdit();
    // Whether the row was stored.
    bool Save();

  private:
    void AddCatalogueEntry(const std::string& name);
    void RemoveCurrentAward();
    void FillRequirements(runtime::CarryOn& steps);
    void SetEditorsOpen(bool open);
    std::string FindCriterion(const std::string& name) const;

    AwardKind kind_;
    AdvancementSession& session_;
    std::string removeTitle_;
    bool copyingFromBox_ = false;
};

}  // namespace quill
