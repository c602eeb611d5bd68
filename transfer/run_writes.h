#pragma once
// A transfer's writes to its target, committed a batch of people at a time. The run lets pending window
// events through once per person, and each time the program lets events through it commits what was written;
// a thousand people would so cost a thousand commits, each waiting for the disk. The run holds its writes
// instead and commits them at the end of each batch of people it reads together, and at its end, before it
// says it is complete. A commit that fails (another program reads the target, the disk is full) undoes that
// batch alone and is the run's failure: the people of earlier batches are in the file, and what the window
// reports matches what the file holds.
#include "platform/db/database.h"

namespace quill {

class WritesOfTheRun {
  public:
    // Raises when what was written before the run cannot be committed: the run then writes nothing.
    explicit WritesOfTheRun(db::Database& target);
    // Commits too when the run ended by a failure, keeping what was written before it; a commit that fails
    // then undoes its batch, and the failure that ended the run is the one reported.
    ~WritesOfTheRun();
    WritesOfTheRun(const WritesOfTheRun&) = delete;
    WritesOfTheRun& operator=(const WritesOfTheRun&) = delete;

    // Writes what the run holds into the file, and holds what follows. Raises when the writes cannot be
    // committed; they are undone then.
    void commit();
    // No commit of the run has failed.
    bool allWritten() const { return allWritten_; }

  private:
    db::Database& target_;
    bool allWritten_ = true;
};

}  // namespace quill
