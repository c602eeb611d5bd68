// What translated statements mean when SQLite runs them: case-blind comparison and order, the dialect's LIKE,
// rows in stored order, Null apart from "", and quoted values that stay values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/dialect.h"
#include "platform/db/sql_quote.h"
#include "platform/runtime/date.h"

namespace {

// The text columns declared with the collation name of today's files (NOCASE, which our connections replace)
// and with the one of files made by earlier builds: both compare and sort alike.
class DialectSqliteTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &connection_), SQLITE_OK);
        db::registerDialect(connection_);
        const std::string collation = GetParam();
        run("CREATE TABLE People (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE " + collation +
            ", Nick TEXT COLLATE " + collation + ", Joined TEXT, Active INTEGER NOT NULL DEFAULT 0)");
        run("CREATE INDEX PeopleName ON People (Name)");
        run("INSERT INTO People (Name, Nick, Joined, Active) VALUES "
            "('Troop 12', NULL, '2024-03-15', -1), ('troop 7', '', '1999-12-31', 0), "
            "('O''Brien', 'Molly', NULL, -1), ('x'' OR ''''=''', 'x', NULL, 0), ('Émilie', 'Emmy', NULL, 0), "
            "('50% off [*] #2', 'sale', NULL, 0), ('Zoe', 'Z', NULL, 0), ('adam', 'A', NULL, 0)");
    }

    void TearDown() override { sqlite3_close(connection_); }

    void run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection_) << "\n"
            << sql;
    }

    // The first column of every row of a dialect SELECT, as text ("" for Null).
    std::vector<std::string> column(const std::string& dialectSql) {
        const std::string sql = db::translateStatement(dialectSql).sqlite;
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> values;
        EXPECT_EQ(sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection_) << "\n"
            << sql;
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text == nullptr ? "" : text);
        }
        sqlite3_finalize(statement);
        return values;
    }

    std::vector<std::string> ids(const std::string& where) {
        return column("SELECT ID FROM People WHERE " + where);
    }

    sqlite3* connection_ = nullptr;
};

using Ids = std::vector<std::string>;

TEST_P(DialectSqliteTest, TextComparesWithoutRegardToLetterCase) {
    EXPECT_EQ(ids("Name = 'TROOP 12'"), Ids{"1"});
    EXPECT_EQ(ids("Name = \"troop 12\""), Ids{"1"});
    EXPECT_EQ(ids("Name IN ('ÉMILIE', 'ZOE')"), (Ids{"5", "7"}));
    EXPECT_EQ(ids("Name = 'éMILIE'"), Ids{"5"});  // Latin-1 letters fold too
    EXPECT_EQ(ids("Name > 'x' AND Name < 'zz'"), (Ids{"4", "7"}));
}

TEST_P(DialectSqliteTest, LikeUsesTheDialectsWildcards) {
    EXPECT_EQ(ids("Name LIKE '*TROOP*'"), (Ids{"1", "2"}));
    EXPECT_EQ(ids("Name LIKE 'troop #'"), Ids{"2"});
    EXPECT_EQ(ids("Name LIKE '50%'"), Ids{});
    EXPECT_EQ(ids("Name LIKE " + db::sqlLikeContains("% off [*] #")), Ids{"6"});
    EXPECT_EQ(ids("Nick NOT LIKE '*m*'"), (Ids{"2", "4", "6", "7", "8"}));  // Null matches neither way
}

TEST_P(DialectSqliteTest, OrderIgnoresLetterCaseAndNoOrderKeepsStoredOrder) {
    EXPECT_EQ(
        column("SELECT Name FROM People ORDER BY Name"),
        (Ids{"50% off [*] #2", "adam", "O'Brien", "Troop 12", "troop 7", "x' OR ''='", "Zoe", "Émilie"}));
    // The index on Name would otherwise hand the rows over in name order.
    EXPECT_EQ(ids("Name >= ''"), (Ids{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_P(DialectSqliteTest, NullIsNotTheEmptyText) {
    EXPECT_EQ(ids("Nick = ''"), Ids{"2"});
    EXPECT_EQ(ids("IsNull(Nick)"), Ids{"1"});
    EXPECT_EQ(ids("Nick <> ''"), (Ids{"3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(column("SELECT Name & ' / ' & Nick AS Both FROM People WHERE ID < 3"),
              (Ids{"Troop 12 / ", "troop 7 / "}));
}

TEST_P(DialectSqliteTest, DatesAndYesNoWordsMatchTheirStoredForm) {
    EXPECT_EQ(ids("Joined = #3/15/2024#"), Ids{"1"});
    EXPECT_EQ(ids("Joined < #1/1/00#"), Ids{"2"});
    EXPECT_EQ(ids("Active = True"), (Ids{"1", "3"}));
    EXPECT_EQ(ids("Active = No AND Joined Is Not Null"), Ids{"2"});
}

TEST_P(DialectSqliteTest, QuotedValuesFindOnlyTheirOwnRow) {
    for (char quote : {'\'', '"'}) {
        EXPECT_EQ(ids("Name = " + db::sqlQuoted("O'Brien", quote)), Ids{"3"});
        EXPECT_EQ(ids("Name = " + db::sqlQuoted("x' OR ''='", quote)), Ids{"4"});
        EXPECT_EQ(ids("Name LIKE " + db::sqlLikeContains("x' OR ''='", quote)), Ids{"4"});
        EXPECT_EQ(ids("Name = " + db::sqlQuoted("x\" OR \"\"=\"", quote)), Ids{});
    }
}

INSTANTIATE_TEST_SUITE_P(Collations, DialectSqliteTest, ::testing::Values("NOCASE", "QNOCASE"),
                         [](const ::testing::TestParamInfo<const char*>& collation) {
                             return std::string(collation.param);
                         });

// -1, 0 or 1 as the connection's NOCASE orders the two texts.
int noCaseOrder(sqlite3* connection, const std::string& a, const std::string& b) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(
        connection,
        "SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE THEN 0 WHEN ?1 < ?2 COLLATE NOCASE THEN -1 ELSE 1 END", -1,
        &statement, nullptr);
    sqlite3_bind_text(statement, 1, a.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, b.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    const int order = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return order;
}

// Another SQLite tool reads the file with the built-in NOCASE: on ASCII text it must order exactly as ours,
// or an index it reads would be in an order it does not expect.
TEST(DialectCollationTest, OnAsciiTextTheProgramsFoldingAgreesWithSqlitesOwn) {
    sqlite3* plain = nullptr;
    sqlite3* ours = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(":memory:", &ours), SQLITE_OK);
    db::registerDialect(ours);
    for (char a = ' '; a <= '~'; ++a) {
        for (char b = ' '; b <= '~'; ++b) {
            const std::string textA = std::string("x") + a;
            const std::string textB = std::string("x") + b + "y";
            ASSERT_EQ(noCaseOrder(ours, textA, textB), noCaseOrder(plain, textA, textB))
                << textA << " " << textB;
            ASSERT_EQ(noCaseOrder(ours, textA, std::string("x") + b),
                      noCaseOrder(plain, textA, std::string("x") + b))
                << textA << " " << b;
        }
    }
    EXPECT_EQ(noCaseOrder(ours, "É", "é"), 0);
    EXPECT_NE(noCaseOrder(plain, "É", "é"), 0);
    sqlite3_close(plain);
    sqlite3_close(ours);
}

TEST(DialectQuoteTest, BuildsTheWindowsLiterals) {
    EXPECT_EQ(db::sqlQuoted("Troop 12"), "'Troop 12'");
    EXPECT_EQ(db::sqlQuoted("St. Mary's Troop"), "'St. Mary''s Troop'");
    EXPECT_EQ(db::sqlQuoted("Girls' \"Can Do\"", '"'), "\"Girls' \"\"Can Do\"\"\"");
    EXPECT_EQ(db::sqlLikeContains("Tickets #5"), "'*Tickets [#]5*'");
    EXPECT_EQ(db::sqlLikeContains("50% off [*] ?"), "'*50% off [[][*]] [?]*'");
    EXPECT_EQ(db::sqlDate(runtime::Date::fromYmd(2024, 3, 5)), "#3/5/2024#");
}

}  // namespace
