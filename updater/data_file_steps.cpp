/*
 * Carries out single schema and data changes on an open database for the update run, each reaching
 * its table by name. Where the catalogue defines the new field or index, the step builds it from
 * that entry. The steps share no state; frmUpdate calls them in turn inside one transaction.
 */
#include "updater/data_file_steps.h"

#include <string>

#include "schema/catalogue.h"
#include "schema/person_key_indexes.h"
#include "schema/table_definition.h"
#include "updater/catalogue_table.h"

namespace quillfix {

namespace {

// Fields are reached by position where the older layouts put them: the third field of each table.
constexpr int kThirdField = 2;

// Appends one row of bridge 4 to the open recordset, and Update writes it, so each call adds
// exactly one row.
void addRequirement(db::Recordset& requirements, int number, const std::string& text) {
    requirements.AddNew();
    requirements.Fields("ID").setValue(4);
    requirements.Fields("ReqNum").setValue(number);
    requirements.Fields("Requirement").setValue(text);
    requirements.Update();
}

}  // namespace

void allowEmptyUniform(db::Database& database) {
    db::FieldDef uniform = database.TableDefs("Scout - Attendance").Fields(kThirdField);
    // Checked first so that a file which already allows the empty text is left untouched.
    if (!uniform.AllowZeroLength()) {
        uniform.setAllowZeroLength(true);
    }
}

void addEmailAddress(db::Database& database, std::string_view personTable) {
    db::TableDef table = database.TableDefs(personTable);
    table.Fields().Append(schema::fieldDefinition(catalogueColumn(personTable, "EmailAddress")));
}

void defaultCheckNumberToZero(db::Database& database) {
    db::FieldDef checkNumber = database.TableDefs("Scout - NonDuesMoney").Fields(kThirdField);
    if (checkNumber.DefaultValue() != "0") {
        checkNumber.setDefaultValue("0");
    }
}

void addRequirementIndex(db::Database& database, std::string_view indexName) {
    db::TableDef requirements = database.TableDefs("Scout - Requirements");
    // Scans all the catalogue's indexes, so a name the catalogue lacks appends nothing and raises
    // nothing.
    for (const schema::IndexSpec& index : catalogueTable("Scout - Requirements").indexes) {
        if (index.name == indexName) {
            requirements.Indexes().Append(schema::indexDefinition(index));
        }
    }
}

void addPersonKeyIndexes(db::Database& database) {
    schema::addPersonKeyIndexes(database);
}

void addBridgingRequirements(db::Database& database) {
    db::Recordset seventh = database.OpenRecordset("Select * FROM Bridgereqs WHERE ID=4 AND REQNUM=7");
    // BOF and EOF are both true only for an empty result, so rows 7 and 8 are added once; a later
    // run finds row 7 and adds neither.
    if (seventh.isBOF() && seventh.isEOF()) {
        addRequirement(seventh, 7,
                       "Design your own bridging ceremony.  Consult the GSUSA resource \"Ceremonies in Girl "
                       "Scouting\" for ideas.");
        addRequirement(seventh, 8, "Plan and participate in a summer Girl Scout activity.");
    }
    seventh.Close();
}

}  // namespace quillfix
