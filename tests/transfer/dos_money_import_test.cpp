// The DOS edition's finance and fundraiser files read through the import window's "Import (2.0)" items: the
// account or fundraiser picked first, every column of the rows written, the trailing categories and items,
// names with quotes taken as plain names, the cancels, refusals and failures.
#include <functional>
#include <string>
#include <vector>

#include "shell/frmSelectAccount.h"
#include "tests/transfer/dos_file_bytes.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

// Writes finance and fundraiser files in the DOS edition's line format to a sandbox, runs them
// through the import window's menu items with the picker and every box scripted in advance, and
// reads back the rows stored in the first database. runItem is the one path: the confirmation, the
// picker handler and any reader's boxes are queued before the click that runs the import. The
// fixture's seeded account, fundraiser and two items let the tests check how names in a file match
// existing ones. Cases in one test share the database, so their row counts add up from case to
// case.
const std::string kFinance =
    dosLines({"QYDOS1-FINANCE", "3",
              // a cleared deposit from a payee with an accented name
              "1041", "3/1/26", "X", "D", "Caf\xE9 Nord", "19.99", "Cookie Sale", "Booth money",
              // a lower-case w is a withdrawal; " X" is not cleared; no valid date
              "1042", "  /  /  ", " X", "w", "Camp Wood", "12.50", "Camping", "",
              // only the single letter counts: the word is a deposit, and an empty amount is 0
              "", "3/2/26", "x", "Withdrawal", "Bank", "", "", "",
              // the categories: one already there in other letters, one twice, names with quotes
              "dues", "Girl's Cookie Sale", "Camp Fees", "The \"Big\" Trip", "Camp Fees"});

// Items given to scouts, stock received (an empty section), items and money received from scouts, then item
// triples.
const std::string kFundraiser =
    dosLines({"QYDOS1-FUNDRAISER", "3/3/26", "Zo\xEB Smith", "Thin Mints", "7.5", "Her first box", "not yet",
              "Ann", "Samoas", "some", "", "eof", "Eof", "3/10/26", "Zo\xEB Smith", "Thin Mints", "6.5",
              "12.50", "Paid in full", "3/11/26", "Ann", "Samoas", "", "n/a", "", "EOF",
              // new; already the fundraiser's (its cost lines are not read as numbers); another fundraiser's
              "Thin Mints", "3.50", "4", "Samoas", "n/a", "", "Trefoils", "4", "4.25"});

class DosMoneyImport : public TransferTest {
  protected:
    // Seeds the names the files refer to: the account and fundraiser the picker chooses, a
    // lower-case "samoas" that the fundraiser file's "Samoas" must match without regard to case,
    // and a "Trefoils" of another fundraiser, "Bake Sale", which must stay as it is when the file
    // adds a Trefoils of its own.
    DosMoneyImport() {
        addRow(firstDatabase(), "Finance-Accounts", {{"Name", "Girl's Fund"}});
        addRow(firstDatabase(), "Fundraiser-Accounts", {{"Name", "Girl's Cookie Sale"}});
        addRow(firstDatabase(), "Fundraiser-Items",
               {{"Name", "samoas"}, {"Cost", 4}, {"CostRec", 5}, {"Account", "Girl's Cookie Sale"}});
        addRow(firstDatabase(), "Fundraiser-Items",
               {{"Name", "Trefoils"}, {"Cost", 3}, {"CostRec", 4}, {"Account", "Bake Sale"}});
    }

    // Names the file in the import window, confirms, lets `pick` close the picker and runs the item; `later`
    // scripts the reader's boxes.
    quill::frmImport& runItem(const std::string& bytes,
                              const std::function<forms::MenuItem&(quill::frmImport&)>& item,
                              const std::function<void(quill::frmSelectAccount&)>& pick,
                              const std::function<void()>& later = {}) {
        runtime::writeWholeFile(sandbox.file("money.dat"), bytes);
        quill::frmImport& window = importWindow();
        window.FileName.userTypeOver(sandbox.file("money.dat").string());
        // Yes here is what lets the item go on to the picker; when the picker is cancelled or
        // closed this is the only box the run shows, as the box counts in the cancel test check.
        ui().expectBox("Do you wish to continue with the import?", "Confirmation", forms::vbYes);
        // The handler runs when the item opens the picker; what it does there, a double-click on a
        // name, Cancel or the close box, decides the account or the cancel.
        ui().onModal<quill::frmSelectAccount>("frmSelectAccount", pick);
        // The reader's boxes come after the picker, so they are queued here, before the click that
        // shows them.
        if (later) {
            later();
        }
        item(window).userClick();
        return window;
    }

    static forms::MenuItem& finance(quill::frmImport& w) { return w.Finance; }
    static forms::MenuItem& fundraiser(quill::frmImport& w) { return w.Fundraiser; }
    static std::function<void(quill::frmSelectAccount&)> picking(const std::string& name) {
        return [name](quill::frmSelectAccount& picker) { picker.lstAccNames.userDblClick(name); };
    }
    // The items question also comes in a box titled "Categories Imported", so one helper serves
    // both kinds.
    void answerQuestion(const std::string& question, int answer) {
        ui().expectBox(question, "Categories Imported", answer);
    }

    std::vector<std::string> stored(const std::string& select) const { return rows(firstDatabase(), select); }
    std::string count(const std::string& table) const {
        return stored("SELECT COUNT(*) FROM [" + table + "]").at(0);
    }
};

const char* const kCategoriesQuestion = "Should the categories be imported also?";
const char* const kItemsQuestion = "Should the fundraiser items be imported also?";

TEST_F(DosMoneyImport, FinanceFileFilesItsLedgerUnderThePickedAccountAndAddsTheMissingCategories) {
    const std::string categoriesBefore = count("Finance-Categories");
    quill::frmImport& window = runItem(kFinance, finance, picking("Girl's Fund"),
                                       [&] { answerQuestion(kCategoriesQuestion, forms::vbYes); });

    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(window.FileName.Text(), "");
    EXPECT_EQ(quill::shared().ActiveAccount, "Girl's Fund");
    // The count line is 3, and each record is eight lines: number, date, cleared, deposit or
    // withdrawal, payee, amount, category, memo. The amount goes to finAmountD or finAmountW by
    // the letter and the other side stores 0: 19.99 lands in finAmountD, 12.50 in finAmountW as
    // 12.5. Only an upper-case X clears, so the third record's "x" stores 0, while a lower-case
    // "w" still counts as a withdrawal; the blank date stores null and the empty number and amount
    // store "" and 0.
    EXPECT_EQ(stored("SELECT finAccount, finNumber, finDate, finCleared, finDepWith, finPayee, finAmountD, "
                     "finAmountW, finCategory, finMemo, Marked FROM [Finance-Records] ORDER BY ID"),
              (std::vector<std::string>{
                  "Girl's Fund|1041|3/1/2026|-1|Deposit|Caf\xC3\xA9 Nord|19.99|0|Cookie Sale|Booth money|0",
                  "Girl's Fund|1042|<null>|0|Withdrawal|Camp Wood|0|12.5|Camping||0",
                  "Girl's Fund||3/2/2026|0|Deposit|Bank|0|0|||0"}));
    // Five category lines give three new rows: "dues" matches the existing Dues, the second "Camp
    // Fees" is not added again, and the names with an apostrophe or quotes are added as written.
    EXPECT_EQ(std::stoi(count("Finance-Categories")), std::stoi(categoriesBefore) + 3);
    EXPECT_EQ(stored("SELECT Name FROM [Finance-Categories] WHERE Name IN ('dues', 'Girl''s Cookie Sale', "
                     "'Camp Fees', 'The \"Big\" Trip') ORDER BY Name"),
              (std::vector<std::string>{"Camp Fees", "Dues", "Girl's Cookie Sale", "The \"Big\" Trip"}));
}

TEST_F(DosMoneyImport, FundraiserFileFilesItsThreeSectionsAndTheFundraisersNewItems) {
    quill::frmImport& window = runItem(kFundraiser, fundraiser, picking("Girl's Cookie Sale"),
                                       [&] { answerQuestion(kItemsQuestion, forms::vbYes); });

    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    // Given-to-scout records are five lines, date, name, item, quantity, comment, until an end
    // line. Quantities are rounded to whole numbers with halves going to the even one, so 7.5
    // gives 8 and 6.5 gives 6; a date or quantity that is no number, "not yet" or "some", stores
    // null.
    EXPECT_EQ(
        stored("SELECT Account, DateGiveScout, Name, Item, Quantity, Comment, Marked "
               "FROM [Fundraiser-GiveScout] ORDER BY ID"),
        (std::vector<std::string>{"Girl's Cookie Sale|3/3/2026|Zo\xC3\xAB Smith|Thin Mints|8|Her first box|0",
                                  "Girl's Cookie Sale|<null>|Ann|Samoas|<null>||0"}));
    // The stock section's first line is already its end line; the three sections end with "eof",
    // "Eof" and "EOF", so the end line matches in any letter case.
    EXPECT_EQ(count("Fundraiser-GiveStock"), "0");
    EXPECT_EQ(stored("SELECT Account, DateReceiveScout, Name, Item, Quantity, AmountRecd, Comment, Marked "
                     "FROM [Fundraiser-ReceiveScout] ORDER BY ID"),
              (std::vector<std::string>{
                  "Girl's Cookie Sale|3/10/2026|Zo\xC3\xAB Smith|Thin Mints|6|12.5|Paid in full|0",
                  "Girl's Cookie Sale|3/11/2026|Ann|Samoas|<null>|<null>||0"}));
    // Thin Mints is new and gets its costs; Samoas matches the seeded "samoas" and keeps 4 and 5
    // though the file gives "n/a" and ""; Trefoils is added for this fundraiser at 4 and 4.25
    // while Bake Sale's row keeps 3 and 4.
    EXPECT_EQ(stored("SELECT Account, Name, Cost, CostRec FROM [Fundraiser-Items] ORDER BY Account, Name"),
              (std::vector<std::string>{"Bake Sale|Trefoils|3|4", "Girl's Cookie Sale|samoas|4|5",
                                        "Girl's Cookie Sale|Thin Mints|3.5|4",
                                        "Girl's Cookie Sale|Trefoils|4|4.25"}));
}

TEST_F(DosMoneyImport, NoToTheQuestionImportsTheRecordsAndLeavesTheRestOfTheFileUnread) {
    // Lines after the records: read as categories they would be added, as an item they would halt the import.
    const std::string unreadable = dosLines({"Cut", "short"});
    runItem(dosLines({"QYDOS1-FINANCE", "1", "7", "1/2/26", "", "D", "Troop", "5", "Dues", ""}) + unreadable,
            finance, picking("Girl's Fund"), [&] { answerQuestion(kCategoriesQuestion, forms::vbNo); });
    // The three EOF lines end the three sections at once, so the trailing two lines would be read
    // as the first item triple, one line short of it.
    quill::frmImport& window =
        runItem(dosLines({"QYDOS1-FUNDRAISER", "EOF", "EOF", "EOF"}) + unreadable, fundraiser,
                picking("Girl's Cookie Sale"), [&] { answerQuestion(kItemsQuestion, forms::vbNo); });

    EXPECT_EQ(window.Label4.Caption(), "Import Completed");
    EXPECT_EQ(stored("SELECT finAccount, finAmountD FROM [Finance-Records]"),
              std::vector<std::string>{"Girl's Fund|5"});
    EXPECT_EQ(count("Fundraiser-Items"), "2");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM [Finance-Categories] WHERE Name = 'Cut'"),
              std::vector<std::string>{"0"});
}

// Cancel in the picker, its close box, Cancel at the question and a refused tag: nothing is written and the
// status says the import was cancelled. Without a pick the file is not even opened, so a file of another
// kind shows no refusal.
TEST_F(DosMoneyImport, ACancelOrARefusalWritesNothingAndEndsCancelled) {
    struct Case {
        std::string label;
        std::string bytes;
        std::function<forms::MenuItem&(quill::frmImport&)> item;
        std::function<void(quill::frmSelectAccount&)> pick;
        std::string box;  // the reader's box, answered Cancel; none when empty
        std::string title;
    };
    const auto cancel = [](quill::frmSelectAccount& picker) { picker.cmdCancel.userClick(); };
    const auto closeBox = [](quill::frmSelectAccount& picker) { picker.userClose(); };
    // The close-box case pairs a library file with the fundraiser item: the file is not opened
    // without a pick, so no tag refusal comes. A refused tag names the kind the item expected,
    // FINANCE or FUNDRAISER, and a blank after the tag is enough to refuse it.
    const std::vector<Case> cases = {
        {"picker cancelled", kFinance, finance, cancel, "", ""},
        {"picker closed", "QYDOS1-LIBRARY\r\n", fundraiser, closeBox, "", ""},
        {"question cancelled", kFinance, finance, picking("Girl's Fund"), kCategoriesQuestion,
         "Categories Imported"},
        {"items question cancelled", kFundraiser, fundraiser, picking("Girl's Cookie Sale"), kItemsQuestion,
         "Categories Imported"},
        {"wrong tag", kFundraiser, finance, picking("Girl's Fund"),
         "This is not a Quillery for DOS (FINANCE) Import/Export File", "Error"},
        {"tag with a trailing blank", "QYDOS1-FUNDRAISER \r\nEOF\r\nEOF\r\nEOF\r\n", fundraiser,
         picking("Girl's Cookie Sale"), "This is not a Quillery for DOS (FUNDRAISER) Import/Export File",
         "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The box log runs on across cases, so each case counts only the boxes shown since it
        // began.
        const std::size_t boxesBefore = ui().boxes().size();
        quill::frmImport& window = runItem(c.bytes, c.item, c.pick, [&] {
            if (!c.box.empty()) {
                ui().expectBox(c.box, c.title, forms::vbCancel);
            }
        });
        EXPECT_EQ(window.Label4.Caption(), "Import Cancelled");
        EXPECT_TRUE(window.Label4.Visible());
        EXPECT_EQ(window.FileName.Text(), "");
        EXPECT_EQ(ui().boxes().size() - boxesBefore, c.box.empty() ? 1u : 2u)
            << "the confirmation, then the reader's box";
        window.Unload();
    }
    // Cancel at either question leaves no rows either, unlike No, which keeps the records read.
    for (const char* table :
         {"Finance-Records", "Fundraiser-GiveScout", "Fundraiser-GiveStock", "Fundraiser-ReceiveScout"}) {
        EXPECT_EQ(count(table), "0") << table;
    }
    EXPECT_EQ(count("Fundraiser-Items"), "2");
}

TEST_F(DosMoneyImport, AShortFileOrABadNumberHaltsTheImportKeepingTheRowsBefore) {
    struct Case {
        std::string label;
        std::string bytes;
        std::function<forms::MenuItem&(quill::frmImport&)> item;
        int error;
        std::string table;
        std::string rowsLeft;
    };
    const std::vector<std::string> ledgerRecord = {"7", "1/2/26", "", "D", "Troop", "5", "Dues", ""};
    const std::vector<std::string> stockRecord = {"1/2/26", "Thin Mints", "12", ""};
    const auto financeFile = [&](const std::string& count, int records) {
        std::string bytes = dosLines({"QYDOS1-FINANCE", count});
        for (int i = 0; i < records; ++i) {
            bytes += dosLines(ledgerRecord);
        }
        return bytes;
    };
    // The given-to-scout section ends at once and the stock record is left without an end line;
    // later cases append another stock record, or the end lines and an item.
    const std::string stockOnly = dosLines({"QYDOS1-FUNDRAISER", "EOF"}) + dosLines(stockRecord);
    // The tables keep their rows from case to case, so rowsLeft runs on: the first ledger case
    // leaves 2 and the count "two" adds none, while each stock case adds its one good record
    // again, giving 1, 2, 3, 4 before it halts. The halt number follows the case: 62 when lines
    // run out, 13 for text where a number belongs, 6 for 3000000000 as a quantity.
    const std::vector<Case> cases = {
        {"count larger than the records", financeFile("3", 2), finance, 62, "Finance-Records", "2"},
        {"count not a number", financeFile("two", 1), finance, 13, "Finance-Records", "2"},
        {"section without its end", stockOnly, fundraiser, 62, "Fundraiser-GiveStock", "1"},
        {"quantity beyond a whole number", stockOnly + dosLines({"1/3/26", "Samoas", "3000000000", ""}),
         fundraiser, 6, "Fundraiser-GiveStock", "2"},
        {"cost of a new item not a number", stockOnly + dosLines({"EOF", "EOF", "Lemonades", "", "4"}),
         fundraiser, 13, "Fundraiser-GiveStock", "3"},
        {"item cut short", stockOnly + dosLines({"EOF", "EOF", "Lemonades", "4"}), fundraiser, 62,
         "Fundraiser-GiveStock", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const bool ledger = c.table == "Finance-Records";
        quill::frmImport& window =
            runItem(c.bytes, c.item, picking(ledger ? "Girl's Fund" : "Girl's Cookie Sale"), [&] {
                answerQuestion(ledger ? kCategoriesQuestion : kItemsQuestion, forms::vbYes);
                ui().expectBox("Import Error - " + std::to_string(c.error) +
                                   "\rImport Halted.  You may want to check your records for errors.",
                               "Import Error", forms::vbOK);
            });
        EXPECT_EQ(window.Label4.Caption(), "Import Error");
        EXPECT_EQ(window.FileName.Text(), "");
        EXPECT_EQ(count(c.table), c.rowsLeft);
        window.Unload();
    }
    // No case adds an item: the Lemonades cases, with an empty cost or a missing line, halt and
    // leave the seeded two.
    EXPECT_EQ(count("Fundraiser-Items"), "2");
}

}  // namespace
}  // namespace transfertest
