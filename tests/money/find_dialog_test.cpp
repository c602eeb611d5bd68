// The find dialog over the ledger's rows: every field's criterion with values holding quotes and wildcard
// characters, the guard, the refused values, the four directions, and the field list of the ledger.
#include <functional>
#include <string>
#include <vector>

#include "money/frmFind.h"
#include "platform/forms/msgbox.h"
#include "tests/money/money_fixture.h"

namespace moneytest {
namespace {

// There are three rows in the fixture's account, dated 3/1, 3/2 and 3/3. The General Fund row
// repeats an amount and a memo used here, so any find that reaches it would show "Elsewhere". The
// quotes and percent signs in the values must be matched as plain data.
class FindDialog : public MoneyTest {
  protected:
    FindDialog() {
        addCategory("Camp");
        addCategory("Girl's \"Best\" Trip");
        add({.date = "3/1/2026",
             .amount = "100",
             .category = "Camp",
             .payee = "Council",
             .memo = "Opening",
             .cleared = true});
        add({.date = "3/2/2026",
             .direction = "Withdrawal",
             .amount = "12.50",
             .category = "Girl's \"Best\" Trip",
             .payee = "Joe's \"Pizza\"",
             .memo = "Tickets #5 \"front row\"",
             .number = "O'Brien 12"});
        add({.date = "3/3/2026",
             .amount = "12.5",
             .category = "Camp",
             .payee = "Bake sale",
             .memo = "camp 50% off",
             .cleared = true});
        add({.date = "3/2/2026",
             .amount = "12.5",
             .payee = "Elsewhere",
             .memo = "Tickets #5 \"front row\"",
             .account = "General Fund"});
    }

    // Runs the driver in the dialog opened from the ledger's Find.
    void inFindDialog(const std::function<void(quill::frmFind&, quill::frmFinEntry&)>& driver) {
        quill::frmFinEntry& ledger = openLedger();
        sandbox.ui().onModal<quill::frmFind>("frmFind", [&](quill::frmFind& find) { driver(find, ledger); });
        // The handler is registered before the click because the click is what opens frmFind
        // modally. Once the dialog returns, FindCaller must record the ledger.
        ledger.Find.userClick();
        EXPECT_EQ(quill::shared().FindCaller, quill::FindCaller::Ledger);
    }

    // The payees of the rows Find First and then Find Next reach, until "No Records Found".
    std::vector<std::string> payeesFound(quill::frmFind& find, quill::frmFinEntry& ledger) {
        std::vector<std::string> payees;
        // The loop stops when a new box appears, which is the "No Records Found" message. If Find
        // First misses, the result is empty.
        const std::size_t boxesBefore = boxes().size();
        find.cmdFindFirst.userClick();
        // The cap of 5 ends the loop even if Find Next never reports a miss.
        while (boxes().size() == boxesBefore && payees.size() < 5) {
            payees.push_back(ledger.finPayee.Text());
            find.cmdFindNext.userClick();
        }
        return payees;
    }
};

TEST_F(FindDialog, EveryFieldOfTheLedgerFindsItsRowsInDateOrderWithValuesAsData) {
    // These are the ways a value is entered: typed into a text control, picked from cmbFind, or
    // typed into the date box.
    enum class Put { Type, Pick, Date };
    const struct {
        const char* field;
        Put put;
        const char* value;
        std::vector<std::string> payees;
    } cases[] = {
        {"Date", Put::Date, "03/02/2026", {"Joe's \"Pizza\""}},
        {"Cleared", Put::Type, "yes", {"Council", "Bake sale"}},
        {"Cleared", Put::Pick, "No", {"Joe's \"Pizza\""}},
        {"Deposit/Withdrawal", Put::Pick, "Withdrawal", {"Joe's \"Pizza\""}},
        {"Check Number", Put::Type, "O'Brien 12", {"Joe's \"Pizza\""}},
        {"Payee", Put::Type, "joe's \"pizza\"", {"Joe's \"Pizza\""}},
        {"Amount", Put::Type, "12.50", {"Joe's \"Pizza\"", "Bake sale"}},
        {"Category", Put::Pick, "Girl's \"Best\" Trip", {"Joe's \"Pizza\""}},
        {"Memo", Put::Type, "#5 \"front", {"Joe's \"Pizza\""}},
        {"Memo", Put::Type, "50%", {"Bake sale"}},
        {"Memo", Put::Type, "*", {}},
    };
    inFindDialog([&](quill::frmFind& find, quill::frmFinEntry& ledger) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.value);
            find.cmbList.userPick(c.field);
            switch (c.put) {
                case Put::Type:
                    // The field just picked decides which control is shown, so typed values go to
                    // whichever of cmbFind or Text1 is visible.
                    if (find.cmbFind.Visible()) {
                        find.cmbFind.userTypeOver(c.value);
                    } else {
                        find.Text1.userTypeOver(c.value);
                    }
                    break;
                case Put::Pick:
                    find.cmbFind.userPick(c.value);
                    break;
                case Put::Date:
                    find.dteFind.userTypeOver(c.value);
                    break;
            }
            EXPECT_EQ(payeesFound(find, ledger), c.payees);
            // Every case ends with this box, even when it found nothing at all.
            EXPECT_EQ(boxes().back(), "No Records Found / No Match");
        }
        find.cmdClose.userClick();
    });
}

// None of the three guards shows a box or moves the row, which stays on Council, the first row.
// Text1 is the visible control before any field is chosen. Date swaps it for dteFind. 13/45/2026
// is not a valid date.
TEST_F(FindDialog, FindsNothingWithoutAFieldAValueOrAValidDate) {
    inFindDialog([&](quill::frmFind& find, quill::frmFinEntry& ledger) {
        EXPECT_TRUE(find.Text1.Visible());
        find.Text1.userType("Council");
        find.cmdFindLast.userClick();  // no field chosen
        find.cmbList.userPick("Payee");
        find.Text1.userTypeOver("");
        find.cmdFindLast.userClick();  // no value
        find.cmbList.userPick("Date");
        EXPECT_TRUE(find.dteFind.Visible());
        EXPECT_FALSE(find.Text1.Visible());
        find.dteFind.userTypeOver("13/45/2026");
        find.cmdFindLast.userClick();  // no valid date
        EXPECT_EQ(ledger.finPayee.Text(), "Council");
        EXPECT_TRUE(boxes().empty());
        find.cmdClose.userClick();
    });
}

TEST_F(FindDialog, RefusesValuesThatFailTheirFieldsCheck) {
    inFindDialog([&](quill::frmFind& find, quill::frmFinEntry& ledger) {
        // Text left in the text box passes the guard while the pick list is empty.
        find.cmbList.userPick("Memo");
        find.Text1.userType("camp");
        find.cmbList.userPick("Cleared");
        find.cmdFindFirst.userClick();
        EXPECT_EQ(boxes().back(), "Must Enter Yes or No / Invalid Entry");
        // A refused Cleared value clears the text box. A refused amount below keeps it.
        EXPECT_EQ(find.Text1.Text(), "");

        find.cmbList.userPick("Deposit/Withdrawal");
        find.cmbFind.userTypeOver("x");
        find.cmdFindFirst.userClick();
        EXPECT_EQ(boxes().back(), "Must Enter Deposit or Withdrawal / Invalid Entry");

        find.cmbList.userPick("Amount");
        // "1,000" is refused: a thousands separator does not pass here, unlike the currency form
        // of the item catalogue.
        find.Text1.userTypeOver("1,000");
        find.cmdFindFirst.userClick();
        EXPECT_EQ(boxes().back(), "Invalid Amount / Invalid Entry");
        EXPECT_EQ(find.Text1.Text(), "1,000");
        // One box per refused value, and no find moved the ledger off its first row.
        EXPECT_EQ(boxes().size(), 3U);
        EXPECT_EQ(ledger.finPayee.Text(), "Council");
        find.cmdClose.userClick();
    });
}

TEST_F(FindDialog, LastAndPreviousStepBackAndAMissKeepsTheRow) {
    inFindDialog([&](quill::frmFind& find, quill::frmFinEntry& ledger) {
        find.cmbList.userTypeOver("Cleared");  // typed, not picked: the text box stays
        EXPECT_TRUE(find.Text1.Visible());
        find.Text1.userType("YES");
        // YES in capitals still matches. Find Last lands on the last cleared row, Bake sale, which
        // is record 3.
        find.cmdFindLast.userClick();
        EXPECT_EQ(ledger.finPayee.Text(), "Bake sale");
        EXPECT_EQ(ledger.dcFinanceEntry.Caption(), "Navigator      Record: 3");
        // Joe's row is not cleared, so Previous skips it and reaches Council.
        find.cmdFindPrevious.userClick();
        EXPECT_EQ(ledger.finPayee.Text(), "Council");
        EXPECT_TRUE(boxes().empty());
        find.cmdFindPrevious.userClick();
        // Stepping back from the first match shows exactly one box and leaves the row where it
        // was.
        EXPECT_EQ(boxes(), (std::vector<std::string>{"No Records Found / No Match"}));
        EXPECT_EQ(ledger.finPayee.Text(), "Council");
        find.cmdClose.userClick();
    });
}

TEST_F(FindDialog, OffersTheLedgersFieldsAndEachPickListSorted) {
    inFindDialog([&](quill::frmFind& find, quill::frmFinEntry&) {
        std::vector<std::string> fields;
        for (int i = 0; i < find.cmbList.ListCount(); ++i) {
            fields.push_back(find.cmbList.List(i));
        }
        // The fields follow the ledger's field order, not alphabetical order. Only the pick lists
        // are sorted, which is why "No" comes first of the two Cleared values.
        EXPECT_EQ(fields, (std::vector<std::string>{"Date", "Cleared", "Deposit/Withdrawal", "Check Number",
                                                    "Payee", "Amount", "Category", "Memo"}));
        find.cmbList.userPick("Cleared");
        ASSERT_EQ(find.cmbFind.ListCount(), 2);
        EXPECT_EQ(find.cmbFind.List(0), "No");
        find.cmbList.userPick("Category");
        EXPECT_TRUE(find.cmbFind.Visible());
        EXPECT_FALSE(find.Text1.Visible());
        EXPECT_FALSE(find.dteFind.Visible());
        find.cmdClose.userClick();
    });
}

}  // namespace
}  // namespace moneytest
