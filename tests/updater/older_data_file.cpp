/*
 * Builds a database in an older layout inside one transaction. Each catalogue table is recreated
 * by olderTable, which keeps, drops or alters each column through olderField and olderSlipField
 * and picks the indexes. The delivered data is loaded next, bridge 4's requirements from 7 up are
 * deleted, and addPeopleAndSlips adds a scout, an adult, their history rows and the slips. The
 * transaction is committed only after every step, then the file is closed.
 */
#include "tests/updater/older_data_file.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/db/database.h"
#include "platform/runtime/date.h"
#include "schema/catalogue.h"
#include "schema/data_loader.h"
#include "schema/delivered_database.h"
#include "schema/table_definition.h"

namespace testsupport {

// The IDs must match rows still there after ID 3 is deleted, since each slip is written by an
// UPDATE on its ID and an unknown ID would change nothing.
const std::vector<OlderSlip> kOlderSlips = {
    {1, "Zoo trip", "City Zoo", "$12.50", true},
    {2, "O'Brien's farm visit", "Green Acres", "", false},
    {4, "Camp-out", "Camp Whispering Pines, Lake Road", "$40.00", false},
};

namespace {

// rptPermission is given the same older fields as Permission.
bool isSlipTable(std::string_view table) {
    return table == "Permission" || table == "rptPermission";
}

// A slip field of the older kind: texts of the default size without a default or a rule, Marked without a
// default; the last two phone fields did not exist yet, nor did the scout's fields of rptPermission.
std::optional<db::FieldDef> olderSlipField(const schema::ColumnSpec& column) {
    static const std::vector<std::string_view> later = {
        "EmergencyPhone", "LeaderPhone", "Name",     "HomePhone", "AltContact",
        "AltPhone",       "PhyName",     "PhyPhone", "Allergies", "OtherInfo"};
    // A later column yields no field at all, so the table is built without it.
    if (std::find(later.begin(), later.end(), column.name) != later.end()) {
        return std::nullopt;
    }
    if (column.type == schema::ColumnType::Text) {
        // Only name and type are kept, so the text takes the default size and none of the
        // catalogue's default or empty-text rule.
        return db::FieldDef(std::string(column.name), db::FieldType::Text);
    }
    db::FieldDef field = schema::fieldDefinition(column);
    // Other types keep the catalogue's definition but with an empty default.
    field.setDefaultValue("");
    return field;
}

std::optional<db::FieldDef> olderField(std::string_view table, const schema::ColumnSpec& column) {
    // EmailAddress is dropped from every table whose catalogue entry lists it.
    if (column.name == "EmailAddress") {
        return std::nullopt;
    }
    if (isSlipTable(table)) {
        return olderSlipField(column);
    }
    db::FieldDef field = schema::fieldDefinition(column);
    if (table == "Scout - Attendance" && column.name == "Uniform") {
        // In the older layout Uniform refuses the empty text.
        field.setAllowZeroLength(false);
    } else if (table == "Scout - NonDuesMoney" && column.name == "CheckNum") {
        field.setDefaultValue("");
    }
    return field;
}

db::TableDef olderTable(const db::Database& database, const schema::TableSpec& spec) {
    db::TableDef table = database.CreateTableDef(std::string(spec.name));
    for (const schema::ColumnSpec& column : spec.columns) {
        if (const auto field = olderField(spec.name, column)) {
            table.Fields().Append(*field);
        }
    }
    // Permission gets only a unique primary index named PrimaryKey on ID, Scout - Requirements
    // gets no index, and every other table gets the catalogue's indexes.
    if (spec.name == "Permission") {
        table.Indexes().Append(
            table.CreateIndex("PrimaryKey").setUnique(true).setPrimary(true).setFields("ID"));
    } else if (spec.name != "Scout - Requirements") {
        for (const schema::IndexSpec& index : spec.indexes) {
            table.Indexes().Append(schema::indexDefinition(index));
        }
    }
    return table;
}

void addRow(db::Database& database, const std::string& table,
            const std::vector<std::pair<std::string, runtime::Variant>>& values) {
    db::Recordset rows = database.OpenRecordset(table);
    // One row per call: fields not named in the values are not set here.
    rows.AddNew();
    for (const auto& [field, value] : values) {
        rows.Fields(field).setValue(value);
    }
    rows.Update();
    rows.Close();
}

void addPeopleAndSlips(db::Database& database) {
    // The date that the tests expect back as each slip's DateFrom, "3/5/2026".
    const runtime::Date day = runtime::Date::fromYmd(2026, 3, 5);
    addRow(database, "Scout - Personal",
           {{"FirstName", "Ann"}, {"LastName", "O'Brien"}, {"Troop", "Troop 12"}});
    addRow(database, "Adult - Personal",
           {{"FirstName", "Beth"}, {"LastName", "Best"}, {"Troop", "Troop 12"}});
    addRow(database, "Scout - Attendance", {{"ID", 1}, {"DateAtt", day}, {"Uniform", "Yes"}});
    addRow(database, "Scout - NonDuesMoney",
           {{"ID", 1}, {"DateNDM", day}, {"CheckNum", "101"}, {"Amount", 5}});
    // Adding four slips and deleting ID 3 leaves IDs 1, 2 and 4, the gap kOlderSlips describes.
    for (long id = 1; id <= 4; ++id) {
        addRow(database, "Permission", {{"Activity", "slip " + std::to_string(id)}});
    }
    database.Execute("DELETE * FROM Permission WHERE ID=3");
    for (const OlderSlip& slip : kOlderSlips) {
        // The values are bound as parameters, so the apostrophe in "O'Brien's farm visit" needs no
        // escaping.
        database.Execute(
            "UPDATE Permission SET Activity=?, Destination=?, Cost=?, Marked=?, DateFrom=? WHERE ID=?",
            {slip.activity, slip.destination, slip.cost, slip.marked, day, slip.id});
    }
    addRow(database, "rptPermission", {{"ID", 1}, {"Activity", "printed before"}});
}

}  // namespace

void buildOlderDataFile(const std::filesystem::path& file) {
    db::Database database = db::CreateDatabase(file.string());
    db::Transaction allOrNothing(database);
    for (const schema::TableSpec& spec : schema::tables()) {
        database.TableDefs().Append(olderTable(database, spec));
    }
    schema::loadDataFolder(database, schema::deliveredDataFolder());
    // Removes requirements 7 and 8 of bridge 4, which the delivered data holds.
    database.Execute("DELETE * FROM Bridgereqs WHERE ID=4 AND ReqNum>=7");
    addPeopleAndSlips(database);
    // Nothing is committed before all tables, data, deletions and rows are in.
    allOrNothing.commit();
    database.Close();
    db::closeSharedConnection(file.string());
}

}  // namespace testsupport
