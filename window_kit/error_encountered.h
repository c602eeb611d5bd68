#pragma once
// The closing report of a handler that carries on past failing steps: when any step failed, "Error
// Encountered - " and the number of the last failure (OK and Cancel, title "Error"), the answer kept in
// MsgAnswer.
#include "platform/runtime/carry_on.h"

namespace quill {

void ReportErrorEncountered(const runtime::CarryOn& steps);

}  // namespace quill
