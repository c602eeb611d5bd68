#include "platform/db/database.h"
#include "platform/runtime/error.h"

namespace db {

Transaction::Transaction(Database& database) : database_(database) {
    database_.BeginTrans();
}

Transaction::~Transaction() {
    if (open_) {
        try {
            database_.Rollback();
        } catch (const runtime::RuntimeError&) {
            // The database was closed meanwhile; its connection already dropped the unfinished work.
        }
    }
}

void Transaction::commit() {
    database_.CommitTrans();
    open_ = false;
}

}  // namespace db
