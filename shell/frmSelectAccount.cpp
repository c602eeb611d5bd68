/*
 * Form_Load copies AccountListMode into ListMode and clears AccountPicked. When namedListOfMode
 * yields a list, it sets the captions from pickerTexts and shows the names. A double-click on a
 * non-empty name sets the shared fields, runs the action for ListMode as CarryOn steps and unloads
 * the picker. The actions reach other windows only by their registered names: Find for a loaded
 * window, Get to load the fundraiser window, and showWhenRegistered to open the ledger.
 */
#include "shell/frmSelectAccount.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/named_lists.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmSelectAccount);

namespace {

struct PickerTexts {
    const char* title;
    const char* heading;
    const char* hint;
};

// A value outside the three cases gives all-null texts.
PickerTexts pickerTexts(NamedList list) {
    switch (list) {
        case NamedList::FinanceAccounts:
            return {"Finance Account Selection", "Select Account", "Double-Click on Account"};
        case NamedList::Troops:
            return {"Troop Selection", "Select Troop", "Double-Click on Troop"};
        case NamedList::Fundraisers:
            return {"Fundraiser Account Selection", "Select Account", "Double-Click on Account"};
    }
    return {};
}

// Troops is the one shown mode left out, so picking a troop leaves ActiveAccount as it was.
bool picksAnAccount(AccountListMode mode) {
    return mode == AccountListMode::FinanceAccounts || mode == AccountListMode::Fundraisers ||
           mode == AccountListMode::FinanceImport || mode == AccountListMode::FundraiserImport;
}

// The ledger shows the account it opened on: a ledger still open from an earlier pick closes, so that the
// ledger opens again on the account just picked.
void openLedger() {
    if (forms::Form* open = forms::Forms::Find("frmFinEntry")) {
        open->Unload();
    }
    // The ledger is shown modeless, so the picker's Unload follows without waiting for the ledger
    // to close.
    showWhenRegistered("frmFinEntry", forms::vbModeless);
}

void makeCurrentTroop(const std::string& name) {
    shared().CurrentTroop = name;
    // When the main window is not loaded, only the shared state changes; otherwise, for "Troop
    // 12", its caption becomes "Main Menu - Current Troop: Troop 12".
    if (forms::Form* mainWindow = forms::Forms::Find("frmMainMenu")) {
        mainWindow->SetCaption("Main Menu - Current Troop: " + name);
    }
}

// The search is depth first in menu order: an item is checked before its own submenu, and the
// first item with the name wins.
forms::MenuItem* menuItemNamed(const std::vector<forms::MenuItem*>& items, std::string_view name) {
    for (forms::MenuItem* item : items) {
        if (item->Name() == name) {
            return item;
        }
        if (forms::MenuItem* inside = menuItemNamed(item->Items(), name)) {
            return inside;
        }
    }
    return nullptr;
}

void enableMenuItem(forms::Form& window, std::string_view name, bool enabled) {
    forms::MenuItem* item = menuItemNamed(window.Menus(), name);
    if (item == nullptr) {
        // A missing item throws rather than being passed over; in openFundraiser this stops the
        // work before the remaining items and the caption, and the failure surfaces through the
        // pick's CarryOn step.
        throw std::logic_error(window.ClassName() + " has no menu item " + std::string(name));
    }
    item->SetEnabled(enabled);
}

// The fundraiser window opens the fundraiser: its commands for an open fundraiser become available and its
// caption names it. A fundraiser window closed meanwhile is loaded (not shown) so that it shows so when it
// is opened next.
void openFundraiser(const std::string& name) {
    forms::Form* window = forms::Forms::Find("frmFundraiser");
    if (window == nullptr) {
        // A fundraiser window that is neither loaded nor registered leaves nothing to open, and
        // the pick still sets ActiveAccount.
        if (!forms::Forms::IsRegistered("frmFundraiser")) {
            return;
        }
        window = &forms::Forms::Get("frmFundraiser");
    }
    for (const char* item : {"GiveScout", "GiveStock", "ReceiveScout", "CloseFund", "ItemMaint", "Reports"}) {
        enableMenuItem(*window, item, true);
    }
    enableMenuItem(*window, "OpenFund", false);
    window->SetCaption("Fundraiser: " + name);
}

}  // namespace

frmSelectAccount::frmSelectAccount() : Form("frmSelectAccount") {
    // These texts stand for a mode that has no list; Form_Load replaces them otherwise.
    SetCaption("Select Account");
    designSize(3735, 5340);
    Label1.at(120, 120, 3375, 375).caption("Select Account").centred().font("MS Sans Serif", 13.5, true);
    Label2.at(120, 540, 3375, 255).caption("Double-Click on Account").centred();
    lstAccNames.rowSource(dcAccNames, "Name").at(120, 900, 3375, 3300).tab(0);
    cmdCancel.at(1140, 4380, 1335, 375).caption("&Cancel").tab(1);
    dcAccNames.at(120, 4380, 975, 375).hidden();

    lstAccNames.DblClick = [this] { lstAccNames_DblClick(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmSelectAccount::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    ListMode = shared().AccountListMode;
    // The flag is cleared at each load, so a pick made during an earlier opening does not count
    // for this one.
    shared().AccountPicked = false;
    if (const auto list = namedListOfMode(ListMode)) {
        const PickerTexts texts = pickerTexts(*list);
        SetCaption(texts.title);
        Label1.SetCaption(texts.heading);
        Label2.SetCaption(texts.hint);
        showNamedList(*list, dcAccNames, lstAccNames, steps);
    }
    ReportErrorEncountered(steps);
}

void frmSelectAccount::lstAccNames_DblClick() {
    const std::string name = lstAccNames.Text();
    // A double-click with no name selected does nothing: the picker stays open and AccountPicked
    // stays false.
    if (name.empty()) {
        return;
    }
    runtime::CarryOn steps;
    // The flag is set before the steps run, so it stays true even when the action fails.
    shared().AccountPicked = true;
    if (picksAnAccount(ListMode)) {
        shared().ActiveAccount = name;
    }
    switch (ListMode) {
        case AccountListMode::FinanceAccounts:
            steps.step([] { openLedger(); });
            break;
        case AccountListMode::Troops:
            steps.step([&name] { makeCurrentTroop(name); });
            // The settings are written after makeCurrentTroop, so the write follows the change to
            // CurrentTroop.
            steps.step([] { WriteSettings(); });
            break;
        case AccountListMode::Fundraisers:
            steps.step([&name] { openFundraiser(name); });
            break;
        default:
            break;  // an import reads ActiveAccount once the picker has closed
    }
    // Unload is a step too, so the picker closes after the action and before the errors are
    // reported.
    steps.step([this] { Unload(); });
    ReportErrorEncountered(steps);
}

void frmSelectAccount::cmdCancel_Click() {
    // Cancel leaves AccountPicked untouched, so it keeps the false that Form_Load set.
    Unload();
}

}  // namespace quill
