// The sample troop fills a delivered database so that every window and report has rows to show.
#include "tools/sample/sample_troop.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "tests/support/sandbox.h"
#include "tools/sample/sample_files.h"

namespace {

using runtime::Currency;
using runtime::Date;

const Date kToday = Date::fromYmd(2026, 3, 1);  // a month that rolls the finance year back

// The levels from Daisy to Senior: the registration column and the first school grade (kindergarten is 0).
// Slot n of a girl's bridge row is the bridge into level n.
constexpr int kLevelCount = 5;
const struct {
    const char* registration;
    int firstGrade;
} kLevels[kLevelCount] = {
    {"RegDaisy", 0}, {"RegBrownie", 2}, {"RegJunior", 4}, {"RegCadette", 6}, {"RegSenior", 9}};

int levelOfGrade(int grade) {
    int level = 0;
    while (level + 1 < kLevelCount && kLevels[level + 1].firstGrade <= grade) {
        ++level;
    }
    return level;
}

// A school year is named by the year of its September; a girl starts kindergarten in the year she is five by
// September 1.
int schoolYearOf(const Date& day) {
    return day.month() >= 9 ? day.year() : day.year() - 1;
}
int kindergartenYear(const Date& birthday) {
    const bool fiveBySeptember = birthday.month() < 9 || (birthday.month() == 9 && birthday.day() == 1);
    return birthday.year() + (fiveBySeptember ? 5 : 6);
}

// A girl as the checks read her: her level by the registration column she holds, her bridges by slot.
struct GirlRecord {
    Date birthday;
    Date joined;
    int grade = 0;
    int level = -1;
    std::string patrol;
    bool inactive = false;
    std::array<std::optional<Date>, kLevelCount> bridges;

    // Her time at her level runs from her bridge into it, or from the day she joined when she came at it.
    Date levelStart() const { return bridges[static_cast<std::size_t>(level)].value_or(joined); }
};

// A sum by its key; nothing summed is 0.
Currency sumOf(const std::map<std::string, Currency>& sums, const std::string& key) {
    const auto found = sums.find(key);
    return found == sums.end() ? Currency() : found->second;
}

// The rows of a SELECT, each as its columns' texts joined by "|".
std::set<std::string> rowsOf(db::Database& database, const std::string& select) {
    std::set<std::string> rows;
    db::Recordset set = database.OpenRecordset(select);
    while (!set.isEOF()) {
        std::string row;
        for (int column = 0; column < set.FieldCount(); ++column) {
            row += (column == 0 ? "" : "|") + set.Fields(column).text();
        }
        rows.insert(row);
        set.MoveNext();
    }
    return rows;
}

class SampleTroop : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.setToday(kToday);
        database = db::OpenDatabase("QUILRY.MDB");
        sample::fillSampleTroop(database);
    }
    long count(const std::string& select) {
        long rows = 0;
        for (db::Recordset set = database.OpenRecordset(select); !set.isEOF(); set.MoveNext()) {
            ++rows;
        }
        return rows;
    }
    std::size_t distinct(const std::string& select) { return rowsOf(database, select).size(); }

    // The sums of a SELECT's last column, read as exact amounts, by its other columns' texts joined by "|".
    std::map<std::string, Currency> totals(const std::string& select) {
        std::map<std::string, Currency> sums;
        for (db::Recordset set = database.OpenRecordset(select); !set.isEOF(); set.MoveNext()) {
            std::string key;
            for (int column = 0; column + 1 < set.FieldCount(); ++column) {
                key += (column == 0 ? "" : "|") + set.Fields(column).text();
            }
            sums[key] += set.Fields(set.FieldCount() - 1).Value().toCurrency();
        }
        return sums;
    }

    // Each girl by her ID.
    std::map<long, GirlRecord> girls() {
        std::map<long, GirlRecord> girls;
        for (db::Recordset set = database.OpenRecordset("SELECT * FROM [Scout - Personal]"); !set.isEOF();
             set.MoveNext()) {
            GirlRecord& girl = girls[set.Fields("ID").Value().toLong()];
            girl.birthday = set.Fields("Birthday").Value().toDate();
            girl.joined = set.Fields("DateJoined").Value().toDate();
            girl.grade = std::stoi(set.Fields("Grade").text());
            girl.patrol = set.Fields("Patrol").text();
            girl.inactive = set.Fields("Inactive").Value().toBool();
            for (int level = 0; level < kLevelCount; ++level) {
                if (!set.Fields(kLevels[level].registration).Value().isNull()) {
                    girl.level = level;
                }
            }
        }
        for (db::Recordset set = database.OpenRecordset("SELECT * FROM [Scout - Bridges]"); !set.isEOF();
             set.MoveNext()) {
            GirlRecord& girl = girls.at(set.Fields("ID").Value().toLong());
            for (int slot = 1; slot < kLevelCount; ++slot) {
                const runtime::Variant date = set.Fields("DateEarned" + std::to_string(slot)).Value();
                if (!date.isNull()) {
                    girl.bridges[static_cast<std::size_t>(slot)] = date.toDate();
                }
            }
        }
        return girls;
    }

    testsupport::Sandbox sandbox;
    db::Database database;
};

TEST_F(SampleTroop, EveryRecordKindHasRowsOfTheSampleTroop) {
    const struct {
        const char* table;
        long rows;
    } expected[] = {
        {"Troops", 1},
        {"Troop Information", 1},
        {"Scout - Personal", 30},
        {"Adult - Personal", 10},
        {"Finance-Accounts", 2},
        {"Fundraiser-Accounts", 1},
        {"Fundraiser-Items", 4},
        {"Inventory", 8},
        {"Library", 8},
        {"Permission", 1},
        {"PermissionInfoSection", 1},
    };
    for (const auto& [table, rows] : expected) {
        EXPECT_EQ(count(std::string("SELECT * FROM [") + table + "]"), rows) << table;
    }
    EXPECT_EQ(count("SELECT * FROM [Scout - Personal] WHERE Troop = 'Troop 512'"), 30);
    for (const char* history : {"Attendance", "Dues", "Events", "Hiking", "Shots", "Groups"}) {
        EXPECT_EQ(distinct(std::string("SELECT ID FROM [Scout - ") + history + "]"), 30u) << history;
    }
    EXPECT_GT(count("SELECT * FROM [Finance-Records] WHERE finDate < #4/1/2025#"), 0);
    EXPECT_GT(count("SELECT * FROM Calendar WHERE caldate > #3/1/2026#"), 0) << "coming meetings";
    EXPECT_GT(count("SELECT * FROM Calendar WHERE alarm = True AND caldate <= #3/1/2026#"), 0)
        << "an alarm due when the program starts";
    EXPECT_GT(count("SELECT * FROM Library WHERE LentTo <> '' AND DateDue < #3/1/2026#"), 0)
        << "an overdue loan";
    EXPECT_GT(count("SELECT * FROM [Scout - Personal] WHERE VType1 <> ''"), 0) << "a family with a car";
}

TEST_F(SampleTroop, EveryAwardAndDatedRequirementIsOneOfTheCatalogue) {
    EXPECT_EQ(distinct("SELECT [Scout - Badges].ID FROM [Scout - Badges] INNER JOIN Badges ON Badges.Name = "
                       "[Scout - Badges].Name") +
                  distinct("SELECT [Scout - TryIts].ID FROM [Scout - TryIts] INNER JOIN [Try-Its] ON "
                           "[Try-Its].Name = [Scout - TryIts].Name") +
                  distinct("SELECT [Scout - Patches].ID FROM [Scout - Patches] INNER JOIN Patches ON "
                           "Patches.Name = [Scout - Patches].Name"),
              static_cast<std::size_t>(count("SELECT * FROM [Scout - Personal] WHERE RegDaisy Is Null")))
        << "every girl past Daisy age has awards of the catalogue";
    std::set<std::string> catalogue;
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Badgereqs")) {
        catalogue.insert("3|" + row + "|");
    }
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum FROM Tryitreqs")) {
        catalogue.insert("2|" + row + "|");
    }
    for (const std::string& row : rowsOf(database, "SELECT ID, ReqNum, Category FROM Patchreqs")) {
        catalogue.insert("4|" + row);
    }
    const std::set<std::string> dated =
        rowsOf(database, "SELECT BadgeType, BadgeID, ReqID, Category FROM [Scout - Requirements]");
    EXPECT_GT(dated.size(), 30u);
    for (const std::string& requirement : dated) {
        EXPECT_TRUE(catalogue.contains(requirement)) << requirement;
    }
}

// What a leader would notice at once: each patrol has one patrol leader, the troop sells every fundraiser
// item for more than it pays, a girl's awards, dated requirements and bridges are those of her level and
// dated in her time at it, the year's days fall in their seasons, and the cookie sale adds up in the ledger.
TEST_F(SampleTroop, TheTroopReadsLikeARealOne) {
    const std::set<std::string> patrols =
        rowsOf(database, "SELECT DISTINCT Patrol FROM [Scout - Personal] WHERE Inactive = False");
    EXPECT_EQ(patrols.size(), 4u);
    EXPECT_EQ(count("SELECT * FROM [Scout - Positions] WHERE Name = 'Patrol Leader'"), 4);
    EXPECT_EQ(rowsOf(database,
                     "SELECT DISTINCT Patrol FROM [Scout - Personal] INNER JOIN [Scout - Positions] ON "
                     "[Scout - Positions].ID = [Scout - Personal].ID WHERE [Scout - Positions].Name = "
                     "'Patrol Leader' AND Inactive = False"),
              patrols);

    EXPECT_EQ(count("SELECT * FROM [Fundraiser-Items] WHERE CostRec <= Cost"), 0);

    const char* const notCadetteOrSenior = "RegCadette Is Null AND RegSenior Is Null";
    const struct {
        std::string held;           // the girls (their IDs) who hold something of a level
        const char* ofOtherLevels;  // true of the girls of none of the levels it belongs to
    } levels[] = {
        {"SELECT ID FROM [Scout - TryIts]", "RegBrownie Is Null"},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 2", "RegBrownie Is Null"},
        {"SELECT ID FROM [Scout - Badges]", "RegJunior Is Null"},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 3", "RegJunior Is Null"},
        {"SELECT ID FROM [Scout - Patches]", notCadetteOrSenior},
        {"SELECT ScoutID FROM [Scout - Requirements] WHERE BadgeType = 4", notCadetteOrSenior},
        {"SELECT ID FROM [Scout - Bridges] WHERE Status3 = 'Complete'", notCadetteOrSenior},
        {"SELECT ID FROM [Scout - Bridges] WHERE Status4 = 'Complete'", "RegSenior Is Null"},
    };
    for (const auto& [held, ofOtherLevels] : levels) {
        EXPECT_GT(count(held), 0) << held;
        EXPECT_EQ(count("SELECT * FROM [Scout - Personal] WHERE " + std::string(ofOtherLevels) +
                        " AND ID IN (" + held + ")"),
                  0)
            << held;
    }
    EXPECT_EQ(
        count("SELECT * FROM [Scout - Bridges] INNER JOIN [Scout - Personal] ON [Scout - Personal].ID = "
              "[Scout - Bridges].ID WHERE RegDaisy Is Not Null"),
        0)
        << "a Daisy has not bridged yet";

    // A girl's grade fits her birthday and her level her grade. She holds a bridge into each level she moved
    // up into while in the troop, dated in the spring before she started its first grade. A patrol holds
    // girls of one level or of two that follow each other, and its leader is its oldest active girl.
    const std::map<long, GirlRecord> girls = this->girls();
    std::set<Date> bridgeDays;
    std::map<std::string, std::set<int>> levelsOfPatrol;
    for (const auto& [id, girl] : girls) {
        SCOPED_TRACE("girl " + std::to_string(id));
        const int kindergarten = kindergartenYear(girl.birthday);
        EXPECT_EQ(girl.grade, schoolYearOf(kToday) - kindergarten);
        EXPECT_EQ(girl.level, levelOfGrade(girl.grade));
        levelsOfPatrol[girl.patrol].insert(girl.level);
        for (int level = 1; level < kLevelCount; ++level) {
            const std::optional<Date>& bridge = girl.bridges[static_cast<std::size_t>(level)];
            const int springMovedUp = kindergarten + kLevels[level].firstGrade;
            EXPECT_EQ(bridge.has_value(),
                      level <= girl.level && girl.joined < Date::fromYmd(springMovedUp, 3, 1))
                << "bridge " << level;
            if (bridge) {
                EXPECT_EQ(bridge->year(), springMovedUp) << "bridge " << level;
                EXPECT_TRUE(bridge->month() >= 3 && bridge->month() <= 6) << bridge->toUs();
                bridgeDays.insert(*bridge);
            }
        }
    }
    EXPECT_GT(bridgeDays.size(), 10u) << "each girl bridges on a spring day of her own";
    for (const auto& [patrol, levelsHeld] : levelsOfPatrol) {
        EXPECT_LE(*levelsHeld.rbegin() - *levelsHeld.begin(), 1) << patrol;
    }
    for (const std::string& leaderId :
         rowsOf(database, "SELECT ID FROM [Scout - Positions] WHERE Name = 'Patrol Leader'")) {
        const GirlRecord& leader = girls.at(std::stol(leaderId));
        for (const auto& [id, girl] : girls) {
            EXPECT_FALSE(!girl.inactive && girl.patrol == leader.patrol && girl.birthday < leader.birthday)
                << "girl " << id << " is older than her patrol leader " << leaderId;
        }
    }

    // Each award and dated requirement falls in the girl's time at her level, each girl on days of her own.
    std::set<Date> awardDays;
    for (const char* table : {"Scout - TryIts", "Scout - Badges", "Scout - Patches", "Scout - OtherAwards"}) {
        for (db::Recordset set = database.OpenRecordset(std::string("SELECT ID, DateEarned FROM [") + table +
                                                        "] WHERE DateEarned Is Not Null");
             !set.isEOF(); set.MoveNext()) {
            const Date earned = set.Fields("DateEarned").Value().toDate();
            EXPECT_GT(earned.toIso(), girls.at(set.Fields("ID").Value().toLong()).levelStart().toIso())
                << table;
            EXPECT_LE(earned.toIso(), kToday.toIso()) << table;
            awardDays.insert(earned);
        }
    }
    EXPECT_GT(awardDays.size(), 20u);
    for (db::Recordset set = database.OpenRecordset("SELECT ScoutID, DateEarned FROM [Scout - Requirements]");
         !set.isEOF(); set.MoveNext()) {
        const Date earned = set.Fields("DateEarned").Value().toDate();
        EXPECT_GT(earned.toIso(), girls.at(set.Fields("ScoutID").Value().toLong()).levelStart().toIso());
        EXPECT_LE(earned.toIso(), kToday.toIso());
    }

    // The year's named days come in their season (day 0: any day of those months), and nothing of the past
    // year is dated after today.
    const struct {
        const char* dates;
        int firstMonth;
        int lastMonth;
        int day;
    } seasons[] = {
        {"SELECT DateEvent FROM [Scout - Events] WHERE Name = 'World Thinking Day'", 2, 2, 22},
        {"SELECT DateEvent FROM [Adult - Events] WHERE Name = 'World Thinking Day'", 2, 2, 22},
        {"SELECT caldate FROM Calendar WHERE entry = 'World Thinking Day'", 2, 2, 22},
        {"SELECT caldate FROM Calendar WHERE entry = 'Cookie pick-up at the council office'", 1, 2, 0},
        {"SELECT DateGiveStock FROM [Fundraiser-GiveStock]", 1, 3, 0},
        {"SELECT DateGiveScout FROM [Fundraiser-GiveScout]", 1, 3, 0},
        {"SELECT DateReceiveScout FROM [Fundraiser-ReceiveScout]", 1, 3, 0},
        {"SELECT finDate FROM [Finance-Records] WHERE finCategory = 'Cookie Sale'", 1, 3, 0},
        {"SELECT finDate FROM [Finance-Records] WHERE finMemo = 'Fall dues'", 9, 11, 0},
        {"SELECT finDate FROM [Finance-Records] WHERE finMemo = 'Spring dues'", 3, 5, 0},
        {"SELECT finDate FROM [Finance-Records]", 1, 12, 0},
    };
    for (const auto& [dates, firstMonth, lastMonth, day] : seasons) {
        EXPECT_GT(count(dates), 0) << dates;
        for (db::Recordset set = database.OpenRecordset(dates); !set.isEOF(); set.MoveNext()) {
            const Date date = set.Fields(0).Value().toDate();
            EXPECT_TRUE(date.month() >= firstMonth && date.month() <= lastMonth &&
                        (day == 0 || date.day() == day) && date <= kToday)
                << dates << ": " << date.toUs();
        }
    }

    // The ledger files every row under a category it offers, the balance carried over under none.
    EXPECT_EQ(count("SELECT * FROM [Finance-Records] WHERE finCategory <> '' AND finCategory NOT IN "
                    "(SELECT Name FROM [Finance-Categories])"),
              0);
    EXPECT_EQ(
        rowsOf(database, "SELECT finCategory FROM [Finance-Records] WHERE finPayee = 'Opening balance'"),
        std::set<std::string>{""});

    // The cookie sale adds up as the fundraiser's totals show it: each girl paid the price of every box she
    // took and did not bring back; the boxes brought back went into stock again, so the stock beyond them is
    // what the troop picked up from the council; the ledger holds the money the girls turned in and the
    // council's bill for the boxes picked up.
    const std::map<std::string, Currency> given =
        totals("SELECT Name, Item, Quantity FROM [Fundraiser-GiveScout]");
    const std::map<std::string, Currency> broughtBack =
        totals("SELECT Name, Item, Quantity FROM [Fundraiser-ReceiveScout]");
    const std::map<std::string, Currency> received =
        totals("SELECT Name, Item, AmountRecd FROM [Fundraiser-ReceiveScout]");
    const std::map<std::string, Currency> price = totals("SELECT Name, CostRec FROM [Fundraiser-Items]");
    const std::map<std::string, Currency> cost = totals("SELECT Name, Cost FROM [Fundraiser-Items]");
    ASSERT_EQ(broughtBack.size(), given.size()) << "every girl who took boxes accounted for them";
    Currency money;
    for (const auto& [girlAndItem, boxes] : given) {
        const Currency sold = boxes - broughtBack.at(girlAndItem);
        EXPECT_GT(sold.raw(), 0) << girlAndItem;
        EXPECT_EQ(received.at(girlAndItem).toPlainText(),
                  price.at(girlAndItem.substr(girlAndItem.find('|') + 1)).timesQuantity(sold).toPlainText())
            << girlAndItem;
        money += received.at(girlAndItem);
    }
    const std::map<std::string, Currency> intoStock =
        totals("SELECT Item, Quantity FROM [Fundraiser-GiveStock]");
    const std::map<std::string, Currency> handedOut =
        totals("SELECT Item, Quantity FROM [Fundraiser-GiveScout]");
    const std::map<std::string, Currency> broughtBackOfItem =
        totals("SELECT Item, Quantity FROM [Fundraiser-ReceiveScout]");
    Currency boxesBack;
    Currency councilBill;
    for (const auto& [item, boxes] : intoStock) {
        const Currency pickedUp = boxes - sumOf(broughtBackOfItem, item);
        EXPECT_GE(pickedUp.raw(), sumOf(handedOut, item).raw()) << item;
        boxesBack += sumOf(broughtBackOfItem, item);
        councilBill += cost.at(item).timesQuantity(pickedUp);
    }
    EXPECT_GT(boxesBack.raw(), 0) << "some girls could not sell every box";
    const std::map<std::string, Currency> deposits =
        totals("SELECT finCategory, finAmountD FROM [Finance-Records] WHERE finDepWith = 'Deposit'");
    const std::map<std::string, Currency> withdrawals =
        totals("SELECT finCategory, finAmountW FROM [Finance-Records] WHERE finDepWith = 'Withdrawal'");
    EXPECT_EQ(sumOf(deposits, "Cookie Sale").toPlainText(), money.toPlainText());
    EXPECT_EQ(sumOf(withdrawals, "Cookie Sale").toPlainText(), councilBill.toPlainText());
    EXPECT_GT(money.raw(), councilBill.raw()) << "the troop keeps part of the price of every box sold";
}

TEST_F(SampleTroop, TheFilesBesideTheDatabaseAreWrittenWhereMissingAndLeftAloneOtherwise) {
    runtime::writeWholeFile(sandbox.file("notes.txt"), "my own notes\r\n");
    sample::writeSampleFiles();
    EXPECT_EQ(runtime::readWholeFile(sandbox.file("notes.txt")), "my own notes\r\n");
    for (const auto& [file, records] : {std::pair{"inventhi.txt", 3}, {"librahis.txt", 2}}) {
        const std::string history = runtime::readWholeFile(sandbox.file(file));
        std::size_t items = 0;
        for (std::size_t at = history.find("\r\nItem: "); at != std::string::npos;
             at = history.find("\r\nItem: ", at + 1)) {
            ++items;
        }
        EXPECT_EQ(items, static_cast<std::size_t>(records)) << file;
    }
}

}  // namespace
