#pragma once
// A transfer's writes to its target kept together for the whole run: the run lets pending window events
// through once per person, and each time the program lets events through it commits what was written; a
// thousand people would so cost a thousand commits, each waiting for the disk. Held in one transaction, the
// run's writes reach the disk once, at its end. Nothing of the run's outcome changes: what was copied before
// a failure stays, as it would have without the transaction.
#include "platform/db/database.h"

namespace quill {

class WritesOfTheRun {
  public:
    explicit WritesOfTheRun(db::Database& target);
    // Commits too when the run ended by a failure, keeping what was written before it.
    ~WritesOfTheRun();
    WritesOfTheRun(const WritesOfTheRun&) = delete;
    WritesOfTheRun& operator=(const WritesOfTheRun&) = delete;

    // The run's end: raises when the writes cannot be committed.
    void commit();

  private:
    db::Database& target_;
    bool open_ = true;
};

}  // namespace quill
