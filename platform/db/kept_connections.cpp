/*
 * Keeps a process-wide record of which connections stay alive after their last user lets go.
 * Connections reported while any ConnectionsKeptOpen lives are held in a list until the outermost
 * guard ends. Each FileKeptConnected holds a name and the connection last opened for it.
 * keepIfAsked fills both lists. Releasing a connection is done by dropping the shared pointers, so
 * a connection closes only when nothing else holds it.
 */
#include "platform/db/kept_connections.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_kept_connected.h"
#include "platform/db/file_names.h"
#include "platform/runtime/error.h"

namespace db {
namespace detail {
namespace {

// A name as given to FileKeptConnected, and the connection kept for it, which is null until the
// file is connected.
struct KeptByName {
    std::string name;
    std::shared_ptr<Connection> connection;
};

struct Keeping {
    int actionDepth = 0;  // ConnectionsKeptOpen nest
    std::vector<std::shared_ptr<Connection>> forTheAction;
    std::vector<KeptByName> byName;
};

// A function-local static: it is created on first use and shared by every caller in the process.
Keeping& keeping() {
    static Keeping state;
    return state;
}

// Two names match when both paths resolve to the same canonical form, so "data.db" and "./data.db"
// in one folder name the same file. weakly_canonical tolerates path parts that do not exist.
bool names(const std::string& name, const Connection& connection) {
    try {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(databasePath(name), ignored) ==
               std::filesystem::weakly_canonical(connection.file(), ignored);
    } catch (const runtime::RuntimeError&) {
        return false;  // the name's folder is gone
    }
}

}  // namespace

void keepIfAsked(const std::shared_ptr<Connection>& connection, KeptReason reason) {
    Keeping& state = keeping();
    // The find stops a connection that is reported several times in one action from being held
    // twice.
    if (state.actionDepth > 0 && std::find(state.forTheAction.begin(), state.forTheAction.end(),
                                           connection) == state.forTheAction.end()) {
        state.forTheAction.push_back(connection);
    }
    // A name is resolved (a look through its folder) only when a file is connected anew.
    if (reason == KeptReason::OpenedNow) {
        // Every entry whose name resolves to this file takes the new connection. The one it held
        // before is released if nothing else holds it.
        for (KeptByName& kept : state.byName) {
            if (names(kept.name, *connection)) {
                kept.connection = connection;
            }
        }
    }
}

}  // namespace detail

ConnectionsKeptOpen::ConnectionsKeptOpen() {
    ++detail::keeping().actionDepth;
}

ConnectionsKeptOpen::~ConnectionsKeptOpen() {
    detail::Keeping& state = detail::keeping();
    // Only the outermost guard releases the connections; inner guards just count down.
    if (--state.actionDepth == 0) {
        // Moved out first: the connections close once the list is already empty.
        std::vector<std::shared_ptr<detail::Connection>> released = std::move(state.forTheAction);
        // clear() leaves the moved-from vector in a known empty state for the next action.
        state.forTheAction.clear();
    }
}

FileKeptConnected::FileKeptConnected(std::string name) : name_(std::move(name)) {
    std::shared_ptr<detail::Connection> open;
    try {
        // A connection already open for the file is kept at once. Otherwise the entry stays null
        // until keepIfAsked sees the file opened anew.
        open = detail::Connection::findOpen(detail::databasePath(name_));
    } catch (const runtime::RuntimeError&) {
        open = nullptr;  // the folder is gone: nothing is connected under the name yet
    }
    detail::keeping().byName.push_back({name_, open});
}

FileKeptConnected::~FileKeptConnected() {
    auto& byName = detail::keeping().byName;
    // Only the first entry with this name is removed, so two objects kept under one name each
    // remove one entry.
    const auto mine = std::find_if(byName.begin(), byName.end(),
                                   [this](const detail::KeptByName& kept) { return kept.name == name_; });
    if (mine != byName.end()) {
        // The connection is moved out before erase, so it is released only after the entry is
        // already gone.
        std::shared_ptr<detail::Connection> released = std::move(mine->connection);
        byName.erase(mine);
    }
}

}  // namespace db
