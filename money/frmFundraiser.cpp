/*
 * Drives the fundraiser menu window. ShowOpened switches the menus that need an open fundraiser on
 * or off. The open fundraiser's name is read back from the title, which must start with
 * "Fundraiser: ". Opening goes through the account picker in fundraiser mode. Each per-fundraiser
 * window is shown modally after ShowForFundraiser copies the open name into
 * shared().ActiveAccount, and failures in showing it are reported through a CarryOn.
 */
#include "money/frmFundraiser.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmFundraiser);

namespace {

constexpr const char* kTitle = "Fundraiser";
// OpenFundraiser strips this prefix: the title "Fundraiser: Popcorn" yields "Popcorn".
constexpr const char* kOpenTitle = "Fundraiser: ";

}  // namespace

frmFundraiser::frmFundraiser() : Form("frmFundraiser") {
    SetCaption(kTitle);
    designSize(7080, 5940);

    OpenFund.Click = [this] { OpenFund_Click(); };
    CloseFund.Click = [this] { CloseFund_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    GiveScout.Click = [this] { givescout_Click(); };
    GiveStock.Click = [this] { GiveStock_Click(); };
    ReceiveScout.Click = [this] { ReceiveScout_Click(); };
    AccountMaint.Click = [this] { AccountMaint_Click(); };
    ItemMaint.Click = [this] { ItemMaint_Click(); };
    Help.Click = [this] { Help_Click(); };
    GiveScoutAll.Click = [this] { GiveScoutAll_Click(); };
    GiveStockAll.Click = [this] { GiveStockAll_Click(); };
    ReceiveAll.Click = [this] { ReceiveAll_Click(); };
    GiveScoutSelect.Click = [this] { GiveScoutSelect_Click(); };
    GiveStockSelect.Click = [this] { GiveStockSelect_Click(); };
    ReceiveSelect.Click = [this] { ReceiveSelect_Click(); };
    ItemTotalsCurrent.Click = [this] { ItemTotalsCurrent_Click(); };
    NameTotalsCurrent.Click = [this] { NameTotalsCurrent_Click(); };
    StockQuantitiesCurrent.Click = [this] { StockQuantitiesCurrent_Click(); };
    ItemTotalsSelect.Click = [this] { ItemTotalsSelect_Click(); };
    NameTotalsSelect.Click = [this] { NameTotalsSelect_Click(); };
    StockQuantitiesSelect.Click = [this] { StockQuantitiesSelect_Click(); };
}

// The window always opens with no fundraiser open, whatever was picked last.
void frmFundraiser::Form_Load() {
    sizeWindowOnLoad(*this);
    ShowOpened(false);
}

void frmFundraiser::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// The picker opens a fundraiser by the same steps, and names it in the title.
void frmFundraiser::ShowOpened(bool opened) {
    // The Records items, Close Fundraiser, Item Maintenance and the Reports menu follow opened,
    // Open Fundraiser takes the opposite state, and Account Maintenance, Help and Exit are left
    // alone.
    for (forms::MenuItem* item : {&GiveScout, &GiveStock, &ReceiveScout}) {
        item->SetEnabled(opened);
    }
    OpenFund.SetEnabled(!opened);
    for (forms::MenuItem* item : {&CloseFund, &ItemMaint, &Reports}) {
        item->SetEnabled(opened);
    }
    // Only closing resets the title; opening leaves the title as the picker sets it.
    if (!opened) {
        SetCaption(kTitle);
    }
}

std::string frmFundraiser::OpenFundraiser() const {
    const std::string& title = Caption();
    // Both conditions must hold: Close Fundraiser enabled and the title starting with the prefix
    // (rfind at position 0 is a prefix test); otherwise the result is "".
    if (!CloseFund.Enabled() || title.rfind(kOpenTitle, 0) != 0) {
        return "";
    }
    return title.substr(std::string(kOpenTitle).size());
}

void frmFundraiser::OpenFund_Click() {
    // The mode is set before the picker is shown so that it lists fundraisers.
    shared().AccountListMode = AccountListMode::Fundraisers;
    forms::Forms::Show("frmSelectAccount", forms::vbModeless);
}

// ActiveAccount keeps the name.
void frmFundraiser::CloseFund_Click() {
    ShowOpened(false);
}

void frmFundraiser::Exit_Click() {
    Unload();
}

// The windows of the open fundraiser read it from ActiveAccount: it is handed over as this window opened it,
// whatever the picker has been used for since.
void frmFundraiser::ShowForFundraiser(const char* className) {
    runtime::CarryOn steps;
    // ActiveAccount is overwritten before the window opens, with "" when no fundraiser is open.
    shared().ActiveAccount = OpenFundraiser();
    steps.step([className] { showWhenRegistered(className, forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmFundraiser::givescout_Click() {
    ShowForFundraiser("frmFundGiveScout");
}

void frmFundraiser::GiveStock_Click() {
    ShowForFundraiser("frmFundGiveStock");
}

void frmFundraiser::ReceiveScout_Click() {
    ShowForFundraiser("frmFundRecScout");
}

void frmFundraiser::ItemMaint_Click() {
    ShowForFundraiser("frmFundItem");
}

void frmFundraiser::AccountMaint_Click() {
    // Account Maintenance also works in fundraiser mode and is shown modally.
    shared().AccountListMode = AccountListMode::Fundraisers;
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmMaintenance", forms::vbModal); });
    ReportErrorEncountered(steps);
}

void frmFundraiser::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
