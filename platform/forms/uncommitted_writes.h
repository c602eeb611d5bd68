#pragma once
// Writes the program cannot commit: another program reads the data file (and goes on reading past the wait
// for it), or the disk is full. They are never dropped without a word. When the program waits for the user
// and the commit fails, the writes stay pending, to be committed at a later wait, and the user is told once
// that they are not in the file yet. When the program lets go of the file (it is closed, replaced, or the
// program ends) she is asked to try again or to give them up.
namespace forms {

class UiBackend;

// Commits every file's pending writes; a failure is told rather than raised.
void commitPendingWritesOrTell();

// Installed with a backend: the question asked when a file with uncommitted writes is let go of.
void askAboutUncommittedWritesThrough(UiBackend* backend);

}  // namespace forms
