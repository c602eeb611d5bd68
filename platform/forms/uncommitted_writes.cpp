#include "platform/forms/uncommitted_writes.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program_state.h"
#include "platform/forms/ui_backend.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

std::string failureText(const std::string& file, const runtime::RuntimeError& failure) {
    return "Your last changes could not be written to " + file + " (Error " +
           std::to_string(failure.number()) +
           "): another program may be using the file, or the disk may be full.";
}

// The boxes go straight to the backend: a message box is itself a wait, which would commit again.
int show(UiBackend& backend, const std::string& prompt, int buttons) {
    return backend.messageBox(messageBoxRequest(prompt, buttons | vbExclamation, ""));
}

}  // namespace

void commitPendingWritesOrTell() {
    detail::ProgramState& state = detail::program();
    try {
        // Once the user knows, later tries do not make her wait for the other program at every step.
        if (state.toldWritesPending) {
            db::commitPendingWritesWithoutWaiting();
        } else {
            db::commitPendingWrites();
        }
        state.toldWritesPending = false;
    } catch (const runtime::RuntimeError& failure) {
        if (!state.toldWritesPending && state.backend != nullptr) {
            state.toldWritesPending = true;
            show(*state.backend,
                 failureText("the data file", failure) +
                     "\r\rThey are not saved yet. Quillery keeps them and writes them as soon as it can.",
                 vbOKOnly);
        }
    }
}

void askAboutUncommittedWritesThrough(UiBackend* backend) {
    if (backend == nullptr) {
        db::setUncommittedWritesQuestion(nullptr);
        return;
    }
    db::setUncommittedWritesQuestion([backend](const std::string& file,
                                               const runtime::RuntimeError& failure) {
        return show(*backend,
                    failureText(file, failure) +
                        "\r\rChoose Retry once the file is free, or Cancel to give the changes up: they are "
                        "then lost.",
                    vbRetryCancel) == vbRetry;
    });
}

}  // namespace forms
