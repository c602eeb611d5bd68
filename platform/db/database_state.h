#pragma once
// The shared state behind a Database handle.
#include <memory>
#include <vector>

namespace db::detail {

class Connection;
struct RecordsetState;

struct DatabaseState {
    std::shared_ptr<Connection> connection;
    bool closed = false;
    long recordsAffected = 0;
    // The record sets opened through this database, closed with it.
    std::vector<std::weak_ptr<RecordsetState>> recordsets;

    // The connection; 3420 when the database or its connection was closed.
    Connection& use();
};

}  // namespace db::detail
