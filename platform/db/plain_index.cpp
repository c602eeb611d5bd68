/*
 * Creates an SQLite index directly on a user table, outside the metadata the layer keeps. It
 * resolves the table's stored spelling first, then begins a write and runs CREATE INDEX with every
 * name quoted.
 */
#include "platform/db/plain_index.h"

#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/database_state.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/runtime/error.h"

namespace db {

void createPlainIndex(Database& database, std::string_view name, std::string_view table,
                      std::span<const std::string_view> columns) {
    detail::Connection& connection = database.state().use();
    // findTable also refuses internal tables, so the metadata tables cannot be indexed this way.
    const std::optional<std::string> stored = detail::findTable(connection, table);
    if (!stored) {
        runtime::raise(runtime::err::NoSuchTable);
    }
    std::string list;
    for (std::string_view column : columns) {
        // Column names are quoted but not checked against the table here; SQLite itself rejects an
        // unknown column when the statement runs.
        list += (list.empty() ? "" : ", ") + detail::quoteIdentifier(column);
    }
    connection.beginWrite();
    connection.exec("CREATE INDEX IF NOT EXISTS " + detail::quoteIdentifier(name) + " ON " +
                    detail::quoteIdentifier(*stored) + " (" + list + ")");
}

}  // namespace db
