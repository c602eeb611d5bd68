#pragma once
// A folder of its own for each test, removed afterwards, and a fresh delivered database in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "schema/delivered_database.h"

namespace schema_test {

class FreshFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "quill-schema-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        std::ranges::replace(name, '/', '_');  // parameterised test names hold slashes
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        databaseFile = folder / "QUILRY.MDB";
    }
    void TearDown() override {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            db::closeSharedConnection(entry.path().string());
        }
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::filesystem::path databaseFile;
};

class DeliveredDatabase : public FreshFolder {
  protected:
    void SetUp() override {
        FreshFolder::SetUp();
        schema::copyDeliveredDatabase(databaseFile);
        database = db::OpenDatabase(databaseFile.string());
    }

    db::Database database;
};

// Every row's value of one column, as a bound text box shows it ("" for Null).
inline std::vector<std::string> columnTexts(db::Database& database, const std::string& source,
                                            const std::string& column) {
    std::vector<std::string> texts;
    db::Recordset rows = database.OpenRecordset(source);
    for (; !rows.isEOF(); rows.MoveNext())
        texts.push_back(rows.Fields(column).text());
    rows.Close();
    return texts;
}

inline long rowCount(db::Database& database, const std::string& source) {
    db::Recordset rows = database.OpenRecordset(source);
    const long count = rows.RecordCount();
    rows.Close();
    return count;
}

}  // namespace schema_test
