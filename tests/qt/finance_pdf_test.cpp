// The ledger's two reports over an account of 200 transactions (two accounts listed, amounts in tenths and
// fifths, a marked row, rows without a category), and the fundraiser's six reports over a fundraiser of 40
// scouts and 300 transactions, run from their windows and written to PDF through the Qt painter.
// QUILL_REPORT_PDF_DIR keeps the PDFs in that folder for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "money/frmFinEntry.h"
#include "money/frmFundraiser.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/qt/report_painter.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "shell/frmSelectAccount.h"
#include "window_kit/shared_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/sandbox.h"

namespace {

// 200 rows of "Troop 12 Checking" and 20 of "Girl's Camp Fund": per account, every fourth row a withdrawal,
// the others deposits, of 0.10 or 0.20 in turn, a third of them without a category.
void addTransactions(const std::string& account, int count) {
    // Indexed by i % 3, so rows 0, 3, 6 and so on take the first entry: 67 of the 200 rows and 7
    // of the 20 rows.
    const char* const categories[] = {"", "Cookies", "Dues"};
    // One handle serves every insert of the loop and is closed only after the last one.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    for (int i = 0; i < count; ++i) {
        // Rows 3, 7, 11 and so on are withdrawals, which gives 50 of 200. Every even row is a
        // deposit, since i % 4 == 3 only holds for odd i.
        const bool deposit = i % 4 != 3;
        // Even rows take 0.10 and odd rows 0.20. Over 200 rows the deposits come to 100 × 0.10 +
        // 50 × 0.20 = 20.00 and the withdrawals to 50 × 0.20 = 10.00. The dereference relies on
        // both literals parsing.
        const runtime::Currency amount = *runtime::Currency::parse(i % 2 == 0 ? "0.10" : "0.20");
        // Each row fills only one of finAmountD and finAmountW and leaves the other a default
        // Currency. A cheque number is written only for a withdrawal, for example "1003" for row
        // 3. Days stop at 28, so the date is valid in every month. Memos go on every fifth row,
        // cleared is set on even rows, and only row 7 is marked, a withdrawal of 0.20.
        database.Execute(
            "INSERT INTO [Finance-Records] (finAccount, finDate, finDepWith, finNumber, finPayee, "
            "finAmountD, finAmountW, finCategory, finMemo, finCleared, Marked) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {account, runtime::Variant(runtime::Date::fromYmd(2026, 1 + i % 12, 1 + i % 28)),
             std::string(deposit ? "Deposit" : "Withdrawal"),
             deposit ? std::string() : std::to_string(1000 + i),
             std::string(deposit ? "Cookie booth" : "Joe's \"Pizza\""),
             runtime::Variant(deposit ? amount : runtime::Currency()),
             runtime::Variant(deposit ? runtime::Currency() : amount), std::string(categories[i % 3]),
             std::string(i % 5 == 0 ? "A memo long enough to be cut at its column's edge" : ""), i % 2 == 0,
             i == 7});
    }
    // The handle is closed and the writes committed before any window reads the table.
    database.Close();
    db::commitPendingWrites();
}

// Each of the three ledger menu items is clicked in turn. The report it opens is written to its
// own PDF and checked for a PDF header.
TEST(FinancePdf, BothTemplatesOverTwoHundredTransactions) {
    qttest::application();
    testsupport::Sandbox sandbox;
    forms::Forms::Show("frmMainMenu");
    addTransactions("Troop 12 Checking", 200);
    // A second, 20-row account gives the all-accounts reports more than one account to list.
    addTransactions("Girl's Camp Fund", 20);
    const std::filesystem::path folder = qttest::pdfFolder(sandbox.folder());

    // Set before frmFinEntry is shown, and it names the 200-row account.
    quill::shared().ActiveAccount = "Troop 12 Checking";
    forms::Forms::Show("frmFinEntry");
    auto& ledger = forms::Forms::Get<quill::frmFinEntry>();
    for (forms::MenuItem* item : {&ledger.AllAccounts, &ledger.CurrentAccount, &ledger.CatAllAccounts}) {
        item->userClick();
        // back() is the newest preview, the one this click produced, since earlier ones stay in
        // the list.
        const report::Preview& preview = sandbox.ui().previews().back();
        // Naming the file after the menu item keeps the three reports in separate files.
        const std::filesystem::path file = folder / (item->Name() + ".pdf");
        // ASSERT ends the test at the first failed write, so later items are not tried.
        ASSERT_TRUE(report::writePdf(*preview.document, QString::fromStdString(file.string()),
                                     QString::fromStdString(preview.title)));
        // Only the first five bytes are compared, the header every PDF starts with.
        EXPECT_EQ(runtime::readWholeFile(file).substr(0, 5), "%PDF-");
    }
    // No message box came up during any of the three reports.
    EXPECT_TRUE(sandbox.ui().boxes().empty());
}

// 40 scouts; 150 rows given to them, 100 received back (money in tenths), 50 into stock, over four items.
void addFundraiserTransactions(const std::string& fundraiser) {
    // Indexed by i % 4, so in each table the four items take turns row by row.
    const char* const items[] = {"Thin Mints", "Girl's Choice", "Caramel \"deLites\"", "Lemonades"};
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // The fundraiser's account row is inserted before the transaction rows that name it.
    database.Execute("INSERT INTO [Fundraiser-Accounts] (Name) VALUES (?)", {fundraiser});
    // Scout numbers run from 100 to 139 by i % 40, and " M" is added when i % 3 == 0. Row 3 gives
    // "Scout103, Ann M" but row 43 gives "Scout103, Ann", so the same number can appear under two
    // name strings.
    const auto scout = [](int i) {
        return "Scout" + std::to_string(100 + i % 40) + ", Ann" + (i % 3 == 0 ? " M" : "");
    };
    // Quantities cycle from 1 to 12, dates fall in January to March, and only row 5 is marked.
    for (int i = 0; i < 150; ++i) {
        database.Execute(
            "INSERT INTO [Fundraiser-GiveScout] (Account, DateGiveScout, Name, Item, Quantity, Marked) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {fundraiser, runtime::Variant(runtime::Date::fromYmd(2026, 1 + i % 3, 1 + i % 28)), scout(i),
             std::string(items[i % 4]), 1 + i % 12, i == 5});
    }
    // Quantity alternates 0 and 1. Even rows bring 0.10 and odd rows 12.30, so the 100 rows total
    // 50 × 0.10 + 50 × 12.30 = 620.00, dated February to April.
    for (int i = 0; i < 100; ++i) {
        database.Execute(
            "INSERT INTO [Fundraiser-ReceiveScout] (Account, DateReceiveScout, Name, Item, Quantity, "
            "AmountRecd) VALUES (?, ?, ?, ?, ?, ?)",
            {fundraiser, runtime::Variant(runtime::Date::fromYmd(2026, 2 + i % 3, 1 + i % 28)), scout(i),
             std::string(items[i % 4]), i % 2,
             runtime::Variant(*runtime::Currency::parse(i % 2 == 0 ? "0.10" : "12.30"))});
    }
    // All 50 stock rows are in January, at 24 each. Items 0 and 1 get 13 rows (312 each) and items
    // 2 and 3 get 12 rows (288 each).
    for (int i = 0; i < 50; ++i) {
        database.Execute(
            "INSERT INTO [Fundraiser-GiveStock] (Account, DateGiveStock, Item, Quantity) VALUES (?, ?, ?, ?)",
            {fundraiser, runtime::Variant(runtime::Date::fromYmd(2026, 1, 1 + i % 28)),
             std::string(items[i % 4]), 24});
    }
    database.Close();
    db::commitPendingWrites();
}

// Runs six fundraiser reports from the fundraiser window over one fundraiser and writes each to
// PDF.
TEST(FinancePdf, TheFundraiserReportsOverFortyScoutsAndThreeHundredTransactions) {
    qttest::application();
    testsupport::Sandbox sandbox;
    forms::Forms::Show("frmMainMenu");
    addFundraiserTransactions("Girl's Cookie Sale");
    const std::filesystem::path folder = qttest::pdfFolder(sandbox.folder());

    forms::Forms::Show("frmFundraiser");
    auto& fundraiser = forms::Forms::Get<quill::frmFundraiser>();
    // Opening a fundraiser brings up frmSelectAccount. The fundraiser is picked there, by the name
    // inserted above, before any report item is clicked.
    fundraiser.OpenFund.userClick();
    forms::Forms::Get<quill::frmSelectAccount>().lstAccNames.userDblClick("Girl's Cookie Sale");
    for (forms::MenuItem* item :
         {&fundraiser.GiveScoutAll, &fundraiser.GiveStockAll, &fundraiser.ReceiveAll,
          &fundraiser.ItemTotalsCurrent, &fundraiser.NameTotalsCurrent, &fundraiser.StockQuantitiesCurrent}) {
        item->userClick();
        // The newest preview is the one this click made.
        const report::Preview& preview = sandbox.ui().previews().back();
        const std::filesystem::path file = folder / (item->Name() + ".pdf");
        ASSERT_TRUE(report::writePdf(*preview.document, QString::fromStdString(file.string()),
                                     QString::fromStdString(preview.title)));
        EXPECT_EQ(runtime::readWholeFile(file).substr(0, 5), "%PDF-");
    }
    // No message box appeared across all six reports.
    EXPECT_TRUE(sandbox.ui().boxes().empty());
}

}  // namespace
