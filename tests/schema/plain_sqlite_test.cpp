// The delivered database as another SQLite tool sees it: a plain connection with no collation of ours
// registered sorts and compares every text column, and no index depends on how the program folds letters.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "schema/delivered_database.h"
#include "tests/schema/schema_fixture.h"

namespace schema_test {
namespace {

class PlainSqlite : public FreshFolder {
  protected:
    void SetUp() override {
        FreshFolder::SetUp();
        schema::copyDeliveredDatabase(databaseFile);
        ASSERT_EQ(
            sqlite3_open_v2(databaseFile.string().c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
    }
    void TearDown() override {
        sqlite3_close(connection_);
        FreshFolder::TearDown();
    }

    // Every row of the statement, its columns' texts joined by "|"; a failure fails the test with SQLite's
    // message.
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(connection_) << "\n" << sql;
            return found;
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row += (i == 0 ? "" : "|") + std::string(text == nullptr ? "" : text);
            }
            found.push_back(row);
        }
        EXPECT_EQ(step, SQLITE_DONE) << sqlite3_errmsg(connection_) << "\n" << sql;
        sqlite3_finalize(statement);
        return found;
    }

    static std::string quotedName(const std::string& name) { return "\"" + name + "\""; }

    sqlite3* connection_ = nullptr;
};

TEST_F(PlainSqlite, SortsAndComparesNamesWithoutRegardToLetterCase) {
    rows(
        "INSERT INTO \"Scout - Personal\" (Troop, FirstName, LastName) VALUES "
        "('Troop 12', 'Jane', 'smith'), ('Troop 12', 'Ann', 'Adams'), ('troop 12', 'Beth', 'Brown')");
    EXPECT_EQ(rows("SELECT LastName FROM \"Scout - Personal\" ORDER BY LastName"),
              (std::vector<std::string>{"Adams", "Brown", "smith"}));
    EXPECT_EQ(rows("SELECT FirstName FROM \"Scout - Personal\" WHERE LastName = 'SMITH'"),
              std::vector<std::string>{"Jane"});
    EXPECT_EQ(rows("SELECT count(*) FROM \"Scout - Personal\" WHERE Troop = 'TROOP 12'"),
              std::vector<std::string>{"3"});
}

TEST_F(PlainSqlite, EveryTextColumnOfEveryTableSortsAndCompares) {
    int textColumns = 0;
    for (const std::string& table : rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const std::string& column :
             rows("SELECT name FROM pragma_table_info(" + quotedName(table) + ") WHERE type = 'TEXT'")) {
            rows("SELECT " + quotedName(column) + " FROM " + quotedName(table) + " WHERE " +
                 quotedName(column) + " = 'x' OR " + quotedName(column) + " < 'M' ORDER BY " +
                 quotedName(column));
            ++textColumns;
        }
    }
    EXPECT_GT(textColumns, 100);
}

// The program folds Latin-1 letters too, a plain tool only ASCII ones: an index over user text would be
// ordered differently by the two. Only the keys of the program's own catalogue tables use the collation, and
// they hold table, column and index names, which are ASCII, where both foldings agree.
TEST_F(PlainSqlite, OnlyTheCatalogueKeysOfAsciiNamesAreIndexedByTheCaseBlindCollation) {
    std::set<std::string> foldedIndexes;
    for (const std::string& index :
         rows("SELECT tbl_name || '|' || name FROM sqlite_master WHERE type = 'index'")) {
        const std::string name = index.substr(index.find('|') + 1);
        if (!rows("SELECT 1 FROM pragma_index_xinfo(" + quotedName(name) +
                  ") WHERE key AND coll LIKE '%NOCASE'")
                 .empty()) {
            foldedIndexes.insert(index.substr(0, index.find('|')));
        }
    }
    EXPECT_EQ(foldedIndexes, (std::set<std::string>{"quill_fields", "quill_indexes"}));
    EXPECT_EQ(rows("SELECT count(*) FROM quill_fields WHERE (table_name || field_name) GLOB '*[^ -~]*'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM quill_indexes WHERE (table_name || index_name) GLOB '*[^ -~]*'"),
              std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace schema_test
