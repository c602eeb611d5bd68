// The fundraiser's three transaction windows: the rows of the open fundraiser, Save's checks in order, the
// Amount button's exact product, the scout list, and the find dialog over each window's fields. The record-
// window steps they share with the other record windows are tried in tests/records.
#include <string>
#include <vector>

#include "money/frmFind.h"
#include "money/fund_transaction_window.h"
#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "tests/money/money_fixture.h"

namespace moneytest {
namespace {

// Every window in this file opens on this fundraiser; rows seeded under "Mom's Pies" belong to
// another fundraiser and must not be picked up.
constexpr const char* kFundraiser = "Girl's Cookie Sale";

class TransactionWindows : public MoneyTest {
  protected:
    // Runs after MoneyTest's constructor, so this account replaces kAccount. It seeds one
    // catalogue item per fundraiser at 2.50 and 9.00, and two scouts; only Brown has a middle
    // name, which the name list is expected to show as an initial.
    TransactionWindows() {
        quill::shared().ActiveAccount = kFundraiser;
        testsupport::addRow("Fundraiser-Items",
                            {{"Account", kFundraiser}, {"Name", "Girl's Choice"}, {"CostRec", Variant(2.5)}});
        testsupport::addRow("Fundraiser-Items",
                            {{"Account", "Mom's Pies"}, {"Name", "Apple Pie"}, {"CostRec", Variant(9.0)}});
        testsupport::addRow(
            "Scout - Personal",
            {{"LastName", "Brown"}, {"FirstName", "Anna"}, {"MiddleName", "Marie"}, {"Troop", "7"}});
        testsupport::addRow("Scout - Personal",
                            {{"LastName", "O'Brien"}, {"FirstName", "Mary"}, {"Troop", "12"}});
    }

    // Fetches the window by type and shows it, so it opens on whatever the active account holds at
    // that moment.
    template <class Window>
    static Window& open() {
        Window& w = forms::Forms::Get<Window>();
        w.Show();
        return w;
    }

    // Received rows are inserted with Quantity 1 and no AmountRecd; only date, name, item and
    // comment vary.
    static void addReceived(const std::string& date, const std::string& name, const std::string& item,
                            const std::string& comment) {
        testsupport::addRow("Fundraiser-ReceiveScout",
                            {{"Account", kFundraiser},
                             {"DateReceiveScout", Variant(*runtime::Date::parseUs(date))},
                             {"Name", name},
                             {"Item", item},
                             {"Quantity", 1},
                             {"Comment", comment}});
    }
};

// The refusals come one per Save in a fixed order: quantity, then item, then amount, then name.
// Each is cured before the next Save, and the window stays in edit mode until the last passes.
TEST_F(TransactionWindows, SaveChecksEachWindowsEntriesInOrderAndStoresUnderTheOpenFundraiser) {
    quill::frmFundRecScout& w = open<quill::frmFundRecScout>();
    EXPECT_EQ(w.Caption(), "Receive From Scout - Account: Girl's Cookie Sale");
    EXPECT_EQ(w.dcFundEntry.Caption(), "Navigator      Record: 0");
    w.cmdAdd.userClick();
    const auto refusal = [&](const char* message) {
        w.cmdSave.userClick();
        EXPECT_EQ(boxes().back(), std::string(message) + " / Error Box");
        EXPECT_TRUE(w.InEditMode());
    };
    w.Quantity.userType("abc");
    refusal("Invalid quantity.");
    w.Quantity.userTypeOver("3");
    refusal("Item field cannot be empty.");
    w.Item.userPick("Girl's Choice");
    refusal("Invalid amount.");
    // A dollar sign is accepted here and stored as 7.5, unlike the ledger's amount box.
    w.FundAmount.userType("$7.50");
    refusal("Name field cannot be empty.");
    w.FundName.userPick("O'Brien, Mary");
    w.cmdSave.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_EQ(w.Amount.Text(), "$7.50");
    EXPECT_EQ(w.dcFundEntry.Caption(), "Navigator      Record: 1");

    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset("SELECT * FROM [Fundraiser-ReceiveScout]");
    ASSERT_FALSE(rows.isEOF());
    EXPECT_EQ(rows.Fields("Account").text() + "|" + rows.Fields("Name").text() + "|" +
                  rows.Fields("Item").text() + "|" + rows.Fields("Quantity").text() + "|" +
                  rows.Fields("AmountRecd").text(),
              "Girl's Cookie Sale|O'Brien, Mary|Girl's Choice|3|7.5");
    database.Close();
}

TEST_F(TransactionWindows, GiveToStockNeedsOnlyAQuantityAndAnItem) {
    quill::frmFundGiveStock& w = open<quill::frmFundGiveStock>();
    EXPECT_FALSE(w.FundName.Visible());
    EXPECT_FALSE(w.Amount.Visible());
    w.cmdAdd.userClick();
    EXPECT_FALSE(w.cmdAmount.Visible());
    w.Quantity.userType("12");
    w.Item.userPick("Girl's Choice");
    w.cmdSave.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TransactionWindows, TheAmountButtonMultipliesExactlyAndReportsAnItemOutsideTheCatalogue) {
    quill::frmFundRecScout& w = open<quill::frmFundRecScout>();
    w.cmdAdd.userClick();
    w.Item.userPick("Girl's Choice");
    const struct {
        const char* quantity;
        const char* shown;
    } cases[] = {{"3", "The Amount to Receive Is $7.50 / Receive Amount"},
                 {"1000", "The Amount to Receive Is $2,500.00 / Receive Amount"},
                 {"0.5", "The Amount to Receive Is $1.25 / Receive Amount"}};
    for (const auto& c : cases) {
        w.Quantity.userTypeOver(c.quantity);
        w.cmdAmount.userClick();
        EXPECT_EQ(boxes().back(), c.shown);
    }
    // Apple Pie is priced only under "Mom's Pies", so the lookup within this fundraiser finds
    // nothing.
    w.Item.userTypeOver("Apple Pie");  // another fundraiser's item
    w.cmdAmount.userClick();
    EXPECT_EQ(boxes().back().rfind("Error Encountered - ", 0), 0U) << boxes().back();
    // Four boxes: the three products and the one error, so the error shows once and the amount box
    // is left empty.
    EXPECT_EQ(boxes().size(), 4U);
    EXPECT_EQ(w.FundAmount.Text(), "");
}

// The two rows are seeded out of date order; the window opens on the 3/1 row, so its comment shows
// first.
TEST_F(TransactionWindows, TheNameListOffersEveryScoutAndFindsByTheEachWindowsFields) {
    addReceived("3/2/2026", "Brown, Anna M", "Girl's Choice", "paid in *cash*");
    addReceived("3/1/2026", "O'Brien, Mary", "Thin Mints", "owes 2");
    quill::frmFundRecScout& w = open<quill::frmFundRecScout>();
    ASSERT_EQ(w.FundName.ListCount(), 2);
    EXPECT_EQ(w.FundName.List(0), "Brown, Anna M");
    EXPECT_EQ(w.FundName.List(1), "O'Brien, Mary");
    EXPECT_EQ(w.Comments.Text(), "owes 2");  // date order

    sandbox.ui().onModal<quill::frmFind>("frmFind", [&](quill::frmFind& find) {
        std::vector<std::string> fields;
        for (int i = 0; i < find.cmbList.ListCount(); ++i) {
            fields.push_back(find.cmbList.List(i));
        }
        EXPECT_EQ(fields, (std::vector<std::string>{"Date", "Name", "Item", "Comments"}));
        find.cmbList.userPick("Name");
        // "Brown, Anna" has no middle initial, yet the Name search is expected to land on "Brown,
        // Anna M".
        find.cmbFind.userTypeOver("Brown, Anna");  // finds the name with a middle initial too
        find.cmdFindFirst.userClick();
        EXPECT_EQ(w.FundName.Text(), "Brown, Anna M");
        find.cmbList.userPick("Item");
        find.cmbFind.userPick("Girl's Choice");
        find.cmdFindLast.userClick();
        EXPECT_EQ(w.Comments.Text(), "paid in *cash*");
        find.cmbList.userPick("Comments");
        // Searching on "*" must land on the comment that contains a star; a wildcard would match
        // the 3/1 row, which comes first, and show "owes 2" instead.
        find.Text1.userTypeOver("*");
        find.cmdFindFirst.userClick();
        EXPECT_EQ(w.Comments.Text(), "paid in *cash*");
        find.cmbList.userPick("Date");
        find.dteFind.userTypeOver("03/01/2026");
        find.cmdFindFirst.userClick();
        EXPECT_EQ(w.Comments.Text(), "owes 2");
        find.cmdClose.userClick();
    });
    w.Find.userClick();
    EXPECT_EQ(quill::shared().FindCaller, quill::FindCaller::ReceiveFromScout);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TransactionWindows, GiveToStockFindsWithoutAName) {
    quill::frmFundGiveStock& w = open<quill::frmFundGiveStock>();
    sandbox.ui().onModal<quill::frmFind>("frmFind", [&](quill::frmFind& find) {
        // Give To Stock offers three fields, with Item second, because it has no name field.
        EXPECT_EQ(find.cmbList.ListCount(), 3);
        EXPECT_EQ(find.cmbList.List(1), "Item");
        find.cmdClose.userClick();
    });
    w.Find.userClick();
    EXPECT_EQ(quill::shared().FindCaller, quill::FindCaller::GiveToStock);
}

}  // namespace
}  // namespace moneytest
