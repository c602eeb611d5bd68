#pragma once
// The program as a whole: ending it, letting waiting events run, and the one path every user action takes.
#include <functional>

namespace forms {

// Thrown by End() to stop every running handler. It is not a std::exception, so the "carry on" helper of the
// windows never catches it; the user-action path does.
struct ProgramEnded {};

// Ends the program at once: every window closes without QueryUnload, Unload or any store of its data
// controls, timers stop, modal loops end, and nothing after End() runs.
[[noreturn]] void End();
// True once End() ran or the last loaded window unloaded.
bool ProgramHasEnded();

// Runs the events waiting (paints, clicks, timer ticks) once, then returns.
void DoEvents();
// A long run lets the waiting events through now and then rather than at every step, so that what it must do
// before each time (commit its writes) costs little: true when the backend's interval
// (UiBackend::runEventsInterval) has passed since events last ran, and before they ever ran.
bool EventsAreDue();

// Runs one user action (a click, a key, a timer tick): the database writes it made are committed when it
// returns and End() inside it ends here. The database files it opens stay connected until it returns. A
// window unloaded during an action lives on until the next outermost action starts, so the code after the
// unload (and a test reading it afterwards) still runs on it. Backends call the controls' user* methods,
// which come through here.
void runUserAction(const std::function<void()>& action);

// The program waits for the user (message box, modal window, DoEvents, end of a handler): pending database
// writes are committed. A commit that fails is told to the user once and tried again at the next wait
// (uncommitted_writes.h); it never stops the handler that is running.
void waitingForUser();
// After a wait: when End() ran meanwhile (a click during DoEvents, a timer under a message box), the running
// handler stops too.
void stopIfEnded();

// A fresh program for a test sandbox: every window is forgotten without its closing steps, the end flag and
// the mouse pointer are reset. The backend stays installed.
void resetProgram();

}  // namespace forms
