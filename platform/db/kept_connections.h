#pragma once
// Which connections stay open after their last Database and record set close: every one in use while a
// ConnectionsKeptOpen lives, and the one to a file kept connected by name (FileKeptConnected).
#include <memory>

namespace db::detail {

class Connection;

enum class KeptReason { OpenedNow, FoundOpen };

// Called for every connection opened, or found open by name.
void keepIfAsked(const std::shared_ptr<Connection>& connection, KeptReason reason);

}  // namespace db::detail
