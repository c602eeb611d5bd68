#include "transfer/dos_money_readers.h"

#include <functional>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"
#include "transfer/dos_file.h"
#include "window_kit/ask.h"

namespace quill {
namespace {

// The ledger amount and the received amount are checked with isNumericText before they reach here;
// the item costs are not.
runtime::Currency moneyOf(const std::string& line) {
    return runtime::Currency::fromDouble(runtime::textToNumber(line));
}

// --- finance ---

void fillLedgerRecord(DosFile& file, db::Recordset& rows) {
    // Reads eight lines in order: number, date, cleared mark, deposit or withdrawal mark, payee,
    // amount, category and memo. Only an exact uppercase "X" marks the record cleared, but the
    // withdrawal mark is upper-cased first, so "w" counts as "W".
    rows.Fields("finNumber").setValue(file.line());
    SetOptionalDate(rows, "finDate", file.line());
    rows.Fields("finCleared").setValue(file.line() == "X");
    const bool withdrawal = runtime::UCase(file.line()) == "W";
    rows.Fields("finDepWith").setValue(withdrawal ? "Withdrawal" : "Deposit");
    rows.Fields("finPayee").setValue(file.line());
    // The one amount fills the column its mark picks, and the other gets Currency{}. For example,
    // mark "W" with amount "12.50" puts 12.50 in finAmountW; a non-numeric amount stores
    // Currency{} in both.
    const std::string amountLine = file.line();
    const runtime::Currency amount =
        runtime::isNumericText(amountLine) ? moneyOf(amountLine) : runtime::Currency{};
    rows.Fields("finAmountD").setValue(withdrawal ? runtime::Currency{} : amount);
    rows.Fields("finAmountW").setValue(withdrawal ? amount : runtime::Currency{});
    rows.Fields("finCategory").setValue(file.line());
    rows.Fields("finMemo").setValue(file.line());
}

// Categories belong to no account: a name is looked for among all of them, without regard to case.
void addMissingCategories(db::Database& database, DosFile& file) {
    db::Recordset categories = database.OpenRecordset("Finance-Categories", db::RecordsetType::Dynaset);
    while (!file.atEnd()) {
        const std::string name = file.line();
        categories.FindFirst("Name=" + db::sqlQuoted(name, '"'));
        if (categories.NoMatch()) {
            categories.AddNew();
            categories.Fields("Name").setValue(name);
            categories.Update();
        }
    }
    categories.Close();
}

// --- fundraiser ---

struct FundraiserSection {
    // A record's first line is always its date, so importSection can test that line for the
    // section end before any field is written.
    const char* table;
    const char* dateColumn;
    std::function<void(DosFile&, db::Recordset&)> fillAfterDate;  // the record's lines after its date
};

// A section ends with a line that reads "EOF" in any letter case, standing where a record would begin.
bool isSectionEnd(const std::string& line) {
    return runtime::UCase(line) == "EOF";
}

// A non-numeric quantity line leaves Quantity unset.
void setQuantity(db::Recordset& rows, const std::string& line) {
    if (runtime::isNumericText(line)) {
        rows.Fields("Quantity").setValue(runtime::toWholeNumber(runtime::textToNumber(line)));
    }
}

void importSection(db::Database& database, DosFile& file, const std::string& fundraiser,
                   const FundraiserSection& section) {
    db::Recordset rows = database.OpenRecordset(section.table);
    // The line read here is either a record's date or the closing EOF, and a file ending before
    // EOF makes line() raise. For example, a GiveScout record takes five lines: date, name, item,
    // quantity and comment.
    for (std::string line = file.line(); !isSectionEnd(line); line = file.line()) {
        rows.AddNew();
        rows.Fields("Account").setValue(fundraiser);
        rows.Fields("Marked").setValue(false);
        SetOptionalDate(rows, section.dateColumn, line);
        section.fillAfterDate(file, rows);
        rows.Update();
    }
    rows.Close();
}

const FundraiserSection kGiveScout = {.table = "Fundraiser-GiveScout",
                                      .dateColumn = "DateGiveScout",
                                      .fillAfterDate = [](DosFile& file, db::Recordset& rows) {
                                          rows.Fields("Name").setValue(file.line());
                                          rows.Fields("Item").setValue(file.line());
                                          setQuantity(rows, file.line());
                                          rows.Fields("Comment").setValue(file.line());
                                      }};

const FundraiserSection kGiveStock = {.table = "Fundraiser-GiveStock",
                                      .dateColumn = "DateGiveStock",
                                      .fillAfterDate = [](DosFile& file, db::Recordset& rows) {
                                          rows.Fields("Item").setValue(file.line());
                                          setQuantity(rows, file.line());
                                          rows.Fields("Comment").setValue(file.line());
                                      }};

const FundraiserSection kReceiveScout = {.table = "Fundraiser-ReceiveScout",
                                         .dateColumn = "DateReceiveScout",
                                         .fillAfterDate = [](DosFile& file, db::Recordset& rows) {
                                             rows.Fields("Name").setValue(file.line());
                                             rows.Fields("Item").setValue(file.line());
                                             setQuantity(rows, file.line());
                                             if (const std::string amount = file.line();
                                                 runtime::isNumericText(amount)) {
                                                 rows.Fields("AmountRecd").setValue(moneyOf(amount));
                                             }
                                             rows.Fields("Comment").setValue(file.line());
                                         }};

// Items belong to their fundraiser: a name is looked for among that fundraiser's items only. The cost lines
// of an item the fundraiser already has are passed over without being read as numbers.
void addMissingItems(db::Database& database, DosFile& file, const std::string& fundraiser) {
    db::Recordset items = database.OpenRecordset("Fundraiser-Items", db::RecordsetType::Dynaset);
    while (!file.atEnd()) {
        const std::string name = file.line();
        // All three lines are read before the lookup, so a matched item still uses up its lines
        // and the next name stays aligned.
        const std::string cost = file.line();
        const std::string costReceived = file.line();
        // The name is quoted with double quotes and the fundraiser with sqlQuoted's default quote;
        // a row counts as present only when both match.
        items.FindFirst("Name=" + db::sqlQuoted(name, '"') + " And Account=" + db::sqlQuoted(fundraiser));
        if (items.NoMatch()) {
            items.AddNew();
            items.Fields("Name").setValue(name);
            items.Fields("Cost").setValue(moneyOf(cost));
            items.Fields("CostRec").setValue(moneyOf(costReceived));
            items.Fields("Account").setValue(fundraiser);
            items.Update();
        }
    }
    items.Close();
}

}  // namespace

bool ImportDosFinance(const std::filesystem::path& path, const std::string& account) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    DosFile file(path);
    if (file.refusesTag("QYDOS1-FINANCE", "This is not a Quillery for DOS (FINANCE) Import/Export File")) {
        return false;
    }
    const int categoriesToo =
        Ask("Should the categories be imported also?", forms::vbYesNoCancel, "Categories Imported");
    if (categoriesToo == forms::vbCancel) {
        return false;
    }
    const int count = file.count();
    db::Recordset rows = database.OpenRecordset("Finance-Records");
    for (int record = 0; record < count; ++record) {
        rows.AddNew();
        rows.Fields("Marked").setValue(false);
        fillLedgerRecord(file, rows);
        // The account comes from the caller, not from the file.
        rows.Fields("finAccount").setValue(account);
        rows.Update();
    }
    rows.Close();
    // On No, the category lines are left unread and the import still answers true.
    if (categoriesToo == forms::vbYes) {
        addMissingCategories(database, file);
    }
    return true;
}

bool ImportDosFundraiser(const std::filesystem::path& path, const std::string& fundraiser) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    DosFile file(path);
    if (file.refusesTag("QYDOS1-FUNDRAISER",
                        "This is not a Quillery for DOS (FUNDRAISER) Import/Export File")) {
        return false;
    }
    const int itemsToo =
        Ask("Should the fundraiser items be imported also?", forms::vbYesNoCancel, "Categories Imported");
    if (itemsToo == forms::vbCancel) {
        return false;
    }
    // The three sections stand in this fixed order in the file with no count line; each one stops
    // at its own EOF line.
    for (const FundraiserSection* section : {&kGiveScout, &kGiveStock, &kReceiveScout}) {
        importSection(database, file, fundraiser, *section);
    }
    if (itemsToo == forms::vbYes) {
        addMissingItems(database, file, fundraiser);
    }
    return true;
}

}  // namespace quill
