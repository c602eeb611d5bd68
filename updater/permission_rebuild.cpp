#include "updater/permission_rebuild.h"

#include <string>

#include "schema/table_definition.h"
#include "updater/catalogue_table.h"

namespace quillfix {

namespace {

// Every slip that PermTemp does not hold yet (a stopped run may have copied some), or the copy fails as a
// whole with the number of the slip refused, before Permission is dropped.
void copySlipsIntoPermTemp(db::Database& database) {
    database.Execute(
        "INSERT INTO PermTemp SELECT [Permission].* FROM [Permission] WHERE ID NOT IN (SELECT ID FROM "
        "PermTemp)",
        db::FailOnError);
}

void replacePermission(db::Database& database, const db::TableDef& permTemp) {
    if (!database.TableDefs().contains("PermTemp")) {
        database.TableDefs().Append(permTemp);
    }
    if (database.TableDefs().contains("Permission")) {
        copySlipsIntoPermTemp(database);
        database.Execute("DROP TABLE Permission");
    }
    database.Execute("SELECT * INTO [Permission] FROM [PermTemp]");
    database.Execute("DROP TABLE PermTemp");
}

// The make-table carries the fields and the numbering of ID over, not the defaults and empty-text rules:
// they are set again as the catalogue gives them.
void setSlipRules(db::Database& database) {
    db::TableDef slips = database.TableDefs("Permission");
    for (const schema::ColumnSpec& column : catalogueTable("Permission").columns) {
        if (column.defaultValue.empty()) {
            continue;
        }
        db::FieldDef field = slips.Fields(column.name);
        field.setDefaultValue(std::string(column.defaultValue));
        if (schema::isTextual(column.type)) {
            field.setAllowZeroLength(column.allowZeroLength);
        }
    }
}

// rptPermission takes the catalogue's layout: the slip's fields with a plain Long ID, which the slip print
// fills with scout IDs, then the scout's contact and medical fields.
void remakePrintedSlips(db::Database& database) {
    if (database.TableDefs().contains("rptPermission")) {
        database.Execute("DROP TABLE rptPermission");
    }
    database.TableDefs().Append(schema::tableDefinition(database, catalogueTable("rptPermission")));
    database.Execute("INSERT INTO rptPermission SELECT [Permission].* FROM [Permission]", db::FailOnError);
}

}  // namespace

db::TableDef permTempDefinition(const db::Database& database) {
    db::TableDef permTemp = database.CreateTableDef("PermTemp");
    for (const schema::ColumnSpec& column : catalogueTable("Permission").columns) {
        permTemp.Fields().Append(schema::fieldDefinition(column));
    }
    permTemp.Indexes().Append(
        permTemp.CreateIndex("PrimaryKey").setUnique(true).setPrimary(true).setFields("ID"));
    return permTemp;
}

void rebuildPermissionTables(db::Database& database, const db::TableDef& permTemp) {
    db::Transaction allOrNothing(database);
    replacePermission(database, permTemp);
    setSlipRules(database);
    remakePrintedSlips(database);
    allOrNothing.commit();
}

}  // namespace quillfix
