// The finance ledger: deposits and withdrawals each in their own column, the direction completed from what
// was typed, Save's two checks, the exact balance, the account the ledger keeps, the amount display, and the
// categories list management changes. The record-window steps it shares with the other record windows
// (fencing, Save storing first, Cancel, the mark, size memory) are tried in tests/records.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "advancement/frmLists.h"
#include "platform/db/database.h"
#include "platform/forms/uncommitted_writes.h"
#include "shell/frmSelectAccount.h"
#include "tests/money/money_fixture.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"

namespace moneytest {
namespace {

using Ledger = MoneyTest;

// A deposit added and saved as a person types it.
void addDeposit(quill::frmFinEntry& w, const std::string& amount) {
    w.cmdAdd.userClick();
    w.finDate.userType("03/15/2026");
    w.finDepWith.userPick("Deposit");
    w.finAmountD.userType(amount);
    w.cmdSave.userClick();
}

TEST_F(Ledger, AddsADepositAndAWithdrawalEachIntoItsOwnColumn) {
    addCategory("Camp");
    addCategory("Food");
    quill::frmFinEntry& w = openLedger();
    EXPECT_EQ(w.dcFinanceEntry.Caption(), "Navigator      Record: 0");

    w.cmdAdd.userClick();
    EXPECT_TRUE(w.finAmountD.Visible());
    EXPECT_FALSE(w.Amount.Visible());
    w.finDate.userType("03/15/2026");
    w.finDepWith.userPick("Deposit");
    w.finAmountD.userType("12.5");
    w.finCategory.userPick("Camp");
    w.cmdSave.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_EQ(w.Amount.Text(), "$12.50");
    EXPECT_TRUE(w.Amount.Visible());
    EXPECT_FALSE(w.finAmountD.Visible());
    EXPECT_EQ(w.dcFinanceEntry.Caption(), "Navigator      Record: 1");

    w.cmdAdd.userClick();
    EXPECT_EQ(w.finCategory.Text(), "");
    w.finDepWith.userType("w");
    w.finPayee.userType("Joe's \"Pizza\"");  // leaving the direction box completes the word
    EXPECT_EQ(w.finDepWith.Text(), "Withdrawal");
    EXPECT_TRUE(w.finAmountW.Visible());
    EXPECT_FALSE(w.finAmountD.Visible());
    w.finAmountW.userType("0.30");
    w.cmdSave.userClick();
    EXPECT_EQ(w.Amount.Text(), "$0.30");
    EXPECT_EQ(w.dcFinanceEntry.Caption(), "Navigator      Record: 2");

    EXPECT_EQ(stored(), (std::vector<std::string>{"Girl's Camp Fund|Deposit|12.5|0|",
                                                  "Girl's Camp Fund|Withdrawal|0|0.3|Joe's \"Pizza\""}));
    w.dcFinanceEntry.userMoveFirst();
    EXPECT_EQ(w.Amount.Text(), "$12.50");
    EXPECT_EQ(w.finCategory.Text(), "Camp");
    EXPECT_TRUE(boxes().empty());
}

// Another program reads the data file and goes on past the wait when a Save is committed. The Save is shown
// as done and the user is told plainly that it is not written yet; nothing escapes the click. Once the other
// program lets go it reaches the file within a few seconds, though the user does nothing: till then the
// pending write keeps every other program from reading the file. Letting go of the file while the other
// still reads asks first: Retry once the file is free writes what was saved.
TEST_F(Ledger, ASaveThatCannotBeWrittenYetIsToldAndNeverDroppedWithoutAWord) {
    const std::filesystem::path file = sandbox.file("QUILRY.MDB");
    const std::string notWritten =
        "Your last changes could not be written to the data file (Error 3051): another program may be using "
        "the file.\r\rThey are not saved yet. Quillery keeps them and writes them as soon as it can.";
    quill::frmFinEntry& w = openLedger();

    std::optional<testsupport::AnotherProgramReading> reader(file);
    sandbox.ui().expectBox(notWritten, "Quillery", forms::vbOK);
    addDeposit(w, "12.5");
    EXPECT_FALSE(w.InEditMode());
    EXPECT_EQ(w.Amount.Text(), "$12.50");
    reader->letGo();
    EXPECT_EQ(testsupport::committedRowCount(file, "Finance-Records"), -1);
    sandbox.ui().advanceTime(forms::kPendingWritesRetryMs);
    EXPECT_EQ(testsupport::committedRowCount(file, "Finance-Records"), 1);
    EXPECT_FALSE(sandbox.ui().retryingPendingWrites());

    reader.emplace(file);
    sandbox.ui().expectBox(notWritten, "Quillery", forms::vbOK);
    addDeposit(w, "3");
    std::string asked;
    sandbox.ui().answerBoxWith([&](const forms::MessageBoxRequest& box) {
        asked = box.prompt;
        reader->letGo();
        return forms::vbRetry;
    });
    db::closeSharedConnection("QUILRY.MDB");  // as the program ends
    EXPECT_EQ(asked,
              "Your last changes could not be written to QUILRY.MDB (Error 3051): another program may be "
              "using the file.\r\rChoose Retry once the file is free, or Cancel to give the changes up: they "
              "are then lost.");
    EXPECT_EQ(testsupport::committedRowCount(file, "Finance-Records"), 2);
    EXPECT_EQ(sandbox.ui().pendingBoxAnswers(), 0);
}

// A disk that refuses a Save's commit (full, or failing): SQLite undoes the Save itself. The user is told
// plainly that it is lost and what to do, the ledger shows again what the file holds, and once the disk works
// a later Save reaches the file, which is sound.
TEST_F(Ledger, ASaveTheDiskRefusesIsToldLostAndTheLedgerShowsWhatTheFileHolds) {
    using testsupport::RefusingDisk;
    const struct {
        RefusingDisk::Refusal refusal;
        std::string told;
    } cases[] = {
        {RefusingDisk::Full,
         "Your last changes could not be written to the data file (Error 3026): the disk is full.\r\rThey "
         "are "
         "lost: they are not in the file and Quillery cannot write them later. Make room on the disk, then "
         "enter them again."},
        {RefusingDisk::IoError,
         "Your last changes could not be written to the data file (Error 3043): the disk reported an "
         "error.\r\rThey are lost: they are not in the file and Quillery cannot write them later. Check the "
         "disk, then enter them again."},
    };
    const std::filesystem::path file = sandbox.file("QUILRY.MDB");
    quill::frmFinEntry& w = openLedger();
    RefusingDisk disk;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        disk.refuseTheCommitsJournalWrite(c.refusal);
        sandbox.ui().expectBox(c.told, "Quillery", forms::vbOK);
        addDeposit(w, "12.5");
        EXPECT_FALSE(w.InEditMode());
        EXPECT_EQ(w.Amount.Text(), "");
        EXPECT_EQ(w.dcFinanceEntry.Caption(), "Navigator      Record: 0");
        EXPECT_EQ(testsupport::committedRowCount(file, "Finance-Records"), 0);
    }
    addDeposit(w, "3");
    EXPECT_EQ(w.Amount.Text(), "$3.00");
    EXPECT_EQ(testsupport::committedRowCount(file, "Finance-Records"), 1);
    EXPECT_EQ(testsupport::plainRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(sandbox.ui().pendingBoxAnswers(), 0);
    EXPECT_EQ(disk.refusals(), 2);
}

// A disk that fills up (or starts failing) at any write of a Save and stays so a while. Once the disk works
// again the next action in the window works without closing it: a Save the window kept in hand is saved
// again, else a new entry is saved; the window shows the file's rows, and the file holds the first entry
// only where the window never said it was not saved.
TEST_F(Ledger, WhereverTheDiskStopsASaveTheNextActionWorksOnceItHasRoom) {
    using testsupport::RefusingDisk;
    const std::filesystem::path file = sandbox.file("QUILRY.MDB");
    const auto toldSince = [&](std::size_t first, const std::string& words) {
        const auto& shown = sandbox.ui().boxes();
        return std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.end(),
                           [&](const auto& box) { return box.prompt.find(words) != std::string::npos; });
    };
    quill::frmFinEntry& w = openLedger();
    RefusingDisk disk;
    int pointsTried = 0;
    for (RefusingDisk::Refusal refusal : {RefusingDisk::Full, RefusingDisk::IoError}) {
        for (int write = 1;; ++write) {
            SCOPED_TRACE("write " + std::to_string(write) +
                         (refusal == RefusingDisk::Full ? " full" : " failing"));
            const int held = testsupport::committedRowCount(file, "Finance-Records");
            const int refusals = disk.refusals();
            const std::size_t boxesBefore = sandbox.ui().boxes().size();
            disk.refuseEveryWriteFrom(write, refusal);
            addDeposit(w, "12.5");
            disk.work();
            if (disk.refusals() == refusals) {
                break;  // the Save made fewer writes: every one was tried
            }
            ++pointsTried;
            const bool toldNotSaved =
                toldSince(boxesBefore, "They are lost") || toldSince(boxesBefore, "Error");

            const std::size_t boxesAfter = sandbox.ui().boxes().size();
            if (w.InEditMode()) {
                w.cmdSave.userClick();  // what was typed is still in hand
            } else {
                addDeposit(w, "3");
            }
            EXPECT_EQ(sandbox.ui().boxes().size(), boxesAfter);
            EXPECT_FALSE(w.InEditMode());
            const int nowHeld = testsupport::committedRowCount(file, "Finance-Records");
            EXPECT_EQ(nowHeld, held + (toldNotSaved ? 1 : 2));
            EXPECT_EQ(w.dcFinanceEntry.Recordset().RecordCount(), nowHeld);
        }
    }
    EXPECT_GT(pointsTried, 20);
    EXPECT_EQ(testsupport::plainRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(Ledger, LeavingTheDirectionBoxCompletesTheWordAndShowsItsAmountBox) {
    const struct {
        const char* typed;
        const char* direction;
    } cases[] = {{"w", "Withdrawal"},
                 {"WITHDRAW", "Withdrawal"},
                 {"x", "Deposit"},
                 {"deposit", "Deposit"},
                 {"", "Deposit"}};
    quill::frmFinEntry& w = openLedger();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.cmdAdd.userClick();
        w.finDepWith.userTypeOver(c.typed);
        w.finDepWith.userFocus();
        w.finMemo.userFocus();
        EXPECT_EQ(w.finDepWith.Text(), c.direction);
        EXPECT_EQ(w.finAmountW.Visible(), std::string(c.direction) == "Withdrawal");
        EXPECT_EQ(w.finAmountD.Visible(), std::string(c.direction) == "Deposit");
        w.cmdCancel.userClick();
    }
    EXPECT_TRUE(stored().empty());
}

TEST_F(Ledger, SaveRefusesAMissingDirectionAndAnAmountThatIsNoPlainNumber) {
    quill::frmFinEntry& w = openLedger();
    w.cmdAdd.userClick();
    w.cmdSave.userClick();
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Deposit/Withdrawal Field must have one of the two selections / Error Box"}));
    EXPECT_TRUE(w.InEditMode());

    w.finDepWith.userPick("Deposit");
    for (const char* amount : {"", "abc", "$5.00", "1,000", "12.5.1"}) {
        SCOPED_TRACE(amount);
        w.finAmountD.userTypeOver(amount);
        w.cmdSave.userClick();
        EXPECT_EQ(boxes().back(), "Invalid amount. / Error Box");
        EXPECT_TRUE(w.InEditMode());
        EXPECT_EQ(w.finAmountD.Text(), amount);
        EXPECT_EQ(w.finAmountW.Text(), "0");
    }
    EXPECT_TRUE(stored().empty());
    w.finAmountD.userTypeOver(" 7 ");
    w.cmdSave.userClick();
    EXPECT_EQ(stored(), (std::vector<std::string>{"Girl's Camp Fund|Deposit|7|0|"}));
}

TEST_F(Ledger, BalanceIsTheExactSumOfTheAccountsDepositsLessItsWithdrawals) {
    const auto many = [] {
        std::vector<Entry> entries;
        for (int i = 0; i < 25; ++i) {
            entries.push_back({.date = "3/1/2026", .amount = "0.10"});
            entries.push_back({.date = "3/2/2026", .amount = "0.20"});
        }
        for (int i = 0; i < 10; ++i) {
            entries.push_back({.date = "3/3/2026", .direction = "Withdrawal", .amount = "0.30"});
        }
        return entries;
    };
    const struct {
        const char* name;
        std::vector<Entry> entries;
        const char* balance;
    } cases[] = {
        {"no rows", {}, "0.00"},
        {"tenths and fifths", many(), "4.50"},
        {"thousands", {{.date = "3/1/2026", .amount = "1234.5"}}, "1,234.50"},
        {"withdrawals only", {{.date = "3/1/2026", .direction = "Withdrawal", .amount = "25"}}, "-25.00"},
        {"a marked row counts", {{.date = "3/1/2026", .amount = "5", .marked = true}}, "5.00"},
        {"a row of neither direction and another account's count nowhere",
         {{.date = "3/1/2026", .direction = "Transfer", .amount = "5"},
          {.date = "3/1/2026", .amount = "9", .account = "General Fund"},
          {.date = "3/1/2026", .amount = "1"}},
         "1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Entry& e : c.entries) {
            add(e);
        }
        quill::frmFinEntry& w = openLedger();
        sandbox.ui().expectBox(std::string("The Account Balance Is $") + c.balance +
                                   ".\rNote that this includes records marked for deletion.",
                               "Balance", forms::vbOK);
        w.cmdBalance.userClick();
        EXPECT_EQ(sandbox.ui().pendingBoxAnswers(), 0);
        w.cmdClose.userClick();
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("DELETE FROM [Finance-Records]");
        database.Close();
        db::commitPendingWrites();
    }
}

TEST_F(Ledger, AnAccountWithoutRowsCanOnlyBeAddedTo) {
    quill::frmFinEntry& w = openLedger();
    EXPECT_EQ(w.Caption(), "Account: Girl's Camp Fund");
    EXPECT_EQ(w.cmdDelete.Caption(), "&Delete");
    w.cmdModify.userClick();
    w.cmdDelete.userClick();
    EXPECT_FALSE(w.InEditMode());
    EXPECT_TRUE(boxes().empty());
    w.cmdAdd.userClick();
    EXPECT_TRUE(w.InEditMode());
}

TEST_F(Ledger, KeepsTheAccountItWasOpenedOnAndThePickerReopensItOnAnother) {
    add({.date = "3/1/2026", .amount = "10"});
    add({.date = "3/1/2026", .amount = "99", .account = "General Fund"});
    quill::frmFinEntry& w = openLedger();
    quill::shared().ActiveAccount = "Cookie Sale";  // a fundraiser picked since
    w.userActivate();
    EXPECT_EQ(w.Caption(), "Account: Girl's Camp Fund");
    w.cmdAdd.userClick();
    w.finDepWith.userPick("Deposit");
    w.finAmountD.userType("1");
    w.cmdSave.userClick();
    sandbox.ui().expectBox(
        "The Account Balance Is $11.00.\rNote that this includes records marked for deletion.", "Balance",
        forms::vbOK);
    w.cmdBalance.userClick();
    EXPECT_EQ(stored().back(), "Girl's Camp Fund|Deposit|1|0|");

    for (const char* account : {"General Fund", kAccount}) {
        testsupport::addRow("Finance-Accounts", {{"Name", account}});
    }
    quill::shared().AccountListMode = quill::AccountListMode::FinanceAccounts;
    forms::Forms::Show("frmSelectAccount");
    forms::Forms::Get<quill::frmSelectAccount>().lstAccNames.userDblClick("General Fund");
    quill::frmFinEntry& reopened = forms::Forms::Get<quill::frmFinEntry>();
    EXPECT_EQ(reopened.Account(), "General Fund");
    EXPECT_EQ(reopened.Caption(), "Account: General Fund");
    EXPECT_EQ(reopened.Amount.Text(), "$99.00");
}

TEST_F(Ledger, CancelShowsTheStoredAmountAgainAndFindIsClosedWhileEditing) {
    add({.date = "3/1/2026", .amount = "12.5"});
    quill::frmFinEntry& w = openLedger();
    EXPECT_EQ(w.Amount.Text(), "$12.50");
    w.cmdModify.userClick();
    EXPECT_FALSE(w.Find.Enabled());
    w.finAmountD.userTypeOver("99");
    w.cmdCancel.userClick();
    EXPECT_TRUE(w.Find.Enabled());
    EXPECT_EQ(w.Amount.Text(), "$12.50");
    EXPECT_EQ(stored(), (std::vector<std::string>{"Girl's Camp Fund|Deposit|12.5|0|"}));
}

TEST_F(Ledger, CategoriesAddedInListManagementAreOfferedWhenItClosesByItsCloseButton) {
    addCategory("Camp");
    quill::frmFinEntry& w = openLedger();
    const int offered = w.finCategory.ListCount();
    sandbox.ui().onModal<quill::frmLists>("frmLists", [](quill::frmLists& lists) {
        EXPECT_EQ(lists.cmbList.Text(), "Finance Categories");
        addCategory("Girl's \"Best\" Trip");
        lists.cmdClose.userClick();
    });
    w.Categories.userClick();
    w.cmdAdd.userClick();
    w.finCategory.userPick("Girl's \"Best\" Trip");
    EXPECT_EQ(w.finCategory.ListCount(), offered + 1);
}

}  // namespace
}  // namespace moneytest
