// The fundraiser window's two states as the picker opens a fundraiser and Close Fundraiser closes it, and the
// item catalogue of the open fundraiser: names unique in any letter case, both costs checked before anything
// is written, Edit and Delete on the item the list shows chosen.
#include <functional>
#include <string>
#include <vector>

#include "money/frmFundItem.h"
#include "money/frmFundraiser.h"
#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "shell/frmSelectAccount.h"
#include "tests/money/money_fixture.h"

namespace moneytest {
namespace {

// The apostrophe in the name is kept as-is in the window caption and in stored item rows.
constexpr const char* kFundraiser = "Girl's Cookie Sale";

// Every test starts from the main menu, with the two fundraisers stored.
class Fundraiser : public MoneyTest {
  protected:
    Fundraiser() {
        forms::Forms::Show("frmMainMenu");
        for (const char* name : {kFundraiser, "Mom's Pies"}) {
            testsupport::addRow("Fundraiser-Accounts", {{"Name", name}});
        }
    }

    // The window opens its fundraiser through the picker: Open, then a double-click on the name.
    static quill::frmFundraiser& openFundraiser() {
        forms::Forms::Show("frmFundraiser");
        auto& w = forms::Forms::Get<quill::frmFundraiser>();
        w.OpenFund.userClick();
        forms::Forms::Get<quill::frmSelectAccount>().lstAccNames.userDblClick(kFundraiser);
        return w;
    }

    static void addItem(const std::string& account, const std::string& name, const char* cost,
                        const char* costRec) {
        // parse is dereferenced without a check, so the cost texts passed in must be valid
        // amounts.
        testsupport::addRow("Fundraiser-Items", {{"Account", account},
                                                 {"Name", name},
                                                 {"Cost", *runtime::Currency::parse(cost)},
                                                 {"CostRec", *runtime::Currency::parse(costRec)}});
    }

    // Every item of every fundraiser as "account|name|cost|costRec", by fundraiser and name.
    static std::vector<std::string> items() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        db::Recordset rows =
            database.OpenRecordset("SELECT * FROM [Fundraiser-Items] ORDER BY Account, Name");
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) {
            found.push_back(rows.Fields("Account").text() + "|" + rows.Fields("Name").text() + "|" +
                            rows.Fields("Cost").text() + "|" + rows.Fields("CostRec").text());
        }
        database.Close();
        return found;
    }

    // Runs the driver in the item window opened from the fundraiser window.
    void inItemWindow(quill::frmFundraiser& w, const std::function<void(quill::frmFundItem&)>& driver) {
        sandbox.ui().onModal<quill::frmFundItem>("frmFundItem", driver);
        w.ItemMaint.userClick();
    }
};

TEST_F(Fundraiser, OpensClosedAndThePickerOpensAFundraiserItNamesUntilItIsClosed) {
    forms::Forms::Show("frmFundraiser");
    auto& w = forms::Forms::Get<quill::frmFundraiser>();
    // OpenFund is enabled only while no fundraiser is open. The six items in the list are enabled
    // only while one is. Exit, AccountMaint and Help stay enabled in both states.
    const auto expectOpen = [&](bool open) {
        EXPECT_EQ(w.OpenFund.Enabled(), !open);
        for (forms::MenuItem* item :
             {&w.CloseFund, &w.GiveScout, &w.GiveStock, &w.ReceiveScout, &w.Reports, &w.ItemMaint}) {
            EXPECT_EQ(item->Enabled(), open) << item->Name();
        }
        for (forms::MenuItem* item : {&w.Exit, &w.AccountMaint, &w.Help}) {
            EXPECT_TRUE(item->Enabled()) << item->Name();
        }
    };
    EXPECT_EQ(w.Caption(), "Fundraiser");
    expectOpen(false);

    openFundraiser();
    EXPECT_EQ(w.Caption(), "Fundraiser: Girl's Cookie Sale");
    EXPECT_EQ(w.OpenFundraiser(), kFundraiser);
    expectOpen(true);

    w.CloseFund.userClick();
    EXPECT_EQ(w.Caption(), "Fundraiser");
    EXPECT_EQ(w.OpenFundraiser(), "");
    // Closing the fundraiser clears the window's own fundraiser but leaves ActiveAccount at the
    // name it had when opened.
    EXPECT_EQ(quill::shared().ActiveAccount, kFundraiser);
    expectOpen(false);

    openFundraiser();
    w.Exit.userClick();
    forms::Forms::Show("frmFundraiser");
    // A window shown again after Exit starts in the closed state.
    EXPECT_EQ(forms::Forms::Get<quill::frmFundraiser>().Caption(), "Fundraiser");
}

TEST_F(Fundraiser, TheItemWindowServesTheFundraiserOpenHereWhateverWasPickedSince) {
    addItem(kFundraiser, "Thin Mints", "3", "5");
    addItem("Mom's Pies", "Apple Pie", "4", "9");
    quill::frmFundraiser& w = openFundraiser();
    quill::shared().ActiveAccount = "General Fund";  // a finance account picked since
    inItemWindow(w, [](quill::frmFundItem& items) {
        // Only kFundraiser's single item is listed, even though ActiveAccount now names another
        // account.
        ASSERT_EQ(items.lstFundItems.ListCount(), 1);
        items.lstFundItems.userClick("Thin Mints");
        EXPECT_EQ(items.ItemName.Text(), "Thin Mints");
        // Costs are shown in the currency form with two decimals.
        EXPECT_EQ(items.Cost.Text(), "$3.00");
        EXPECT_EQ(items.CostRec.Text(), "$5.00");
        items.cmdClose.userClick();
    });
}

TEST_F(Fundraiser, ItemNamesAreUniqueInAnyLetterCaseAndBothCostsAreCheckedFirst) {
    addItem(kFundraiser, "Thin Mints", "3", "5");
    addItem("Mom's Pies", "Caramel \"deLites\"", "4", "9");
    quill::frmFundraiser& w = openFundraiser();
    inItemWindow(w, [&](quill::frmFundItem& items) {
        const auto add = [&](const std::string& name, const std::string& cost, const std::string& costRec) {
            items.cmdAdd.userClick();
            items.ItemName.userType(name);
            items.Cost.userType(cost);
            items.CostRec.userType(costRec);
            items.cmdSave.userClick();
        };
        // "THIN MINTS" clashes with "Thin Mints" regardless of letter case. The save is refused
        // and the window leaves edit mode.
        add("THIN MINTS", "1", "2");
        EXPECT_EQ(boxes().back(), "Entry Already Exists / Entry Exists");
        EXPECT_FALSE(items.InEditMode());

        for (const char* cost : {"abc", "1,2,3", "$", "(5"}) {
            SCOPED_TRACE(cost);
            // The cost 2.5 is valid and only the second cost is bad. No row is written for any of
            // these, so both costs are checked before the write.
            add("Caramel \"deLites\"", "2.5", cost);
            EXPECT_EQ(boxes().back(), "Invalid amount. / Error Box");
            ASSERT_TRUE(items.InEditMode());
            items.cmdCancel.userClick();
        }
        // An empty name writes nothing and shows no box, which keeps the box count at 5 below.
        add("", "1", "2");  // no name: nothing stored, nothing said
        // The name matches an item of Mom's Pies, which is allowed because uniqueness holds within
        // one fundraiser. "$2.50" is accepted in the currency form, and the empty second cost is
        // stored as 0.
        add("Caramel \"deLites\"", "$2.50", "");
        EXPECT_EQ(items.lstFundItems.Text(), "Caramel \"deLites\"");
        EXPECT_TRUE(items.cmdEdit.Enabled());
        items.cmdClose.userClick();
    });
    // Five boxes: one for the duplicate name and one for each of the four bad costs.
    EXPECT_EQ(boxes().size(), 5U);
    EXPECT_EQ(items(), (std::vector<std::string>{"Girl's Cookie Sale|Caramel \"deLites\"|2.5|0",
                                                 "Girl's Cookie Sale|Thin Mints|3|5",
                                                 "Mom's Pies|Caramel \"deLites\"|4|9"}));
}

TEST_F(Fundraiser, EditAndDeleteActOnlyOnTheItemTheListShowsChosen) {
    addItem(kFundraiser, "Apple Pie", "4", "9");
    addItem(kFundraiser, "Thin Mints", "3", "5");
    addItem("Mom's Pies", "Thin Mints", "1", "1");
    quill::frmFundraiser& w = openFundraiser();
    inItemWindow(w, [&](quill::frmFundItem& items) {
        // With nothing chosen, Delete asks nothing and Edit stays disabled.
        items.cmdDelete.userClick();  // nothing chosen
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(items.cmdEdit.Enabled());

        items.lstFundItems.userClick("Thin Mints");
        items.cmdEdit.userClick();
        // Edit locks the name, so only the costs can change.
        EXPECT_FALSE(items.ItemName.Enabled());
        items.Cost.userTypeOver("3.25");
        items.cmdSave.userClick();
        EXPECT_EQ(items.lstFundItems.Text(), "Thin Mints");

        // The first confirmation is answered No, so nothing is deleted. The second is checked for
        // its text and title and answered Yes.
        sandbox.ui().answerBox(forms::vbNo);
        items.cmdDelete.userClick();
        sandbox.ui().expectBox("Are You Sure?  This will permanently delete the item.", "Delete Item",
                               forms::vbYes);
        items.cmdDelete.userClick();
        // After the delete the list has nothing chosen and Edit is disabled again.
        EXPECT_EQ(items.lstFundItems.Text(), "");
        EXPECT_FALSE(items.cmdEdit.Enabled());
        EXPECT_EQ(items.lstFundItems.ListCount(), 1);
        items.cmdClose.userClick();
    });
    // The edited Thin Mints of kFundraiser is gone. Mom's Pies' item with the same name is
    // untouched.
    EXPECT_EQ(items(),
              (std::vector<std::string>{"Girl's Cookie Sale|Apple Pie|4|9", "Mom's Pies|Thin Mints|1|1"}));
}

}  // namespace
}  // namespace moneytest
