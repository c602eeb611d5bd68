// Every statement (SQL), cross-file statement (EXTERNAL) and find criterion (FIND) the windows build, from
// the statement corpus, translated and run against databases built from the real catalogue.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/dialect.h"
#include "platform/runtime/error.h"
#include "schema/delivered_database.h"
#include "tests/support/current_folder.h"
#include "tests/support/temporary_folder.h"

namespace {

struct CorpusLine {
    int number = 0;
    std::string kind;  // SQL, EXTERNAL or FIND
    std::string text;
    std::string handler;  // the comment line above: which handler builds it
};

std::vector<CorpusLine> readCorpus() {
    std::ifstream in(QUILL_SQL_CORPUS);
    std::vector<CorpusLine> lines;
    std::string handler;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("#")) {
            handler = line;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            lines.push_back({number, line.substr(0, tab), line.substr(tab + 1), handler});
        }
    }
    return lines;
}

std::vector<CorpusLine> linesOfKind(std::string_view kind) {
    std::vector<CorpusLine> chosen;
    for (CorpusLine& line : readCorpus()) {
        if (line.kind == kind) {
            chosen.push_back(std::move(line));
        }
    }
    return chosen;
}

std::string where(const CorpusLine& line) {
    return "corpus line " + std::to_string(line.number) + ": " + line.text;
}

// The table of the record set a find searches, by the handler that builds the criterion.
std::string findTable(const std::string& handler) {
    static const std::pair<const char*, const char*> tables[] = {
        {"frmMaintenance.cmdAdd_Click", "Finance-Accounts"},
        {"frmTroopInfo.cmbNames_Click", "Troop Information"},
        {"frmScoutInfo.cmbNames_Click", "Scout - Personal"},
        {"frmAdultInfo.cmbNames_Click", "Adult - Personal"},
        {"frmAdvancement.cmdAddTryIt_Click", "Scout - TryIts"},
        {"LookupCatalogueId", "Try-Its"},
        {"frmLists.cmdAdd_Click", "Badges"},
        {"frmGlobalUpdate.cmdStart_Click", "Scout - Badges"},
        {"frmPermission.cmbNames_Click", "Permission"},
        {"frmFind.RunFind (FindCaller 1", "Finance-Records"},
        {"frmFind.RunFind (FindCaller 2", "Fundraiser-GiveScout"},
        {"frmFind.RunFind (FindCaller 3", "Fundraiser-GiveStock"},
        {"frmFind.RunFind (FindCaller 4", "Fundraiser-ReceiveScout"},
        {"frmFundItem.lstFundItems_Click", "Fundraiser-Items"},
        {"frmCalMonth", "Calendar"},
        {"frmInventory.cmbNames_Click", "Inventory"},
        {"frmLibrary.cmbNames_Click", "Library"},
        {"ImportDosFinance", "Finance-Categories"},
        {"ImportDosFundraiser", "Fundraiser-Items"},
    };
    for (const auto& [handlerName, table] : tables) {
        if (handler.starts_with(std::string("# ") + handlerName)) {
            return table;
        }
    }
    return {};
}

// A database file read through a plain SQLite connection with the dialect registered, to prepare statements.
class PreparingConnection {
  public:
    explicit PreparingConnection(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        db::registerDialect(handle_);
    }
    ~PreparingConnection() { sqlite3_close(handle_); }
    PreparingConnection(const PreparingConnection&) = delete;
    PreparingConnection& operator=(const PreparingConnection&) = delete;

    // SQLite's complaint about the statement, "" when it prepares.
    std::string problemWith(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_finalize(statement);
        return rc == SQLITE_OK ? "" : sqlite3_errmsg(handle_);
    }

  private:
    sqlite3* handle_ = nullptr;
};

// Each test works in a folder of its own, made current, holding a freshly built delivered QUILRY.MDB.
class CorpusTest : public ::testing::Test {
  protected:
    void SetUp() override { schema::copyDeliveredDatabase(folder_ / "QUILRY.MDB"); }

    void TearDown() override {
        db::commitPendingWrites();
        for (const auto& file : std::filesystem::directory_iterator(folder_)) {
            db::closeSharedConnection(file.path().string());
        }
    }

    // Runs a statement, reporting a raised error as a test failure.
    static void execute(db::Database& database, const CorpusLine& line) {
        try {
            database.Execute(line.text);
        } catch (const runtime::RuntimeError& e) {
            ADD_FAILURE() << where(line) << "\nraised " << e.number() << " " << e.what();
        }
    }

  private:
    testsupport::TemporaryFolder temporary_{"quill-corpus"};
    testsupport::CurrentFolder current_{temporary_.path()};

  protected:
    const std::filesystem::path folder_ = temporary_.path();
};

TEST_F(CorpusTest, EverySelectPreparesAgainstTheDeliveredDatabase) {
    PreparingConnection connection(folder_ / "QUILRY.MDB");
    for (const CorpusLine& line : linesOfKind("SQL")) {
        const db::TranslatedStatement statement = db::translateStatement(line.text);
        if (statement.kind == db::StatementKind::Select) {
            EXPECT_EQ(connection.problemWith(statement.sqlite), "") << where(line) << "\n"
                                                                    << statement.sqlite;
        }
    }
}

TEST_F(CorpusTest, EveryFindIsAConditionOnItsRecordSetsTable) {
    PreparingConnection connection(folder_ / "QUILRY.MDB");
    for (const CorpusLine& line : linesOfKind("FIND")) {
        const std::string table = findTable(line.handler);
        ASSERT_FALSE(table.empty()) << where(line) << "\nno record set table known for " << line.handler;
        const std::string sql =
            "SELECT rowid FROM [" + table + "] WHERE " + db::translateCondition(line.text);
        EXPECT_EQ(connection.problemWith(sql), "") << where(line) << "\n" << sql;
    }
}

// The action statements run in corpus order on one copy, as the windows run them: the updater's permission
// rebuild drops and remakes tables that later lines read.
TEST_F(CorpusTest, EveryActionStatementRunsInCorpusOrder) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // The updater makes PermTemp through its table definitions before its statements copy into it.
    database.Execute("SELECT * INTO [PermTemp] FROM [Permission] WHERE ID=-1");
    int actions = 0;
    for (const CorpusLine& line : linesOfKind("SQL")) {
        if (db::translateStatement(line.text).kind != db::StatementKind::Select) {
            execute(database, line);
            ++actions;
        }
    }
    EXPECT_GT(actions, 100);
    EXPECT_NO_THROW(database.TableDefs("rptPermission"));
    EXPECT_EQ(database.TableDefs().Count(), 66);  // PermTemp made and dropped again
}

// Each cross-file statement runs on fresh files: a make-table into a new, empty transfer file; a person copy
// into a file that has the person table, run on the transfer file when the target is QUILRY.MDB.
TEST_F(CorpusTest, EveryCrossFileStatementRuns) {
    for (const CorpusLine& line : linesOfKind("EXTERNAL")) {
        SCOPED_TRACE(where(line));
        const db::TranslatedStatement statement = db::translateStatement(line.text);
        const std::filesystem::path other = folder_ / statement.externalFile;
        db::closeSharedConnection(other.string());
        std::filesystem::remove(other);
        if (statement.kind == db::StatementKind::MakeTable) {
            db::CreateDatabase(other.string()).Close();
            db::Database quilry = db::OpenDatabase("QUILRY.MDB");
            execute(quilry, line);
            EXPECT_NO_THROW(db::OpenDatabase(other.string()).TableDefs(statement.targetTable));
            continue;
        }
        ASSERT_EQ(statement.kind, db::StatementKind::InsertSelect);
        const bool intoQuilry = statement.externalFile == "QUILRY.MDB";
        const std::filesystem::path source = folder_ / (intoQuilry ? "transfer.MDB" : "QUILRY.MDB");
        db::closeSharedConnection(source.string());
        schema::copyDeliveredDatabase(source);
        schema::copyDeliveredDatabase(other);
        db::Database from = db::OpenDatabase(source.string());
        for (int id = 1; id <= 7; ++id) {  // the corpus copies one of the people with IDs 3 to 7
            from.Execute("INSERT INTO [" + statement.sourceTable + "] (LastName) VALUES ('O''Brien " +
                         std::to_string(id) + "')");
        }
        execute(from, line);
        EXPECT_EQ(from.RecordsAffected(), 1);
        db::Recordset copied = db::OpenDatabase(other.string()).OpenRecordset(statement.targetTable);
        ASSERT_EQ(copied.RecordCount(), 1);
        EXPECT_TRUE(copied.Fields("LastName").text().starts_with("O'Brien "));
        EXPECT_EQ(copied.Fields("ID").text(), "1");  // the target numbers the row
    }
}

}  // namespace
