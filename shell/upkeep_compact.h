#pragma once
// Compact Database (Utilities menu of the main window): a compacted copy of the whole database to QUILRY.CDB,
// then the purge of the live database, every troop at once: rows marked for deletion, and history rows whose
// person no longer exists. The record windows only mark rows; this is where marked rows go.
#include "shell/upkeep_status.h"

namespace quill {

// After OK to the confirmation: the copy, written complete before it replaces the last one; only when it
// worked, the purge as one transaction, group by group on the status labels; then "Compact complete." or,
// when a step failed, "Error Encountered - " and the number instead (nothing purged). Sets MsgAnswer.
// Ignored while Compact Database or Erase Unawarded Badge Marks runs.
void RunCompactDatabase(const UpkeepStatus& status);

}  // namespace quill
