#pragma once
// The two copy mechanisms of a transfer, the same in both directions (QUILRY.MDB to a transfer file and
// back): a person's row into the target's person table, numbered there, and the person's history rows under
// that new number. Every value travels as a bound parameter, so no stored text can break a statement, and a
// Null value arrives as Null. Every value is converted to its target field's type as a field write converts
// it: a value that is no value of its field (a date column holding other text, a number beyond range) is
// refused with 3421 rather than stored as it came.
#include <functional>
#include <map>
#include <string>

#include "platform/db/database.h"
#include "transfer/transfer_tables.h"

namespace quill {

// Runs one step of a copy: the export carries on past a failing step, the import stops at the first.
using CopyStep = std::function<void(const std::function<void()>&)>;

// The person ID that ends a person list entry ("Smith, Jane (12)" gives 12); 13 when it is no number.
long PersonIdOfEntry(const std::string& entry);

// The target's field definitions, read once a table.
class TargetFields {
  public:
    explicit TargetFields(db::Database& target) : target_(target) {}
    // The table's fields; 3265 when the target has no such table.
    const db::FieldDefs& of(std::string_view table);

  private:
    db::Database& target_;
    std::map<std::string, db::FieldDefs, std::less<>> tables_;
};

// The person's row in the source; raises 3021 on reading it when the source holds no such person.
db::Recordset OpenPersonRow(db::Database& source, PersonKind kind, long id);

// Adds the person's row to the target's person table, every column but the AutoNumber ID as the source holds
// it, and gives the ID the target assigned to this very row. A source column the target lacks raises 3265; a
// row that was not added raises 3021, so that no history is ever filed under another person's ID.
long CopyPersonRow(db::Recordset& personRow, db::Database& target, TargetFields& fields, PersonKind kind);

// Copies each history row of the person, table by table in the kind's order, into the target under the new
// ID. Reading a table and writing each row are steps of the caller's kind.
void CopyHistory(db::Database& source, db::Database& target, TargetFields& fields, PersonKind kind,
                 long oldId, long newId, const CopyStep& step);

}  // namespace quill
