#pragma once
// A transfer's writes to its target. The run lets the waiting window events through as it goes, now and then
// rather than at every person (forms::EventsAreDue), and other windows may write to the file then. So it
// holds no open transaction while they do: before each time it commits what it wrote, and after it commits
// what the other windows left pending as their own, so that no write of theirs is ever undone with the run's
// or carried into the file by it. Committing only when events are due keeps a thousand people from costing
// a thousand waits for the disk. A commit that fails (another program reads the target, the disk is full)
// undoes what the run wrote since its last commit and is the run's failure: the people written before are in
// the file, and what the window reports matches what the file holds.
#include "platform/db/database.h"

namespace quill {

class WritesOfTheRun {
  public:
    // Commits what the target had pending before the run; raises when it cannot: the run then writes nothing.
    explicit WritesOfTheRun(db::Database& target);
    // Commits too when the run ended by a failure, keeping what was written before it; a commit that fails
    // then undoes what it held, and the failure that ended the run is the one reported.
    ~WritesOfTheRun();
    WritesOfTheRun(const WritesOfTheRun&) = delete;
    WritesOfTheRun& operator=(const WritesOfTheRun&) = delete;

    // When events are due: commits what the run wrote, lets the events through, and commits what other
    // windows wrote to the target meanwhile. Raises when a commit fails: the run's writes are then undone,
    // the other windows' stay pending.
    void letEventsThroughWhenDue();
    // Writes what the run wrote into the file. Raises when it cannot be committed; it is undone then.
    void commit();
    // No commit of the run has failed.
    bool allWritten() const { return allWritten_; }

  private:
    db::Database& target_;
    bool allWritten_ = true;
};

}  // namespace quill
