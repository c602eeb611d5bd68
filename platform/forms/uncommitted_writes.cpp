#include "platform/forms/uncommitted_writes.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/data_control.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/forms/program_state.h"
#include "platform/forms/ui_backend.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

std::string pendingText(const std::string& file, const runtime::RuntimeError& failure) {
    return "Your last changes could not be written to " + file + " (Error " +
           std::to_string(failure.number()) + "): another program may be using the file.";
}

std::string lostText(const std::string& file, const runtime::RuntimeError& failure) {
    const bool full = failure.number() == runtime::err::DiskFull;
    return "Your last changes could not be written to " + file + " (Error " +
           std::to_string(failure.number()) +
           "): " + (full ? "the disk is full." : "the disk reported an error.") +
           "\r\rThey are lost: they are not in the file and Quillery cannot write them later. " +
           (full ? "Make room on the disk" : "Check the disk") + ", then enter them again.";
}

// The boxes go straight to the backend: a message box is itself a wait, which would commit again.
int show(UiBackend& backend, const std::string& prompt, int buttons) {
    return backend.messageBox(messageBoxRequest(prompt, buttons | vbExclamation, ""));
}

void tellPending(detail::ProgramState& state, const runtime::RuntimeError& failure) {
    if (state.toldWritesPending || state.backend == nullptr) {
        return;
    }
    state.toldWritesPending = true;
    show(*state.backend,
         pendingText("the data file", failure) +
             "\r\rThey are not saved yet. Quillery keeps them and writes them as soon as it can.",
         vbOKOnly);
    state.backend->retryPendingWrites(true);
}

void stopTryingAgain(detail::ProgramState& state) {
    if (state.toldWritesPending && state.backend != nullptr) {
        state.backend->retryPendingWrites(false);
    }
    state.toldWritesPending = false;
}

void tellLost(detail::ProgramState& state, const db::WritesUndone& lost) {
    if (state.backend == nullptr) {
        return;
    }
    show(*state.backend, lostText("the data file", lost), vbOKOnly);
    // The windows that showed the lost writes as saved show the file's rows again, where not editing.
    forEachDataControlOfLoadedWindows([](DataControl& rows) { rows.showWhatTheFileHolds(); });
}

void commitOrTell(bool waitForOtherPrograms) {
    detail::ProgramState& state = detail::program();
    try {
        if (waitForOtherPrograms) {
            db::commitPendingWrites();
        } else {
            db::commitPendingWritesWithoutWaiting();
        }
        stopTryingAgain(state);
    } catch (const db::WritesUndone& lost) {
        tellLost(state, lost);
        // Lost writes are raised before those another program keeps out of another file, which would go
        // untold: one more try, which has nothing left to undo, tells them too.
        commitOrTell(false);
    } catch (const runtime::RuntimeError& failure) {
        tellPending(state, failure);
    }
}

}  // namespace

// Once the user knows writes are kept out, later tries do not make her wait for the other program at every
// step.
void commitPendingWritesOrTell() {
    commitOrTell(!detail::program().toldWritesPending);
}

void tryPendingWritesAgain() {
    runUserAction([] {});
}

void askAboutUncommittedWritesThrough(UiBackend* backend) {
    if (backend == nullptr) {
        db::setUncommittedWritesHandling({});
        return;
    }
    db::setUncommittedWritesHandling({
        .tryAgain =
            [backend](const std::string& file, const runtime::RuntimeError& failure) {
                return show(*backend,
                            pendingText(file, failure) +
                                "\r\rChoose Retry once the file is free, or Cancel to give the changes up: "
                                "they are then lost.",
                            vbRetryCancel) == vbRetry;
            },
        .tellLost =
            [backend](const std::string& file, const runtime::RuntimeError& failure) {
                show(*backend, lostText(file, failure), vbOKOnly);
            },
    });
}

}  // namespace forms
