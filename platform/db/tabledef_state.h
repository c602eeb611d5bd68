#pragma once
// The shared state behind a TableDef and the fields and indexes taken from it.
#include <memory>

#include "platform/db/table_layout.h"

namespace db::detail {

class Connection;

struct TableDefState {
    std::shared_ptr<Connection> connection;  // null while the definition is new
    TableLayout layout;

    bool isAttached() const { return connection != nullptr; }
    // Reads the layout again from the file (another definition object may have changed the table).
    void reload();
};

}  // namespace db::detail
