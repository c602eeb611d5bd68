#pragma once
// A transfer's writes to its target. The run lets the waiting window events through as it goes, now and then
// rather than at every person (forms::EventsAreDue), and other windows may write to the file then. So it
// holds no open transaction while they do: before each time it commits what it wrote, and after it commits
// what the other windows left pending as their own, so that no write of theirs is ever undone with the run's
// or carried into the file by it. Committing only when events are due keeps a thousand people from costing
// a thousand waits for the disk.
//
// The run halts, writing nothing more, when the file cannot take a commit:
//   - its own commit fails (another program reads the target, the disk is full): what it wrote since its last
//     commit is undone and the failure is the run's. The people written before are in the file, and what the
//     window reports matches what the file holds. Trying again at every person left would only make the
//     window wait for the other program each time.
//   - what other windows wrote meanwhile is kept out by another program: the user was told it is kept, so it
//     stays pending, to be written as soon as the file is free; anything the run wrote from then on would go
//     in with it, or be undone with it.
//   - SQLite undid what the run had pending (the disk failed while the run wrote): the people written since
//     the last commit are gone, and a row written now would stand under one of them.
#include <functional>

#include "platform/db/database.h"

namespace quill {

class WritesOfTheRun {
  public:
    // Commits what the target had pending before the run; raises when it cannot: the run then writes nothing.
    explicit WritesOfTheRun(db::Database& target);
    // Commits too when the run ended by a failure of its own, keeping what was written before it; a commit
    // that fails then undoes what it held, and the failure that ended the run is the one reported. An undo
    // of SQLite's that halted the run is told then.
    ~WritesOfTheRun();
    WritesOfTheRun(const WritesOfTheRun&) = delete;
    WritesOfTheRun& operator=(const WritesOfTheRun&) = delete;

    // When events are due: commits what the run wrote, lets the events through, and commits what other
    // windows wrote to the target meanwhile, as every wait of the program does. Raises, halting the run, when
    // the run's commit fails (its writes are undone) or the other windows' writes are kept out (they stay
    // pending). Nothing to do once the run halted.
    void letEventsThroughWhenDue();
    // Writes what the run wrote into the file. Raises, halting the run, when it cannot be committed; it is
    // undone then. Nothing to do once the run halted.
    void commit();
    // Runs a piece of the run's writing. A failure that undid what the run had pending (db::WritesUndone)
    // halts the run and is raised; the run's end tells the undo to the file, so that no write is made in
    // between. Once the run halted the work does not run: the failure that halted it is raised.
    void write(const std::function<void()>& work);
    // The run may write nothing more (see above).
    bool halted() const { return haltedBy_ != 0; }

  private:
    void halt(int number) { haltedBy_ = number; }
    void commitWhatOtherWindowsWrote();

    db::Database& target_;
    int haltedBy_ = 0;         // the number of the failure that halted the run
    bool undoToTell_ = false;  // SQLite undid the run's writes, and no commit has told it yet
};

}  // namespace quill
