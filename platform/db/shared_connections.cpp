#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_names.h"

namespace db {

void commitPendingWrites() {
    for (const auto& connection : detail::Connection::allOpen()) {
        connection->commitPending();
    }
}

void closeSharedConnection(const std::string& name) {
    if (auto connection = detail::Connection::findOpen(detail::databasePath(name))) {
        connection->close();
    }
}

void closeSharedConnectionUndoingWrites(const std::string& name) {
    if (auto connection = detail::Connection::findOpen(detail::databasePath(name))) {
        connection->closeUndoingWrites();
    }
}

}  // namespace db
