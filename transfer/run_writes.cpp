#include "transfer/run_writes.h"

#include "platform/runtime/error.h"

namespace quill {

// The run starts from a file that holds everything written before it: a batch undone when it cannot be
// written then undoes nothing of the user's earlier changes.
WritesOfTheRun::WritesOfTheRun(db::Database& target) : target_(target) {
    db::commitPendingWrites();
    target_.BeginTrans();
}

WritesOfTheRun::~WritesOfTheRun() {
    try {
        target_.CommitTrans();
        target_.commitNowOrUndo();
    } catch (const runtime::RuntimeError&) {
        // The failure that ended the run is the one reported; a batch that could not be written was undone.
    }
}

void WritesOfTheRun::commit() {
    target_.CommitTrans();
    try {
        target_.commitNowOrUndo();
    } catch (const runtime::RuntimeError&) {
        allWritten_ = false;
        target_.BeginTrans();
        throw;
    }
    target_.BeginTrans();
}

}  // namespace quill
