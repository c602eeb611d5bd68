/*
 * One file-level flag is shared by every guard: a guard claims it only when it is clear, and only
 * the guard that claimed it clears it.
 */
#include "shell/upkeep_one_at_a_time.h"

namespace quill {
namespace {

bool upkeepRunning = false;

}  // namespace

OneUpkeepAtATime::OneUpkeepAtATime() : claimed_(!upkeepRunning) {
    upkeepRunning = true;
}

OneUpkeepAtATime::~OneUpkeepAtATime() {
    if (claimed_) {
        upkeepRunning = false;
    }
}

}  // namespace quill
