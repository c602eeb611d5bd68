/*
 * Holds the program-wide window state in one function-local ProgramState and drives it: the active
 * window, the order windows were last active, the modal stack, unloaded windows and the end flags.
 * Every user action passes through runUserAction, which counts nesting so that unloaded windows
 * are freed only when an outermost action starts, and which commits writes at the end. End()
 * closes every window and throws ProgramEnded, which runUserAction absorbs, and stopIfEnded throws
 * it again after any wait.
 */
#include "platform/forms/program.h"

#include <algorithm>

#include "platform/db/database.h"
#include "platform/forms/form.h"
#include "platform/forms/program_state.h"
#include "platform/forms/ui_backend.h"
#include "platform/forms/uncommitted_writes.h"

namespace forms {
namespace detail {

ProgramState& program() {
    static ProgramState state;
    return state;
}

void activate(Form& form) {
    ProgramState& state = program();
    // Activating the window that is already active does not fire Form_Activate a second time.
    if (state.active == &form) {
        return;
    }
    state.active = &form;
    auto& order = state.shownOrder;
    // The window moves to the end of shownOrder, so activateNext falls back to it first.
    order.erase(std::remove(order.begin(), order.end(), &form), order.end());
    order.push_back(&form);
    form.Form_Activate();
}

void activateNext() {
    ProgramState& state = program();
    state.active = nullptr;
    Form* next = nullptr;
    if (!state.modalStack.empty()) {
        next = state.modalStack.back();
    } else if (!state.shownOrder.empty()) {
        next = state.shownOrder.back();
    }
    if (next != nullptr) {
        activate(*next);
    }
}

void forgetShown(Form& form) {
    ProgramState& state = program();
    std::erase(state.shownOrder, &form);
    std::erase(state.modalStack, &form);
    if (state.active == &form) {
        state.active = nullptr;
    }
}

void freeUnloadedWhenIdle() {
    ProgramState& state = program();
    // Inside an action, code after an Unload may still use the form, so unloaded forms are freed
    // only at depth 0.
    if (state.actionDepth == 0) {
        state.unloaded.clear();
    }
}

}  // namespace detail

void waitingForUser() {
    commitPendingWritesOrTell();
    if (detail::program().backend != nullptr) {
        detail::program().backend->waitingForUser();
    }
}

void runUserAction(const std::function<void()>& action) {
    // The connections stay open for the whole action, including the commit in the final
    // waitingForUser.
    const db::ConnectionsKeptOpen keptForTheAction;
    detail::ProgramState& state = detail::program();
    detail::freeUnloadedWhenIdle();
    ++state.actionDepth;
    try {
        action();
    } catch (const ProgramEnded&) {
        // The handler stopped at End(); the windows are closed already.
    } catch (...) {
        // Any other exception restores the depth and commits writes before it propagates.
        --state.actionDepth;
        waitingForUser();
        throw;
    }
    --state.actionDepth;
    waitingForUser();
}

bool ProgramHasEnded() {
    return detail::program().ended;
}

void End() {
    detail::ProgramState& state = detail::program();
    state.ended = true;
    state.endCalled = true;
    while (!state.loaded.empty()) {
        // Each call has to take the window out of loaded, because the loop runs until loaded is
        // empty.
        state.loaded.back()->closeAtProgramEnd();
    }
    state.modalStack.clear();
    state.shownOrder.clear();
    state.active = nullptr;
    waitingForUser();
    backend().endProgram();
    throw ProgramEnded{};
}

void stopIfEnded() {
    if (detail::program().endCalled) {
        throw ProgramEnded{};
    }
}

void DoEvents() {
    waitingForUser();
    backend().doEvents();
    detail::program().eventsLastRan = std::chrono::steady_clock::now();
    stopIfEnded();
}

bool EventsAreDue() {
    const auto& lastRan = detail::program().eventsLastRan;
    // Before the first DoEvents, eventsLastRan is empty, so events count as due.
    return !lastRan || std::chrono::steady_clock::now() - *lastRan >= backend().runEventsInterval();
}

void resetProgram() {
    detail::ProgramState& state = detail::program();
    UiBackend* installed = state.backend;
    state.loaded.clear();
    state.unloaded.clear();
    state = detail::ProgramState{};
    state.backend = installed;
}

}  // namespace forms
