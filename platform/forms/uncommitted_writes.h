#pragma once
// Writes the program cannot commit are never dropped without a word. A failed commit is one of two cases:
//   - Another program reads the data file (and goes on past the wait for it): the writes stay pending. The
//     user is told once that they are not in the file yet; they are tried again at every wait and, while the
//     user does nothing, on the backend's clock, so that the file is free again soon after the other program
//     lets go. When the program lets go of the file (closed, replaced, the program ends) she is asked to try
//     again or to give them up.
//   - The disk refused them (full, failing) and SQLite undid them: they are lost. The user is told so and
//     what to do, and the open windows show again what the file holds where they can.
namespace forms {

class UiBackend;

// How often pending writes are tried again while the user does nothing.
inline constexpr int kPendingWritesRetryMs = 3000;

// Commits every file's pending writes; a failure is told rather than raised.
void commitPendingWritesOrTell();

// The backend's clock: pending writes are tried again, as one user action.
void tryPendingWritesAgain();

// Installed with a backend: the question and the notice given when a file with uncommitted writes is let go.
void askAboutUncommittedWritesThrough(UiBackend* backend);

}  // namespace forms
