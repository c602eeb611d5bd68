// The picker: the list of its mode, and what a double-click on a name does in each mode.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/program.h"
#include "platform/runtime/files.h"
#include "shell/frmSelectAccount.h"
#include "window_kit/shared_state.h"
#include "tests/shell/named_list_fixture.h"

namespace {

using quill::frmSelectAccount;
using quill::shared;
using testsupport::entries;

// Searches depth-first: each item's own sub-items are searched before its next sibling, and the
// first item whose Name matches is returned, or nullptr when no item at any depth has that name.
const forms::MenuItem* menuItemNamed(const std::vector<forms::MenuItem*>& items, std::string_view name) {
    for (const forms::MenuItem* item : items) {
        if (item->Name() == name) {
            return item;
        }
        if (const forms::MenuItem* inside = menuItemNamed(item->Items(), name)) {
            return inside;
        }
    }
    return nullptr;
}

// The fundraiser window's menu items, each with "+" when enabled and "-" when not.
std::vector<std::string> fundraiserMenus() {
    // The names are read in a fixed order that matches the two expected vectors below, so any
    // comparison with them is order-sensitive.
    const forms::Form& window = forms::Forms::Get("frmFundraiser");
    std::vector<std::string> items;
    for (const char* name :
         {"OpenFund", "GiveScout", "GiveStock", "ReceiveScout", "CloseFund", "ItemMaint", "Reports"}) {
        const forms::MenuItem* item = menuItemNamed(window.Menus(), name);
        // A name that no menu item carries reads as "-", the same as a disabled item, so a missing
        // item shows up in the comparison rather than here.
        items.push_back((item != nullptr && item->Enabled() ? "+" : "-") + std::string(name));
    }
    return items;
}

// StandInFundraiser's Form_Load disables every item here except OpenFund, so a freshly loaded
// fundraiser window shows exactly this pattern.
const std::vector<std::string> kNoFundraiserOpen = {"+OpenFund",  "-GiveScout", "-GiveStock", "-ReceiveScout",
                                                    "-CloseFund", "-ItemMaint", "-Reports"};
// The exact reverse of kNoFundraiserOpen: once a fundraiser is open, only OpenFund is disabled.
const std::vector<std::string> kFundraiserOpen = {"-OpenFund",  "+GiveScout", "+GiveStock", "+ReceiveScout",
                                                  "+CloseFund", "+ItemMaint", "+Reports"};

class PickerTest : public picktest::NamedListTest {
  protected:
    PickerTest() {
        // Names with quotes and with mixed case test both the quoting of stored names and the sort
        // order of the list.
        addNames("Troops", {"Troop 12", "O'Brien Troop", "brownies"});
        addNames("Finance-Accounts", {"General Fund", "Bob's Fund", "x' OR ''='"});
        addNames("Fundraiser-Accounts", {"Cookie Sale", "Candy Sale"});
        // Each test checks that a pick of the wrong kind leaves these two values as they are here.
        shared().CurrentTroop = "Troop 12";
        shared().ActiveAccount = "General Fund";
    }

    // The mode is set before Show because the picker takes its mode when it loads; a picker that
    // is already loaded keeps its earlier mode (see KeepsTheModeItLoadedWith).
    static frmSelectAccount& openPicker(quill::AccountListMode mode) {
        shared().AccountListMode = mode;
        forms::Forms::Show("frmSelectAccount");
        return forms::Forms::Get<frmSelectAccount>();
    }

    // Tests that expect no write rely on quilry.ini being absent from the sandbox at the start.
    bool settingsWritten() const { return std::filesystem::exists(sandbox.file("quilry.ini")); }
};

TEST_F(PickerTest, ListsTheNamesOfItsModeInNameOrderUnderItsTitles) {
    struct Case {
        quill::AccountListMode mode;
        const char* title;
        const char* heading;
        const char* hint;
        std::vector<std::string> names;
    };
    // The order ignores case: "brownies" comes before "O'Brien Troop" and "Troop 12", although a
    // lowercase b sorts after the uppercase O and T in plain byte order.
    const std::vector<std::string> accounts = {"Bob's Fund", "General Fund", "x' OR ''='"};
    const std::vector<std::string> fundraisers = {"Candy Sale", "Cookie Sale"};
    // Each import mode shows the same titles and the same list as its non-import mode.
    const Case cases[] = {
        {quill::AccountListMode::FinanceAccounts, "Finance Account Selection", "Select Account",
         "Double-Click on Account", accounts},
        {quill::AccountListMode::Troops,
         "Troop Selection",
         "Select Troop",
         "Double-Click on Troop",
         {"brownies", "O'Brien Troop", "Troop 12"}},
        {quill::AccountListMode::Fundraisers, "Fundraiser Account Selection", "Select Account",
         "Double-Click on Account", fundraisers},
        {quill::AccountListMode::FinanceImport, "Finance Account Selection", "Select Account",
         "Double-Click on Account", accounts},
        {quill::AccountListMode::FundraiserImport, "Fundraiser Account Selection", "Select Account",
         "Double-Click on Account", fundraisers},
    };
    // Cancel must unload the picker each time, so that the next openPicker loads it again with the
    // new mode.
    for (const Case& c : cases) {
        frmSelectAccount& picker = openPicker(c.mode);
        EXPECT_EQ(picker.Caption(), c.title) << c.title;
        EXPECT_EQ(picker.Label1.Caption(), c.heading) << c.title;
        EXPECT_EQ(picker.Label2.Caption(), c.hint) << c.title;
        EXPECT_EQ(entries(picker.lstAccNames), c.names) << c.title;
        picker.cmdCancel.userClick();
        EXPECT_EQ(forms::Forms::Find<frmSelectAccount>(), nullptr);
    }
    // None of the five modes shows a message box on opening or on cancel.
    EXPECT_TRUE(ui().boxes().empty());
}

TEST_F(PickerTest, TroopPickMakesItCurrentInTheMainWindowAndTheSettingsFile) {
    forms::Forms::Show("frmMainMenu");
    openPicker(quill::AccountListMode::Troops).lstAccNames.userDblClick("O'Brien Troop");

    EXPECT_EQ(shared().CurrentTroop, "O'Brien Troop");
    EXPECT_EQ(forms::Forms::Get("frmMainMenu").Caption(), "Main Menu - Current Troop: O'Brien Troop");
    // The text is searched with CRLF on both sides, so the match must be a whole line;
    // "CurTroop=O'Brien Troop2" would not match.
    EXPECT_NE(runtime::readWholeFile(sandbox.file("quilry.ini")).find("\r\nCurTroop=O'Brien Troop\r\n"),
              std::string::npos);
    // A troop pick changes the current troop only; the active account stays as the fixture set it.
    EXPECT_EQ(shared().ActiveAccount, "General Fund");
    EXPECT_EQ(forms::Forms::Find<frmSelectAccount>(), nullptr);

    // Picking the current troop again still writes the settings file.
    std::filesystem::remove(sandbox.file("quilry.ini"));
    // The settings file was removed first, so its return proves a write happens even when the
    // troop does not change.
    openPicker(quill::AccountListMode::Troops).lstAccNames.userDblClick("O'Brien Troop");
    EXPECT_TRUE(settingsWritten());
    EXPECT_TRUE(ui().boxes().empty());
}

TEST_F(PickerTest, ImportPicksOnlySetTheActiveAccount) {
    const std::pair<quill::AccountListMode, const char*> picks[] = {
        {quill::AccountListMode::FinanceImport, "Bob's Fund"},
        {quill::AccountListMode::FundraiserImport, "Candy Sale"}};
    for (const auto& [mode, name] : picks) {
        // The handler is installed before the modal Show, and it picks the name while the picker
        // is up; the name is captured by value for the lambda.
        ui().onModal<frmSelectAccount>("frmSelectAccount", [account = name](frmSelectAccount& picker) {
            picker.lstAccNames.userDblClick(account);
        });
        shared().AccountListMode = mode;
        forms::runUserAction([] { forms::Forms::Show("frmSelectAccount", forms::vbModal); });

        EXPECT_EQ(shared().ActiveAccount, name);
        // AccountPicked set to true is how the caller learns that a name was chosen and the import
        // can go on.
        EXPECT_TRUE(shared().AccountPicked) << "the import goes on";
        EXPECT_EQ(forms::Forms::Find<frmSelectAccount>(), nullptr);
    }
    // Import picks write no settings and open neither the ledger nor the fundraiser window.
    EXPECT_EQ(shared().CurrentTroop, "Troop 12");
    EXPECT_FALSE(settingsWritten());
    EXPECT_EQ(forms::Forms::Find("frmFinEntry"), nullptr);
    EXPECT_EQ(forms::Forms::Find("frmFundraiser"), nullptr);
}

TEST_F(PickerTest, FinanceAccountPickOpensTheLedgerAnewOnThatAccount) {
    forms::Forms::Show("frmFinEntry");
    // The pointer is kept only for an identity check: a different pointer after the pick shows the
    // ledger was unloaded and created again rather than reused.
    const forms::Form* ledgerOfTheEarlierAccount = forms::Forms::Find("frmFinEntry");

    openPicker(quill::AccountListMode::FinanceAccounts).lstAccNames.userDblClick("Bob's Fund");

    EXPECT_EQ(shared().ActiveAccount, "Bob's Fund");
    EXPECT_TRUE(isShown("frmFinEntry"));
    EXPECT_NE(forms::Forms::Find("frmFinEntry"), ledgerOfTheEarlierAccount);
    EXPECT_EQ(shared().CurrentTroop, "Troop 12");
    EXPECT_FALSE(settingsWritten());
}

TEST_F(PickerTest, FundraiserPickOpensTheFundraiserInTheFundraiserWindow) {
    forms::Forms::Show("frmFundraiser");
    // This baseline comes from StandInFundraiser's Form_Load, so the later check shows the pick
    // itself enabled the menus.
    ASSERT_EQ(fundraiserMenus(), kNoFundraiserOpen);

    openPicker(quill::AccountListMode::Fundraisers).lstAccNames.userDblClick("Cookie Sale");

    EXPECT_EQ(shared().ActiveAccount, "Cookie Sale");
    EXPECT_EQ(fundraiserMenus(), kFundraiserOpen);
    EXPECT_EQ(forms::Forms::Get("frmFundraiser").Caption(), "Fundraiser: Cookie Sale");
    EXPECT_EQ(forms::Forms::Find<frmSelectAccount>(), nullptr);
}

TEST_F(PickerTest, FundraiserWindowClosedMeanwhileOpensWithTheFundraiserPicked) {
    forms::Forms::Show("frmFundraiser");
    frmSelectAccount& picker = openPicker(quill::AccountListMode::Fundraisers);
    // The fundraiser window is closed while the picker is still open, so the pick must find that
    // window gone.
    forms::Forms::Get("frmFundraiser").userClose();

    picker.lstAccNames.userDblClick("Candy Sale");

    // The pick loads the fundraiser window again without showing it; its menus end up in the open
    // state, so the pick's changes come after Form_Load has disabled them.
    const forms::Form* fundraiser = forms::Forms::Find("frmFundraiser");
    ASSERT_NE(fundraiser, nullptr);
    EXPECT_FALSE(fundraiser->Visible());
    EXPECT_EQ(fundraiser->Caption(), "Fundraiser: Candy Sale");
    EXPECT_EQ(fundraiserMenus(), kFundraiserOpen);
}

TEST_F(PickerTest, CancelAndTheCloseBoxChangeNothing) {
    forms::Forms::Show("frmMainMenu");
    forms::Forms::Show("frmFundraiser");
    const std::string mainCaption = forms::Forms::Get("frmMainMenu").Caption();

    // AccountPicked starts at true here, so the checks that follow show that cancel and the close
    // box both reset it to false.
    shared().AccountPicked = true;  // left from an earlier pick
    openPicker(quill::AccountListMode::Fundraisers).cmdCancel.userClick();
    EXPECT_FALSE(shared().AccountPicked);
    shared().AccountPicked = true;
    openPicker(quill::AccountListMode::Troops).userClose();
    EXPECT_FALSE(shared().AccountPicked);

    EXPECT_EQ(forms::Forms::Find<frmSelectAccount>(), nullptr);
    EXPECT_EQ(shared().ActiveAccount, "General Fund");
    EXPECT_EQ(shared().CurrentTroop, "Troop 12");
    EXPECT_EQ(forms::Forms::Get("frmMainMenu").Caption(), mainCaption);
    EXPECT_EQ(fundraiserMenus(), kNoFundraiserOpen);
    EXPECT_EQ(forms::Forms::Get("frmFundraiser").Caption(), "Fundraiser");
    EXPECT_FALSE(settingsWritten());
}

TEST_F(PickerTest, DoubleClickWithNoNameSelectedLeavesThePickerOpen) {
    frmSelectAccount& picker = openPicker(quill::AccountListMode::FinanceAccounts);
    // ListIndex -1 means no name is selected; userDblClick always names an entry, so the handler
    // is called directly below.
    ASSERT_EQ(picker.lstAccNames.ListIndex(), -1);

    forms::runUserAction([&picker] { picker.lstAccNames_DblClick(); });

    EXPECT_TRUE(isShown("frmSelectAccount"));
    EXPECT_EQ(shared().ActiveAccount, "General Fund");
    EXPECT_TRUE(ui().boxes().empty());
}

// Select Troop while the account picker is open only brings that picker forward: its list and the action of
// a pick stay those of accounts, so no account name ever becomes the current troop.
TEST_F(PickerTest, KeepsTheModeItLoadedWith) {
    openPicker(quill::AccountListMode::FinanceAccounts);
    // The picker is still loaded in the finance mode, so setting the troop mode and showing it
    // again only brings it forward with its finance caption.
    frmSelectAccount& picker = openPicker(quill::AccountListMode::Troops);
    EXPECT_EQ(picker.Caption(), "Finance Account Selection");

    // Under the finance mode, this quoted name becomes the active account and never the current
    // troop.
    picker.lstAccNames.userDblClick("x' OR ''='");

    EXPECT_EQ(shared().ActiveAccount, "x' OR ''='");
    EXPECT_EQ(shared().CurrentTroop, "Troop 12");
    EXPECT_FALSE(settingsWritten());
}

}  // namespace
