/*
 * One window class serves three transaction tables, each described by a TransactionKind with its
 * class name, title, size, table, date column, optional name and amount fields, find caller and
 * layout. The constructor gives record_ the data control, the browse and edit buttons, and three
 * callbacks: title, entry check and mode display. record_ then carries out add, modify, save,
 * cancel and delete. Design lays out the controls from the kind, and Form_Load binds the data
 * control to the open fundraiser's rows and fills the name and item pick lists. FindFields
 * supplies the find dialog, and the Amount button computes quantity times the catalogue price.
 */
#include "money/fund_transaction_window.h"

#include <optional>

#include "money/amount_text.h"
#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/screen.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/help_contents.h"
#include "window_kit/shared_state.h"

namespace quill {

QUILL_REGISTER_FORM(frmFundGiveStock);
QUILL_REGISTER_FORM(frmFundGiveScout);
QUILL_REGISTER_FORM(frmFundRecScout);

namespace {

// fieldTops follows the Field order (date, name, item, quantity, amount, comments); a 0 means the
// kind has no such box, so Give to Stock has no name or amount.
const TransactionKind kGiveStock{.className = "frmFundGiveStock",
                                 .title = "Give to Stock",
                                 .width = 5805,
                                 .height = 3480,
                                 .table = "Fundraiser-GiveStock",
                                 .dateColumn = "DateGiveStock",
                                 .keepsName = false,
                                 .keepsAmount = false,
                                 .findCaller = FindCaller::GiveToStock,
                                 .fieldTops = {240, 0, 720, 1185, 0, 1680},
                                 .buttonTop = 2640,
                                 .barTop = 3135};
// Give to Scout has the scout's name but no amount received.
const TransactionKind kGiveScout{.className = "frmFundGiveScout",
                                 .title = "Give to Scout",
                                 .width = 5805,
                                 .height = 3750,
                                 .table = "Fundraiser-GiveScout",
                                 .dateColumn = "DateGiveScout",
                                 .keepsName = true,
                                 .keepsAmount = false,
                                 .findCaller = FindCaller::GiveToScout,
                                 .fieldTops = {240, 645, 1080, 1545, 0, 2040},
                                 .buttonTop = 3000,
                                 .barTop = 3405};
// Receive From Scout has all six boxes and, through keepsAmount, the Amount button among its edit
// commands.
const TransactionKind kReceiveScout{.className = "frmFundRecScout",
                                    .title = "Receive From Scout",
                                    .width = 5790,
                                    .height = 4200,
                                    .table = "Fundraiser-ReceiveScout",
                                    .dateColumn = "DateReceiveScout",
                                    .keepsName = true,
                                    .keepsAmount = true,
                                    .findCaller = FindCaller::ReceiveFromScout,
                                    .fieldTops = {240, 645, 1080, 1545, 1920, 2400},
                                    .buttonTop = 3360,
                                    .barTop = 3855};

// These values index fieldTops and the labels in Design, so their order must match both.
enum Field { DateField, NameField, ItemField, QuantityField, AmountField, CommentsField };

// "Brown, Anna M": the scout's entry in the name list.
std::string scoutEntry(const db::Recordset& scouts) {
    // With no middle name the entry is just "Brown, Anna"; otherwise only its first letter is
    // added.
    std::string entry = scouts.Fields("LastName").text() + ", " + scouts.Fields("FirstName").text();
    const std::string middle = scouts.Fields("MiddleName").text();
    if (!middle.empty()) {
        entry += " " + middle.substr(0, 1);
    }
    return entry;
}

bool hasText(const std::string& text) {
    return !text.empty();
}

}  // namespace

frmFundGiveStock::frmFundGiveStock() : FundTransactionWindow(kGiveStock) {}
frmFundGiveScout::frmFundGiveScout() : FundTransactionWindow(kGiveScout) {}
frmFundRecScout::frmFundRecScout() : FundTransactionWindow(kReceiveScout) {}

// baseTitle reads fundraiser_ each time it is called, so titles follow the fundraiser set in
// Form_Load.
FundTransactionWindow::FundTransactionWindow(const TransactionKind& kind)
    : Form(kind.className),
      kind_(kind),
      record_(*this,
              {.rows = dcFundEntry,
               .findList = nullptr,
               .marked = Marked,
               .deleteCommand = cmdDelete,
               .browseCommands = {&cmdAdd, &cmdModify, &cmdDelete, &cmdClose},
               .editCommands = kind.keepsAmount
                                   ? std::vector<forms::CommandButton*>{&cmdSave, &cmdAmount, &cmdCancel}
                                   : std::vector<forms::CommandButton*>{&cmdSave, &cmdCancel},
               .swap = CommandSwap::Show,
               .deleteBoxTitle = "Delete Record"},
              {.baseTitle = [this] { return std::string(kind_.title) + " - Account: " + fundraiser_; },
               .entriesPass = [this] { return EntriesPass(); },
               .modeShown = [this](bool editing) { ShowEditMode(editing); }}) {
    Design();
    RefreshRecords.Click = [this] { RefreshRecords_Click(); };
    Close.Click = [this] { Close_Click(); };
    Find.Click = [this] { Find_Click(); };
    Help.Click = [this] { Help_Click(); };
    FundAmount.Change = [this] { FundAmount_Change(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdAmount.Click = [this] { cmdAmount_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    dcFundEntry.Reposition = [this] { dcFundentry_Reposition(); };
}

// The boxes of the kind stand in their column; a box the kind has not is hidden and bound to nothing.
void FundTransactionWindow::Design() {
    SetCaption(kind_.title);
    // The kind's size is the inside one: the navigation bar closes its foot.
    designClientSize(kind_.width, kind_.height);
    const int* tops = kind_.fieldTops;
    const char* labels[] = {"Date:", "Name:", "Item:", "Quantity", "Amount:", "Comments:"};
    for (int field = DateField; field <= CommentsField; ++field) {
        // Date and name labels sit 60 lower than their box: a date top of 240 puts its label at
        // 300.
        const int labelTop = field == DateField || field == NameField ? tops[field] + 60 : tops[field];
        lblLabels(field).at(240, labelTop, 1815, 255).caption(labels[field]);
        // A zero top marks a box this kind lacks, so its label is hidden.
        if (tops[field] == 0) {
            lblLabels(field).hidden();
        }
    }
    FundDate.at(2160, tops[DateField], 2535, 285).bind(dcFundEntry, kind_.dateColumn).disabled().tab(0);
    FundName.at(2160, tops[NameField], 2535, 315).sorted().disabled().tab(1);
    // Only kinds with a name bind FundName; for Give to Stock it stays hidden and bound to
    // nothing.
    if (kind_.keepsName) {
        FundName.bind(dcFundEntry, "Name");
    } else {
        FundName.hidden();
    }
    Item.at(2160, tops[ItemField], 2535, 315).sorted().bind(dcFundEntry, "Item").disabled().tab(2);
    Quantity.at(2160, tops[QuantityField], 855, 285)
        .maxLength(10)
        .bind(dcFundEntry, "Quantity")
        .disabled()
        .tab(3);
    // FundAmount (editable, bound to AmountRecd) and Amount (display) share the amount place 15
    // apart; ShowEditMode swaps them, and kinds without an amount keep both hidden.
    FundAmount.at(2160, tops[AmountField], 1575, 285).maxLength(10).hidden().tab(4);
    Amount.at(2160, tops[AmountField] + 15, 1575, 285).disabled().tab(5);
    if (kind_.keepsAmount) {
        FundAmount.bind(dcFundEntry, "AmountRecd");
    } else {
        Amount.hidden();
    }
    Comments.at(2160, tops[CommentsField], 3360, 810)
        .multiLine(forms::vbVertical)
        .maxLength(200)
        .bind(dcFundEntry, "Comment")
        .disabled()
        .tab(6);
    // Marked and Account are hidden but bound; cmdAdd_Click fills Account so a new row belongs to
    // this fundraiser.
    Marked.at(4800, 240, 975, 285).bind(dcFundEntry, "Marked").hidden().noTabStop();
    Account.at(4800, 600, 975, 285).bind(dcFundEntry, "Account").hidden().noTabStop();
    const int row = kind_.buttonTop;
    cmdAdd.at(0, row, 975, 300).caption("&Add").tab(7);
    cmdModify.at(1560, row, 975, 300).caption("&Modify").tab(8);
    cmdDelete.at(3240, row, 975, 300).caption("&Delete").tab(9);
    cmdClose.at(4800, row, 975, 300).caption("&Close").tab(10);
    // With the Amount button there are three edit buttons 1695 wide (Save at 0, Amount at 2040,
    // Cancel at 4080); otherwise Save and Cancel are each 2535 wide.
    if (kind_.keepsAmount) {
        cmdSave.at(0, row, 1695, 300);
        cmdCancel.at(4080, row, 1695, 300);
    } else {
        cmdSave.at(0, row, 2535, 300);
        cmdCancel.at(3240, row, 2535, 300);
    }
    cmdSave.caption("&Save").hidden().tab(11);
    cmdAmount.at(2040, row, 1695, 300).caption("&Amount").hidden().tab(12);
    cmdCancel.caption("&Cancel").hidden().tab(13);
    dcFundEntry.at(0, kind_.barTop, kind_.width, 345).source(kind_.table);
}

// The fundraiser open as the window loads is its fundraiser for its whole (modal) life.
void FundTransactionWindow::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { record_.Load(); });
    fundraiser_ = shared().ActiveAccount;
    SetCaption(std::string(kind_.title) + " - Account: " + fundraiser_);
    // Only this fundraiser's rows are navigated, in date order.
    dcFundEntry.SetRecordSource("Select * from [" + std::string(kind_.table) + "] WHERE Account = " +
                                db::sqlQuoted(fundraiser_) + " ORDER BY " + kind_.dateColumn);
    if (kind_.keepsName) {
        steps.step([this] { FillNameList(); });
    }
    steps.step([this] { FillItemList(); });
    ReportErrorEncountered(steps);
}

void FundTransactionWindow::FillNameList() {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // Every scout is listed, whatever the fundraiser; the list is sorted by the combo itself.
    db::Recordset scouts = database.OpenRecordset("Scout - Personal");
    for (; !scouts.isEOF(); scouts.MoveNext()) {
        FundName.AddItem(scoutEntry(scouts));
    }
    scouts.Close();
    database.Close();
}

void FundTransactionWindow::FillItemList() {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // Only the items in this fundraiser's catalogue can be picked.
    db::Recordset items = database.OpenRecordset("Select * from [Fundraiser-Items] WHERE Account = " +
                                                 db::sqlQuoted(fundraiser_));
    for (; !items.isEOF(); items.MoveNext()) {
        Item.AddItem(items.Fields("Name").text());
    }
    items.Close();
    database.Close();
}

void FundTransactionWindow::Form_Activate() {
    // The record number in the caption is recomputed whenever the window becomes active again.
    dcFundentry_Reposition();
}

void FundTransactionWindow::Form_Unload(int& /*Cancel*/) {
    record_.Unload();
}

void FundTransactionWindow::dcFundentry_Reposition() {
    forms::Screen::SetMousePointer(forms::vbDefault);
    // Stays -1 if the position cannot be read, so the caption then shows "Record: 0";
    // AbsolutePosition 0 shows "Record: 1".
    long position = -1;
    runtime::CarryOn steps;
    steps.step([this, &position] { position = dcFundEntry.Recordset().AbsolutePosition(); });
    dcFundEntry.SetCaption("Navigator      Record: " + std::to_string(position + 1));
    record_.ShowTitle();
}

// The amount box stands in the place of the currency display while a row is edited; finding another row
// waits until the edit is saved or cancelled.
void FundTransactionWindow::ShowEditMode(bool editing) {
    Find.SetEnabled(!editing);
    if (kind_.keepsAmount) {
        FundAmount.SetVisible(editing);
        Amount.SetVisible(!editing);
    }
    if (editing) {
        FundDate.SetFocus();
    }
}

void FundTransactionWindow::FundAmount_Change() {
    // The display box follows each keystroke in the amount box as currency text.
    Amount.SetText(CurrencyText(FundAmount.Text()));
}

void FundTransactionWindow::cmdAdd_Click() {
    runtime::CarryOn steps;
    // Account is set only when record_ reports that a new row was started.
    if (record_.Add(steps)) {
        Account.SetText(fundraiser_);
    }
    ReportErrorEncountered(steps);
}

void FundTransactionWindow::cmdModify_Click() {
    runtime::CarryOn steps;
    record_.Modify(steps);
    ReportErrorEncountered(steps);
}

// The checks in order, the first refusal only: a quantity, an item, the amount received, the scout.
bool FundTransactionWindow::EntriesPass() {
    const auto refuse = [](const char* message) {
        Ask(message, forms::vbOKCancel, "Error Box");
        return false;
    };
    // Quantity comes first: "12" passes, "twelve" or "" is refused before the item is looked at.
    if (!runtime::isNumericText(Quantity.Text())) {
        return refuse("Invalid quantity.");
    }
    if (!hasText(Item.Text())) {
        return refuse("Item field cannot be empty.");
    }
    // Only kinds with an amount check it, using the same ParseMoneyText rule as the item
    // catalogue.
    if (kind_.keepsAmount && !ParseMoneyText(FundAmount.Text())) {
        return refuse("Invalid amount.");
    }
    if (kind_.keepsName && !hasText(FundName.Text())) {
        return refuse("Name field cannot be empty.");
    }
    return true;
}

void FundTransactionWindow::cmdSave_Click() {
    record_.Save();
}

void FundTransactionWindow::cmdCancel_Click() {
    record_.Cancel();
}

void FundTransactionWindow::cmdDelete_Click() {
    record_.Delete();
}

// The quantity times the price to be received for the item, exactly. An item the fundraiser's catalogue
// has not, or a quantity that is no number, shows the failure instead of an amount.
void FundTransactionWindow::cmdAmount_Click() {
    runtime::CarryOn steps;
    runtime::Currency amount;
    const bool worked = steps.step([this, &amount] {
        // The quantity must both parse as Currency and pass isNumericText; otherwise TypeMismatch
        // is raised, the step fails and no amount is shown.
        const std::optional<runtime::Currency> quantity = runtime::Currency::parse(Quantity.Text());
        if (!quantity || !runtime::isNumericText(Quantity.Text())) {
            runtime::raise(runtime::err::TypeMismatch);
        }
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset price = database.OpenRecordset(
            "Select CostRec From [Fundraiser-Items] WHERE Account = " + db::sqlQuoted(fundraiser_) +
            " and Name=" + db::sqlQuoted(Item.Text()));
        const runtime::Variant costRec = price.Fields("CostRec").Value();
        price.Close();
        database.Close();
        // A null price counts as 0, so the amount shown is $0.00.
        const runtime::Currency each = costRec.isNull() ? runtime::Currency() : costRec.toCurrency();
        // Example: a price of 2.50 and a quantity of 12 give 30.00, shown as "The Amount to
        // Receive Is $30.00".
        amount = each.timesQuantity(*quantity);
    });
    if (worked) {
        Ask("The Amount to Receive Is $" + runtime::Format(runtime::Variant(amount), "##,##0.00"),
            forms::vbOKOnly, "Receive Amount");
    }
    ReportErrorEncountered(steps);
}

void FundTransactionWindow::cmdClose_Click() {
    Unload();
}

void FundTransactionWindow::Close_Click() {
    Unload();
}

void FundTransactionWindow::RefreshRecords_Click() {
    record_.Refresh();
}

void FundTransactionWindow::Find_Click() {
    runtime::CarryOn steps;
    // findCaller tells the find dialog which of the three windows is asking.
    steps.step([this] { ShowFindDialog(kind_.findCaller); });
    ReportErrorEncountered(steps);
}

void FundTransactionWindow::Help_Click() {
    runtime::CarryOn steps;
    steps.step([] { ShowHelpContents(); });
    ReportErrorEncountered(steps);
}

// Copies the combo's entries in list order, which is sorted because both lists are created sorted.
std::vector<std::string> FundTransactionWindow::EntriesOf(const forms::ComboBox& list) {
    std::vector<std::string> entries;
    for (int index = 0; index < list.ListCount(); ++index) {
        entries.push_back(list.List(index));
    }
    return entries;
}

// Date, the scout's name (contained), the item and the comments (contained), each value as data.
std::vector<FindField> FundTransactionWindow::FindFields() {
    std::vector<FindField> fields = {
        {.name = "Date", .kind = FindValueKind::Date, .criterion = [this](const std::string& value) {
             // The date criterion is built on this kind's own date column.
             return DateCriterion(kind_.dateColumn, value);
         }}};
    if (kind_.keepsName) {
        // Only kinds with a name offer Name, matched anywhere inside the stored name.
        fields.push_back(
            {.name = "Name",
             .kind = FindValueKind::PickList,
             .entries = [this] { return EntriesOf(FundName); },
             .criterion =
                 [](const std::string& value) { return "Name LIKE " + db::sqlLikeContains(value); }});
    }
    fields.push_back({.name = "Item",
                      .kind = FindValueKind::PickList,
                      .entries = [this] { return EntriesOf(Item); },
                      .criterion = [](const std::string& value) { return "Item=" + db::sqlQuoted(value); }});
    // No kind or entries are given, so the find dialog, which handles only PickList and "Date"
    // specially, shows its text box.
    fields.push_back({.name = "Comments", .criterion = [](const std::string& value) {
                          return "Comment LIKE " + db::sqlLikeContains(value, '"');
                      }});
    return fields;
}

}  // namespace quill
