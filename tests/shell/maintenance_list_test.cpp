// The maintenance window: its list by mode, Add with its duplicate check, Delete with its refusals, its two
// questions and the rows that go with a name, all or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/files.h"
#include "shell/frmMaintenance.h"
#include "window_kit/shared_state.h"
#include "tests/shell/named_list_fixture.h"

namespace {

using quill::frmMaintenance;
using quill::shared;
using testsupport::column;
using testsupport::entries;
using testsupport::execute;
using testsupport::runOnFile;

// Every test runs with "Troop 12" as the current troop, which Delete must refuse.
class MaintenanceTest : public picktest::NamedListTest {
  protected:
    MaintenanceTest() { shared().CurrentTroop = "Troop 12"; }

    // Shows the window modally, as its openers do, and lets the driver act on it.
    void withMaintenance(quill::AccountListMode mode, std::function<void(frmMaintenance&)> driver) {
        // The driver is registered first and the mode set next, because the window's title, texts
        // and list all follow the mode, as the first test shows.
        ui().onModal<frmMaintenance>("frmMaintenance", std::move(driver));
        shared().AccountListMode = mode;
        forms::runUserAction([] { forms::Forms::Show("frmMaintenance", forms::vbModal); });
    }

    // The names go in as bound parameters, so quotes in them are stored as typed.
    static void addPerson(const std::string& table, const std::string& troop, const std::string& firstName) {
        execute("INSERT INTO [" + table + "] (Troop, FirstName, LastName) VALUES (?, ?, 'Smith')",
                {troop, firstName});
    }

    // Two questions answered Yes, then a click on Delete for the name.
    void deleteAnswered(frmMaintenance& window, const std::string& name) {
        // Both Yes answers are queued before the click, and the two questions use them in order.
        window.lstAccNames.userClick(name);
        ui().answerBox(forms::vbYes);
        ui().answerBox(forms::vbYes);
        window.cmdDelete.userClick();
    }
};

TEST_F(MaintenanceTest, ShowsTheListAndTextsOfItsMode) {
    addNames("Troops", {"Troop 12", "brownies"});
    addNames("Finance-Accounts", {"General Fund"});
    addNames("Fundraiser-Accounts", {"Cookie Sale"});
    struct Case {
        quill::AccountListMode mode;
        const char* title;
        const char* listHeading;
        const char* entryHeading;
        std::vector<std::string> names;
    };
    // Troops lists "brownies" before "Troop 12", so the list is sorted without regard to letter
    // case.
    const Case cases[] = {
        {quill::AccountListMode::FinanceAccounts,
         "Finance Account Maintenance",
         "Current Accounts",
         "Enter new account name",
         {"General Fund"}},
        {quill::AccountListMode::Troops,
         "Troop Maintenance",
         "Current Troops",
         "Enter new troop name",
         {"brownies", "Troop 12"}},
        {quill::AccountListMode::Fundraisers,
         "Fundraiser Account Maintenance",
         "Current Accounts",
         "Enter new account name",
         {"Cookie Sale"}},
    };
    for (const Case& c : cases) {
        withMaintenance(c.mode, [&c](frmMaintenance& window) {
            EXPECT_EQ(window.Caption(), c.title);
            EXPECT_EQ(window.Label1.Caption(), c.title);
            EXPECT_EQ(window.Label2.Caption(), c.listHeading);
            EXPECT_EQ(window.Label3.Caption(), c.entryHeading);
            EXPECT_EQ(entries(window.lstAccNames), c.names);
            window.cmdClose.userClick();
        });
    }
    EXPECT_TRUE(ui().boxes().empty());
}

// The size is stored under MAINTENANCEH and MAINTENANCEW whatever the mode: it is saved in the
// finance mode and restored in the troop mode.
TEST_F(MaintenanceTest, RemembersItsSizeUnderItsKey) {
    shared().SaveWindowSize = true;
    withMaintenance(quill::AccountListMode::FinanceAccounts, [](frmMaintenance& window) {
        window.userResize(7000, 5500);
        window.cmdClose.userClick();
    });
    const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
    EXPECT_NE(sizes.find("MAINTENANCEH=5500\r\nMAINTENANCEW=7000\r\n"), std::string::npos) << sizes;

    withMaintenance(quill::AccountListMode::Troops, [](frmMaintenance& window) {
        EXPECT_EQ(window.Height(), 5500);
        EXPECT_EQ(window.Width(), 7000);
    });
}

// The names are compared and stored as typed, whatever quotes they hold; the database ignores letter case.
TEST_F(MaintenanceTest, AddListsNewNamesAndRefusesOnesListedInAnyLetterCase) {
    addNames("Troops", {"Troop 12", "O'Brien Troop"});
    struct Case {
        const char* typed;
        bool refused;
    };
    // "troop 12" and "O'BRIEN TROOP" match listed names in another letter case and are refused.
    // The quoted names are stored literally, "  " is accepted, and "" is accepted with no box.
    const Case cases[] = {
        {"troop 12", true},    {"O'BRIEN TROOP", true},
        {"x' OR ''='", false}, {"Bob's \"Best\" Troop", false},
        {"  ", false},         {"", false},
    };
    withMaintenance(quill::AccountListMode::Troops, [&](frmMaintenance& window) {
        for (const Case& c : cases) {
            const std::size_t boxesBefore = ui().boxes().size();
            if (c.refused) {
                ui().expectBox("Entry Already Exists", "Entry Exists", forms::vbOK);
            }
            window.txtAccName.userType(c.typed);
            window.cmdAdd.userClick();
            // A refused name adds exactly one box, and any other name adds none; the text box is
            // cleared either way.
            EXPECT_EQ(ui().boxes().size(), boxesBefore + (c.refused ? 1 : 0)) << c.typed;
            EXPECT_EQ(window.txtAccName.Text(), "") << c.typed;
        }
        // The empty name is not listed while "  " is, so only a truly empty entry is dropped, and
        // silently.
        EXPECT_EQ(entries(window.lstAccNames),
                  (std::vector<std::string>{"  ", "Bob's \"Best\" Troop", "O'Brien Troop", "Troop 12",
                                            "x' OR ''='"}));
    });
    EXPECT_EQ(
        column("SELECT Name FROM Troops ORDER BY Name"),
        (std::vector<std::string>{"  ", "Bob's \"Best\" Troop", "O'Brien Troop", "Troop 12", "x' OR ''='"}));
}

// The current troop is "TROOP 12", so "Troop 12" is refused by a comparison that ignores letter
// case. The single finance account is refused as the last one.
TEST_F(MaintenanceTest, DeleteRefusesTheCurrentTroopInAnyLetterCaseAndTheLastName) {
    addNames("Troops", {"Troop 12", "Troop 7"});
    addNames("Finance-Accounts", {"General Fund"});
    shared().CurrentTroop = "TROOP 12";
    withMaintenance(quill::AccountListMode::Troops, [&](frmMaintenance& window) {
        window.lstAccNames.userClick("Troop 12");
        ui().expectBox("You cannot delete the currently active troop", "Delete Troop/Account", forms::vbOK);
        window.cmdDelete.userClick();
    });
    withMaintenance(quill::AccountListMode::FinanceAccounts, [&](frmMaintenance& window) {
        window.lstAccNames.userClick("General Fund");
        ui().expectBox("You must have at least one troop/account", "Delete Troop/Account", forms::vbOK);
        window.cmdDelete.userClick();
    });
    execute("DELETE * FROM [Finance-Accounts]");
    // With the table empty and nothing selected, Delete still shows the last-name refusal; with
    // two names and no selection it stays silent, as the next test shows.
    withMaintenance(quill::AccountListMode::FinanceAccounts, [&](frmMaintenance& window) {
        ui().expectBox("You must have at least one troop/account", "Delete Troop/Account", forms::vbOK);
        window.cmdDelete.userClick();
    });

    EXPECT_EQ(boxesShown(),
              (std::vector<std::string>{"You cannot delete the currently active troop | Delete Troop/Account",
                                        "You must have at least one troop/account | Delete Troop/Account",
                                        "You must have at least one troop/account | Delete Troop/Account"}));
    // The refusal box offers OK and Cancel, and the OK answer is what MsgAnswer keeps.
    EXPECT_EQ(ui().boxes()[0].buttons, forms::vbOKCancel);
    EXPECT_EQ(column("SELECT Name FROM Troops ORDER BY Name"),
              (std::vector<std::string>{"Troop 12", "Troop 7"}));
    EXPECT_EQ(shared().MsgAnswer, forms::vbOK);
}

TEST_F(MaintenanceTest, DeleteWithoutASelectionOrWithoutTwoYesesDeletesNothing) {
    addNames("Finance-Accounts", {"General Fund", "Bob's Fund"});
    execute("INSERT INTO [Finance-Records] (finAccount, finPayee) VALUES (?, 'Camp')", {"Bob's Fund"});
    withMaintenance(quill::AccountListMode::FinanceAccounts, [&](frmMaintenance& window) {
        window.cmdDelete.userClick();  // nothing selected: silence
        EXPECT_TRUE(ui().boxes().empty());

        window.lstAccNames.userClick("Bob's Fund");
        ui().expectBox("Are You Sure?  This will permanently delete the account.", "Delete Account",
                       forms::vbNo);
        // The first question is answered No, so the second question is not shown.
        window.cmdDelete.userClick();
        ui().expectBox("Are You Sure?  This will permanently delete the account.", "Delete Account",
                       forms::vbYes);
        ui().expectBox("Last Chance. You will not be able to recover this account.  Are you sure?",
                       "Delete Account", forms::vbNo);
        // This time the first question gets Yes and the last-chance question gets No.
        window.cmdDelete.userClick();
    });
    // Three boxes in all: the first try shows one question and the second try shows two.
    EXPECT_EQ(ui().boxes().size(), 3U);
    EXPECT_EQ(ui().boxes()[0].buttons, forms::vbYesNo);
    EXPECT_EQ(shared().MsgAnswer, forms::vbNo);
    EXPECT_EQ(column("SELECT Name FROM [Finance-Accounts] ORDER BY Name"),
              (std::vector<std::string>{"Bob's Fund", "General Fund"}));
    // The account's record row stays, since no delete went ahead.
    EXPECT_EQ(column("SELECT finPayee FROM [Finance-Records]"), (std::vector<std::string>{"Camp"}));
}

// A troop goes with its scouts and adults; their history rows stay for Compact Database.
TEST_F(MaintenanceTest, DeletingATroopDeletesItsScoutsAndAdultsOnly) {
    addNames("Troops", {"Troop 12", "O'Brien Troop"});
    addPerson("Scout - Personal", "O'Brien Troop", "Ann");
    addPerson("Scout - Personal", "Troop 12", "Beth");
    // The adult's troop is written in lower case and is still deleted, so the match with the troop
    // name ignores letter case.
    addPerson("Adult - Personal", "o'brien troop", "Carol");
    addPerson("Adult - Personal", "Troop 12", "Dora");
    execute("INSERT INTO [Scout - Shots] (ID, Name) SELECT ID, 'Tetanus' FROM [Scout - Personal]");

    withMaintenance(quill::AccountListMode::Troops, [&](frmMaintenance& window) {
        ui().expectBox("Are You Sure?  This will permanently delete the scouts and adults in this troop.",
                       "Delete Troop", forms::vbYes);
        ui().expectBox("Last Chance. You will not be able to recover this troop.  Are you sure?",
                       "Delete Troop", forms::vbYes);
        window.lstAccNames.userClick("O'Brien Troop");
        window.cmdDelete.userClick();
        EXPECT_EQ(entries(window.lstAccNames), (std::vector<std::string>{"Troop 12"}));
        // After the delete the list has no selection.
        EXPECT_EQ(window.lstAccNames.ListIndex(), -1);
    });
    EXPECT_EQ(ui().boxes().size(), 2U);
    EXPECT_EQ(column("SELECT Name FROM Troops"), (std::vector<std::string>{"Troop 12"}));
    EXPECT_EQ(column("SELECT FirstName FROM [Scout - Personal]"), (std::vector<std::string>{"Beth"}));
    EXPECT_EQ(column("SELECT FirstName FROM [Adult - Personal]"), (std::vector<std::string>{"Dora"}));
    // Both shot rows remain, including Ann's, whose scout was deleted.
    EXPECT_EQ(column("SELECT Name FROM [Scout - Shots]").size(), 2U);
}

TEST_F(MaintenanceTest, DeletingAnAccountOrAFundraiserDeletesTheRowsCarryingItsNameOnly) {
    addNames("Finance-Accounts", {"General Fund", "x' OR ''='"});
    addNames("Fundraiser-Accounts", {"Cookie Sale", "Bob's Sale"});
    for (const char* account : {"General Fund", "x' OR ''='"}) {
        execute("INSERT INTO [Finance-Records] (finAccount, finPayee) VALUES (?, ?)", {account, account});
    }
    for (const char* fundraiser : {"Cookie Sale", "Bob's Sale"}) {
        for (const char* table :
             {"Fundraiser-GiveScout", "Fundraiser-GiveStock", "Fundraiser-ReceiveScout"}) {
            execute(std::string("INSERT INTO [") + table + "] (Account, Item) VALUES (?, 'Mints')",
                    {fundraiser});
        }
        execute("INSERT INTO [Fundraiser-Items] (Account, Name) VALUES (?, 'Mints')", {fundraiser});
    }
    // The active account is the one being deleted, and the check at the end shows that it keeps
    // the deleted name.
    shared().ActiveAccount = "x' OR ''='";

    withMaintenance(quill::AccountListMode::FinanceAccounts,
                    [&](frmMaintenance& window) { deleteAnswered(window, "x' OR ''='"); });
    withMaintenance(quill::AccountListMode::Fundraisers,
                    [&](frmMaintenance& window) { deleteAnswered(window, "Bob's Sale"); });

    EXPECT_EQ(column("SELECT Name FROM [Finance-Accounts]"), (std::vector<std::string>{"General Fund"}));
    EXPECT_EQ(column("SELECT finPayee FROM [Finance-Records]"), (std::vector<std::string>{"General Fund"}));
    EXPECT_EQ(column("SELECT Name FROM [Fundraiser-Accounts]"), (std::vector<std::string>{"Cookie Sale"}));
    for (const char* table : {"Fundraiser-GiveScout", "Fundraiser-GiveStock", "Fundraiser-ReceiveScout"}) {
        EXPECT_EQ(column(std::string("SELECT Account FROM [") + table + "]"),
                  (std::vector<std::string>{"Cookie Sale"}))
            << table;
    }
    // A fundraiser's items stay for Compact Database; the active account keeps the deleted name.
    EXPECT_EQ(column("SELECT Account FROM [Fundraiser-Items]"),
              (std::vector<std::string>{"Cookie Sale", "Bob's Sale"}));
    EXPECT_EQ(shared().ActiveAccount, "x' OR ''='");
    // Two questions for each of the two deletes.
    EXPECT_EQ(ui().boxes().size(), 4U);
}

TEST_F(MaintenanceTest, DeleteThatFailsPartWayDeletesNothingAndReportsTheError) {
    addNames("Troops", {"Troop 12", "Troop 7"});
    addPerson("Scout - Personal", "Troop 7", "Ann");
    addPerson("Adult - Personal", "Troop 7", "Carol");
    // The trigger aborts any delete from Adult - Personal, and the number after "quill:" in its
    // message reappears in the error box.
    runOnFile(
        "CREATE TRIGGER KeepAdults BEFORE DELETE ON \"Adult - Personal\" "
        "BEGIN SELECT RAISE(ABORT, 'quill:3260'); END;");

    withMaintenance(quill::AccountListMode::Troops, [&](frmMaintenance& window) {
        // Queued in order: Yes to both questions, then OK to the error box.
        ui().answerBox(forms::vbYes);
        ui().answerBox(forms::vbYes);
        ui().expectBox("Error Encountered - 3260", "Error", forms::vbOK);
        window.lstAccNames.userClick("Troop 7");
        window.cmdDelete.userClick();
        // The list still holds "Troop 7" after the failure.
        EXPECT_EQ(entries(window.lstAccNames), (std::vector<std::string>{"Troop 12", "Troop 7"}));
    });
    // The error box offers OK and Cancel, and OK is the answer kept.
    EXPECT_EQ(ui().boxes().back().buttons, forms::vbOKCancel);
    EXPECT_EQ(shared().MsgAnswer, forms::vbOK);
    EXPECT_EQ(column("SELECT Name FROM Troops ORDER BY Name"),
              (std::vector<std::string>{"Troop 12", "Troop 7"}));
    // Ann's scout row is back although the adults delete was the step that failed, so the deletes
    // for one troop are undone together.
    EXPECT_EQ(column("SELECT FirstName FROM [Scout - Personal]"), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(column("SELECT FirstName FROM [Adult - Personal]"), (std::vector<std::string>{"Carol"}));
}

}  // namespace
