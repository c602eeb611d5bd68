#pragma once
// The fundraiser window: a menu bar only. With no fundraiser open it offers Open Fundraiser (the picker over
// the fundraisers), Account Maintenance and Help; the picker opens the fundraiser chosen here, and then the
// item catalogue, the three transaction windows and the reports act on that fundraiser until Close
// Fundraiser. The title names the open fundraiser.
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"

namespace quill {

class frmFundraiser : public forms::Form {
  public:
    frmFundraiser();

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem OpenFund{&File, "OpenFund", "&Open Fundraiser"};
    forms::MenuItem CloseFund{&File, "CloseFund", "&Close Fundraiser"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Records{this, "Records", "&Records"};
    forms::MenuItem GiveScout{&Records, "GiveScout", "&Give Items to Scout"};
    forms::MenuItem GiveStock{&Records, "GiveStock", "G&ive Items to Stock"};
    forms::MenuItem ReceiveScout{&Records, "ReceiveScout", "&Receive Items from Scout"};
    forms::MenuItem Reports{this, "Reports", "R&eports"};
    forms::MenuItem AllTransactions{&Reports, "AllTransactions", "&All Transactions (Current Account)"};
    forms::MenuItem GiveScoutAll{&AllTransactions, "GiveScoutAll", "Give to Scout"};
    forms::MenuItem GiveStockAll{&AllTransactions, "GiveStockAll", "Give (to Stock)"};
    forms::MenuItem ReceiveAll{&AllTransactions, "ReceiveAll", "Receive"};
    forms::MenuItem SelecTransactions{&Reports, "SelecTransactions", "&Select Transactions"};
    forms::MenuItem GiveScoutSelect{&SelecTransactions, "GiveScoutSelect", "Give (to Scout)"};
    forms::MenuItem GiveStockSelect{&SelecTransactions, "GiveStockSelect", "Give (to Stock)"};
    forms::MenuItem ReceiveSelect{&SelecTransactions, "ReceiveSelect", "Receive"};
    forms::MenuItem ItemTotals{&Reports, "ItemTotals", "&Item Totals (Scouts)"};
    forms::MenuItem ItemTotalsCurrent{&ItemTotals, "ItemTotalsCurrent", "Current Fundraiser"};
    forms::MenuItem ItemTotalsSelect{&ItemTotals, "ItemTotalsSelect", "Select Records"};
    forms::MenuItem NameTotals{&Reports, "NameTotals", "&Name Totals (Scouts)"};
    forms::MenuItem NameTotalsCurrent{&NameTotals, "NameTotalsCurrent", "Current Fundraiser"};
    forms::MenuItem NameTotalsSelect{&NameTotals, "NameTotalsSelect", "Select Records"};
    forms::MenuItem StockQuantities{&Reports, "StockQuantities", "&Current Stock Quantities"};
    forms::MenuItem StockQuantitiesCurrent{&StockQuantities, "StockQuantitiesCurrent", "Current Fundraiser"};
    forms::MenuItem StockQuantitiesSelect{&StockQuantities, "StockQuantitiesSelect", "Select Records"};
    forms::MenuItem Tools{this, "Tools", "&Tools"};
    forms::MenuItem AccountMaint{&Tools, "AccountMaint", "&Account Maintenance"};
    forms::MenuItem ItemMaint{&Tools, "ItemMaint", "&Item Maintenance"};
    forms::MenuItem Help{this, "Help", "&Help"};

    forms::Resizer ReSize1{this, "ReSize1"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void OpenFund_Click();
    void CloseFund_Click();
    void Exit_Click();
    void givescout_Click();
    void GiveStock_Click();
    void ReceiveScout_Click();
    void AccountMaint_Click();
    void ItemMaint_Click();
    void Help_Click();
    // The reports (fundraiser_reports.cpp).
    void GiveScoutAll_Click();
    void GiveStockAll_Click();
    void ReceiveAll_Click();
    void GiveScoutSelect_Click();
    void GiveStockSelect_Click();
    void ReceiveSelect_Click();
    void ItemTotalsCurrent_Click();
    void NameTotalsCurrent_Click();
    void StockQuantitiesCurrent_Click();
    void ItemTotalsSelect_Click();
    void NameTotalsSelect_Click();
    void StockQuantitiesSelect_Click();

    // The fundraiser the picker opened here; "" while none is open.
    std::string OpenFundraiser() const;

  private:
    void ShowOpened(bool opened);
    void ShowForFundraiser(const char* className);
};

}  // namespace quill
