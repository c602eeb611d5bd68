#include "transfer/run_writes.h"

#include "platform/forms/program.h"
#include "platform/forms/uncommitted_writes.h"
#include "platform/runtime/error.h"

namespace quill {

// The run starts from a file that holds everything written before it: undoing what the run wrote then
// undoes nothing of the user's earlier changes.
WritesOfTheRun::WritesOfTheRun(db::Database& target) : target_(target) {
    target_.commitNow();
}

WritesOfTheRun::~WritesOfTheRun() {
    try {
        if (undoToTell_) {
            target_.commitNow();  // raises the undo, as told by the failure that halted the run
        }
        commit();
    } catch (const runtime::RuntimeError&) {
        // The failure that ended the run is the one reported; what could not be written was undone.
    }
}

void WritesOfTheRun::letEventsThroughWhenDue() {
    if (halted() || !forms::EventsAreDue()) {
        return;
    }
    commit();
    forms::DoEvents();
    commitWhatOtherWindowsWrote();
}

void WritesOfTheRun::commit() {
    if (halted()) {
        return;
    }
    try {
        target_.commitNowOrUndo();
    } catch (const runtime::RuntimeError& failure) {
        halt(failure.number());
        throw;
    }
}

void WritesOfTheRun::write(const std::function<void()>& work) {
    if (halted()) {
        runtime::raise(haltedBy_);
    }
    try {
        work();
    } catch (const db::WritesUndone& undone) {
        // Until the undo is told every later write of the person fails at once (nothing stands under her
        // number); the run's end tells it.
        halt(undone.number());
        undoToTell_ = true;
        throw;
    }
}

// Their commit is a wait's: a failure is told to the user (once) rather than raised, and writes another
// program keeps out stay pending, tried again on the program's clock.
void WritesOfTheRun::commitWhatOtherWindowsWrote() {
    forms::commitPendingWritesOrTell();
    if (target_.hasPendingWrites()) {
        halt(runtime::err::FileLocked);
        runtime::raise(runtime::err::FileLocked);
    }
}

}  // namespace quill
