// The scout's other money, attendance and dues windows: their checks, what an empty box stores, money in the
// grid, and the resets after an Add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/frmAttendance.h"
#include "members/frmDues.h"
#include "members/frmNonDuesMoney.h"
#include "platform/forms/msgbox.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

using quill::frmAttendance;
using quill::frmDues;
using quill::frmNonDuesMoney;

// Every test in this suite opens the Dues window with editing already on.
class ScoutMoney : public HistoryTest {
  protected:
    void openDues(std::function<void(frmDues&)> driver) {
        open<frmDues>(scoutWindow(), "Dues", "frmDues", [driver](frmDues& w) {
            w.userKeyPress(13);
            driver(w);
        });
    }
    // Jane's dues are sorted by date and joined as date|check|amount.
    std::vector<std::string> janesDues() {
        return rows("SELECT DateDues, CheckNum, Amount FROM [Scout - Dues] WHERE ID = " +
                    std::to_string(janeId) + " ORDER BY DateDues");
    }
};

TEST_F(ScoutMoney, AnAmountMustBeANumberAndIsCheckedAfterTheDate) {
    // Each of the five amounts is refused with its own queued box. Focus goes to the amount box,
    // and both the amount and the date stay as typed.
    for (const std::string amount : {"", "abc", "$5.00", "1,000", "5 dollars"}) {
        ui().expectBox("You entered an invalid amount", "Invalid Entry", forms::vbOK);
        openDues([&](frmDues& w) {
            w.txtDuesDate.userType("09/15/2025");
            w.txtDuesAmount.userType(amount);
            w.cmdAddDues.userClick();
            EXPECT_EQ(w.ActiveControl(), &w.txtDuesAmount);
            EXPECT_EQ(w.txtDuesAmount.Text(), amount);
            EXPECT_EQ(w.txtDuesDate.Text(), "09/15/2025");
        });
    }
    // With no date, the date message comes first, even though the amount is also invalid.
    ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
    openDues([](frmDues& w) {
        w.txtDuesAmount.userType("abc");
        w.cmdAddDues.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.txtDuesDate);
    });
    // Six boxes in all: five for the amounts and one for the date.
    EXPECT_EQ(ui().boxes().size(), 6u);
    EXPECT_TRUE(janesDues().empty());
}

// These amounts pass and are stored as numbers: " 7 " becomes 7, "1e3" becomes 1000 and "12.50"
// becomes 12.5. After each Add the amount box is empty.
TEST_F(ScoutMoney, EveryAmountThatPassesTheTestIsStoredExactly) {
    openDues([](frmDues& w) {
        for (const std::string amount : {"12.50", " 7 ", "-3", "1e3", "0.125"}) {
            // userTypeOver is used because each Add resets the date box to today.
            w.txtDuesDate.userTypeOver("09/15/2025");
            w.txtDuesAmount.userType(amount);
            w.cmdAddDues.userClick();
            EXPECT_EQ(w.txtDuesAmount.Text(), "");
        }
    });
    EXPECT_TRUE(ui().boxes().empty());
    EXPECT_EQ(rows("SELECT Amount FROM [Scout - Dues] ORDER BY Amount"),
              (std::vector<std::string>{"-3", "0.125", "7", "12.5", "1000"}));
}

// Zoe's payment on 10/1 is left out of Jane's grid. Both payments on 11/01 are kept, rows are
// sorted by date, and empty check numbers show as empty cells.
TEST_F(ScoutMoney, PaymentsOnOneDayAreAllKeptInDateOrderWithEmptyTextsForEmptyBoxes) {
    execute("INSERT INTO [Scout - Dues] (ID, DateDues, CheckNum, Amount) VALUES (?, #10/1/2025#, '88', 4)",
            {zoeId});
    openDues([](frmDues& w) {
        for (const std::string date : {"11/01/2025", "09/01/2025", "11/01/2025"}) {
            w.txtDuesDate.userTypeOver(date);
            w.txtDuesAmount.userType("2");
            w.cmdAddDues.userClick();
        }
        w.txtDuesDate.userTypeOver("10/01/2025");
        w.txtDuesCheckNum.userType("1204");
        w.txtDuesAmount.userType("12.5");
        w.cmdAddDues.userClick();
        EXPECT_EQ(w.txtDuesDate.Text(), kToday);
        EXPECT_EQ(w.txtDuesCheckNum.Text(), "");
        // Amounts appear in the grid as currency with two decimals.
        EXPECT_EQ(gridRows(w.grdDues), (std::vector<std::string>{"9/1/2025||$2.00", "10/1/2025|1204|$12.50",
                                                                 "11/1/2025||$2.00", "11/1/2025||$2.00"}));
        EXPECT_EQ(w.grdDues.CurrentRow(), 0);
    });
    // The three payments made without a check number store it as empty text; Zoe's row has '88'.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM [Scout - Dues] WHERE CheckNum = ''"),
              (std::vector<std::string>{"3"}));
}

// Only the date is required here. After an Add the date box shows today and the check number,
// amount and comments boxes are emptied.
TEST_F(ScoutMoney, OtherMoneyStoresEmptyTextsAndEmptiesEveryBoxButTheDate) {
    open<frmNonDuesMoney>(scoutWindow(), "Non-Dues Money", "frmNonDuesMoney", [&](frmNonDuesMoney& w) {
        EXPECT_EQ(w.Caption(), "Non-Dues Money Information for Jane Ann Smith");
        w.userKeyPress(5);
        ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
        w.txtNonDuesAmount.userType("15");
        w.cmdAddNonDues.userClick();
        EXPECT_EQ(w.ActiveControl(), &w.txtNonDuesDate);
        w.txtNonDuesDate.userType("02/14/2026");
        w.txtNonDuesComments.userType("Cookie sale");
        w.cmdAddNonDues.userClick();
        EXPECT_EQ(w.txtNonDuesDate.Text(), kToday);
        for (const auto* box : {&w.txtNonDuesCheckNum, &w.txtNonDuesAmount, &w.txtNonDuesComments}) {
            EXPECT_EQ(box->Text(), "");
        }
        EXPECT_EQ(gridRows(w.grdNonDuesMoney), (std::vector<std::string>{"2/14/2026||$15.00|Cookie sale"}));
    });
    // The empty check number is stored as empty text, and the amount 15 is stored as a plain
    // number.
    EXPECT_EQ(rows("SELECT CheckNum, Amount, Comments FROM [Scout - NonDuesMoney] WHERE CheckNum = ''"),
              (std::vector<std::string>{"|15|Cookie sale"}));
}

// Only a date is required. A failed Add keeps the uniform answer, a successful one empties it, and
// an empty answer is stored as empty text.
TEST_F(ScoutMoney, AttendanceNeedsOnlyADateAndStoresTheUniformAsTyped) {
    open<frmAttendance>(scoutWindow(), "Attendance", "frmAttendance", [&](frmAttendance& w) {
        w.userKeyPress(13);
        ui().expectBox("You need to enter a date", "Missing Field", forms::vbOK);
        w.txtAttUniform.userPick("Yes");
        w.cmdAddAtt.userClick();
        EXPECT_EQ(w.txtAttUniform.Text(), "Yes");
        w.txtAttDate.userType("09/08/2025");
        w.cmdAddAtt.userClick();
        EXPECT_EQ(w.txtAttUniform.Text(), "");
        w.cmdAddAtt.userClick();  // today, no answer
        w.txtAttUniform.userType("Partly");
        w.cmdAddAtt.userClick();  // today again
        // Both of the later Adds take today's date, which the reset left in the date box.
        EXPECT_EQ(gridRows(w.grdAttendance),
                  (std::vector<std::string>{"9/8/2025|Yes", "3/5/2026|", "3/5/2026|Partly"}));
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM [Scout - Attendance] WHERE Uniform = ''"),
              (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace historytest
