#pragma once
// Erase Unawarded Badge Marks (Utilities menu of the main window): clears every "earned but not yet
// presented" mark of every scout's bridges, Try-Its, badges, patches and other awards, every troop at once.
#include "shell/upkeep_status.h"

namespace quill {

// After Yes to the question: every mark cleared in one transaction, dates and statuses unchanged; then
// "Erase Unawarded Badge Marks complete." or, when it failed, "Error Encountered - " and the number instead
// (no mark cleared). Sets MsgAnswer. Ignored while Compact Database or Erase Unawarded Badge Marks runs.
void RunEraseUnawardedBadgeMarks(const UpkeepStatus& status);

}  // namespace quill
