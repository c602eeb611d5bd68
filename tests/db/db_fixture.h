#pragma once
// A fresh working folder per test with a small database of the system's kinds of table: a person table with
// an AutoNumber key, a ledger with money and Yes/No, a list kept in stored order, a slip table with an
// empty-text rule and defaults, a list with a unique index, and a table without a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/db/database.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "tests/support/current_folder.h"
#include "tests/support/error_number.h"
#include "tests/support/temporary_folder.h"

namespace dbtest {

using testsupport::errorOf;

inline void addFields(db::TableDef& table, std::initializer_list<db::FieldDef> fields) {
    for (const db::FieldDef& field : fields) {
        table.Fields().Append(field);
    }
}

inline void buildFixtureTables(db::Database& database) {
    using db::FieldDef;
    using db::FieldType;
    db::TableDefCollection tables = database.TableDefs();

    db::TableDef scouts = database.CreateTableDef("Scout - Personal");
    addFields(scouts, {FieldDef::autoNumber("ID"), FieldDef("Troop", FieldType::Text, 50),
                       FieldDef("FirstName", FieldType::Text, 50), FieldDef("LastName", FieldType::Text, 50),
                       FieldDef("EmailAddress", FieldType::Text, 75).setDefaultValue("\"\""),
                       FieldDef("Birthday", FieldType::DateTime), FieldDef("Inactive", FieldType::YesNo),
                       FieldDef("Notes", FieldType::Memo)});
    tables.Append(scouts);

    db::TableDef ledger = database.CreateTableDef("Finance-Records");
    addFields(ledger, {FieldDef::autoNumber("ID"), FieldDef("finAccount", FieldType::Text),
                       FieldDef("finDate", FieldType::DateTime), FieldDef("finCleared", FieldType::YesNo),
                       FieldDef("finAmountD", FieldType::Money), FieldDef("finAmountW", FieldType::Money),
                       FieldDef("Hours", FieldType::Number), FieldDef("finMemo", FieldType::Text, 200)});
    tables.Append(ledger);

    db::TableDef patrols = database.CreateTableDef("Patrols");
    patrols.Fields().Append(FieldDef("Name", FieldType::Text, 50));
    tables.Append(patrols);

    db::TableDef slips = database.CreateTableDef("Permission");
    addFields(slips,
              {FieldDef::autoNumber("ID"), FieldDef("Marked", FieldType::YesNo).setDefaultValue("No"),
               FieldDef("Activity", FieldType::Text, 200).setDefaultValue("\"\"").setAllowZeroLength(false),
               FieldDef("DateFrom", FieldType::DateTime),
               FieldDef("Cost", FieldType::Text, 20).setDefaultValue("\"\"")});
    slips.Indexes().Append(db::IndexDef("PrimaryKey").setPrimary(true).setFields("ID"));
    tables.Append(slips);

    db::TableDef troops = database.CreateTableDef("Troops");
    troops.Fields().Append(FieldDef("Name", FieldType::Text, 50));
    troops.Indexes().Append(db::IndexDef("Name").setUnique(true).setFields("Name"));
    tables.Append(troops);

    db::TableDef requirements = database.CreateTableDef("Scout - Requirements");
    addFields(requirements, {FieldDef("ScoutID", FieldType::Long), FieldDef("BadgeID", FieldType::Long),
                             FieldDef("ReqID", FieldType::Long), FieldDef("DateEarned", FieldType::DateTime),
                             FieldDef("Category", FieldType::Text)});
    tables.Append(requirements);
}

// Each test works in a folder of its own, made current, holding QUILRY.MDB built from the fixture tables.
class DbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = db::CreateDatabase("QUILRY.MDB", ";LANGID=0x0409;CP=1252;COUNTRY=0");
        buildFixtureTables(db_);
        db::commitPendingWrites();
    }

    void TearDown() override {
        db_ = db::Database();
        db::commitPendingWrites();
    }

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    // Adds a scout through a record set and returns her ID.
    int addScout(const std::string& first, const std::string& last, const std::string& troop = "Troop 12") {
        db::Recordset scouts = db_.OpenRecordset("Scout - Personal");
        scouts.AddNew();
        scouts.Fields("FirstName").setValue(first);
        scouts.Fields("LastName").setValue(last);
        scouts.Fields("Troop").setValue(troop);
        scouts.Update();
        return static_cast<int>(db_.lastInsertedId());
    }

  private:
    testsupport::TemporaryFolder temporary_{"quill-db"};
    testsupport::CurrentFolder current_{temporary_.path()};

  protected:
    db::Database db_;
    const std::filesystem::path folder_ = temporary_.path();
};

}  // namespace dbtest
