#pragma once
// The window layer's program-wide state. Internal to platform/forms.
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
class Form;
class UiBackend;
}  // namespace forms

namespace forms::detail {

struct ProgramState {
    UiBackend* backend = nullptr;
    std::vector<std::unique_ptr<Form>> loaded;    // in load order
    std::vector<std::unique_ptr<Form>> unloaded;  // kept alive until the next outermost user action starts
    std::vector<Form*> modalStack;                // innermost last
    std::vector<Form*> shownOrder;                // shown windows, most recently active last
    Form* active = nullptr;
    int actionDepth = 0;
    bool ended = false;      // End() ran or the last window unloaded
    bool endCalled = false;  // End() ran: running handlers stop
    int mousePointer = 0;
    // The user knows that writes could not be committed and are still pending.
    bool toldWritesPending = false;
    // When DoEvents last let the waiting events through.
    std::optional<std::chrono::steady_clock::time_point> eventsLastRan;
};

ProgramState& program();

// The window became the program's active window: Form_Activate unless it already was.
void activate(Form& form);
// The active window went away: the most recently active shown window (the top modal one first) takes over.
void activateNext();
void forgetShown(Form& form);
void freeUnloadedWhenIdle();

}  // namespace forms::detail
