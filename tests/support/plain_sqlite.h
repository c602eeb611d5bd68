#pragma once
// SQLite's own SQL run on a database file (the sandbox's QUILRY.MDB in the current folder unless another is
// named) through a connection of its own, beside the program's: for what the program's dialect has not, such
// as a trigger that makes a statement fail, values no field write would store, or a look at how SQLite plans
// a statement. The program's pending writes are committed first. Another program that holds the file, and a
// count of what it sees, are here too.
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace testsupport {

// Throws std::runtime_error with SQLite's message when the file does not open or the SQL fails.
void runOnFile(const std::string& sql);
void runOnFile(const std::filesystem::path& file, const std::string& sql);

// Every row of the statement on the file, its columns' texts joined by "|". Throws as runOnFile.
std::vector<std::string> plainRows(const std::filesystem::path& file, const std::string& sql);

// How SQLite would run the statement (in SQLite's SQL) on the file: the detail of each step of EXPLAIN QUERY
// PLAN, such as "SEARCH Scout - Dues USING INDEX ... (ID=?)" or "SCAN Scout - Dues".
std::vector<std::string> queryPlan(const std::filesystem::path& file, const std::string& sql);

// Another program reading a database file: from its making until letGo() it holds a read transaction, so
// that this program's commits to the file wait for it and then fail with 3051, as they do when a person keeps
// the file open in another tool.
class AnotherProgramReading {
  public:
    explicit AnotherProgramReading(const std::filesystem::path& file);
    ~AnotherProgramReading() { letGo(); }
    AnotherProgramReading(const AnotherProgramReading&) = delete;
    AnotherProgramReading& operator=(const AnotherProgramReading&) = delete;
    void letGo();

  private:
    sqlite3* handle_ = nullptr;
};

// How many rows of the table the file holds as another program sees it: only what is committed (this
// program's pending writes are left pending). -1 when the file cannot be read.
int committedRowCount(const std::filesystem::path& file, const std::string& table);

}  // namespace testsupport
