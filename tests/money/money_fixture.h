/*
 * Each test gets a fresh sandbox whose 800 by 600 screen is also written into the shared state,
 * with the shared active account set to the camp fund before any window opens. Rows go straight
 * into the tables through addRow, bypassing the windows. So a test can seed the file first and
 * then check what a window shows. Afterwards, stored() reads the table back to check what a window
 * wrote. TearDown then fails any test that left a refused action behind.
 */
#pragma once
// The finance windows' tests: ledger rows put straight into Finance-Records, the ledger opened on an account
// as the account picker opens it, and the message boxes shown as "prompt / title".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "money/frmFinEntry.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"
#include "tests/support/table_rows.h"

namespace moneytest {

using runtime::Variant;

inline constexpr const char* kAccount = "Girl's Camp Fund";

// One ledger row for add(); every field has a default, so a test names only what it checks, and
// the account defaults to kAccount.
struct Entry {
    std::string date;  // "3/15/2026", "" for none
    std::string direction = "Deposit";
    std::string amount = "0";  // into the column of the direction ("Transfer": into both)
    std::string category = "";
    std::string payee = "";
    std::string memo = "";
    std::string number = "";
    bool cleared = false;
    bool marked = false;
    std::string account = kAccount;
};

class MoneyTest : public ::testing::Test {
  protected:
    // Sets the active account so any window opened without openLedger still opens on kAccount;
    // derived fixtures that need another account overwrite it in their own constructor, which runs
    // after this one.
    MoneyTest() {
        sandbox.ui().setScreen(800, 600);
        quill::shared().ScreenWidthPx = 800;
        quill::shared().ScreenHeightPx = 600;
        quill::shared().ActiveAccount = kAccount;
    }

    // Runs after every test, so a refused action fails the test even when all its own expectations
    // passed.
    void TearDown() override { EXPECT_EQ(sandbox.ui().refusedActions(), std::vector<std::string>{}); }

    static long add(const Entry& e) {
        const runtime::Currency amount = *runtime::Currency::parse(e.amount);
        // Anything but "Withdrawal" fills the deposit column and anything but "Deposit" fills the
        // withdrawal column: "Transfer" with amount "5" puts 5 in both, and the unused column gets
        // an empty Currency, which stored() reads back as "0".
        const bool deposit = e.direction != "Withdrawal";
        const bool withdrawal = e.direction != "Deposit";
        testsupport::Columns columns = {{"finAccount", e.account},
                                        {"finDepWith", e.direction},
                                        {"finAmountD", deposit ? amount : runtime::Currency()},
                                        {"finAmountW", withdrawal ? amount : runtime::Currency()},
                                        {"finCategory", e.category},
                                        {"finPayee", e.payee},
                                        {"finMemo", e.memo},
                                        {"finNumber", e.number},
                                        {"finCleared", e.cleared},
                                        {"Marked", e.marked}};
        // With no date the finDate column is left out of the insert altogether.
        if (!e.date.empty()) {
            columns.emplace_back("finDate", Variant(*runtime::Date::parseUs(e.date)));
        }
        return testsupport::addRow("Finance-Records", columns);
    }

    static void addCategory(const std::string& name) {
        testsupport::addRow("Finance-Categories", {{"Name", name}});
    }

    // The ledger as the account picker opens it, on the account picked.
    static quill::frmFinEntry& openLedger(const std::string& account = kAccount) {
        // Set before Show because the ledger takes its account when it opens and keeps it even if
        // the active account changes later.
        quill::shared().ActiveAccount = account;
        forms::Forms::Show("frmFinEntry");
        return forms::Forms::Get<quill::frmFinEntry>();
    }

    // Every row of Finance-Records by ID, as "account|direction|deposit|withdrawal|payee".
    static std::vector<std::string> stored() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        // Ordering by ID keeps the result stable, so tests can compare the whole vector and use
        // back() for the newest row.
        db::Recordset rows = database.OpenRecordset("SELECT * FROM [Finance-Records] ORDER BY ID");
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) {
            found.push_back(rows.Fields("finAccount").text() + "|" + rows.Fields("finDepWith").text() + "|" +
                            rows.Fields("finAmountD").text() + "|" + rows.Fields("finAmountW").text() + "|" +
                            rows.Fields("finPayee").text());
        }
        database.Close();
        return found;
    }

    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }

    testsupport::Sandbox sandbox;
};

}  // namespace moneytest
