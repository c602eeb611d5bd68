#include "money/ledger_balance.h"

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/runtime/format.h"
#include "platform/runtime/variant.h"

namespace quill {
namespace {

// The sum of one amount column over the account's rows of one direction (compared as the database compares
// text), read row by row and added in Currency, so that no sum passes through floating point.
runtime::Currency sideTotal(db::Database& database, const std::string& account, const char* column,
                            const char* direction) {
    db::Recordset rows =
        database.OpenRecordset(std::string("SELECT ") + column +
                               " FROM [Finance-Records] WHERE finAccount = " + db::sqlQuoted(account) +
                               " AND finDepWith=" + db::sqlQuoted(direction));
    runtime::Currency total;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const runtime::Variant amount = rows.Fields(0).Value();
        if (!amount.isNull()) {
            total += amount.toCurrency();
        }
    }
    rows.Close();
    return total;
}

}  // namespace

// A row whose direction is neither word counts on neither side.
runtime::Currency AccountBalance(const std::string& account) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    const runtime::Currency balance = sideTotal(database, account, "finAmountD", "Deposit") -
                                      sideTotal(database, account, "finAmountW", "Withdrawal");
    database.Close();
    return balance;
}

std::string BalanceMessage(runtime::Currency balance) {
    return "The Account Balance Is $" + runtime::Format(runtime::Variant(balance), "##,##0.00") +
           ".\rNote that this includes records marked for deletion.";
}

}  // namespace quill
