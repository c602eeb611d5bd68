#include "transfer/run_writes.h"

#include "platform/runtime/error.h"

namespace quill {

WritesOfTheRun::WritesOfTheRun(db::Database& target) : target_(target) {
    target_.BeginTrans();
}

WritesOfTheRun::~WritesOfTheRun() {
    if (open_) {
        try {
            target_.CommitTrans();
        } catch (const runtime::RuntimeError&) {
            // The failure that ended the run is the one reported; the connection drops what it cannot keep.
        }
    }
}

void WritesOfTheRun::commit() {
    open_ = false;
    target_.CommitTrans();
}

}  // namespace quill
