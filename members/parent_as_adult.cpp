/*
 * Splits a parent's name and writes the parent as a new row of Adult - Personal, cancelling the
 * new row if filling or storing it raises a runtime error.
 */
#include "members/parent_as_adult.h"

#include "platform/db/database.h"
#include "platform/runtime/error.h"

namespace quill {
namespace {

void fillAdultRow(db::Recordset& adults, const ParentAsAdult& parent) {
    adults.Fields("FirstName").setValue(parent.Name.FirstName);
    adults.Fields("LastName").setValue(parent.Name.LastName);
    adults.Fields("Address").setValue(parent.Address);
    adults.Fields("City").setValue(parent.City);
    adults.Fields("State").setValue(parent.State);
    adults.Fields("Zip").setValue(parent.Zip);
    adults.Fields("HomePhone").setValue(parent.HomePhone);
    adults.Fields("WorkPhone").setValue(parent.WorkPhone);
    adults.Fields("Comments").setValue(parent.Comments);
    adults.Fields("Troop").setValue(parent.Troop);
}

}  // namespace

ParentName SplitParentName(const std::string& name) {
    // Only the first blank splits: "Mary" gives first name "" and last name "Mary", and " Smith"
    // gives "" and "Smith".
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos) {
        return {"", name};
    }
    return {name.substr(0, blank), name.substr(blank + 1)};
}

void AddParentAsAdult(const ParentAsAdult& parent) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset adults = database.OpenRecordset("Adult - Personal");
    adults.AddNew();
    try {
        fillAdultRow(adults, parent);
        adults.Update();
    } catch (const runtime::RuntimeError&) {
        if (adults.EditMode() != db::EditMode::None) {
            adults.CancelUpdate();
        }
        throw;
    }
    adults.Close();
    database.Close();
}

}  // namespace quill
