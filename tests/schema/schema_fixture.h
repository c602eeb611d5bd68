#pragma once
// A folder of its own for each test, removed afterwards, and a fresh delivered database in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "schema/delivered_database.h"
#include "tests/support/temporary_folder.h"

namespace schema_test {

class FreshFolder : public ::testing::Test {
  protected:
    void TearDown() override {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            db::closeSharedConnection(entry.path().string());
        }
    }

  private:
    testsupport::TemporaryFolder temporary_{"quill-schema"};

  protected:
    const std::filesystem::path folder = temporary_.path();
    const std::filesystem::path databaseFile = folder / "QUILRY.MDB";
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
