// Column rules the windows and the updater read back or rely on: defaults, the empty-text rule, the indexes,
// the fields the updater addresses by position, and the key of the permission slips.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/error.h"
#include "schema_fixture.h"

namespace schema_test {
namespace {

using RulesTest = DeliveredDatabase;

struct FieldRule {
    const char* table;
    const char* field;
    const char* defaultValue;
    bool allowZeroLength;
};

// Each row is checked three ways: the default text must match exactly, the zero-length flag must
// match, and the field must not be Required. The default is compared as exact text, so a row
// expecting two quote characters and a row expecting an empty default are different expectations.
TEST_F(RulesTest, DefaultsAndEmptyTextRulesAreThoseTheUpdaterSets) {
    const FieldRule rules[] = {
        {"Scout - Personal", "EmailAddress", "\"\"", true},
        {"Adult - Personal", "EmailAddress", "\"\"", true},
        {"Scout - Personal", "LastName", "", true},
        {"Scout - Attendance", "Uniform", "", true},
        {"Scout - NonDuesMoney", "CheckNum", "0", true},
        {"Scout - Dues", "CheckNum", "", true},
        {"Scout - Requirements", "Category", "", true},
        {"Scout - Camping", "Days", "", true},
        {"Calendar", "entry", "", true},
        {"Permission", "Marked", "No", false},
        {"Permission", "Activity", "\"\"", false},
        {"Permission", "Destination", "\"\"", true},
        {"Permission", "LeaderPhone", "\"\"", true},
        {"rptPermission", "Marked", "", false},
        {"rptPermission", "Activity", "\"\"", false},
        {"rptPermission", "Cost", "\"\"", true},
        {"rptPermission", "OtherInfo", "\"\"", true},
    };
    // Every listed field is looked up by table and field name, so a renamed table or column fails
    // here rather than in the updater.
    for (const FieldRule& rule : rules) {
        const db::FieldDef field = database.TableDefs(rule.table).Fields(rule.field);
        EXPECT_EQ(field.DefaultValue(), rule.defaultValue) << rule.table << "." << rule.field;
        // The zero-length flag is compared only for Text and Memo columns. For a column of any
        // other type, the flag written in the row is ignored.
        if (field.Type() == db::FieldType::Text || field.Type() == db::FieldType::Memo) {
            EXPECT_EQ(field.AllowZeroLength(), rule.allowZeroLength) << rule.table << "." << rule.field;
        }
        // This holds for every row, whatever the row's other values.
        EXPECT_FALSE(field.Required()) << rule.table << "." << rule.field;
    }
}

TEST_F(RulesTest, TheUpdaterFindsUniformAndCheckNumAsTheThirdFields) {
    // Fields(2) is the third field because positions count from 0. Inserting or reordering a
    // column ahead of these moves them off position 2.
    EXPECT_EQ(database.TableDefs("Scout - Attendance").Fields(2).Name(), "Uniform");
    EXPECT_EQ(database.TableDefs("Scout - NonDuesMoney").Fields(2).Name(), "CheckNum");
}

TEST_F(RulesTest, OnlyScoutRequirementsCarriesNamedIndexes) {
    const db::IndexDefs indexes = database.TableDefs("Scout - Requirements").Indexes();
    // ASSERT stops the test here, so the lookups by name below never run against a table with the
    // wrong number of indexes.
    ASSERT_EQ(indexes.Count(), 2);
    for (const char* name : {"ScoutID", "BadgeID"}) {
        const db::IndexDef index = indexes(name);
        // Each index covers only the column of its own name. Fields() returns that column list as
        // text, so a second column in the index would change it.
        EXPECT_EQ(index.Fields(), name);
        EXPECT_FALSE(index.Unique()) << name;
        EXPECT_FALSE(index.Primary()) << name;
    }
    // The check runs over every table in the database. Any index added to a table other than Scout
    // - Requirements fails it.
    for (const db::TableDef& table : database.TableDefs().all()) {
        if (table.Name() != "Scout - Requirements") {
            EXPECT_EQ(table.Indexes().Count(), 0) << table.Name();
        }
    }
}

TEST_F(RulesTest, ASlipIdIsItsKeyAndIsNumberedByTheDatabase) {
    // Neither slip sets ID, so the two rows get 1 and 2 only if the database numbers them itself.
    for (const char* activity : {"Zoo Trip", "Camp Out"}) {
        db::Recordset slips = database.OpenRecordset("Permission");
        slips.AddNew();
        slips.Fields("Activity").setValue(activity);
        slips.Update();
        // The recordset is closed after each insert, and each slip is added through a new one.
        slips.Close();
    }
    EXPECT_EQ(columnTexts(database, "Permission", "ID"), (std::vector<std::string>{"1", "2"}));
    try {
        // FailOnError makes a failed statement throw RuntimeError. If nothing is thrown, the
        // duplicate was stored and ADD_FAILURE records it.
        database.Execute("INSERT INTO Permission (ID, Activity) VALUES (1, 'Again')", db::FailOnError);
        ADD_FAILURE() << "a second slip with ID 1 was stored";
    } catch (const runtime::RuntimeError& error) {
        // Any other error number also fails, so a failure for an unrelated reason does not pass as
        // a duplicate-key refusal.
        EXPECT_EQ(error.number(), runtime::err::DuplicateKey);
    }
}

}  // namespace
}  // namespace schema_test
