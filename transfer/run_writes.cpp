#include "transfer/run_writes.h"

#include "platform/forms/program.h"
#include "platform/runtime/error.h"

namespace quill {

// The run starts from a file that holds everything written before it: undoing what the run wrote then
// undoes nothing of the user's earlier changes.
WritesOfTheRun::WritesOfTheRun(db::Database& target) : target_(target) {
    target_.commitNow();
}

WritesOfTheRun::~WritesOfTheRun() {
    try {
        target_.commitNowOrUndo();
    } catch (const runtime::RuntimeError&) {
        // The failure that ended the run is the one reported; what could not be written was undone.
    }
}

void WritesOfTheRun::letEventsThroughWhenDue() {
    if (!forms::EventsAreDue()) {
        return;
    }
    commit();
    forms::DoEvents();
    target_.commitNow();
}

void WritesOfTheRun::commit() {
    try {
        target_.commitNowOrUndo();
    } catch (const runtime::RuntimeError&) {
        allWritten_ = false;
        throw;
    }
}

}  // namespace quill
