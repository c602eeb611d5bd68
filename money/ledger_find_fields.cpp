// The fields the find dialog offers over the ledger's rows, each value entering its criterion as data.
#include <optional>
#include <string>
#include <vector>

#include "money/amount_text.h"
#include "money/frmFinEntry.h"
#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/runtime/strings.h"

namespace quill {
namespace {

// Reads the Name column of each Finance-Categories row in the order the recordset returns them,
// and opens and closes the database on every call. An empty table gives an empty pick list.
std::vector<std::string> categoryNames() {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset("Finance-Categories");
    std::vector<std::string> names;
    for (; !rows.isEOF(); rows.MoveNext()) {
        names.push_back(rows.Fields("Name").text());
    }
    rows.Close();
    database.Close();
    return names;
}

// A check that takes one of two words in any letter case; another value is refused and the text box emptied.
auto oneOf(std::string first, std::string second, std::string message) {
    // The value and both words are upper-cased before the comparison, so "yes" and "YES" pass as
    // "Yes". The value then reaches the criterion in the case the user typed it.
    return [=](const std::string& value) -> std::optional<FindRefusal> {
        const std::string upper = runtime::UCase(value);
        if (upper == runtime::UCase(first) || upper == runtime::UCase(second)) {
            return std::nullopt;
        }
        return FindRefusal{message, true};
    };
}

// Refuses text that ParseAmount rejects and passes false as the refusal's second field, where the
// refusals from oneOf pass true.
std::optional<FindRefusal> amountRefusal(const std::string& value) {
    if (ParseAmount(value)) {
        return std::nullopt;
    }
    return FindRefusal{"Invalid Amount", false};
}

// The optional is dereferenced without a test, so the value must be one amountRefusal accepts. The
// parsed amount is written back as plain text and tested against both the deposit and the
// withdrawal column, so a row matches on either side.
std::string amountCriterion(const std::string& value) {
    const std::string amount = ParseAmount(value)->toPlainText();
    return "finAmountD=" + amount + " OR finAmountW=" + amount;
}

// Quotes the value with the given quote character, a single quote by default; the Payee and
// Category fields pass a double quote instead.
std::string equals(const char* column, const std::string& value, char quote = '\'') {
    return std::string(column) + "=" + db::sqlQuoted(value, quote);
}

}  // namespace

std::vector<FindField> frmFinEntry::FindFields() {
    return {
        {.name = "Date",
         .kind = FindValueKind::Date,
         .criterion = [](const std::string& value) { return DateCriterion("finDate", value); }},
        {.name = "Cleared",
         .kind = FindValueKind::PickList,
         .entries =
             [] {
                 return std::vector<std::string>{"Yes", "No"};
             },
         .check = oneOf("Yes", "No", "Must Enter Yes or No"),
         // The check has let only a yes or a no through.
         .criterion = [](const std::string& value) { return "finCleared=" + value; }},
        {.name = "Deposit/Withdrawal",
         .kind = FindValueKind::PickList,
         .entries =
             [] {
                 return std::vector<std::string>{"Deposit", "Withdrawal"};
             },
         .check = oneOf("Deposit", "Withdrawal", "Must Enter Deposit or Withdrawal"),
         .criterion = [](const std::string& value) { return equals("finDepWith", value); }},
        {.name = "Check Number",
         .criterion = [](const std::string& value) { return equals("finNumber", value); }},
        {.name = "Payee",
         .criterion = [](const std::string& value) { return equals("finPayee", value, '"'); }},
        {.name = "Amount", .check = amountRefusal, .criterion = amountCriterion},
        {.name = "Category",
         .kind = FindValueKind::PickList,
         .entries = categoryNames,
         .criterion = [](const std::string& value) { return equals("finCategory", value, '"'); }},
        {.name = "Memo",
         .criterion =
             [](const std::string& value) { return "finMemo LIKE " + db::sqlLikeContains(value, '"'); }},
    };
}

}  // namespace quill
