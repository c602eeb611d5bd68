/*
 * Maintains the [Fundraiser-Items] rows of one fundraiser. Form_Load takes the fundraiser from
 * shared().ActiveAccount and points dcFundItems, the source of the list, at that account's rows. A
 * list click reads the named row and fills the three boxes. Add and Edit both enter edit mode
 * through EnterEditMode and differ in kind_, which decides whether the name box opens. Save checks
 * the costs, StoreItem inserts or updates through a newly opened database, and then LeaveEditMode
 * and ReadItems restore the list. Delete asks first, then removes the row by account and name.
 */
#include "money/frmFundItem.h"

#include <optional>

#include "money/amount_text.h"
#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/format.h"
#include "platform/runtime/variant.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmFundItem);

namespace {

// A cost as typed or as the list click showed it ("2.5", "$2.50"); an empty box is 0.
std::optional<runtime::Currency> costOf(const std::string& text) {
    // Text of spaces only takes the same path as empty text; other text that ParseMoneyText
    // rejects gives no value.
    if (text.find_first_not_of(' ') == std::string::npos) {
        return runtime::Currency();
    }
    return ParseMoneyText(text);
}

std::string currencyText(const runtime::Variant& value) {
    // A null column shows as an empty box, which costOf reads back as 0; otherwise the "Currency"
    // format text, such as "$2.50", is what costOf must parse again when an unchanged Edit is
    // saved.
    return value.isNull() ? std::string() : runtime::Format(runtime::Variant(value.toCurrency()), "Currency");
}

}  // namespace

frmFundItem::frmFundItem() : Form("frmFundItem") {
    SetCaption("Item Maintenance");
    designSize(6255, 6480);
    Label1.at(120, 120, 6015, 375).caption("Item Maintenance").centred().font("MS Sans Serif", 13.5, true);
    Label2.at(120, 600, 2895, 255).caption("Current Items").centred().font("MS Sans Serif", 9.75, true);
    // The list shows the Name column of whatever dcFundItems selects, which Form_Load limits to
    // this fundraiser.
    lstFundItems.rowSource(dcFundItems, "Name");
    lstFundItems.at(120, 900, 2895, 5160).tab(0);
    Label3.at(3240, 900, 2895, 255).caption("Item Name").font("MS Sans Serif", 9.75, true);
    ItemName.at(3240, 1200, 2895, 285).maxLength(50).disabled().tab(1);
    Label4.at(3240, 1620, 2895, 255).caption("Cost to You (per item)").font("MS Sans Serif", 9.75);
    Cost.at(3240, 1920, 1455, 285).maxLength(10).disabled().tab(2);
    Label5.at(3240, 2340, 2895, 495).caption("Cost to be received (per item)").font("MS Sans Serif", 9.75);
    CostRec.at(3240, 2880, 1455, 285).maxLength(10).disabled().tab(3);
    cmdAdd.at(3240, 3480, 2895, 375).caption("&Add New Item").tab(4);
    // Save and Cancel share Add's row and start hidden; EnterEditMode swaps them in.
    cmdSave.at(3240, 3480, 1395, 375).caption("&Save").hidden().tab(5);
    cmdCancel.at(4740, 3480, 1395, 375).caption("&Cancel").hidden().tab(6);
    cmdEdit.at(3240, 4020, 2895, 375).caption("&Edit").disabled().tab(7);
    cmdDelete.at(3240, 4560, 2895, 375).caption("&Delete").tab(8);
    cmdClose.at(3240, 5100, 2895, 375).caption("&Close").tab(9);
    // Placed below the design height and hidden; it serves only as the list's row source.
    dcFundItems.at(120, 6600, 2895, 345).hidden();

    lstFundItems.Click = [this] { lstFundItems_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdEdit.Click = [this] { cmdedit_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// The fundraiser open as the window loads is its fundraiser for its whole (modal) life.
void frmFundItem::Form_Load() {
    sizeWindowOnLoad(*this);
    // Every query below filters on fundraiser_ so no other fundraiser's items are read or changed.
    fundraiser_ = shared().ActiveAccount;
    dcFundItems.SetRecordSource(
        "SELECT * FROM [Fundraiser-Items] WHERE Account=" + db::sqlQuoted(fundraiser_) + " ORDER BY Name");
}

void frmFundItem::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// Shows the item the list shows chosen; Edit and Delete then act on it.
void frmFundItem::lstFundItems_Click() {
    const std::string name = lstFundItems.Text();
    // An empty list text means nothing is chosen, and nothing is read.
    if (name.empty()) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([&] {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset item = database.OpenRecordset(
            "SELECT * FROM [Fundraiser-Items] WHERE Account=" + db::sqlQuoted(fundraiser_) +
            " AND Name=" + db::sqlQuoted(name));
        // Edit is enabled only when the row is found; a name with no row leaves the boxes and Edit
        // as they were.
        if (!item.isEOF()) {
            ItemName.SetText(item.Fields("Name").text());
            Cost.SetText(currencyText(item.Fields("Cost").Value()));
            CostRec.SetText(currencyText(item.Fields("CostRec").Value()));
            cmdEdit.SetEnabled(true);
        }
        database.Close();
    });
    ReportErrorEncountered(steps);
}

void frmFundItem::cmdAdd_Click() {
    // kind_ is set before EnterEditMode because that method reads it to decide whether the name
    // box opens.
    kind_ = EditKind::Add;
    ItemName.SetText("");
    Cost.SetText("");
    CostRec.SetText("");
    EnterEditMode();
    ItemName.SetFocus();
}

void frmFundItem::cmdedit_Click() {
    // The boxes keep what the list click showed, and the name stays disabled, so StoreItem updates
    // the row of that name.
    kind_ = EditKind::Edit;
    EnterEditMode();
    Cost.SetFocus();
}

void frmFundItem::EnterEditMode() {
    editing_ = true;
    ItemName.SetEnabled(kind_ == EditKind::Add);
    Cost.SetEnabled(true);
    CostRec.SetEnabled(true);
    cmdEdit.SetVisible(false);
    // Edit is disabled as well as hidden; LeaveEditMode only shows it again, so it stays off until
    // a list click or ReadItems enables it.
    cmdEdit.SetEnabled(false);
    cmdSave.SetVisible(true);
    cmdCancel.SetVisible(true);
    cmdAdd.SetVisible(false);
    cmdDelete.SetVisible(false);
    cmdClose.SetVisible(false);
}

void frmFundItem::LeaveEditMode() {
    editing_ = false;
    ItemName.SetEnabled(false);
    Cost.SetEnabled(false);
    CostRec.SetEnabled(false);
    cmdEdit.SetVisible(true);
    cmdSave.SetVisible(false);
    cmdCancel.SetVisible(false);
    cmdAdd.SetVisible(true);
    cmdDelete.SetVisible(true);
    cmdClose.SetVisible(true);
}

// Both costs are checked before anything is written; a refused one keeps the window in edit mode.
bool frmFundItem::CostsPass() {
    if (costOf(Cost.Text()) && costOf(CostRec.Text())) {
        return true;
    }
    // The answer to this OK/Cancel box is not read; either way the window stays in edit mode.
    Ask("Invalid amount.", forms::vbOKCancel, "Error Box");
    return false;
}

void frmFundItem::cmdSave_Click() {
    // An empty name leaves edit mode with nothing written and no message, as Cancel would.
    if (ItemName.Text().empty()) {
        LeaveEditMode();
        return;
    }
    if (!CostsPass()) {
        return;
    }
    runtime::CarryOn steps;
    // LeaveEditMode runs after the store step whatever its outcome, so a refused duplicate or a
    // failed write also leaves edit mode.
    steps.step([this] { StoreItem(); });
    LeaveEditMode();
    steps.step([this] { ReadItems(); });
    ReportErrorEncountered(steps);
}

// A new item whose name the fundraiser already has, in any letter case, is refused. An edit changes the
// costs of the item shown, never its name.
void frmFundItem::StoreItem() {
    const std::string name = ItemName.Text();
    // CostsPass has just accepted both texts, so costOf yields a value for each of them here.
    const runtime::Variant cost(*costOf(Cost.Text()));
    const runtime::Variant costRec(*costOf(CostRec.Text()));
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // The same account-and-name filter serves both the duplicate check and the update.
    const std::string ofItem =
        " WHERE Account=" + db::sqlQuoted(fundraiser_) + " AND Name=" + db::sqlQuoted(name);
    if (kind_ == EditKind::Add) {
        db::Recordset same = database.OpenRecordset("SELECT Name FROM [Fundraiser-Items]" + ofItem);
        const bool exists = !same.isEOF();
        same.Close();
        if (exists) {
            database.Close();
            // A duplicate writes nothing; cmdSave_Click still leaves edit mode and reads the list
            // again.
            Ask("Entry Already Exists", forms::vbOKCancel, "Entry Exists");
            return;
        }
        database.Execute("INSERT INTO [Fundraiser-Items] (Name, Cost, CostRec, Account) VALUES (?, ?, ?, ?)",
                         {name, cost, costRec, fundraiser_});
    } else {
        // The costs are passed as bound values; only the name and account are quoted into the
        // text.
        database.Execute("UPDATE [Fundraiser-Items] SET Cost=?, CostRec=?" + ofItem, {cost, costRec});
    }
    database.Close();
}

// The list is read again in name order; the item stored stays chosen, so Edit and Delete still act on it.
void frmFundItem::ReadItems() {
    // ItemName still holds the stored name because LeaveEditMode only disables the boxes; Edit is
    // enabled only if the list accepts that name as its text.
    const std::string chosen = ItemName.Text();
    dcFundItems.Refresh();
    lstFundItems.SetText(chosen);
    cmdEdit.SetEnabled(!lstFundItems.Text().empty());
}

void frmFundItem::cmdCancel_Click() {
    LeaveEditMode();
}

void frmFundItem::cmdDelete_Click() {
    const std::string name = lstFundItems.Text();
    if (name.empty()) {
        return;
    }
    Ask("Are You Sure?  This will permanently delete the item.", forms::vbYesNo, "Delete Item");
    // Ask leaves the button pressed in shared().MsgAnswer; any answer but Yes deletes nothing.
    if (shared().MsgAnswer != forms::vbYes) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([&] {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("DELETE FROM [Fundraiser-Items] WHERE Account=? AND Name=?", {fundraiser_, name});
        database.Close();
    });
    steps.step([this] { dcFundItems.Refresh(); });
    // The choice is cleared and Edit disabled even if a step failed, while the boxes keep the
    // deleted item's values.
    lstFundItems.SetText("");
    cmdEdit.SetEnabled(false);
    ReportErrorEncountered(steps);
}

void frmFundItem::cmdClose_Click() {
    Unload();
}

}  // namespace quill
