#pragma once
// The permission-slip tables brought to the current layout: Permission rebuilt by way of PermTemp, keeping
// every slip with its ID, and rptPermission made anew holding a copy of every slip.
#include "platform/db/database.h"

namespace quillfix {

// The definition of PermTemp, not yet in the file: Permission's fields as the catalogue defines them and the
// primary index PrimaryKey on ID.
db::TableDef permTempDefinition(const db::Database& database);

// Puts PermTemp into the file (or takes up one that a stopped run left there), copies the slips into it,
// makes Permission anew from it with its defaults and empty-text rules, then makes rptPermission anew. It is
// all or nothing: a slip that PermTemp refuses, or any other failure, raises its number and leaves both
// tables as they were.
void rebuildPermissionTables(db::Database& database, const db::TableDef& permTemp);

}  // namespace quillfix
